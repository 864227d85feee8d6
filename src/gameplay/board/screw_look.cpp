/*
 * Draws a screw in two looks, seated and leaning out, and animates the change between them.
 * ScrewDisplay sets the sprites and draw orders, while ScrewMovement turns, moves and swaps the
 * same kind of child nodes. Lifting and lowering are sequences held in running_, so that a new one
 * or Setup can cut the old one short.
 */
#include "gameplay/board/screw_look.h"

#include "engine/draw/sprite_renderer.h"
#include "foundation/records/player_profile_config.h"
#include "foundation/records/player_profile_data.h"
#include "gameplay/board/data/board_art.h"
#include "gameplay/board/effects/board_effects.h"
#include "gameplay/board/sorting_order.h"

namespace qf::gameplay {
namespace {

constexpr float kPickUpTime = 0.3f;
constexpr float kThreadY = -0.2f;
constexpr Vec2 kRefusalShake{0.07f, 0};
constexpr float kRefusalTime = 0.3f;
constexpr int kRefusalVibrato = 20;

}  // namespace

QF_COMPONENT(ScrewDisplay);
QF_COMPONENT(ScrewMovement);

ScrewSkin EquippedScrewSkin() {
  // FindScrew gives null when the stored index matches no screw, and the built-in metal skin then
  // stands in.
  const auto* skin = PlayerProfileConfig::Shared().FindScrew(PlayerProfileData::Shared().screwUsedIdx);
  if (skin) return {skin->head, skin->headAngle, skin->thread};
  return {"screws/round_cross_metal_head", "screws/round_cross_metal_angle", "screws/round_cross_metal_thread"};
}

void ScrewDisplay::Configure(const Attributes&) {
  icon_ = Child<SpriteRenderer>("Icon");
  head_ = Child<SpriteRenderer>("Head");
  thread_ = Child<SpriteRenderer>("Shank");
  shadow_ = Child<SpriteRenderer>("Shadow");
  ring_ = Child<SpriteRenderer>("Ring");
  glow_ = Child<SpriteRenderer>("Glow");
}

// Shadow, ring and glow keep their own sprites under every skin.
void ScrewDisplay::SetSkin(const ScrewSkin& skin) {
  icon_->SetSprite(skin.Head);
  head_->SetSprite(skin.HeadAngle);
  thread_->SetSprite(skin.Thread);
}

void ScrewDisplay::SetTheme(const ThemeScrewSO& theme) { SetSkin({theme.Icon, theme.Head, theme.Thread}); }

// From back to front: shadow, glow, ring, icon, thread, head. With a base of 100 the shadow gets
// 121, the icon 125 and the head 129, all below the 200 at which the next plate layer starts.
void ScrewDisplay::InitSortingOrder(int order) {
  icon_->SetSortingOrder(order + sorting_order::kScrewIcon);
  head_->SetSortingOrder(order + sorting_order::kScrewLeanHead);
  thread_->SetSortingOrder(order + sorting_order::kScrewLeanThread);
  shadow_->SetSortingOrder(order + sorting_order::kScrewShadow);
  ring_->SetSortingOrder(order + sorting_order::kScrewStroke01);
  glow_->SetSortingOrder(order + sorting_order::kScrewStroke02);
}

void ScrewMovement::Configure(const Attributes& attributes) {
  icon_ = Child("Icon");
  head_ = Child("Head");
  thread_ = Child("Thread");
  shadow_ = Child("Shadow");
  attributes.Read("eulerRot", eulerRot_);
  attributes.Read("headTarget", headTarget_);
  attributes.Read("threadRot", threadRot_);
  attributes.Read("threadScaleOrigin", threadScaleOrigin_);
  attributes.Read("threadScaleTarget", threadScaleTarget_);
  attributes.Read("rotDuration", rotDuration_);
  attributes.Read("moveDuration", moveDuration_);
  // Must come last, as it uses the child nodes and the thread values read above.
  Setup();
}

// A killed sequence does not run its remaining callbacks, so each part is put back by hand,
// including which pictures are shown.
void ScrewMovement::Setup() {
  running_.Kill();
  GetNode().SetLocalPosition({});
  icon_->SetLocalRotation(0);
  head_->SetLocalPosition({});
  thread_->SetLocalPosition({});
  thread_->SetLocalRotation(threadRot_);
  thread_->SetScale(threadScaleOrigin_);
  ChangeDisplay(true);
}

void ScrewMovement::ChangeDisplay(bool showIcon) {
  icon_->SetActive(showIcon);
  shadow_->SetActive(showIcon);
  head_->SetActive(!showIcon);
  thread_->SetActive(!showIcon);
}

Tween ScrewMovement::BeginSequence() {
  if (BoardEffects* effects = BoardEffects::Current()) effects->PlaySparkleEffect(Position());
  running_.Kill();
  return running_ = tween::Sequence(this);
}

// The icon turns while the head is still hidden, and the swap comes between the two steps. With
// the default times the whole lift takes 0.2 + 0.2 = 0.4.
void ScrewMovement::MoveUp() {
  BeginSequence()
      .Append(tween::Rotate(icon_, eulerRot_, rotDuration_).Relative().Ease(Ease::Linear))
      .AppendCallback([this] { ChangeDisplay(false); })
      .Append(tween::LocalMove(head_, headTarget_, moveDuration_).Ease(Ease::InSine))
      .Join(tween::Scale(thread_, threadScaleTarget_, moveDuration_).Ease(Ease::InSine));
}

// Plays the lift backwards. Its end values are absolute, so it also lands in the seated look when
// it interrupts a lift halfway.
void ScrewMovement::MoveDown() {
  BeginSequence()
      .Append(tween::LocalMove(head_, {}, moveDuration_))
      .Join(tween::Scale(thread_, threadScaleOrigin_, moveDuration_))
      .AppendCallback([this] { ChangeDisplay(true); })
      .Append(tween::Rotate(icon_, 0, rotDuration_))
      .OnComplete([this] {
        if (BoardEffects* effects = BoardEffects::Current()) effects->PlayNovaEffect(Position());
      });
}

void ScrewMovement::Refuse() {
  // Finishes an earlier shake first, so that quick taps start from the resting place and no offset
  // builds up.
  tween::Complete(GetNode());
  tween::PunchPosition(GetNode(), kRefusalShake, kRefusalTime, kRefusalVibrato);
}

void ScrewMovement::MoveThreadUp() {
  thread_->SetLocalRotation(0);
  thread_->SetScale(threadScaleTarget_);
  // Switched on directly and not through ChangeDisplay, which would hide the icon.
  thread_->SetActive(true);
  tween::LocalMoveY(thread_, kThreadY, kPickUpTime).Ease(Ease::InSine);
}

// A relative full turn ends at the angle where it began, whatever that was.
void ScrewMovement::RotateIconFullCircle(float duration) { tween::Rotate(icon_, 360, duration).Relative(); }

}  // namespace qf::gameplay
