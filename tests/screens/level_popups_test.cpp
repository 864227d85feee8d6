/*
 * Plays a level and opens, taps and closes popups over it at awkward moments, then checks the
 * clock, the inventory, the board and the HUD. Each test starts from the same running level, and
 * popups are shown directly through the UI manager or after a lost step. Simulated time moves only
 * through RunFor and RunUntil, so the length of each wait decides whether the next act meets a
 * popup at rest or one still moving. Several tests loop over cases within one game, so each pass
 * has to undo its popup and pause before the next.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "foundation/records/game_config.h"
#include "gameplay/board/level.h"
#include "gameplay/boosters/booster_ctrl.h"
#include "gameplay/control/level_ctrl.h"
#include "screens/hud/ingame_screen.h"
#include "screens/play_services.h"
#include "store/offers/offer_popup_data.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace qf::screens {
namespace {

// The moments that a script's unhurried taps never meet.
class LevelPopups : public test::GameTest {
 protected:
  // The save must be written before Start, which brings the game up from it. Waiting for the clock
  // to count matters because many tests below check that a popup stops it, which would prove
  // nothing if it had never run.
  void SetUp() override {
    WriteSave(DataType::UserData, R"({"CurrentLevel":3,"Items":[]})");
    Start();
    Game().PlayGame(GameModeType::Default);
    ASSERT_TRUE(RunUntil([] { return Game().IsCountTime(); }));
    RunFor(1);
  }

  static ui::BaseUIManager& Ui() { return *ui::BaseUIManager::Instance(); }

  // The second that passes here lets the popup arrive, so callers get one that can be tapped. It
  // also means that a clock wrongly left running has time to move on.
  ui::BaseUIElement& Open(std::string_view name, const std::any& popupData = {}) {
    ui::BaseUIElement& popup = *Handle(Ui().Show(ui::UIType::Popup, name, popupData, false));
    RunFor(1);
    return popup;
  }

  ui::BaseUIElement& Lose() {
    Game().LevelCtrl().LoseStep();
    return Open("LosePopup");
  }

  // Presses and releases at the button's centre, then runs only 0.05 seconds. Two calls in a row
  // therefore land while the popup is still reacting to the first, which the double-tap tests rely
  // on.
  void Tap(ui::BaseUIElement& popup, std::string_view button) {
    const Vec2 point = popup.Child(button)->WorldRect().Center();
    Input::Current().PointerDown(point);
    Input::Current().PointerUp(point);
    RunFor(0.05);
  }
};

TEST_F(LevelPopups, AnOfferClosedAtOnceBringsItsOpenerBack) {
  const std::pair<std::string_view, std::any> openers[] = {
      {"AddBoosterPopup", Game().BoosterCtrl().GetBoosterPrice(BoosterType::Undo)},
      {"UnlockAHolePopup", {}},
      {"LosePopup", {}}};
  for (const auto& [name, popupData] : openers) {
    ui::BaseUIElement& opener = name == "LosePopup" ? Lose() : Open(name, popupData);
    Tap(opener, "ViaTicket");
    ASSERT_TRUE(opener.IsHiding()) << name;
    // The tap has just made the opener start hiding and put another popup on top. Closing that one
    // now, with no wait between, asks the opener to return before its own hiding has ended.
    Ui().CurPopup()->Hide();
    RunFor(2);
    EXPECT_TRUE(opener.IsAtRest()) << name;
    EXPECT_FALSE(Game().IsCountTime()) << name;
    opener.Hide();
    // Hiding the opener is not relied on to restart the clock, so play is resumed here and the
    // next opener starts from a running level.
    ResumePlay();
    RunFor(1);
  }
}

TEST_F(LevelPopups, NoButtonAnswersOnceTheWayHomeHasBegun) {
  // With 5 in hand, a second tap that still bought something would show as a lower amount at the
  // end.
  Inventory().SetItem(ItemType::Gold, 5);
  ui::BaseUIElement& popup = Lose();
  Tap(popup, "Close");
  Tap(popup, "ViaTicket");
  RunFor(3);
  EXPECT_EQ(Inventory().GetAmountItem(ItemType::Gold), 5);
  EXPECT_TRUE(popup.IsHide());
  EXPECT_FALSE(Game().LevelInstance());
}

TEST_F(LevelPopups, AStrikeIsPaidOnceAndDoesNotReachTheNextBoard) {
  const int plates = Game().LevelInstance()->RemainingIronCount();
  Inventory().SetItem(ItemType::Silver, 5);
  ui::BaseUIElement& popup = Open("AddOneLightingPopup");
  Tap(popup, "Strike");
  Tap(popup, "Strike");
  // Leaving and starting again without fades puts a new board in place while the strike may still
  // be under way. The 4 seconds that follow give a late strike time to hit the wrong board, which
  // would lower its plate count.
  Game().BackToHome({}, /*isFade=*/false);
  Game().PlayGame(GameModeType::Default, {}, /*isFade=*/false);
  RunFor(4);
  EXPECT_EQ(Inventory().GetAmountItem(ItemType::Silver), 4);
  EXPECT_EQ(Game().LevelInstance()->RemainingIronCount(), plates);
}

TEST_F(LevelPopups, AStrayResumeDoesNotStartTheClockUnderThePause) {
  Open("PauseGamePopup");
  ResumePlay();
  EXPECT_FALSE(Game().IsCountTime());
  RunFor(3);
  // Checked again after 3 seconds, since a resume could also take effect late.
  EXPECT_FALSE(Game().IsCountTime());
}

// o and c: an offer that says nothing of a pause opens and closes, as the banner's does; p and r: a pause and a resume
// are asked for, as a tutorial or a popup of its own does.
TEST_F(LevelPopups, AnOfferStopsTheClockWhileItIsOpenAndLeavesAnyOtherPauseAsItWas) {
  for (const auto& [events, counts] : {std::pair<std::string_view, bool>{"o", false},
                                       {"oc", true},
                                       {"or", false},
                                       {"orc", true},
                                       {"poc", false},
                                       {"pocr", true},
                                       {"opc", false},
                                       {"oprc", true}}) {
    // Clears a pause left by the row before: "poc" and "opc" both end with one still in force.
    ResumePlay();
    const int before = Game().GetTime();
    for (const char event : events) {
      if (event == 'o') Open("OfferRemoveAdsPopup", store::OfferRemoveAdsPopupData{"banner_close"});
      // No time runs after this Hide, so in "oc" the clock must count again at once, not when the
      // popup has finished leaving.
      if (event == 'c') Ui().GetExist(ui::UIType::Popup, "OfferRemoveAdsPopup")->Hide();
      if (event == 'p' || event == 'r') Broadcast<ListenType::OnGameTarnwickPaused>(event == 'p');
    }
    EXPECT_EQ(Game().IsCountTime(), counts) << events;
    if (!counts) {
      // Each of these rows spends at least the second inside Open, so an unchanged time shows that
      // the clock stood still throughout.
      EXPECT_EQ(Game().GetTime(), before) << events;
    }
    // Rows such as "o" and "or" end with the offer open. It has to be gone before the next row
    // opens it afresh.
    Ui().GetExist(ui::UIType::Popup, "OfferRemoveAdsPopup")->Hide();
    RunFor(1);
  }
}

// The plates' chains and the boosters follow what they hear on the bus, so the pause of a cover is said out loud.
TEST_F(LevelPopups, TheBoardHearsThePauseOfAnOfferThatSaysNothing) {
  // Keeps the last value heard, so the checks read the state the board was left in, not how often
  // it was told.
  bool heard = false;
  Listen<ListenType::OnGameTarnwickPaused>(Game().LevelInstance(), [&heard](bool isPaused) { heard = isPaused; });
  ui::BaseUIElement& offer = Open("OfferRemoveAdsPopup", store::OfferRemoveAdsPopupData{"banner_close"});
  EXPECT_TRUE(heard);
  offer.Hide();
  RunFor(0.1);
  EXPECT_FALSE(heard);
}

TEST_F(LevelPopups, AnOfferOpenWhenTheNextStepStartsHoldsItsClockBack) {
  Game().LevelCtrl().RetryCurrentStep();
  ui::BaseUIElement& offer = Open("OfferRemoveAdsPopup", store::OfferRemoveAdsPopupData{"banner_close"});
  RunFor(5);
  ASSERT_EQ(Game().LevelCtrl().State(), gameplay::StepState::Playing);
  EXPECT_FALSE(Game().IsCountTime());
  const int full = Game().GetTime();
  offer.Hide();
  EXPECT_TRUE(RunUntil([] { return Game().IsCountTime(); }));
  // RunUntil stops as soon as the clock counts, so the step must still have the whole time it had
  // under the offer.
  EXPECT_EQ(Game().GetTime(), full);
}

TEST_F(LevelPopups, APriceThatMakesNoSenseIsNotOffered) {
  // Three ways for a price to be unusable: a negative amount, no item type and an empty list. Each
  // is set before its popup opens, and the popup must still open, only without the button.
  GameConfig::Shared().unlockAHoleConfig.price.Amount = -3;
  GameConfig::Shared().priceToBuy1Lighting.Type = ItemType::None;
  GameConfig::Shared().purchaseItemReqConfig.Items.clear();
  EXPECT_FALSE(Open("UnlockAHolePopup").Child("ViaTicket")->IsActive());
  EXPECT_FALSE(Open("AddOneLightingPopup").Child("Strike")->IsActive());
  EXPECT_FALSE(Lose().Child("ViaTicket")->IsActive());
}

TEST_F(LevelPopups, APopupWithItsOwnCountersPutsTheHudsTopBarAsideUntilItCloses) {
  const Node& top = *Ui().GetExistScreen<IngameScreen>()->Child("Top");
  const auto topAlpha = [&] {
    // A bar without a CanvasGroup counts as fully visible.
    const auto* group = top.Get<CanvasGroup>();
    return group ? group->Alpha() : 1.0f;
  };
  for (const std::string_view name :
       {"PauseGamePopup", "LosePopup", "AddOneLightingPopup", "ShopGoldOfferPopup", "ShopSilverOfferPopup"}) {
    ui::BaseUIElement& popup = name == "LosePopup" ? Lose() : Open(name);
    EXPECT_EQ(topAlpha(), 0) << name;
    popup.Hide();
    RunFor(1);
    EXPECT_EQ(topAlpha(), 1) << name;
  }
  // One that asks a price in tickets shows the player's currencies in the bar's place, not one counter under it.
  ui::BaseUIElement& booster = Open("AddBoosterPopup", Game().BoosterCtrl().GetBoosterPrice(BoosterType::Undo));
  EXPECT_EQ(topAlpha(), 0);
  EXPECT_TRUE(booster.Child("Wallet/SilverCounter")->IsActive());
  booster.Hide();
  RunFor(1);
  EXPECT_EQ(topAlpha(), 1);
  // A popup without counters leaves the bar be.
  Open("UseBoosterPopup");
  EXPECT_EQ(topAlpha(), 1);
}

TEST_F(LevelPopups, TheHardStepBannerOverTheWinStreakLeavesItsCountersAndRibbonClear) {
  IngameScreen& screen = *Ui().GetExistScreen<IngameScreen>();
  Node& warning = *screen.Child("HardLevelWarning");
  for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1260}}) {
    Scene::Current().SetScreen(window);
    screen.ShowHardLevelWarning({}, true);
    // The pulses, the slide up, and the panel's arrival.
    RunFor(5);
    const Rect banner = warning.Find("Banner")->WorldRect();
    const Rect wallet = warning.Find("WinStreak/Wallet")->WorldRect();
    const Rect ribbon = warning.Find("WinStreak/Card/Ribbon")->WorldRect();
    // The positions below would say nothing about a counter that is not shown.
    ASSERT_TRUE(warning.Find("WinStreak/Wallet/SilverCounter")->IsActive());
    // Canvas y grows upwards, so the order from the top is wallet, banner, ribbon, with a gap
    // between each pair.
    EXPECT_GT(wallet.min.y, banner.max.y) << window.y;
    EXPECT_GT(banner.min.y, ribbon.max.y) << window.y;
  }
}

}  // namespace
}  // namespace qf::screens
