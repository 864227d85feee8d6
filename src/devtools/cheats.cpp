// The developer menu's commands, in the order of its list.
#include "devtools/cheats.h"

#include <algorithm>

#include "daily/quests/daily_quest_manager.h"
#include "devtools/cheat_tool.h"
#include "devtools/command.h"
#include "devtools/screenshot.h"
#include "engine/draw/display.h"
#include "engine/engine.h"
#include "events/nut_fest/nut_fest_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/scope/container.h"
#include "gameplay/boosters/booster_ctrl.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_ctrl.h"
#include "gameplay/win_streak/win_streak_ctrl.h"
#include "platform/platform.h"
#include "platform/stored_settings.h"

namespace qf::devtools {
namespace {

// Dereferences the instance at once, so a command that goes through here needs a live GameManager.
gameplay::GameManager& Game() { return *gameplay::GameManager::Instance(); }
UserDataManager& Inventory() { return *UserDataManager::Instance(); }
// Keeps negative input out of amounts. It also catches a number field that does not parse, which
// arrives as -1: a blank field in SET_COIN therefore sets 0 coins.
int AtLeastZero(int amount) { return std::max(amount, 0); }

}  // namespace

// Saving

void TestSaveDATA() {
  // Claims 3100 coins in four parts and asks for a save after each, so that several saves follow
  // one another closely.
  for (const int coins : {1000, 500, 700, 900}) {
    Inventory().Claim(ItemType::Coin, coins, {"test", "test"});
    Broadcast<ListenType::SaveData>(DataType::UserData);
  }
}
QF_CHEAT(TestSaveDATA);

void SaveAndQuit() {
  using enum DataType;
  // Only the kinds of data listed here are asked to save. A new kind that must survive this
  // command has to be added.
  for (const DataType type :
       {UserData, UserShop, UserTheme, UserSeasonalTreasureData, UserProgressionChestData, UserProfileData}) {
    Broadcast<ListenType::SaveData>(type);
  }
  // Must stand between the broadcasts and the quit: the saves have to be requested before they can
  // be flushed, and flushed before the program ends.
  platform::Platform::Current().FlushWrites();
  Engine::Current().RequestQuit();
}
QF_CHEAT(SaveAndQuit);

void CLEAR_NUT_FEST_DATA() { Resolve<events::NutFestManager>().ClearNutFestData(); }
QF_CHEAT(CLEAR_NUT_FEST_DATA);

// Levels

void LOSE() { Game().LevelCtrl().LoseStep(); }
QF_CHEAT(LOSE);

void WIN_ROUND() { Game().LevelCtrl().WinStep(); }
QF_CHEAT(WIN_ROUND);

// The typed level counts from 1 and CheatSetLevel takes it from 0: 12 becomes 11, while 1, 0 and
// -1 all become 0.
void SET_LEVEL(int level) { Game().LevelCtrl().CheatSetLevel(std::max(level, 1) - 1); }
// The text names the parameter in the menu. Describe refuses to compile if the number of names
// differs from the number of parameters.
QF_CHEAT(SET_LEVEL, "level");

// The flag picks the direction: true for the next step, false for the previous one. CheatTool also
// binds this function and PREV_LEVEL to the floating button's shortcuts.
void NEXT_LEVEL() { Game().LevelCtrl().CheatLoadSiblingStep(true); }
QF_CHEAT(NEXT_LEVEL);

void PREV_LEVEL() { Game().LevelCtrl().CheatLoadSiblingStep(false); }
QF_CHEAT(PREV_LEVEL);

void SET_PLAY_TIME(int time) { Game().SetPlayTime(static_cast<float>(AtLeastZero(time))); }
QF_CHEAT(SET_PLAY_TIME, "time");

// What the player owns

// Sets the amounts, whatever its name says.
void BOOSTER_ADD(int amount) {
  using enum BoosterType;
  // Each type listed gets the same amount, with negatives raised to 0. A booster type that is not
  // listed keeps what it has.
  for (const BoosterType type : {RemoveScrew, RemoveIron, CreateHole, Reset, Undo}) {
    Game().BoosterCtrl().SetBooster({type, AtLeastZero(amount)});
  }
}
void BOOSTER_DELETE_ALL() { BOOSTER_ADD(0); }
// Registered ahead of BOOSTER_ADD, so it also comes first in the menu, which follows the order of
// registration.
QF_CHEAT(BOOSTER_DELETE_ALL);
QF_CHEAT(BOOSTER_ADD, "amount");

void QUEST_RESET() { daily::DailyQuestManager::Instance()->ResetAllQuest(); }
QF_CHEAT(QUEST_RESET);

void QUEST_COMPLETE_ALL() { daily::DailyQuestManager::Instance()->CompleteAllQuest(); }
QF_CHEAT(QUEST_COMPLETE_ALL);

// Goes through SetItem with a final balance, where TestSaveDATA claims coins on top of what is
// there.
void SET_COIN(int amount) { Inventory().SetItem(ItemType::Coin, AtLeastZero(amount)); }
QF_CHEAT(SET_COIN, "amount");

void SET_GOLD(int amount) { Inventory().SetItem(ItemType::Gold, AtLeastZero(amount)); }
QF_CHEAT(SET_GOLD, "amount");

void SET_SILVER(int amount) { Inventory().SetItem(ItemType::Silver, AtLeastZero(amount)); }
QF_CHEAT(SET_SILVER, "amount");

void REMOVE_ADS() {
  // Set before the broadcast, so that a listener which looks into the inventory already finds the
  // item.
  Inventory().SetItem(ItemType::RemoveAds, 1);
  Broadcast<ListenType::PurchaseRemoveAds>();
}
QF_CHEAT(REMOVE_ADS);

void SET_WIN_STREAK(int streak) { Game().WinStreakCtrl().SetWinStreak(AtLeastZero(streak)); }
QF_CHEAT(SET_WIN_STREAK, "streak");

// Features

void GiveOneSpinTicket() { Broadcast<ListenType::GetOneSpinTicket>(); }
QF_CHEAT(GiveOneSpinTicket);

// Nothing listens to this.
void SetLevelChestNearMax() { Broadcast<ListenType::SetLevelChestProgressionToNearMax>(); }
QF_CHEAT(SetLevelChestNearMax);

// Reaches the feature by broadcast, without needing an instance of it at hand.
void ResetSeasonalTreasure() { Broadcast<ListenType::ResetSeasonalTreasure>(); }
QF_CHEAT(ResetSeasonalTreasure);

void ResetCountToShowRemoveAds1Hour() { Broadcast<ListenType::ResetCountToShowRemoveAds1Hour>(); }
QF_CHEAT(ResetCountToShowRemoveAds1Hour);

// The tool and the device

void HideCheatButton() { CheatTool::Instance()->SetActive(false); }
QF_CHEAT(HideCheatButton);

void ShowIngameDebug() { CheatTool::Instance()->ShowIngameDebug(); }
QF_CHEAT(ShowIngameDebug);

void HideDebugButton() { CheatTool::Instance()->HideDebugButton(); }
QF_CHEAT(HideDebugButton);

// A command that returns text keeps the popup open, and the text takes the place of the argument
// rows.
std::string ShowCurrentFrameRate() {
  const Display& display = Display::Current();
  return fmt::format("vSyncCount: {}\ntargetFrameRate: {}", display.vSyncCount, display.targetFrameRate);
}
QF_CHEAT(ShowCurrentFrameRate);

std::string ShowSystemLanguage() {
  return fmt::format("{} --- {}", platform::Platform::Current().Device().language, Display::Current().targetFrameRate);
}
QF_CHEAT(ShowSystemLanguage);

// Both values are stored as typed, without AtLeastZero, so a field that does not parse stores -1.
void SettingFps(int fps, int vSyncCount) {
  Display::Current().vSyncCount = vSyncCount;
  Display::Current().targetFrameRate = fps;
}
QF_CHEAT(SettingFps, "fps", "vSyncCount");

// Passes 0 for vSyncCount as well, so that a count left by an earlier SettingFps does not remain.
void ChangeFps30() { SettingFps(30, 0); }
QF_CHEAT(ChangeFps30);

void ChangeFps60() { SettingFps(60, 0); }
QF_CHEAT(ChangeFps60);

void ShowFpsGraphDisplay() { CheatTool::Instance()->ShowFpsGraphDisplay(); }
QF_CHEAT(ShowFpsGraphDisplay);

void HideFpsGraphDisplay() { CheatTool::Instance()->HideFpsGraphDisplay(); }
QF_CHEAT(HideFpsGraphDisplay);

// The window is sized by hand, or with --size.
void SetScreenResolutionPC(int, int) {}
QF_CHEAT(SetScreenResolutionPC, "width", "height");

void ClearCache() {
  platform::Platform::Current().StoredSettings().Clear();
  log::Info("Cleared every stored setting");
}
QF_CHEAT(ClearCache);

// A frame later, when the menu has closed.
void TakeScreenshot(int index) {
  // The index is captured by value because this function has returned by the time the callback
  // runs.
  CheatTool::Instance()->After(0, [index] { SaveScreenshot(index); });
}
QF_CHEAT(TakeScreenshot, "index");

// Takes text, a whole number and a decimal, and so exercises the different text field contents.
// Describe strips the const reference, so para1 and para4 are handled as plain strings.
void ExampleMethodA(const std::string& para1, int para2, float para3, const std::string& para4) {
  log::Info("ExampleMethodA {} + para2:  {} : {} : {}", para1, para2, para3, para4);
}
QF_CHEAT(ExampleMethodA, "para1", "para2", "para3", "para4");

}  // namespace qf::devtools
