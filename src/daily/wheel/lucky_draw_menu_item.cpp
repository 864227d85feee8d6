/*
 * Shows the wheel's progress on the home page and opens the wheel when a free spin is ready.
 * UpdateUI reads the free board's service, fills the bar and then broadcasts whether a spin is
 * possible. The listener from OnPageInit turns that into the notice mark and empties a spent bar.
 * The wheel screen sends the same broadcast after a claimed prize, so the button follows without
 * being asked.
 */
#include "daily/wheel/lucky_draw_menu_item.h"

#include <fmt/core.h>

#include "daily/wheel/lucky_draw_service.h"
#include "engine/text/text.h"
#include "foundation/bus/event_bus.h"
#include "foundation/scope/container.h"
#include "ui/ui_manager.h"
#include "ui/widgets/progress_bar.h"

namespace qf::daily {

class LuckyDrawScreen;

namespace {

// For each of growing, staying and shrinking.
constexpr float kBubbleTime = 0.5f;

}  // namespace

QF_COMPONENT(LuckyDrawUIMenuItem);

void LuckyDrawUIMenuItem::Configure(const Attributes& attributes) {
  UIMenuItem::Configure(attributes);
  attributes.Read("templateStart", templateStart_);
  attributes.Read("templateEnd", templateEnd_);
  bubbleHolder_ = Child("Bubble");
}

void LuckyDrawUIMenuItem::OnPageInit() {
  Listen<ListenType::LuckyDrawNotice>(this, [this](bool canSpin) {
    ShowNotice(canSpin);
    if (!canSpin) TryResetProgression();
  });
}

void LuckyDrawUIMenuItem::UpdateUI() {
  const auto& service = Resolve<FreeLuckyDrawService>();
  SetActive(service.IsUnlocked());
  const auto [done, required] = service.GetProgression();
  UpdateProgression(done, required);
  // Sent after the bar is set, because the listener compares the new values to decide on a reset.
  Broadcast<ListenType::LuckyDrawNotice>(service.CanSpin(SpinType::Free));
}

void LuckyDrawUIMenuItem::UpdateProgression(int from, int to) {
  // The goal is at least 1, so 0 of 0 becomes 0 of 1 and does not pass for a full bar. A count
  // beyond the goal, such as 12 of 10, shows as 10 of 10.
  to_ = std::max(to, 1);
  from_ = std::clamp(from, 0, to_);
  Child<ui::ProgressBar>("Progress")->SetProgress(from_, to_);
}

void LuckyDrawUIMenuItem::TryResetProgression() {
  if (from_ == to_) UpdateProgression(0, to_);
}

void LuckyDrawUIMenuItem::OnClickButton() {
  if (Resolve<FreeLuckyDrawService>().CanSpin(SpinType::Free)) {
    ui::ShowScreen<LuckyDrawScreen>();
  } else {
    ShowBubble();
  }
}

void LuckyDrawUIMenuItem::ShowBubble() {
  // A template may leave either part empty, so that the number reads well for one level as for ten.
  std::string hint = fmt::format("{} {} {}", templateStart_, to_ - from_, templateEnd_);
  // An empty template leaves a stray space at its end of the hint, which is trimmed here.
  const auto first = hint.find_first_not_of(' ');
  hint = first == std::string::npos ? "" : hint.substr(first, hint.find_last_not_of(' ') - first + 1);
  Child<Text>("Hint")->SetText(hint);
  // A second tap starts the bubble afresh; otherwise two sequences would pull at the same scale.
  tween::Kill(bubbleHolder_);
  bubbleHolder_->SetScale(0);
  tween::Sequence(bubbleHolder_)
      .Append(tween::Scale(bubbleHolder_, 1, kBubbleTime).Ease(Ease::OutBack))
      .AppendInterval(kBubbleTime)
      .Append(tween::Scale(bubbleHolder_, 0, kBubbleTime).Ease(Ease::InBack));
}

}  // namespace qf::daily
