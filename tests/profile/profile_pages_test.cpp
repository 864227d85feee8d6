/*
 * Runs the whole game from a written save and checks the profile screen, its popups and the
 * collection by finding nodes by name and reading their state. Taps are made by calling a button's
 * click directly, and RunFor lets the frames pass in which pages open, lists fill and replies
 * arrive. The game uses its shipped configuration, so numbers of images and rows here change with
 * that data.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/scope/container.h"
#include "platform/faults.h"
#include "profile/collection/collection_scroll_screen.h"
#include "profile/edit/change_display_name_popup.h"
#include "profile/edit/edit_profile_popup.h"
#include "profile/player_profile_service.h"
#include "profile/profile_screen.h"
#include "profile/widgets/profile_image_cell.h"
#include "services/backend/backend_manager.h"
#include "support/game_test.h"
#include "ui/menu/menu_bar.h"
#include "ui/ui_manager.h"

namespace qf::profile {
namespace {

using services::BackendManager;

class ProfilePagesTest : public test::GameTest {
 protected:
  void SetUp() override {
    // The save has to be there before Start, which reads it. Its 500 coins are counted again by
    // the rename test.
    WriteSave(DataType::UserData, R"({"CurrentLevel":2,"Items":[{"Type":1,"Amount":500}]})");
    Start();
    // The display name comes from the backend some frames after the start, and tests that open the
    // profile pages need it.
    ASSERT_TRUE(RunUntil([] { return !BackendManager::Instance()->DisplayName().empty(); }));
    RunFor(1);
  }

  static ui::BaseUIManager& Ui() { return *ui::BaseUIManager::Instance(); }

  template <class Popup>
  ui::BasePopup& Open() {
    ui::BasePopup* popup = Ui().ShowPopup<Popup>();
    // Gives the popup time to finish opening before a test touches it.
    RunFor(1);
    return *Handle(popup);
  }

  static std::vector<ProfileImageCell*> ShownCells(const Node& grid) {
    std::vector<ProfileImageCell*> cells;
    for (const auto& cell : grid.GetAllInChildren<ProfileImageCell>()) {
      // A last row that is not full keeps its spare cells as hidden children, so only active ones
      // count as shown.
      if (cell->GetNode().IsActive()) cells.push_back(cell);
    }
    return cells;
  }
};

TEST_F(ProfilePagesTest, EveryShippedImageHasItsPicturesAndTellsTheTruthAboutItsUnlock) {
  const auto& config = PlayerProfileConfig::Shared();
  std::vector<std::string> sprites;
  for (const auto& i : config.avatars)
    sprites.insert(sprites.end(), {i.icon, i.character, i.characterBalloonRise, i.characterShadow});
  for (const auto& i : config.frames) sprites.insert(sprites.end(), {i.icon, i.shadow});
  for (const auto& i : config.themes)
    sprites.insert(sprites.end(), {i.icon, i.innerIcon, i.shadow, i.board, i.background});
  for (const auto& i : config.screws) sprites.insert(sprites.end(), {i.head, i.headAngle, i.thread, i.shadow});
  // Looks up each picture by name, so a misspelt or missing one is reported by that name.
  for (const std::string& name : sprites) EXPECT_TRUE(Sprite(name)) << name;

  const auto& unlocks = PlayerProfileImageUnlockConfig::Shared();
  using enum ProfileImageType;
  for (const auto& [type, count, levels] :
       {std::tuple(Avatar, 27u, unlocks.unlockableAvatars), std::tuple(Frame, 19u, unlocks.unlockableFrames),
        std::tuple(Theme, 12u, unlocks.unlockableThemes), std::tuple(Screw, 13u, unlocks.unlockableScrews)}) {
    const ProfileImages& images = Resolve<PlayerProfileService>().Images(type);
    EXPECT_EQ(images.size(), count);
    for (const auto& image : images) {
      // An image with a row in the unlock table must name that row's level, and one without must
      // not speak of a level at all.
      if (const auto* entry = FindRow(levels, &UnlockableLevel::id, image->Id())) {
        EXPECT_EQ(image->UnlockDescription(), fmt::format("Unlock at level {}", entry->levelToUnlock));
      } else {
        EXPECT_THAT(image->UnlockDescription(), testing::Not(testing::HasSubstr("level")));
      }
    }
  }
}

TEST_F(ProfilePagesTest, TheFadeCutsItsHoleInTheFigureOfTheEquippedAvatarFromTheStart) {
  // The save is read at a start, so the game that SetUp began is closed before the new one is
  // written.
  Close();
  WriteSave(DataType::UserProfileData, R"({"avatarUsedIdx":3,"avatarsUnlocked":[0,3]})");
  Start();
  RunFor(1);
  const auto hole = [] { return std::string(Scene::Canvas().Find("Fade/Hole")->Get<Image>()->GetSprite().Name()); };
  const auto figureOf = [](int id) { return PlayerProfileConfig::Shared().FindAvatar(id)->characterShadow; };
  EXPECT_EQ(hole(), figureOf(3));

  Resolve<PlayerProfileService>().GetProfileImage<AvatarProfileImage>(0)->TrySelect();
  // No frame runs between the selection and this check, so the hole has to follow at once.
  EXPECT_EQ(hole(), figureOf(0));
}

TEST_F(ProfilePagesTest, AGridMakesOnlyTheRowsInViewAndHidesSpareCells) {
  auto& popup = Open<EditProfilePopup>();
  const auto avatars = popup.Child<RecyclingList>("Avatars");
  const auto frames = popup.Child<RecyclingList>("Frames");
  // CellCount counts rows of three: 27 avatars make 9 rows. At most 15 cells means that no more
  // than five rows were made.
  EXPECT_EQ(avatars->CellCount(), 9);
  EXPECT_LE(avatars->GetNode().GetAllInChildren<ProfileImageCell>().size(), 15u);

  // 19 frames make six full rows and a seventh with one image, so row 6 shows one cell and hides
  // two.
  ASSERT_EQ(frames->CellCount(), 7);
  frames->JumpTo(6);
  RunFor(0.1);
  EXPECT_EQ(ShownCells(*frames->CellAt(6)).size(), 1u);

  Ui().ShowScrollScreen<CollectionScrollScreen>();
  RunFor(1);
  const auto& collection = *Ui().GetExistScrollScreen<CollectionScrollScreen>();
  const auto characters = collection.Child<RecyclingList>("Characters");
  EXPECT_EQ(characters->CellCount(), 9);
  EXPECT_LT(characters->GetNode().GetAllInChildren<ProfileImageCell>().size(), 27u);
  const auto screws = collection.Child<RecyclingList>("Screws");
  // The same sum for 13 screws: four full rows, then one cell in row 4.
  ASSERT_EQ(screws->CellCount(), 5);
  screws->JumpTo(4);
  RunFor(0.1);
  EXPECT_EQ(ShownCells(*screws->CellAt(4)).size(), 1u);
}

TEST_F(ProfilePagesTest, ARecycledCellDoesNotCarryAQueuedUnlockOverToALockedImage) {
  const auto grid = Open<EditProfilePopup>().Child<RecyclingList>("Avatars");
  // Claims what the cells show now, then jumps before a frame has run, so the cells are reused
  // with their unlocks still waiting.
  for (const auto* cell : ShownCells(*grid)) Broadcast<ListenType::ClaimAvatar>(cell->ShownImage()->Id());
  grid->JumpTo(8);
  // Long enough for an unlock carried over by mistake to play and fade the lock, which the alpha
  // below would show.
  RunFor(3);

  int locked = 0;
  for (const auto* cell : ShownCells(*grid)) {
    if (cell->ShownImage()->IsUnlocked()) continue;
    ++locked;
    EXPECT_TRUE(cell->Child("Locked")->IsActive());
    EXPECT_GT(cell->Child<Image>("Locked")->Alpha(), 0.5f);
    EXPECT_FALSE(cell->Child<Button>("Select")->IsInteractable());
  }
  // The loop skips unlocked images, so without this count it could pass with nothing checked.
  EXPECT_GT(locked, 6);
}

TEST_F(ProfilePagesTest, ANewImageLightsTheDotOfTheOtherTabAndOfThePicture) {
  auto& popup = Open<EditProfilePopup>();
  const auto isLit = [&](std::string_view dot) { return popup.Child(dot)->IsActive(); };
  Broadcast<ListenType::ClaimAvatar>(20);
  Broadcast<ListenType::ClaimFrame>(18);
  // The popup opens on the avatar tab, so a new avatar is in view already and only the frame tab
  // gets a dot.
  EXPECT_FALSE(isLit("AvatarTab/Notice"));
  EXPECT_TRUE(isLit("FrameTab/Notice"));
  EXPECT_TRUE(isLit("Picture/Notice"));

  popup.Child<Button>("FrameTab")->Clicked();
  EXPECT_FALSE(isLit("FrameTab/Notice"));
  // A theme has its place outside these two tabs, yet it lights the picture's dot, which goes out
  // when the popup is hidden.
  Broadcast<ListenType::ClaimTheme>(10);
  EXPECT_TRUE(isLit("Picture/Notice"));
  popup.Hide();
  RunFor(1);
  EXPECT_FALSE(isLit("Picture/Notice"));
}

TEST_F(ProfilePagesTest, ANameWhoseFlagCannotBeStoredEndsInTheFailurePath) {
  auto& popup = Open<ChangeDisplayNamePopup>();
  popup.Child<TextField>("Field")->SetText("Blue Fox");
  popup.Child<ui::UIButton>("Change")->OnClicked();
  // The name is on its way already, so this fails only the write that follows it.
  platform::Platform::Current().Faults().Set(platform::Service::Backend, platform::ServiceMode::Fail);
  EXPECT_TRUE(Ui().IsSpinnerShown());
  RunFor(1);

  // The backend has taken the name though the flag's write failed. The popup stays open with the
  // error, and the spinner must go and both buttons work again, or the player would be stuck.
  EXPECT_EQ(BackendManager::Instance()->DisplayName(), "Blue Fox");
  EXPECT_FALSE(Ui().IsSpinnerShown());
  EXPECT_TRUE(popup.IsAtRest());
  EXPECT_TRUE(popup.Child("Error")->IsActive());
  EXPECT_TRUE(popup.Child<ui::UIButton>("Close")->IsInteractable());
  EXPECT_TRUE(popup.Child<ui::UIButton>("Change")->IsInteractable());
  // Nothing was charged: these are the 500 coins of the save.
  EXPECT_EQ(UserDataManager::Instance()->GetAmountItem(ItemType::Coin), 500);
}

TEST_F(ProfilePagesTest, CancellingTheKeyboardTakesBackTheLastEdit) {
  const auto field = Open<ChangeDisplayNamePopup>().Child<TextField>("Field");
  field->SetText("Otter");
  field->OnText("_");
  // Escape drops the typed "_" and goes back to the text before it, not to the one that the field
  // opened with.
  field->OnKey(Key::Escape);
  EXPECT_EQ(field->GetText(), "Otter");
}

TEST_F(ProfilePagesTest, TheHeaderGrowsByANotch) {
  Scene::Current().SetScreen({1080, 2340}, {.top = 40});
  const ui::BaseScreen* screen = Ui().ShowScreen<ProfileScreen>();
  RunFor(1);
  EXPECT_FLOAT_EQ(screen->Child("Header")->Size().y, 331);
  // The content's offset is the header's height plus 90, 331 and 421, so the two have to move
  // together.
  EXPECT_FLOAT_EQ(screen->Child("Content")->OffsetMax().y, -421);
}

// The card hangs below the header, where it is on a short window, and the statistics below it; a tall window's spare
// height lies below the statistics, which keep their rows together.
TEST_F(ProfilePagesTest, InATallWindowTheCardHangsBelowTheHeaderAndTheRowsKeepTogether) {
  // The first window sets both distances and the other two are held against them.
  std::optional<float> cardDrop, gapBelowCard;
  // The first and last have the same shape, 9 by 16, at different sizes; the middle one is the
  // tall one.
  for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 1280}}) {
    Scene::Current().SetScreen(window);
    ui::BaseScreen* screen = Ui().ShowScreen<ProfileScreen>();
    RunFor(1);
    const Rect content = screen->Child("Content")->WorldRect();
    const Rect card = screen->Child("Card")->WorldRect();
    // Brings distances to a width of 540, so that the window 720 wide can be compared with the
    // others.
    const float scale = content.Size().x / 540;
    // World y grows upwards, so max.y is a top edge and min.y a bottom edge.
    if (!cardDrop) cardDrop = (content.max.y - card.max.y) / scale;
    EXPECT_NEAR((content.max.y - card.max.y) / scale, *cardDrop, 1) << window.y;
    const Rect first = screen->Child("FirstTryWins")->WorldRect();
    const Rect second = screen->Child("WinStreak")->WorldRect();
    EXPECT_LT(first.Size().y, 200) << window.y << ": a row stretched tall and sparse";
    EXPECT_LE(first.min.y - second.max.y, 40) << window.y << ": the rows drifted apart";
    const Rect statistics = screen->Child("Statistics")->WorldRect();
    if (!gapBelowCard) gapBelowCard = (card.min.y - statistics.max.y) / scale;
    EXPECT_NEAR((card.min.y - statistics.max.y) / scale, *gapBelowCard, 1) << window.y;
    // The panel ends soon after its last row, so the spare height is not inside it.
    EXPECT_LT(screen->Child("DailyQuestWins")->WorldRect().min.y - statistics.min.y, 100) << window.y;
    screen->Hide();
    RunFor(1);
  }
}

TEST_F(ProfilePagesTest, TheCollectionsMarginFollowsTwoBannerChangesAndNoMore) {
  const auto grid = Ui().GetExistScrollScreen<CollectionScrollScreen>()->Child<RecyclingList>("Screws");
  const auto clearanceAfterChange = [&] {
    // Clears the padding first, so any bottom margin found afterwards was set by this change of
    // the banner.
    grid->SetPadding({});
    Broadcast<ListenType::UpdateBannerViewHeight>(200);
    RunFor(0.2);
    return grid->Padding().bottom - Ui().GetMenuBarHeight();
  };
  EXPECT_NEAR(clearanceAfterChange(), 100, 1);
  // Uses up the second change; its margin is not looked at.
  clearanceAfterChange();
  // On the third change the padding stays 0, and 0 less the menu bar's height is negative.
  EXPECT_LT(clearanceAfterChange(), 0);
}

}  // namespace
}  // namespace qf::profile
