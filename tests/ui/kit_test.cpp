/*
 * Tests the shared pieces of the user interface inside the running game: popups, buttons,
 * counters, gift boxes, banners, toasts, the reward chest and the icons of a reward in flight.
 * UiKit brings each test to the home page with 100 coins. The tests then tap the centre of a node,
 * as a player would, or call the interface directly, and run frames up to the moment in question,
 * so the length of a wait is often part of the check. Coins live in UserDataManager while the
 * counters may lag behind during a flight; the later tests compare the two.
 */
#include <gmock/gmock.h>

#include <set>
#include <stdexcept>

#include "engine/canvas/button.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/inventory/user_data_manager.h"
#include "support/game_test.h"
#include "ui/buttons/ui_button.h"
#include "ui/counters/ui_quantity.h"
#include "ui/elements/base_scroll_screen.h"
#include "ui/messages/message_notify.h"
#include "ui/messages/message_popup.h"
#include "ui/messages/race_notify.h"
#include "ui/rewards/flying_item.h"
#include "ui/rewards/open_chest_reward_popup.h"
#include "ui/rewards/reward_flight.h"
#include "ui/rewards/ui_gift_box.h"
#include "ui/ui_manager.h"

namespace qf::ui {
namespace {

// Counts the taps that reach its handler.
class CountingGiftBox : public UIGiftBox {
 public:
  int taps = 0;

 protected:
  // Passes the tap on, so the box still behaves as a plain gift box while the test sees how often
  // the handler ran.
  void HandleGiftButton() override {
    ++taps;
    UIGiftBox::HandleGiftButton();
  }
};
QF_COMPONENT(CountingGiftBox);

// The kit at home, where nothing else opens by itself.
class UiKit : public test::GameTest {
 protected:
  void SetUp() override {
    // The save has to be written before Start, because loading reads it. It gives the counters a
    // known 100 coins to begin with.
    WriteSave(DataType::UserData, R"({"CurrentLevel": 5, "Items": [{"Type": "Coin", "Amount": 100}]})");
    assets.Write("Prefabs/Test/CountingGiftBox.xml",
                 R"(<Use template="Prefabs/UI/Kit/GiftBox" box="CountingGiftBox"/>)");
    Start();
    RunFor(1);
  }

  static BaseUIManager& Ui() { return *BaseUIManager::Instance(); }

  void Tap(const Node& node) {
    // Frames run after the press and after the release, so the input sees them apart. A tap takes
    // about 0.04 seconds, which puts two taps in a row well inside a button's lock of one second.
    const Vec2 point = node.WorldRect().Center();
    Input::Current().PointerDown(point);
    RunFor(0.02);
    Input::Current().PointerUp(point);
    RunFor(0.02);
  }

  // Whether a touch there reaches something of `owner`.
  static bool TakesTouch(const Node& owner, const Node& at) {
    // The hit test looks at the whole canvas, so anything that lies over `at` and takes the touch
    // makes this false. So does a point where nothing takes it, which gives null.
    const Node* hit = HitTest(at.WorldRect().Center());
    return hit && hit->IsInside(owner);
  }

  template <class T>
  T& Make(std::string_view path) {
    T* made = Instantiate<T>(path, Scene::Canvas());
    EXPECT_NE(made, nullptr) << path;
    return *made;
  }

  static std::string TextOf(const Node& node) { return node.Get<Text>()->GetText(); }

  // The shown counter of coins on the open page, or in the bar of the flights.
  static const Node& CoinsOn(bool isBar) {
    // Several counters of coins can exist at once, on different pages and in the bar, so the item,
    // the active state and the place all have to match. The result is the node of the amount's
    // text, from which callers climb back to the counter or the page. It depends on the page that
    // is open, so look it up again after a change of page. An exception makes the test fail with
    // its message.
    for (const Handle<UIQuantity>& counter : Scene::Canvas().GetAllInChildren<UIQuantity>()) {
      const bool inBar = counter->GetNode().GetInParent<RewardFlight>() != nullptr;
      const auto* page = counter->GetNode().GetInParent<BaseScrollScreen>();
      const bool onPage = page && page->IsOpen();
      if (counter->Followed() == ItemType::Coin && counter->IsActiveAndEnabled() && (isBar ? inBar : onPage)) {
        return *counter->Child("Amount");
      }
    }
    throw std::runtime_error(isBar ? "no counter of coins in the bar" : "no counter of coins on the open page");
  }
};

TEST_F(UiKit, AClosingPopupActsOnceAndAShowFinishesItsHideFirst) {
  BasePopup& popup = *Ui().ShowPopup<MessagePopup>(MessagePopupData{"Title", "Text"});
  int hides = 0;
  // The callback stays in place through the later shows, so `hides` goes on counting over the
  // whole test.
  popup.OnPopupHideCallBack = [&] { ++hides; };
  RunFor(1);

  // Taps and a second hide during the hide animation do nothing.
  popup.Hide();
  Tap(*popup.Child("Continue"));
  popup.Hide();
  RunFor(1);
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(popup.IsHide());

  // A hidden popup runs its callbacks again: chains of offers rely on it.
  popup.Hide();
  RunFor(1);
  EXPECT_EQ(hides, 2);

  // A show asked for during the hide is not lost.
  Ui().ShowPopup<MessagePopup>(MessagePopupData{"Again", "Text"});
  RunFor(1);
  popup.Hide();
  RunFor(0.1);
  // This show comes 0.1 seconds into the hide and finishes it at once: the third callback has run
  // before ShowPopup returns. The check a second later makes sure that the old hide does not run
  // it again.
  Ui().ShowPopup<MessagePopup>(MessagePopupData{"Third", "Text"});
  EXPECT_EQ(hides, 3);
  RunFor(1);
  EXPECT_TRUE(popup.IsAtRest());
  EXPECT_EQ(hides, 3);
}

TEST_F(UiKit, AButtonIgnoresTapsForASecondAfterAClickEvenWhenItIsPutAway) {
  UIButton& button = Make<UIButton>("Prefabs/UI/Kit/GreenButton");
  int clicks = 0;
  button.OnClicked.Connect(&button, [&] { ++clicks; });

  Tap(button.GetNode());
  // Comes about 0.04 seconds after the first tap, inside the lock, so it does not count.
  Tap(button.GetNode());
  EXPECT_EQ(clicks, 1);

  // Put away during the lock, it still takes a tap a second after the click.
  button.GetNode().SetActive(false);
  // The button is inactive for the whole second, so a lock that counted down in its own updates
  // would still hold afterwards.
  RunFor(1);
  button.GetNode().SetActive(true);
  Tap(button.GetNode());
  EXPECT_EQ(clicks, 2);

  button.SetInteractable(false);
  // Longer than the lock, so it is the disabled state alone that refuses the next tap.
  RunFor(1.1);
  Tap(button.GetNode());
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiKit, ACountGoesOnFromItsTargetAndATextStopsIt) {
  UIQuantity& counter = Make<UIQuantity>("Prefabs/UI/Kit/CurrencyCounter");
  const Node& amount = *counter.Child("Amount");

  // 150, spend 50, gain 50.
  counter.SetText("150");
  counter.Count(100);
  // Short enough that the first count is still under way when the next one begins. The text may
  // stand anywhere between 150 and 100 by then, and the end must still be exactly 150.
  RunFor(0.1);
  counter.Count(150);
  RunFor(2);
  EXPECT_EQ(TextOf(amount), "150");

  counter.Count(5000);
  // Leaves the count to 5000 unfinished, so that the text has a running count to stop. If the
  // count went on, it would overwrite 12K within the next two seconds.
  RunFor(0.2);
  counter.SetText("12K");
  RunFor(2);
  EXPECT_EQ(TextOf(amount), "12K");

  // A text that is no number counts from 0, and a count to where it stands still shows that number.
  counter.Count(0);
  RunFor(1);
  EXPECT_EQ(TextOf(amount), "0");
}

TEST_F(UiKit, AGiftBoxShowsTheCellsInUseAndAnswersATapOnce) {
  auto& box = Make<CountingGiftBox>("Prefabs/Test/CountingGiftBox");
  const auto shownCells = [&] {
    int shown = 0;
    // Cells that are not in use stay in the tree, switched off. IsActiveSelf reads the cell's own
    // switch, whatever the state of its parents, and adds 0 or 1.
    for (const ItemUI* cell : box.GetNode().GetAllInChildren<ItemUI>()) shown += cell->GetNode().IsActiveSelf();
    return shown;
  };
  const std::vector<Item> four{{ItemType::Coin, 10}, {ItemType::Hammer, 1}, {ItemType::Drill, 1}, {ItemType::Gold, 2}};

  box.Init(std::span(four).first(2));
  EXPECT_EQ(shownCells(), 2);
  // The same box is filled a second time, and has to show two cells more than before.
  box.Init(four);
  EXPECT_EQ(shownCells(), 4);

  Tap(box.GetNode());
  EXPECT_EQ(box.taps, 1);
}

TEST_F(UiKit, ARaceBannerTakesTouchesOnlyOnItsCloseAndForgetsItsWaitWhenClosed) {
  Ui().ShowNotify<RaceNotify>(std::string("First"));
  RunFor(1);
  const Node& notify = Ui().GetExistNotify<RaceNotify>()->GetNode();
  const Node& first = notify.GetAllInChildren<UIRaceNotify>().front()->GetNode();
  EXPECT_FALSE(TakesTouch(notify, *first.Find("Panel/Image/Message")));
  EXPECT_TRUE(TakesTouch(notify, *first.Find("Panel/Image/Close")));

  Tap(*first.Find("Panel/Image/Close"));
  // The closed banner is free at once. The next one takes over the same node, which the comparison
  // of addresses below confirms, so a wait left over from the first would put the second away.
  ASSERT_FALSE(first.IsActive());
  Ui().ShowNotify<RaceNotify>(std::string("Second"));
  const UIRaceNotify* second = notify.GetAllInChildren<UIRaceNotify>().front().Get();
  ASSERT_EQ(&second->GetNode(), &first);

  // The first banner would have left at 2.65 s; the second stays its own 2.65 s.
  RunFor(2.4);
  EXPECT_FALSE(second->IsHide());
  EXPECT_THAT(TextOf(*first.Find("Panel/Image/Message")), ::testing::HasSubstr("Second"));
  RunFor(1.5);
  EXPECT_TRUE(second->IsHide());
}

TEST_F(UiKit, AToastTakesNoTouches) {
  ShowToast("Not enough coins");
  RunFor(0.5);
  const Node& notify = Ui().GetExistNotify<MessageNotify>()->GetNode();
  const auto lines = notify.GetAllInChildren<UIMessage>();
  ASSERT_EQ(lines.size(), 1U);
  // A touch in the middle of the toast's panel must not land on the toast.
  EXPECT_FALSE(TakesTouch(notify, *lines.front()->Child("Panel")));
}

TEST_F(UiKit, AToastLeavesWhenAPopupOpensAfterItButNotWhenItComesOverOne) {
  // The banners' layer lies over the popups': a toast left standing would cover the popup opened after it.
  ShowToast("Unlock at level 5");
  RunFor(0.3);
  // The notify is kept and used again for the next toast, so this reference serves both halves of
  // the test.
  const BaseUIElement& toast = *Ui().GetExistNotify<MessageNotify>();
  ASSERT_FALSE(toast.IsHide());
  Ui().ShowPopup<MessagePopup>(MessagePopupData{"Title", "Text"});
  RunFor(1);
  EXPECT_TRUE(toast.IsHide());

  // A refusal given on the popup stands over it.
  ShowToast("Not enough coins");
  RunFor(0.3);
  EXPECT_FALSE(toast.IsHide());
}

// A refusal given on a popup stands inside its panel, over its title, and covers none of its contents.
TEST_F(UiKit, AToastOnAPopupKeepsToItsPanelAndOffItsContents) {
  for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 1280}}) {
    // Set before the popup opens, so that the popup and the toast are laid out for this window.
    // The three heights differ, and so tell in a failure which window it was.
    Scene::Current().SetScreen(window);
    BasePopup& popup = *Ui().ShowPopup<MessagePopup>(MessagePopupData{"Title", "A text that the player reads"});
    RunFor(1);
    ShowToast("Not enough coins");
    RunFor(1);
    const Node& notify = Ui().GetExistNotify<MessageNotify>()->GetNode();
    const auto lines = notify.GetAllInChildren<UIMessage>();
    ASSERT_FALSE(lines.empty());
    // The last line is taken as the toast just shown. It has to stay between the panel's left and
    // right edges; its height matters only against the text and the close button.
    const Rect toast = lines.back()->Child("Panel")->WorldRect();
    const Rect panel = popup.GetNode().Find("Panel")->WorldRect();
    EXPECT_GE(toast.min.x, panel.min.x) << window.y;
    EXPECT_LE(toast.max.x, panel.max.x) << window.y;
    for (const auto& text : popup.GetNode().GetAllInChildren<Text>()) {
      if (text->GetText() == "A text that the player reads") {
        EXPECT_FALSE(toast.Overlaps(text->GetNode().WorldRect())) << window.y;
      }
    }
    EXPECT_FALSE(toast.Overlaps(popup.GetNode().Find("Close")->WorldRect())) << window.y;
    popup.Hide();
    // Time for the popup and the toast to leave before the next window is tried.
    RunFor(3);
  }
}

TEST_F(UiKit, AChestFliesItsCellsThenOffersItsClaimEvenWithoutItsRecord) {
  int claims = 0;
  const auto claimTakesTouch = [](const BasePopup& popup) {
    const Node& claim = *popup.GetNode().Find("Claim");
    return TakesTouch(claim, claim);
  };

  BasePopup& popup = *Ui().ShowPopup<OpenChestRewardPopup>(OpenChestRewardPopupData{
      {{ItemType::Coin, 100}, {ItemType::Hammer, 2}, {ItemType::Gold, 5}}, GiftBoxColor::Red, [&] { ++claims; }});
  // At 2.2 seconds the three cells are out, but the claim takes no touch yet; 0.7 seconds later it
  // does.
  RunFor(2.2);
  EXPECT_EQ(popup.GetNode().Find("ChestCase")->ChildCount(), 3);
  EXPECT_FALSE(claimTakesTouch(popup));
  RunFor(0.7);
  ASSERT_TRUE(claimTakesTouch(popup));
  Tap(*popup.GetNode().Find("Claim"));
  // The popup is already closing, so a second tap must not claim again.
  Tap(*popup.GetNode().Find("Claim"));
  RunFor(1);
  EXPECT_EQ(claims, 1);
  EXPECT_TRUE(popup.IsHide());

  // Without a record there are no cells, yet the claim still has to appear, or the popup could not
  // be closed by it. The first show's callback must not run again either, so `claims` stays at 1.
  Ui().ShowPopup<OpenChestRewardPopup>();
  RunFor(3);
  EXPECT_EQ(popup.GetNode().Find("ChestCase")->ChildCount(), 0);
  ASSERT_TRUE(claimTakesTouch(popup));
  Tap(*popup.GetNode().Find("Claim"));
  RunFor(1);
  EXPECT_TRUE(popup.IsHide());
  EXPECT_EQ(claims, 1);
}

TEST_F(UiKit, ACounterShowsAClaimOnlyAsItsIconsLandWhereverItIs) {
  struct Case {
    const char* name;
    bool fromPopup;  // a popup has no counters: the bar comes down
    Granted granted;
  };
  Node& page = CoinsOn(false).GetInParent<BaseScrollScreen>()->GetNode();
  const Case cases[] = {
      {"page", false, Granted::Already},
      {"popup", true, Granted::Already},
      {"granted in flight", true, Granted::DuringFlight},
  };
  UserDataManager& inventory = *UserDataManager::Instance();
  // The cases share one player, who has 100, 120 and then 140 coins at their start. The
  // expectations are therefore built on `before`.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = inventory.GetAmountItem(ItemType::Coin);
    const std::string shownBefore = std::to_string(before);
    BasePopup* popup = c.fromPopup ? Ui().ShowPopup<MessagePopup>(MessagePopupData{"Title", "Text"}) : nullptr;
    RunFor(1);
    Node& from = popup ? *popup->Child("Continue") : page;
    // With Already, the inventory holds the 20 coins before the icons set off; with DuringFlight
    // they arrive half a second later. Either way the inventory is complete after one second while
    // the counters still show the old amount.
    if (c.granted == Granted::Already) inventory.Claim({ItemType::Coin, 20}, {"test", "test"});
    FlyRewards({{ItemType::Coin, 20}}, from, {.granted = c.granted});
    RunFor(0.5);
    if (c.granted == Granted::DuringFlight) inventory.Claim({ItemType::Coin, 20}, {"test", "test"});
    RunFor(0.5);
    EXPECT_EQ(RewardFlight::Find()->IsBarShown(), c.fromPopup);
    EXPECT_EQ(inventory.GetAmountItem(ItemType::Coin), before + 20);
    EXPECT_EQ(TextOf(CoinsOn(c.fromPopup)), shownBefore);
    EXPECT_EQ(TextOf(CoinsOn(false)), shownBefore);

    // Four icons of five coins; the counter counts up at each landing, and stands at the whole once the last is in.
    std::set<std::string> shown;
    const std::string whole = std::to_string(before + 20);
    // The limit of 240 frames, about four seconds, ends the loop when the whole amount never
    // shows, and the check below then fails. From 100 coins, landings at 105, 110 and 115 come
    // before 120; more than two different texts on the way rule out a single jump.
    for (int frame = 0; frame < 240 && TextOf(CoinsOn(c.fromPopup)) != whole; ++frame) {
      shown.insert(TextOf(CoinsOn(c.fromPopup)));
      RunFor(1.0 / 60);
    }
    EXPECT_EQ(TextOf(CoinsOn(c.fromPopup)), whole);
    EXPECT_GT(shown.size(), 2u);
    if (popup) popup->Hide();
    RunFor(2);
    EXPECT_FALSE(RewardFlight::Find()->IsBarShown());
    // The page's counter has caught up too, also when the icons flew to the bar.
    EXPECT_EQ(TextOf(CoinsOn(false)), std::to_string(before + 20));
  }
}

TEST_F(UiKit, ACounterShowsASpendDuringAFlightAtOnce) {
  UserDataManager& inventory = *UserDataManager::Instance();
  Node& page = CoinsOn(false).GetInParent<BaseScrollScreen>()->GetNode();
  // In the first round 100 + 20 - 30 leaves 90, but the counter shows 70 while the 20 coins are in
  // the air, and 90 once they have landed. The second round starts from 90 and goes to 60, then
  // 80.
  for (const Granted granted : {Granted::Already, Granted::DuringFlight}) {
    SCOPED_TRACE(granted == Granted::Already ? "granted before" : "granted in flight");
    const int before = inventory.GetAmountItem(ItemType::Coin);
    if (granted == Granted::Already) inventory.Claim({ItemType::Coin, 20}, {"test", "test"});
    FlyRewards({{ItemType::Coin, 20}}, page, {.granted = granted});
    RunFor(0.05);
    if (granted == Granted::DuringFlight) inventory.Claim({ItemType::Coin, 20}, {"test", "test"});
    inventory.UseItem(ItemType::Coin, 30, {"test", "test"});
    RunFor(0.9);  // the icons are in the air, and the counter counts down to what is left
    EXPECT_EQ(CoinsOn(false).GetInParent<UIQuantity>()->Content(), std::to_string(before - 30));
    RunFor(4);
    EXPECT_EQ(TextOf(CoinsOn(false)), std::to_string(before - 10));
  }
}

// A claim at the window's edge bursts inside the window: no icon is ever cut by it.
TEST_F(UiKit, ABurstAtTheWindowsEdgeStaysWhole) {
  Node& page = CoinsOn(false).GetInParent<BaseScrollScreen>()->GetNode();
  const Rect canvas = Scene::Canvas().WorldRect();
  struct Case {
    const char* name;
    Vec2 at;
  };
  const Case cases[] = {
      {"left", {canvas.min.x + 10, canvas.Center().y}},
      {"right", {canvas.max.x - 10, canvas.Center().y}},
      {"bottom", {canvas.Center().x, canvas.min.y + 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flight starts at a node of its own, 10 units inside the edge, where a burst spreading
    // evenly could reach past the window.
    Node& from = page.CreateChild(c.name);
    from.SetPosition(c.at);
    FlyRewards({{ItemType::Coin, 60}}, from);
    int seen = 0;
    for (int frame = 0; frame < 120; ++frame) {
      RunFor(1.0 / 60);
      for (const Handle<FlyingItem>& icon : RewardFlight::Find()->GetNode().GetAllInChildren<FlyingItem>()) {
        // An icon that is inactive or scaled to nothing cannot be seen, so its place does not
        // matter.
        if (!icon->IsActiveAndEnabled() || icon->GetNode().Scale().x <= 0) continue;
        const Rect box = icon->GetNode().WorldRect();
        ++seen;
        // When two opposite corners lie inside the canvas, the whole box does. The test stops at
        // the first frame that breaks this.
        ASSERT_TRUE(canvas.Contains(box.min) && canvas.Contains(box.max)) << "frame " << frame;
      }
    }
    // Without a visible icon the loop above would have checked nothing.
    EXPECT_GT(seen, 0);
    RunFor(4);
  }
}

// Icons never fly on over what has taken the place of their claim's page or popup: the amount arrives at once.
TEST_F(UiKit, AClaimWhosePageOrPopupHasGoneArrivesWithoutIcons) {
  UserDataManager& inventory = *UserDataManager::Instance();
  const auto flyingIcons = [] {
    // Icons can stay in the tree while inactive, so only the active ones count as flying.
    return std::ranges::count_if(RewardFlight::Find()->GetNode().GetAllInChildren<FlyingItem>(),
                                 [](const Handle<FlyingItem>& icon) { return icon->IsActiveAndEnabled(); });
  };
  for (const bool fromPopup : {true, false}) {
    SCOPED_TRACE(fromPopup ? "a popup closed before its line burst" : "the page changed as the icons popped");
    const int before = inventory.GetAmountItem(ItemType::Coin);
    inventory.Claim({ItemType::Coin, 20}, {"test", "test"});
    if (fromPopup) {
      BasePopup* popup = Ui().ShowPopup<MessagePopup>(MessagePopupData{"Title", "Text"});
      RunFor(1);
      // The burst is due after one second, but the popup starts to hide at 0.3. When the test
      // looks at 1.3 seconds, the burst's time has come and gone.
      FlyRewards({{ItemType::Coin, 20}}, *popup->Child("Continue"), {.delay = 1});
      RunFor(0.3);
      popup->Hide();
      RunFor(1);
    } else {
      FlyRewards({{ItemType::Coin, 20}}, CoinsOn(false).GetInParent<BaseScrollScreen>()->GetNode());
      RunFor(0.5);
      // Half a second in, the icons have popped, and the shop now takes the place of their page.
      // From here on CoinsOn(false) finds the shop's counter, which has to show the full amount as
      // well.
      Ui().ShowScrollScreen("ShopScrollScreen", {}, true, {});
      RunFor(0.3);
    }
    EXPECT_EQ(flyingIcons(), 0);
    EXPECT_FALSE(RewardFlight::Find()->IsBarShown());
    RunFor(1.5);
    EXPECT_EQ(TextOf(CoinsOn(false)), std::to_string(before + 20));
  }
}

}  // namespace
}  // namespace qf::ui
