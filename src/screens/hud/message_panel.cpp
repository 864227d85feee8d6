/*
 * Shows one of two messages, with the tool hint taking precedence. Two flags hold what is meant to
 * be visible, while the groups fade towards it. The warning arrives over the event bus; the hint
 * is set by direct call and can be hidden either way.
 */
#include "screens/hud/message_panel.h"

#include "engine/draw/canvas_group.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/attributes.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/bus/event_bus.h"
#include "screens/hud/booster_words.h"
#include "screens/out_of_moves/out_of_moves_event_ui.h"

namespace qf::screens {

QF_COMPONENT(TWMessangePanel);

void TWMessangePanel::Configure(const Attributes& attributes) {
  attributes.Read("duration", duration_);
  boosterInfoGroup_ = Child<CanvasGroup>("BoosterInfo");
  infoText_ = Child<Text>("Hint");
  outOfMovesGroup_ = Child<CanvasGroup>("OutOfMoves");
  warningFX_ = Child<ParticleSystem>("WarningFX");
  offer_ = Child<OutOfMovesEventUI>("Offer");
}

void TWMessangePanel::Awake() {
  Listen<ListenType::OnTarnwickOutOfMoves>(
      this, [this](bool isOut) { isOut ? ShowOutOfMovesMessage() : HideOutOfMovesMessage(); });
  Listen<ListenType::OnHideTarnwickBoosterInfo>(this, &TWMessangePanel::HideBoosterInfo);
}

void TWMessangePanel::ShowBoosterInfo(BoosterType type) {
  HideOutOfMovesMessage();
  isShowBoosterInfo_ = true;
  // A tool without a hint leaves the previous text in place.
  if (const std::string_view hint = WordsOf(type).hint; !hint.empty()) infoText_->SetText(hint);
  Fade(*boosterInfoGroup_, true);
}

void TWMessangePanel::HideBoosterInfo() {
  isShowBoosterInfo_ = false;
  Fade(*boosterInfoGroup_, false);
}

void TWMessangePanel::ShowOutOfMovesMessage() {
  // The request is dropped, not kept: hiding the hint later does not bring the warning up.
  if (isShowBoosterInfo_) return;
  isShowOutOfMoves_ = true;
  Fade(*outOfMovesGroup_, true);
  warningFX_->Play();
  offer_->ShowIcon();
}

void TWMessangePanel::HideOutOfMovesMessage() {
  // Safe to call at any time, since without a warning up it leaves the effect and the offer alone.
  if (!std::exchange(isShowOutOfMoves_, false)) return;
  Fade(*outOfMovesGroup_, false);
  warningFX_->Stop();
  offer_->HideIcon();
}

void TWMessangePanel::Fade(CanvasGroup& group, bool visible) const {
  // Stops the opposite fade, so that after a quick show and hide the last call decides the alpha.
  tween::Kill(group);
  tween::Fade(group, visible ? 1 : 0, duration_);
}

}  // namespace qf::screens
