/*
 * Plays the delivery of a chest as one coroutine: a plane brings it in on a hook, leaves it behind
 * and flies off, then the chest opens and the rewards jump out. OnShow starts the coroutine, and
 * OnHide cancels it and finishes the tweens filed under a common id. AnimationPopup keeps the
 * order of the steps, AnimatePlane moves the plane between poses taken from the layout, and
 * AnimateRewardItemUI deals out the items last. The claim button only hides the popup.
 */
#include "events/race/views/balloon_rise_reward_popup.h"

#include "engine/canvas/layout.h"
#include "engine/draw/image.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/bus/event_bus.h"
#include "ui/layout/screen_edges.h"
#include "ui/rewards/item_ui.h"

namespace qf::events {
namespace {

constexpr char kCellTemplate[] = "Prefabs/Race/RewardCell";
constexpr float kLowestBottomBar = 300;
// Filed together with `this` on the plane, rope and chest tweens, so that OnHide can complete them
// in one call.
constexpr std::string_view kStaging = "staging";

constexpr float kArrivalTime = 0.9f;
constexpr float kHoverTime = 0.75f;
constexpr float kRopeOutY = -357;
constexpr float kRopeInY = -103.5f;
constexpr float kRopeTime = 0.6f;
constexpr float kDepartureTime = 0.8f;
constexpr float kChestMoveTime = 0.5f;
constexpr float kPunchScale = 0.1f;
constexpr float kPunchTime = 0.5f;

constexpr float kJumpHeight = 500;
constexpr float kJumpTime = 0.4f;
// Shorter than a jump, so the items overlap in the air: the second leaves at 0.28 s, while the
// first lands at 0.4 s.
constexpr float kJumpGap = 0.28f;

}  // namespace

QF_COMPONENT(BalloonRiseRewardPopup);

void BalloonRiseRewardPopup::Configure(const Attributes& attributes) {
  BasePopup::Configure(attributes);
  plane_ = Child("Plane");
  rope_ = Child("Rope");
  hook_ = Child("Hook");
  chest_ = Child<Image>("Chest");
  chestTarget_ = Child("ChestTarget");
  slots_ = Child("Slots");
  itemHolder_ = Child("Items");
  claimButton_ = Child("Claim");
  effects_ = Child<ParticleSystem>("Effects");
}

void BalloonRiseRewardPopup::OnInit() {
  OnUpdateBannerViewHeight();
  Listen<ListenType::UpdateBannerViewHeight>(this, &BalloonRiseRewardPopup::OnUpdateBannerViewHeight);
}

void BalloonRiseRewardPopup::RegisterButtons() {
  BindButton("Claim", &BalloonRiseRewardPopup::Hide, ui::Feedback::Claim);
}

void BalloonRiseRewardPopup::OnShow(const std::any& data) {
  const auto* reward = ExpectData<BalloonRiseRewardData>(data);
  staging_.Cancel();
  // Without data the popup still plays, with a copper chest and no rewards.
  staging_ = Run(AnimationPopup(reward ? *reward : BalloonRiseRewardData()));
}

void BalloonRiseRewardPopup::OnHide() {
  // The coroutine is cancelled before its tweens are completed, because completing one that it
  // awaits could resume it and start the next step.
  staging_.Cancel();
  tween::Complete(this, kStaging);
  effects_->Stop();
  itemHolder_->DestroyChildren();
}

// Takes the reward by value, since the coroutine runs on after OnShow has returned and a reference
// to its data could dangle.
Task<> BalloonRiseRewardPopup::AnimationPopup(BalloonRiseRewardData reward) {
  const ChestSprites sprites = ChestSpritesSO::Shared().GetSprites(reward.ChestType);
  Node& chest = chest_->GetNode();
  claimButton_->SetActive(false);
  chest_->SetSprite(sprites.CloseSprite);
  // An earlier run left the chest under chestTarget_, so it is hung on the hook again and its
  // position, rotation and scale are reset.
  chest.SetParent(*hook_, false);
  chest.SetAnchoredPosition({});
  chest.SetLocalRotation(0);
  chest.SetScale(1);
  rope_->SetAnchoredPosition({0, kRopeOutY});
  // Completing the tween at once puts the plane straight into its first pose, so the duration
  // passed here does not matter.
  AnimatePlane("Start", kArrivalTime, Ease::Linear).Complete();

  co_await AnimatePlane("Drop", kArrivalTime, Ease::Linear);
  // From here the chest no longer belongs to the plane, which can leave without it. It slides to
  // the middle of its target once the plane is away.
  chest.SetParent(*chestTarget_);
  co_await Delay(kHoverTime);
  co_await tween::AnchoredMoveY(rope_, kRopeInY, kRopeTime).Id(this, kStaging);
  co_await AnimatePlane("Away", kDepartureTime, Ease::InBack);
  co_await tween::LocalMove(chest, {}, kChestMoveTime).Id(this, kStaging);
  co_await tween::PunchScale(chest, kPunchScale, kPunchTime).Id(this, kStaging);

  chest_->SetSprite(sprites.OpenSprite);
  PlaySound(SoundType::OpenGiftBox);
  effects_->Play();
  // The button comes back before the items are out, so the player can claim while they still jump;
  // OnHide then cancels the rest.
  claimButton_->SetActive(true);
  tween::Scale(claimButton_, 1, kJumpTime).From(0.f).Ease(Ease::OutBack);
  co_await AnimateRewardItemUI(std::move(reward.RewardItems));
}

// A pose is a child of "Poses", so its position, rotation and scale can be changed in the layout.
// The three tweens run together, but the ease applies to the move alone.
Tween BalloonRiseRewardPopup::AnimatePlane(std::string_view pose, float duration, Ease ease) {
  const Handle<Node> target = Child("Poses")->Find(pose);
  return tween::Sequence(this)
      .Id(this, kStaging)
      .Append(tween::AnchoredMove(plane_, target->AnchoredPosition(), duration).Ease(ease))
      .Join(tween::Rotate(plane_, target->LocalRotation(), duration))
      .Join(tween::Scale(plane_, target->Scale(), duration));
}

Task<> BalloonRiseRewardPopup::AnimateRewardItemUI(std::vector<Item> items) {
  // One place for each reward, in rows of three, so that a short list is centred and a long one does not pile up.
  slots_->DestroyChildren();
  std::vector<Handle<Node>> places;
  for (std::size_t i = 0; i < items.size(); ++i) places.emplace_back(&slots_->CreateChild("Slot"));
  // The layout has to run now, because the jumps below read the positions of slots that were only
  // just created.
  Layout::RebuildNow(*slots_);

  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* cell = Instantiate<ui::ItemUIEffect>(kCellTemplate, *itemHolder_);
    // Without a cell the dealing ends, but the claim button is already active, so the popup can
    // still be closed.
    if (!cell) co_return;
    cell->SetItem(items[i], TimeFormat::Minutes);
    // Each cell starts at the chest and lands on the slot with its own index. It stays a child of
    // itemHolder_, which OnHide empties.
    cell->GetNode().SetPosition(chest_->Position());
    tween::Jump(cell, places[i]->Position(), kJumpHeight, 1, kJumpTime).Ease(Ease::InOutSine);
    tween::Scale(cell, 1, kJumpTime).From(0.f).Ease(Ease::OutBack);
    cell->PlayEffect();
    co_await Delay(kJumpGap);
  }
}

void BalloonRiseRewardPopup::OnUpdateBannerViewHeight() {
  claimButton_->SetAnchoredPosition({0, ui::GetSafeAreaBottomOffset(kLowestBottomBar)});
}

}  // namespace qf::events
