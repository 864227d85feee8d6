#include "screens/level_end/congrats_screen.h"

#include "engine/particles/particle_system.h"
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
}

void CongratsScreen::OnInit() {
  OnUpdateBannerViewHeight();
  Listen<ListenType::UpdateBannerViewHeight>(this, [this](float) { OnUpdateBannerViewHeight(); });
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
  bottomRect_->SetAnchoredPosition({bottomRect_->AnchoredPosition().x, ui::GetSafeAreaBottomOffset(kBottomOffset)});
}

}  // namespace qf::screens
