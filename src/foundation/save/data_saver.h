#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/save/record_file.h"

namespace qf::inline foundation {

// Where a record that had to start again from its defaults is reported.
class LoadErrorReporter {
 public:
  virtual bool IsSDKsInitialized() const = 0;
  // The event "load_data_error", with this as its "data_type".
  virtual void LogLoadDataError(const std::string& dataType) = 0;

 protected:
  ~LoadErrorReporter() = default;
};

// Where the player is told that saving fails, once for each spell of failures.
class SaveFailureNotice {
 public:
  // Whether the player would see it now: until then the failure waits to be told.
  virtual bool CanShow() const = 0;
  virtual void ShowSavingFails() = 0;

 protected:
  ~SaveFailureNotice() = default;
};

// Keeps one shared record on disk: loads it before the rest of the scene wakes, saves it when `SaveData` names its
// kind, and rewrites its backup on a timer. <DataSaver type="UserData" backup="true"/>
class DataSaver : public Component {
 public:
  static constexpr float kAutoSaveIntervalInSeconds = 120;

  DataSaver() = default;
  DataSaver(DataType type, bool isEnableBackup) : type_(type), isEnableBackup_(isEnableBackup) {}

  bool IsDataLoaded() const { return isDataLoaded_; }
  Signal<> OnCompleteLoadData;

 protected:
  void Configure(const Attributes& attributes) override;
  int WakeOrder() const override;
  void Awake() override;
  void Update() override;

 private:
  enum class LoadResult { Loaded, Missing, Failed };

  void Load();
  LoadResult TryLoad(const RecordFile& file);
  void RewriteMainFile(bool keepDamaged);
  Task<> ReportLoadError();
  void OnSaveData(DataType type);

  DataType type_ = DataType::None;
  bool isEnableBackup_ = true;
  ZKDataAsset* objectToSave_ = nullptr;
  std::optional<RecordFile> mainFile_;
  std::optional<RecordFile> backupFile_;
  bool isDataLoaded_ = false;
  double autoSaveTimeCount_ = 0;
};

}  // namespace qf::inline foundation
