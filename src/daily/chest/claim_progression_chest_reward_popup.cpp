/*
 * Plays the opening of a chest and sends its rewards flying, while the granting is left to others.
 * `OnShow` builds a cell of zero size for each reward; a tap then runs the opening task, which
 * throws the cells to their places and only afterwards brings in the claim button. Cells and
 * rewards are matched by index, so both lists have to change together. Hiding cancels an opening
 * that is still under way.
 */
#include "daily/chest/claim_progression_chest_reward_popup.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "ui/rewards/reward_flight.h"

namespace qf::daily {
namespace {

constexpr float kOpenTime = 1;
constexpr float kJumpPower = 500;
constexpr float kJumpTime = 0.4f;
constexpr float kJumpGap = 0.28f;
constexpr float kClaimScaleTime = 0.25f;
// One row of up to three; more rewards go in rows of four, smaller and closer, that stay between the title and the lid.
constexpr std::size_t kCellsInRow = 3;
constexpr Vec2 kCellPitch{310, 280};
constexpr std::size_t kCellsInFullRow = 4;
constexpr Vec2 kFullCellPitch{250, 240};
constexpr float kFullCellScale = 0.85f;

}  // namespace

QF_COMPONENT(ProgressionRewardItemUI);
QF_COMPONENT(ClaimProgressionChestRewardPopup);

void ProgressionRewardItemUI::Init(Item item) {
  const ItemSO& table = ItemSO::Shared();
  Init(Sprite(table.GetRewardSprite(item.Type)), table.GetAmountString(item, TimeFormat::Seconds));
}

void ClaimProgressionChestRewardPopup::OnInit() {
  tapToOpen_ = Child("TapToOpen");
  claimBtn_ = Child("Claim");
  levelGiftbox_ = Child<Animator>("Chest");
  itemHolder_ = Child("Items");
  // The animation times the burst: whichever event it reaches, the particles play, as the event's
  // name is not looked at.
  levelGiftbox_->EventReached.Connect(this, [this](const std::string&) { Child<ParticleSystem>("Burst")->Play(); });
}

void ClaimProgressionChestRewardPopup::RegisterButtons() {
  BindButton(
      "TapToOpen", [this] { Run(HandleOpenBox()); }, ui::Feedback::None);
  BindButton("Claim", &ClaimProgressionChestRewardPopup::HandleClaim);
}

void ClaimProgressionChestRewardPopup::OnShow(const std::any& data) {
  const auto* param = ExpectData<ClaimProgressChestRewardPopupParam>(data);
  Panel().SetActive(true);
  // An earlier opening leaves the tap area off and the claim button on, so both are put back for
  // each showing.
  tapToOpen_->SetActive(true);
  claimBtn_->SetActive(false);
  // Without usable data the popup still opens, but with no chest and no rewards.
  levelGiftbox_->SetActive(param && param->from == kFromLevel);
  levelGiftbox_->Rebind();
  InitRewardUI(param ? param->rewards : std::vector<Item>());
}

// The holder grants the rewards once the popup has gone; they fly from their cells meanwhile.
void ClaimProgressionChestRewardPopup::HandleClaim() {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (!cells_[i]) continue;
    ui::FlyRewards({rewards_[i]}, *cells_[i], {.granted = ui::Granted::DuringFlight});
    tween::Scale(cells_[i], 0, kClaimScaleTime).Ease(Ease::InBack);
  }
  Hide();
}

// An opening left running could bring in the claim button during the next showing, before the
// chest is tapped.
void ClaimProgressionChestRewardPopup::OnHide() { CancelTasks(); }

void ClaimProgressionChestRewardPopup::OnHidden() { Panel().SetActive(false); }

void ClaimProgressionChestRewardPopup::InitRewardUI(const std::vector<Item>& items) {
  itemHolder_->DestroyChildren();
  cells_.clear();
  rewards_.clear();
  for (const Item item : items) {
    auto* cell = Instantiate<ProgressionRewardItemUI>("Prefabs/UI/Chest/RewardItem", *itemHolder_);
    // A reward whose cell cannot be made is left out of both lists, which keeps their indices in
    // step.
    if (!cell) continue;
    cell->Init(item);
    cell->GetNode().SetScale(0);
    cells_.emplace_back(cell->GetNode());
    rewards_.push_back(item);
  }
}

Task<> ClaimProgressionChestRewardPopup::HandleOpenBox() {
  // Switched off before the first wait, so that a second tap cannot start another opening.
  tapToOpen_->SetActive(false);
  PlaySound(SoundType::ClaimReward);
  levelGiftbox_->Play("Open");
  co_await Delay(kOpenTime);
  co_await AnimateRewardItemUI(levelGiftbox_->Position());
}

Task<> ClaimProgressionChestRewardPopup::AnimateRewardItemUI(Vec2 start) {
  Tween lastJump;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    // The start is the chest's own position, while the landing place is relative to the holder,
    // hence the local jump.
    cells_[i]->SetPosition(start);
    tween::Scale(cells_[i], CellScale(), kJumpTime).Ease(Ease::OutBack);
    lastJump = tween::LocalJump(cells_[i], LandingPlace(i), kJumpPower, 1, kJumpTime).Ease(Ease::InOutSine);
    co_await Delay(kJumpGap);
  }
  // A jump takes 0.4 seconds and the next cell starts after 0.28, so neighbours overlap. The last
  // to start is also the last to land, about 0.12 seconds after the loop.
  co_await lastJump;
  claimBtn_->SetActive(true);
  tween::Scale(claimBtn_, 1, kClaimScaleTime).From(Vec2{}).Ease(Ease::OutBack);
}

// Three cells still fit the large layout; a fourth moves all of them to the small one.
bool ClaimProgressionChestRewardPopup::HasFullRows() const { return cells_.size() > kCellsInRow; }

float ClaimProgressionChestRewardPopup::CellScale() const { return HasFullRows() ? kFullCellScale : 1; }

// Rows centred on the holder, each row centred in itself, so that no reward hides another or the chest.
Vec2 ClaimProgressionChestRewardPopup::LandingPlace(std::size_t index) const {
  const std::size_t perRow = HasFullRows() ? kCellsInFullRow : kCellsInRow;
  const Vec2 pitch = HasFullRows() ? kFullCellPitch : kCellPitch;
  // Rounded up, so five cells in rows of four make two rows. The first cell then lands at column
  // -1.5 and row 0.5, which is (-375, 120); the fifth is alone in its row and lands at (0, -120).
  const std::size_t rows = (cells_.size() + perRow - 1) / perRow;
  const std::size_t row = index / perRow;
  const std::size_t inRow = std::min(perRow, cells_.size() - row * perRow);
  const float column = static_cast<float>(index % perRow) - (static_cast<float>(inRow) - 1) / 2;
  return Vec2{column, (static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)} * pitch;
}

}  // namespace qf::daily
