/*
 * Draws one racer's name, icon, points and medal, with a bar that the two variants fill in their
 * own way. The base writes the points as text; RacerSlider then slides its bar to a ratio, while
 * RacerSimplify sets its fill at once. Both divide by maxValue_, so SetMaxValue belongs before
 * SetProgress. RacerSlider keeps the ratio drawn now apart from the one it is heading for.
 */
#include "events/race/views/racer.h"

#include <fmt/core.h>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "events/race/racer_so.h"

namespace qf::events {
namespace {

// Shares of a lane: where a racer with no points stands, and how far one can get and still be seen whole.
constexpr float kStartRatio = 0.2f;
constexpr float kLastHandleRatio = 0.9f;
constexpr float kSlideTime = 1;

}  // namespace

QF_COMPONENT(RacerSlider);
QF_COMPONENT(RacerSimplify);

void Racer::Configure(const Attributes&) {
  icon_ = Child<Image>("Icon");
  nameText_ = Child<Text>("Name");
  medalImage_ = Child<Image>("Medal");
  rankText_ = Child<Text>("Rank");
  progressText_ = Child<Text>("Points");
}

void Racer::SetRacerName(std::string name) {
  name_ = std::move(name);
  nameText_->SetText(name_);
}

void Racer::SetRacerIcon(std::string_view sprite) { icon_->SetSprite(sprite); }

// Ranks count from zero, so rank 0 is written as 1.
void Racer::SetMedal(int rank) { ShowMedal(RacerSO::Shared().GetMedal(rank), std::to_string(rank + 1)); }

void Racer::SetDefaultMedal() { ShowMedal(RacerSO::Shared().defaultMedal, "?"); }

void Racer::ShowMedal(const RaceMedal& medal, std::string_view place) {
  medalImage_->SetSprite(medal.sprite);
  rankText_->SetStyle(medal.textStyle);
  rankText_->SetText(place);
}

void Racer::SetProgress(int value) { progressText_->SetText(fmt::format("{0}/{1}", value, maxValue_)); }

void RacerSlider::Configure(const Attributes& attributes) {
  Racer::Configure(attributes);
  attributes.Read("isHorizontal", isHorizontal_);
  fillRect_ = Child("Fill");
  handleRect_ = Child("Handle");
  Place(kStartRatio);
}

void RacerSlider::SetProgress(int value) {
  Racer::SetProgress(value);
  // The points fill what lies beyond the start: 3 of 10 gives 0.2 + 0.8 * 0.3 = 0.44, and 12 of 10
  // stays at 1.
  const float ratio = Lerp(kStartRatio, 1.f, std::min(static_cast<float>(value) / maxValue_, 1.f));
  // The screen keeps sending the same points, and without this test each call would start the
  // slide anew.
  if (ratio != targetRatio_) SlideTo(ratio, kSlideTime);
}

void RacerSlider::ResetProgress() {
  // The base calls the virtual SetProgress(0), which may start a slide back; it is stopped below
  // so that the bar jumps to its start.
  Racer::ResetProgress();
  tween::Kill(this);
  Place(targetRatio_ = kStartRatio);
}

void RacerSlider::OnHide() {
  tween::Kill(this);
  tween::Kill(handleRect_);
  handleRect_->SetScale(0);
  // Only the label is blanked; name_ keeps the real name for OnShow.
  nameText_->SetText("...");
  // Goes to 0 and not to the start ratio, so that OnShow has a stretch to fill.
  Place(targetRatio_ = 0);
}

void RacerSlider::OnShow(float duration) {
  SlideTo(kStartRatio, duration);
  tween::Scale(handleRect_, 1, duration).Ease(Ease::OutBack);
  nameText_->SetText(name_);
}

void RacerSlider::SlideTo(float ratio, float duration) {
  targetRatio_ = ratio;
  tween::Kill(this);
  // Starts from the ratio drawn now, so a slide that is cut short goes on from there without a
  // jump.
  tween::Value(this, ratio_, ratio, duration, [this](float now) { Place(now); });
}

void RacerSlider::Place(float ratio) {
  ratio_ = ratio;
  const auto point = [this](float along, float across) {
    return isHorizontal_ ? Vec2{along, across} : Vec2{across, along};
  };
  // The handle stops at 0.9 while the fill goes on: at a ratio of 1 the lane is full and the racer
  // still fits in it.
  const Vec2 handle = point(std::min(ratio, kLastHandleRatio), 0.5f);
  fillRect_->SetAnchors({}, point(ratio, 1));
  handleRect_->SetAnchors(handle, handle);
}

void RacerSimplify::Configure(const Attributes& attributes) {
  Racer::Configure(attributes);
  fillImage_ = Child<Image>("Fill");
}

void RacerSimplify::SetProgress(int value) {
  Racer::SetProgress(value);
  // Has no start offset: 3 of 10 fills 0.3 here, against 0.44 on a slider.
  fillImage_->SetFillAmount(static_cast<float>(value) / maxValue_);
}

}  // namespace qf::events
