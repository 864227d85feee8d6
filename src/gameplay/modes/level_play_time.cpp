/*
 * Reads a JSON table of step times, first from the resources and later from remote configuration,
 * and finds rows by level name.
 */
#include "gameplay/modes/level_play_time.h"

#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::gameplay {

QF_COMPONENT(LevelPlayTime);

// The row belongs to the table held here, so the pointer must not be kept across a Replace.
const LevelConfigItem* LevelPlayTime::GetLevelConfig(std::string_view levelName) const {
  return levelName.empty() ? nullptr : FindRow(levelConfig_, &LevelConfigItem::Level, levelName);
}

void LevelPlayTime::Awake() {
  Listen<ListenType::RemoteConfigLevelConfigComplete>(this, &LevelPlayTime::Replace);
  const auto text = FindJsonResource(TextResourcePath::LEVEL_DEFAULT_TIME_CONFIG);
  if (!text) return log::Error("Failed to load the JSON file.");
  Replace(*text);
}

// The text is read into a separate table, so an empty, unreadable or rowless one leaves the
// present times in use.
void LevelPlayTime::Replace(const std::string& text) {
  LevelConfigWrapper table;
  if (text.empty() || !TryReadRecord(text, table, "Level time table")) return;
  if (table.LevelConfig.empty()) return log::Error("Level time table: it has no rows");
  levelConfig_ = std::move(table.LevelConfig);
}

}  // namespace qf::gameplay
