#include "screens/level_end/congrats_screen.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "events/race/views/ui_handle_race_panel.h"
#include "foundation/bus/event_bus.h"
#include "gameplay/control/popup_data.h"
#include "ui/effects/multi_touch_manager.h"
#include "ui/layout/screen_edges.h"

namespace qf::screens {
namespace {

constexpr float kPopTime = 1;
constexpr float kBouncePause = 5;
constexpr float kBottomOffset = 226.5f;
// What the stage draws, from its origin: the top of the large star and the foot of the time line.
constexpr float kStageTop = 640;
constexpr float kStageBottom = -450;
// The top of the races' ribbons above the bottom group's origin, and the air kept above and below the stage.
constexpr float kBottomGroupTop = 425;
// The same without races, which open later in the ladder: the top of the button.
constexpr float kContinueTop = 100;
constexpr float kStageMargin = 60;
// A tall window grows the stage a little and opens the glow between the crown and the podium, rather than leave one
// band bare; a short one shrinks the stage to fit.
constexpr float kLargestStageScale = 1.1f;
constexpr float kSmallestStageScale = 0.8f;
constexpr float kCrownShareOfSpare = 0.5f;
}  // namespace

QF_COMPONENT(CongratsScreen);

void CongratsScreen::Configure(const Attributes& attributes) {
  BaseScreen::Configure(attributes);
  attributes.Read("message", message_);
  playerIcon_ = Child("PlayerIcon");
  messageText_ = Child<Text>("Message");
  effects_ = Child<ParticleSystem>("Effects");
  screwAnimator_ = Child<Animator>("Bounce");
  bottomRect_ = Child("Bottom");
  stage_ = Child("Stage");
  glow_ = Child("Glow");
  crown_ = Child("Crown");
  races_ = Child("Races");
}

void CongratsScreen::OnInit() {
  OnUpdateBannerViewHeight();
  Listen<ListenType::UpdateBannerViewHeight>(this, [this](float) { OnUpdateBannerViewHeight(); });
  Scene::Current().ScreenChanged.Connect(this, &CongratsScreen::OnUpdateBannerViewHeight);
}

void CongratsScreen::RegisterButtons() { BindButton("Continue", &CongratsScreen::HandleContinueButton); }

void CongratsScreen::OnShow(const std::any& data) {
  effects_->Play();
  StopBounce();
  bounce_ = Run(PopAndBounce());

  const auto* content = ui::DataAs<gameplay::CongratsScreenData>(data);
  messageText_->SetText(content ? fmt::format(fmt::runtime(message_), content->TimeString) : "");
  onHideCallback_ = content ? content->OnHideCallback : Action();
  for (events::UIHandleRacePanel* panel : bottomRect_->GetAllInChildren<events::UIHandleRacePanel>()) panel->OnShow();
  OnUpdateBannerViewHeight();
}

void CongratsScreen::OnHide() {
  effects_->Stop();
  StopBounce();
  if (const Action callback = std::exchange(onHideCallback_, {})) callback();
}

Task<> CongratsScreen::PopAndBounce() {
  playerIcon_->SetScale(0);
  co_await tween::Scale(playerIcon_, 1, kPopTime).Ease(Ease::OutBack);
  for (;;) {
    screwAnimator_->SetTrigger("bounce");
    co_await Delay(kBouncePause);
  }
}

void CongratsScreen::StopBounce() {
  bounce_.Cancel();
  tween::Kill(playerIcon_);
  screwAnimator_->Rebind();
}

void CongratsScreen::HandleContinueButton() {
  Hide();
  ui::MultiTouchManager::Instance()->UnActiveVfx();
}

void CongratsScreen::OnUpdateBannerViewHeight() {
  const float bottom = ui::GetSafeAreaBottomOffset(kBottomOffset);
  bottomRect_->SetAnchoredPosition({bottomRect_->AnchoredPosition().x, bottom});

  // The stage fills the room between the notch and the races (or the button): the spare height of a tall window goes
  // half between the crown and the podium, where the glow is, and a quarter above and below.
  const float roomTop = Scene::Canvas().Size().y - ui::ZKGameView::SafeArea().OffsetFromTop - kStageMargin;
  const auto& races = races_->Children();
  const bool hasRaces = std::ranges::any_of(races, [](const auto& race) { return race->IsActiveSelf(); });
  const float roomBottom = bottom + (hasRaces ? kBottomGroupTop : kContinueTop) + kStageMargin;
  const float room = std::max(0.0f, roomTop - roomBottom);
  const float scale = std::clamp(room / (kStageTop - kStageBottom), kSmallestStageScale, kLargestStageScale);
  const float spare = std::max(0.0f, room - (kStageTop - kStageBottom) * scale);
  const float origin = roomBottom + spare * (1 - kCrownShareOfSpare) / 2 - kStageBottom * scale;
  for (Node* node : {stage_.Get(), glow_.Get()}) {
    node->SetAnchoredPosition({0, origin});
    node->SetScale(scale);
  }
  crown_->SetAnchoredPosition({0, spare * kCrownShareOfSpare / scale});
}

}  // namespace qf::screens
