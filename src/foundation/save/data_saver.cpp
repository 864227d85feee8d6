/*
 * Loads one saved record into its shared object on waking, then writes it out again when a save
 * event names its kind and, with backups on, on a timer. Loading tries the main file and then the
 * backup; if neither loads, a new main file is written from the object as it stands. Event saves
 * and timed backups wait until loading has ended.
 */
#include "foundation/save/data_saver.h"

#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/enum_names.h"
#include "foundation/scope/container.h"
#include "foundation/scope/wake_order.h"

namespace qf::inline foundation {

QF_COMPONENT(DataSaver);

void DataSaver::Configure(const Attributes& attributes) {
  type_ = EnumFromName<DataType>(attributes.Required("type")).value_or(DataType::None);
  if (!FindSavedRecord(type_)) attributes.Fail("type must name a kind of saved record");
  attributes.Read("backup", isEnableBackup_);
}

int DataSaver::WakeOrder() const { return wake_order::kSavers; }

void DataSaver::Awake() {
  objectToSave_ = FindSavedRecord(type_);
  if (!objectToSave_) {
    log::Error("{} has no record to save", EnumName(type_));
    // Returning here leaves both files unset and isDataLoaded_ false, which keeps Update from
    // reaching them.
    return;
  }
  mainFile_.emplace(type_);
  backupFile_.emplace(type_, RecordCopy::Backup);
  Listen<ListenType::SaveData>(this, &DataSaver::OnSaveData);
  Load();
  // Set before the signal, so that a subscriber asking IsDataLoaded gets true.
  isDataLoaded_ = true;
  OnCompleteLoadData();
}

void DataSaver::Load() {
  const LoadResult main = TryLoad(*mainFile_);
  if (main == LoadResult::Loaded) return;
  // With backups off the second copy counts as missing, so a missing main file alone then passes
  // for a first start.
  const LoadResult backup = isEnableBackup_ ? TryLoad(*backupFile_) : LoadResult::Missing;
  if (backup == LoadResult::Loaded) {
    if (main == LoadResult::Missing) RewriteMainFile(false);
    return;
  }

  RewriteMainFile(main == LoadResult::Failed);
  const bool isFirstStart = main == LoadResult::Missing && backup == LoadResult::Missing;
  if (!isFirstStart) Run(ReportLoadError());
}

DataSaver::LoadResult DataSaver::TryLoad(const RecordFile& file) {
  try {
    if (!file.Exists()) return LoadResult::Missing;
    objectToSave_->FromJson(file.Read());
    return LoadResult::Loaded;
  } catch (const std::exception& failure) {
    log::Error("{} cannot be read from {}: {}", EnumName(type_), file.Name(), failure.what());
    return LoadResult::Failed;
  }
}

void DataSaver::RewriteMainFile(bool keepDamaged) {
  try {
    // The rename comes first because the write reuses the name. If it throws, the write is skipped
    // and the damaged file stays.
    if (keepDamaged) mainFile_->SetAside();
    mainFile_->Write(objectToSave_->ToJson());
  } catch (const std::exception& failure) {
    log::Error("{} was not saved: {}", mainFile_->Name(), failure.what());
  }
}

Task<> DataSaver::ReportLoadError() {
  LoadErrorReporter* reporter = nullptr;
  do {
    co_await NextFrame();
    reporter = Find<LoadErrorReporter>();
  } while (!reporter || !reporter->IsSDKsInitialized());
  reporter->LogLoadDataError(EnumName(type_));
}

void DataSaver::OnSaveData(DataType type) {
  if (type == type_ && isDataLoaded_) mainFile_->WriteLater(objectToSave_->ToJson());
}

void DataSaver::Update() {
  // TellOfFailingSaves comes last because asking uses up the one telling for this spell of
  // failures.
  if (auto* notice = Find<SaveFailureNotice>(); notice && notice->CanShow() && TellOfFailingSaves()) {
    notice->ShowSavingFails();
  }
  if (!isEnableBackup_ || !isDataLoaded_) return;
  autoSaveTimeCount_ += Time::Delta();
  if (autoSaveTimeCount_ < kAutoSaveIntervalInSeconds) return;
  autoSaveTimeCount_ = 0;
  backupFile_->WriteLater(objectToSave_->ToJson());
}

}  // namespace qf::inline foundation
