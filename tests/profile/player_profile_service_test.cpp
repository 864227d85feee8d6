/*
 * Checks how the profile service unlocks, equips and repairs images and counts wins, driven by
 * broadcasts and by calls on the images. The fixture's listeners write each event into one string,
 * so a test compares what was announced and saved, and in which order. Configuration, unlock
 * levels and the player's record are shared objects that the service reads when it is built, so a
 * test changes them before it makes the service.
 */
#include "profile/player_profile_service.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/enum_names.h"
#include "foundation/records/record_json.h"
#include "foundation/records/user_data.h"

namespace qf::profile {
namespace {

using testing::ElementsAre;

// It is an Object so that the listeners and signal connections can name it as their owner.
class ProfileServiceTest : public testing::Test, public Object {
 protected:
  ProfileServiceTest() {
    log::Clear();
    ReadRecord(R"({"avatars": [{"id": 0, "icon": "a0"}, {"id": 1, "icon": "a1"}, {"id": 2}, {"id": 3}],
                   "frames": [{"id": 0}, {"id": 1, "icon": "f1"}],
                   "themes": [{"id": 0}, {"id": 1, "board": "board", "background": "sky"}],
                   "screws": [{"id": 0}, {"id": 1, "head": "face", "headAngle": "head", "thread": "thread"}]})",
               PlayerProfileConfig::Shared());
    // Emptied first, so that only avatars 1 and 2 have an unlock level; every other image here
    // needs a claim.
    unlocks_ = {};
    unlocks_.unlockableAvatars = {{1, 5}, {2, 6}};
    Listen<ListenType::SaveData>(this, [this] { story_ += "save; "; });
    Listen<ListenType::PlayerProfileNotice>(this, [this](auto notice) { Tell("new " + EnumName(notice.Type)); });
    Listen<ListenType::ChangeAvatarProfile>(this, &ProfileServiceTest::Tell);
    Listen<ListenType::ChangeAvatarProfileType>(this, [this](int id) { Tell(std::to_string(id)); });
    Listen<ListenType::ChangeFrameProfile>(this, &ProfileServiceTest::Tell);
    Listen<ListenType::ChangeBackgroundProfile>(this, [this](auto theme) { Tell(theme.Background + theme.Board); });
    Listen<ListenType::ChangeScrewProfile>(this, [this](auto skin) { Tell(skin.Head + skin.HeadAngle + skin.Thread); });
  }

  void Tell(const std::string& what) { story_ += what + "; "; }
  // Takes the story and leaves it empty, so each check sees only the events since the last one.
  std::string Story() { return std::exchange(story_, {}); }

  // Declared before the references below, so the engine exists when their Shared() calls run.
  Engine engine_;
  PlayerProfileData& data_ = PlayerProfileData::Shared();
  PlayerProfileImageUnlockConfig& unlocks_ = PlayerProfileImageUnlockConfig::Shared();
  std::string story_;
};

TEST_F(ProfileServiceTest, ImagesUnlockOneLevelAheadAtStartAndAtEveryWin) {
  UserData::Shared().CurrentLevel = 4;
  data_.avatarsUnlocked.clear();
  // At level 4 an image is due if its level is at most 5: avatar 1 is, avatar 2 at level 6 is not.
  // The starter 0 is put back too, but without a notice of its own.
  PlayerProfileService service;
  EXPECT_THAT(data_.avatarsUnlocked, ElementsAre(0, 1));
  EXPECT_EQ(Story(), "new Avatar; save; ");

  // The level has not moved since the start, so nothing is new and nothing is saved.
  Broadcast<ListenType::WinDefaultMode>();
  EXPECT_EQ(Story(), "");
  UserData::Shared().CurrentLevel = 5;
  Broadcast<ListenType::WinDefaultMode>();
  EXPECT_THAT(data_.avatarsUnlocked, ElementsAre(0, 1, 2));
  EXPECT_TRUE(service.GetProfileImage<AvatarProfileImage>(2)->IsUnlocked());
  // Avatar 3 has no unlock level, so no win brings it.
  EXPECT_FALSE(service.GetProfileImage<AvatarProfileImage>(3)->IsUnlocked());
}

TEST_F(ProfileServiceTest, AClaimUnlocksOnceAndOnlyWhatHasAnImage) {
  PlayerProfileService service;
  Broadcast<ListenType::ClaimAvatar>(3);
  Broadcast<ListenType::ClaimFrame>(1);
  Broadcast<ListenType::ClaimTheme>(1);
  Broadcast<ListenType::ClaimScrew>(1);
  EXPECT_EQ(Story(), "new Avatar; save; new Frame; save; new Theme; save; new Screw; save; ");

  // A second claim of the same image passes in silence, while the unknown id 99 is refused with
  // the one error counted below.
  Broadcast<ListenType::ClaimAvatar>(3);
  Broadcast<ListenType::ClaimAvatar>(99);
  EXPECT_EQ(Story(), "");
  EXPECT_THAT(data_.avatarsUnlocked, ElementsAre(0, 3));
  EXPECT_EQ(log::Errors().size(), 1u);
}

TEST_F(ProfileServiceTest, SelectingAlwaysAnnouncesButSavesOnlyAChange) {
  PlayerProfileService service;
  auto& first = service.GetCurrentEquipped<AvatarProfileImage>();
  auto& second = *service.GetProfileImage<AvatarProfileImage>(1);
  first.OnDeselected.Connect(this, [this] { Tell("off"); });

  // The equipped image returns false and is announced again, by icon and by id, but there is no
  // "save" as the record is unchanged.
  EXPECT_FALSE(first.TrySelect());
  EXPECT_EQ(Story(), "a0; 0; ");
  EXPECT_TRUE(second.TrySelect());
  // The old image hears of its deselection before the new one is announced, and the save comes
  // last.
  EXPECT_EQ(Story(), "off; a1; 1; save; ");
  EXPECT_TRUE(second.IsCurrentEquipped() && !first.IsCurrentEquipped());

  service.GetProfileImage<FrameProfileImage>(1)->TrySelect();
  service.GetProfileImage<ThemeProfileImage>(1)->TrySelect();
  service.GetProfileImage<ScrewProfileImage>(1)->TrySelect();
  EXPECT_EQ(Story(), "f1; save; skyboard; save; faceheadthread; save; ");
  // Each of the four selected ids is 1, so the sum is 4.
  EXPECT_EQ(data_.avatarUsedIdx + data_.frameUsedIdx + data_.themeUsedIdx + data_.screwUsedIdx, 4);
}

TEST_F(ProfileServiceTest, ADamagedRecordOrConfigurationFallsBackToTheStarter) {
  // Three kinds of damage: a theme id that no configuration row has, no screws at all, and a blank
  // extra frame.
  data_.themeUsedIdx = 77;
  data_.themesUnlocked = {77};
  PlayerProfileConfig::Shared().screws.clear();
  PlayerProfileConfig::Shared().frames.push_back({});
  PlayerProfileService service;
  EXPECT_EQ(service.GetCurrentEquipped<ThemeProfileImage>().Id(), 0);
  // The record itself now names theme 0, as this looks at what is equipped there.
  EXPECT_TRUE(service.GetCurrentEquipped<ThemeProfileImage>().IsCurrentEquipped());
  // The unknown 77 is kept and the starter is added after it, so a repair takes nothing from the
  // player's list.
  EXPECT_THAT(data_.themesUnlocked, ElementsAre(77, 0));
  // With no screw configured there is still an image with id 0 to equip.
  EXPECT_EQ(service.GetCurrentEquipped<ScrewProfileImage>().Id(), 0);
  EXPECT_EQ(service.Images(ProfileImageType::Frame).size(), 2u);
  EXPECT_EQ(log::Errors().size(), 3u);
}

TEST_F(ProfileServiceTest, EachWinCountsInItsOwnStatistic) {
  PlayerProfileService service;
  // The four counts are written side by side as digits, so a win counted in the wrong place shows:
  // the second broadcast must turn 1000 into 1100. Listeners get the new counts before the save.
  service.OnUpdateStats.Connect(this, [this](PlayerProfileStats stats) {
    Tell(fmt::format("{}{}{}{}", stats.firstTryWinCount, stats.levelRaceWinCount, stats.balloonRiseWinCount,
                     stats.dailyQuestWinCount));
  });
  Broadcast<ListenType::IncrementFirstTryWin>();
  Broadcast<ListenType::IncrementLevelRaceWin>();
  Broadcast<ListenType::IncrementBalloonRiseWin>();
  Broadcast<ListenType::IncrementDailyQuestWin>();
  EXPECT_EQ(Story(), "1000; save; 1100; save; 1110; save; 1111; save; ");
}

}  // namespace
}  // namespace qf::profile
