// The driver's checks must not hold by mistake: a misspelt place, a control that is still fading in or switched off,
// and a tap that the game would drop all fail.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <ranges>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/core/log.h"
#include "engine/draw/canvas_group.h"
#include "engine/input/hit_test.h"
#include "engine/scene/scene.h"
#include "support/temp_folder.h"

namespace qf::drive {
namespace {

using ::testing::HasSubstr;

constexpr std::string_view kMisspelt = "IngameScreen/NoSuchNode_Btn";

class StrictChecksTest : public ::testing::Test {
 protected:
  StrictChecksTest() {
    setenv("TZ", "UTC", 1);
    tzset();
    log::SetPrintLevel(log::Level::Warning);
  }

  void Play(std::string_view line) { Execute(driver_, line); }

  void PlayFailing(std::string_view line, std::string_view reason) {
    try {
      Play(line);
    } catch (const Failure& failure) {
      EXPECT_THAT(failure.what(), HasSubstr(reason)) << line;
      return;
    }
    ADD_FAILURE() << "held: " << line;
  }

  /// A returning player on the home page, with nothing over it.
  void AtHome(int level) {
    Play(fmt::format(R"(record UserData {{"CurrentLevel":{}}})", level));
    Play("dismiss");
  }

  test::TempFolder data_;
  Driver driver_{{.dataFolder = data_.Path()}};
};

float GroupAlpha(const Node& node) {
  float alpha = 1;
  for (const Node* outer = &node; outer; outer = outer->Parent()) {
    if (const auto* group = outer->Get<CanvasGroup>()) alpha *= group->Alpha();
  }
  return alpha;
}

const Node& OnlyShown(std::string_view path) {
  const std::vector<Node*> nodes = FindVisible(path);
  EXPECT_EQ(nodes.size(), 1u) << path;
  return *nodes.at(0);
}

TEST_F(StrictChecksTest, APathThatCanNameNoNodeFailsWhereverAPlaceIsTaken) {
  AtHome(9);
  // Nodes of elements that have not been made yet, or are hidden now, are still places.
  for (const std::string_view line : {"expect hidden LosePopup/ViaTicket", "expect hidden PauseGamePopup/Home",
                                      "expect hidden IngameScreen/Pause", "expect visible HomeScrollScreen/Play"}) {
    EXPECT_NO_THROW(Play(line)) << line;
  }
  PlayFailing("expect hidden HomeScrollScreen/Play/Nothing", "no such node: HomeScrollScreen/Play/Nothing");
  for (const std::string_view command : {"expect hidden {}", "expect visible {}", "tap {}", "hold {} 1",
                                         "until tappable {}", "expect tappable {}", "expect not tappable {}"}) {
    PlayFailing(fmt::format(fmt::runtime(command), kMisspelt), fmt::format("no such node: {}", kMisspelt));
  }
  for (const std::string_view line : {"until NoSuchPopup", "until not NoSuchPopup", "close NoSuchPopup"}) {
    PlayFailing(line, "no such element: NoSuchPopup");
  }
}

TEST_F(StrictChecksTest, UntilTappableWaitsUntilTheControlIsFullyShown) {
  AtHome(9);
  Play("open screen CongratsScreen");
  ASSERT_LT(GroupAlpha(OnlyShown("CongratsScreen/Continue")), 0.5f);
  Play("until tappable CongratsScreen/Continue");
  EXPECT_EQ(GroupAlpha(OnlyShown("CongratsScreen/Continue")), 1.0f);
}

// The level's end page is at rest while its buttons fade in, taking touches from the start of the fade.
TEST_F(StrictChecksTest, UntilTappableWaitsForAFadeInsideAnElementAtRest) {
  AtHome(3);
  Play("tap HomeScrollScreen/Play");
  Play("win");
  Play("until tappable CongratsScreen/Continue");
  Play("tap CongratsScreen/Continue");
  Play("until tappable ProgressionsPopup/Next");
  EXPECT_EQ(GroupAlpha(OnlyShown("ProgressionsPopup/Next")), 1.0f);
}

// The chest's Claim grows in about its own middle, which stays where it is.
TEST_F(StrictChecksTest, UntilTappableWaitsUntilTheControlHasGrownIn) {
  AtHome(9);
  Play("open popup ClaimProgressionChestRewardPopup");
  Play("until tappable ClaimProgressionChestRewardPopup/TapToOpen");
  Play("tap ClaimProgressionChestRewardPopup/TapToOpen");
  Play("until tappable ClaimProgressionChestRewardPopup/Claim");
  EXPECT_GE(OnlyShown("ClaimProgressionChestRewardPopup/Claim").WorldScale().x, 1.0f);
}

TEST_F(StrictChecksTest, ASwitchedOffButtonIsNeverTappable) {
  AtHome(3);
  Play("tap HomeScrollScreen/Profile");
  Play("until ProfileScreen");
  Play("tap ProfileScreen/Edit");
  Play("until EditProfilePopup");
  Play("tap EditProfilePopup/EditName");
  Play("until ChangeDisplayNamePopup");
  Play("erase 30");
  Play("type ab");
  PlayFailing("until tappable ChangeDisplayNamePopup/Change", "Change is switched off");
  PlayFailing("tap ChangeDisplayNamePopup/Change", "Change is switched off");
  PlayFailing("expect tappable ChangeDisplayNamePopup/Change", "Change is switched off");
  Play("expect not tappable ChangeDisplayNamePopup/Change");
  Play("type c");
  Play("until tappable ChangeDisplayNamePopup/Change");
  PlayFailing("expect not tappable ChangeDisplayNamePopup/Change", "would be taken");
}

TEST_F(StrictChecksTest, TheHudIsNotTappableDuringTheHammerLesson) {
  AtHome(5);
  Play("tap HomeScrollScreen/Play");
  Play("until text \"The hammer smashes any one plate.\"");
  Play("wait 1");
  PlayFailing("expect tappable IngameScreen/Pause", "Pause is switched off");
  PlayFailing("until tappable IngameScreen/Pause", "gave up waiting for IngameScreen/Pause");
}

TEST_F(StrictChecksTest, ATouchThatThePopupWouldDropFails) {
  AtHome(9);
  Play("open popup OfferBundlePacksPopup");
  Play("wait 0.02");
  const Vec2 pixel = Scene::Current().CanvasToPixel(OnlyShown("OfferBundlePacksPopup/Close").WorldRect().Center());
  const std::string at = fmt::format("{} {}", std::lround(pixel.x), std::lround(pixel.y));
  for (const std::string& line : {std::string("tap OfferBundlePacksPopup/Close"), std::string("tap \"Starter Kit\""),
                                  "tap " + at, "hold " + at + " 1"}) {
    PlayFailing(line, "OfferBundlePacksPopup is still opening");
  }
  Play("until tappable OfferBundlePacksPopup/Close");
  Play("tap OfferBundlePacksPopup/Close");
  PlayFailing("tap OfferBundlePacksPopup/Close", "OfferBundlePacksPopup is closing");
  Play("until not OfferBundlePacksPopup");
}

TEST_F(StrictChecksTest, ATouchOnTheBoardUnderAPopupFails) {
  AtHome(9);
  Play("tap HomeScrollScreen/Play");
  Play("until tappable IngameScreen/Pause");
  Play("tap IngameScreen/Pause");
  Play("until PauseGamePopup");
  PlayFailing("hole 0", "PauseGamePopup");
}

// Solving plays in rehearsals of its own, whose reason would otherwise be lost: a covered board says what covers it.
TEST_F(StrictChecksTest, SolveFailsOnABoardThatSomethingCovers) {
  AtHome(9);
  Play("tap HomeScrollScreen/Play");
  Play("until tappable IngameScreen/Pause");
  Play("open screen ProfileScreen");
  PlayFailing("solve", "would take the touch");
}

// The pass's list is moved until the middle of the second rank's Claim lies just inside the bar pinned over the list,
// its lower part showing below it. A player aiming at it touches the bar; the edge still takes a tap.
TEST_F(StrictChecksTest, AButtonWhoseMiddleIsUnderABarIsNotTappableByNameThoughItsEdgeIs) {
  Play("now 2025-03-10T12:00:00");
  Play(R"(record UserData {"CurrentLevel":11,"MasterPassData":{"state":1,)"
       R"("timeExpired":"2025-03-20T12:00:00+00:00","CurrentRank":3,"WoodCollected":5,"FirstTimeUser":false}})");
  Play("dismiss");
  Play("tap HomeScrollScreen/MasterPass");
  Play("until OfferMasterPassPopup");
  Play("tap OfferMasterPassPopup/Close");
  Play("until tappable MasterPassScreen/Rank1/Free/Take");
  const Node& bar = *OnlyShown("MasterPassScreen/PageContent/Panel").Children().back();
  const Node& take = OnlyShown("MasterPassScreen/Rank1/Free/Take");
  Node& content = const_cast<Node&>(OnlyShown("MasterPassScreen/Track/Content"));
  const float lift = bar.WorldRect().min.y + 5 - take.WorldRect().Center().y;
  content.SetAnchoredPosition(content.AnchoredPosition() + Vec2{0, lift / content.Parent()->WorldScale().y});
  Play("wait 0.02");
  ASSERT_TRUE(bar.WorldRect().Contains(take.WorldRect().Center()));

  for (const std::string_view line :
       {"tap MasterPassScreen/Rank1/Free/Take", "expect tappable MasterPassScreen/Rank1/Free/Take"}) {
    PlayFailing(line, "would take the touch");
  }
  Play("expect buttons drawn");
  const std::vector<Clickable> buttons = Clickables();
  const auto listed =
      std::ranges::find_if(buttons, [&](const Clickable& button) { return &button.component->GetNode() == &take; });
  ASSERT_NE(listed, buttons.end());
  const Vec2 pixel = Scene::Current().CanvasToPixel(listed->point);
  Play(fmt::format("tap {} {}", std::lround(pixel.x), std::lround(pixel.y)));
  Play("wait 2");
  Play("expect record UserData /MasterPassData/RanksStatus/1/IsClaimFree true");
}

}  // namespace
}  // namespace qf::drive
