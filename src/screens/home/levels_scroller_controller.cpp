/*
 * Builds the home page's ladder of levels and keeps the list, the player's character and the chest
 * marker in step with the current level. Rebuild is the common path: it refills data_, reloads the
 * list, which gets its cells through GetCellView, and jumps to the player's level. A win sets
 * canTriggerAnim_, and while that is set the cells are drawn one level behind. The next return
 * home clears it and starts the character's jump.
 */
#include "screens/home/levels_scroller_controller.h"

#include <algorithm>

#include "daily/chest/level_chest_service.h"
#include "engine/tween/tween.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/scope/container.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/modes/game_mode.h"
#include "gameplay/modes/game_mode_ctrl.h"
#include "screens/home/avatar_scroller.h"

namespace qf::screens {
namespace {

constexpr float kCellHeight = 265;
// Serves both the bare cells in Rebuild and the offset in JumtoCurrentLevel; the two must agree,
// or the player's level would shift near the ladder's end.
constexpr float kCellsAboveCurrent = 2;
constexpr float kMarkerTime = 0.2f;
constexpr float kWaitBeforeJump = 0.6f;
constexpr float kWaitAfterJump = 0.7f;

int CurrentLevel() { return UserDataManager::Instance()->CurrentLevel(); }

}  // namespace

QF_COMPONENT(LevelsScrollerController);

void LevelsScrollerController::Configure(const Attributes& attributes) {
  attributes.Read("completeLevelCount", completeLevelCount_);
  attributes.Read("nextLevelCount", nextLevelCount_);
  myScroller_ = Child<RecyclingList>("Levels");
  avatarScroller_ = Child<AvatarScroller>("Avatar");
  topGift_ = Child("TopGift");
  topAnchor_ = Child("TopAnchor");
  bottomAnchor_ = Child("BottomAnchor");
  myScroller_->ValueChanged.Connect(this, [this](Vec2) { OnScrollRectValueChanged(); });
}

void LevelsScrollerController::Start() {
  Listen<ListenType::BeforShowHomeScreen>(this, &LevelsScrollerController::Rebuild);
  Listen<ListenType::WinDefaultMode>(this, [this] { Run(OnWinDefaultMode()); });
  Listen<ListenType::BackToHome>(this, [this] { Run(OnBackToHome()); });
  // This follows remote configuration, which can change both the chest levels and the ladder's length.
  Resolve<daily::LevelChestService>().OnInitEvent.Connect(this, &LevelsScrollerController::Rebuild);
  myScroller_->SetSource(this);
  Rebuild();
}

void LevelsScrollerController::Rebuild() {
  const int total =
      gameplay::GameManager::Instance()->GameModeCtrl().GetGameMode(GameModeType::Default).GetTotalLevel();
  // One past the last level is allowed and stands for a finished ladder. With 100 levels, level
  // 99, 21 ahead and 3 won, top is 100, one bare cell is added, and the data runs bare, 100, 99,
  // 98, 97, 96.
  const int current = std::clamp(CurrentLevel(), 1, total + 1);
  const int top = std::min(total, current + nextLevelCount_ - 1);
  data_.clear();
  // At the ladder's end bare rail stands above the last level, so that the player's level keeps its usual place.
  if (current <= total) {
    for (int bare = static_cast<int>(kCellsAboveCurrent) - (top - current); bare > 0; --bare) data_.push_back({});
  }
  for (int level = top; level >= std::max(1, current - completeLevelCount_); --level) data_.push_back({level});
  myScroller_->Reload();
  // The character too stands where the jump will start, from the page's first frame.
  if (canTriggerAnim_) avatarScroller_->AwaitJump();
  JumtoCurrentLevel();
}

int LevelsScrollerController::ShownLevel() const { return canTriggerAnim_ ? CurrentLevel() - 1 : CurrentLevel(); }

void LevelsScrollerController::JumtoCurrentLevel() {
  // On a finished ladder no cell matches, and no jump is made.
  const auto cell = std::find_if(data_.begin(), data_.end(), [](LevelCellData d) { return d.level == CurrentLevel(); });
  if (cell != data_.end()) {
    myScroller_->JumpTo(static_cast<int>(cell - data_.begin()), {.cellOffset = -kCellsAboveCurrent});
  }
  // Asked for directly, because the chests may have changed even when nothing scrolled.
  OnScrollRectValueChanged();
}

float LevelsScrollerController::GetCellViewSize(RecyclingList&, int) { return kCellHeight; }

Node& LevelsScrollerController::GetCellView(RecyclingList& list, int dataIndex) {
  auto& cell = list.TakeCell<LevelCellView>();
  const int level = data_[dataIndex].level;
  // The cell learns of a chest on a won level too; SetGift decides whether the gift still shows.
  cell.SetData(data_[dataIndex], IsLevelChest(level), ShownLevel());
  SetAvatar(cell, level);
  SetGift(cell, level);
  return cell;
}

bool LevelsScrollerController::IsLevelChest(int level) const {
  return Resolve<daily::LevelChestService>().IsLevelChest(level);
}

void LevelsScrollerController::SetAvatar(LevelCellView& cell, int level) {
  cell.EnableAvatarPosition(level == CurrentLevel());
  if (level != CurrentLevel()) return;
  cell.SetAvatarTransformParent(*avatarScroller_);
  avatarScroller_->SetActive(true);
}

void LevelsScrollerController::SetAvatarParent(Node& parent) {
  avatarScroller_->GetNode().SetParent(parent, false);
  avatarScroller_->GetNode().SetLocalPosition({});
}

// Cells are reused, so one gift node can come back for several levels and is listed once. It stays
// listed after it is switched off, and the scroll check skips it by IsActive.
void LevelsScrollerController::SetGift(LevelCellView& cell, int level) {
  Node& gift = cell.SetGiftEnable(level >= CurrentLevel() && IsLevelChest(level));
  if (gift.IsActiveSelf() && std::find(gifts_.begin(), gifts_.end(), &gift) == gifts_.end()) gifts_.emplace_back(gift);
}

void LevelsScrollerController::OnScrollRectValueChanged() {
  const bool show = std::none_of(gifts_.begin(), gifts_.end(), [this](const Node* gift) {
    const float y = gift->Position().y;
    return gift->IsActive() && y < topAnchor_->Position().y && y > bottomAnchor_->Position().y;
  });
  // Tweens only on a change; Kill stops a half-done scaling before the opposite one starts.
  if (show == std::exchange(isTopGiftActive_, show)) return;
  tween::Kill(topGift_);
  tween::Scale(topGift_, show ? 1 : 0, kMarkerTime);
}

Task<> LevelsScrollerController::OnWinDefaultMode() {
  const int won = CurrentLevel();
  co_await NextFrame();  // The level advances just after the broadcast.
  // Once set it survives a later win that leaves the level alone. Going from 12 to 13 makes the
  // cells show 12 as the player's level until the jump.
  canTriggerAnim_ = canTriggerAnim_ || CurrentLevel() != won;
  Rebuild();
}

Task<> LevelsScrollerController::OnBackToHome() {
  if (canTriggerAnim_) {
    // A second return within the first one's wait plays no second jump, which would start the landed cells over.
    const bool jumps = !std::exchange(jumpWaiting_, true);
    co_await Delay(kWaitBeforeJump);
    if (jumps) {
      // From here the cells play their own way to the new state, and any cell made anew shows it at once.
      canTriggerAnim_ = jumpWaiting_ = false;
      avatarScroller_->TriggerAnim();
    }
    co_await Delay(kWaitAfterJump);
  }
  // Sent whether or not a jump was due: about 1.3 seconds after the return if one was, otherwise
  // at once.
  Broadcast<ListenType::BackToHomeShowPopup>();
}

}  // namespace qf::screens
