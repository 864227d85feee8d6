#include "screens/home/level_cell_view.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"

namespace qf::screens {
namespace {

// The avatar lands this long after it takes off.
constexpr float kJumpTime = 0.6f;
constexpr float kLandingScale = 1.2f;
constexpr float kSwellTime = 0.3f;
constexpr float kSettleTime = 0.2f;

int CurrentLevel() { return UserDataManager::Instance()->CurrentLevel(); }

}  // namespace

QF_COMPONENT(LevelCellView);

void LevelCellView::Configure(const Attributes&) {
  level_ = Child<Text>("Number");
  nextLevel_ = Child("Next");
  activeLevel_ = Child("Active");
  hardLevel_ = Child("Hard");
  completeLevel_ = Child("Complete");
  avatarPosition_ = Child("AvatarPosition");
  gift_ = Child("Gift");
  fill_ = Child("Fill");
}

void LevelCellView::Awake() { Listen<ListenType::OnAvatarJumpAnimStart>(this, &LevelCellView::OnAvatarJumpAnimStart); }

void LevelCellView::SetData(LevelCellData data, bool isLevelChest, int shownLevel) {
  CancelTasks();  // The view may be given another level in the middle of a jump.
  currentData_ = data;
  isLevelChest_ = isLevelChest;
  // Named by its level, so that a script can tell the cells apart.
  GetNode().SetName(data.level > 0 ? "Level" + std::to_string(data.level) : "BareRail");
  level_->SetText(std::to_string(data.level));
  SetImagesEnable(LookAt(shownLevel));
}

// The cell's look while the player stands on `playerLevel`.
LevelCellView::Look LevelCellView::LookAt(int playerLevel) const {
  const int level = currentData_.level;
  if (level <= 0) return {};
  return {.next = level > playerLevel,
          .complete = level < playerLevel,
          .active = level == playerLevel && !isLevelChest_,
          .hard = level >= playerLevel && isLevelChest_,
          .fill = level <= playerLevel,
          .level = level >= playerLevel};
}

void LevelCellView::SetImagesEnable(const Look& look) {
  nextLevel_->SetActive(look.next);
  completeLevel_->SetActive(look.complete);
  activeLevel_->SetActive(look.active);
  hardLevel_->SetActive(look.hard);
  fill_->SetActive(look.fill);
  level_->SetActive(look.level);
}

void LevelCellView::SetAvatarTransformParent(Node& avatar) {
  avatar.SetParent(*avatarPosition_, false);
  avatar.SetLocalPosition({});
}

Node& LevelCellView::SetGiftEnable(bool enable) {
  gift_->SetActive(enable);
  return *gift_;
}

void LevelCellView::OnAvatarJumpAnimStart() {
  if (currentData_.level <= 0) return;
  if (currentData_.level == CurrentLevel()) Run(ChangeToCurrent());
  if (currentData_.level == CurrentLevel() - 1) Run(ChangeFromCurrentToComplete());
}

Task<> LevelCellView::ChangeToCurrent() {
  SetImagesEnable({.next = true, .fill = true, .level = true});
  co_await Delay(kJumpTime);
  SetImagesEnable({.active = true, .fill = true, .level = true});
  for (Node* part : {activeLevel_.Get(), &level_->GetNode()}) {
    tween::Sequence(this)
        .Append(tween::Scale(*part, kLandingScale, kSwellTime).Ease(Ease::OutBack))
        .Append(tween::Scale(*part, 1, kSettleTime).Ease(Ease::OutBack));
  }
}

// A chest level keeps its chest face while the character is in the air, rather than blinking to the plain one.
Task<> LevelCellView::ChangeFromCurrentToComplete() {
  SetImagesEnable(LookAt(currentData_.level));
  co_await Delay(kJumpTime);
  SetImagesEnable(LookAt(currentData_.level + 1));
}

}  // namespace qf::screens
