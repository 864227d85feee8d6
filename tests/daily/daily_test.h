#pragma once

#include <gmock/gmock.h>

#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "foundation/records/record_json.h"
#include "foundation/records/user_data.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace qf::daily {

// The whole game on the home page, for a player who is too new to be shown any offer.
class DailyTest : public test::GameTest {
 protected:
  static constexpr double kDay = 24 * 3600;

  DailyTest() {
    WriteSave(DataType::UserData, R"({"CurrentLevel": 2})");
    Start();
    log::Clear();
  }

  static int Amount(ItemType type) { return UserDataManager::Instance()->GetAmountItem(type); }
  static UserData& Player() { return UserData::Shared(); }
  static GameConfig& Config() { return GameConfig::Shared(); }
  static UserData Saved() { return ParseRecord<UserData>(ReadSave(DataType::UserData)); }
};

}  // namespace qf::daily
