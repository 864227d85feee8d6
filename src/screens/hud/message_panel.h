#pragma once

#include "engine/scene/component.h"
#include "foundation/records/booster_records.h"

namespace qf::inline engine {
class CanvasGroup;
class ParticleSystem;
class Text;
}  // namespace qf::inline engine

namespace qf::screens {

class OutOfMovesEventUI;

// The HUD's message line: the hint of the tool in use, or else the out-of-moves warning.
class TWMessangePanel : public Component {
 public:
  void ShowBoosterInfo(BoosterType type);
  void HideBoosterInfo();
  void ShowOutOfMovesMessage();
  void HideOutOfMovesMessage();

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

 private:
  void Fade(CanvasGroup& group, bool visible) const;

  Handle<CanvasGroup> boosterInfoGroup_;
  Handle<Text> infoText_;
  Handle<CanvasGroup> outOfMovesGroup_;
  Handle<ParticleSystem> warningFX_;
  Handle<OutOfMovesEventUI> offer_;
  float duration_ = 0.5f;
  bool isShowBoosterInfo_ = false;
  bool isShowOutOfMoves_ = false;
};

}  // namespace qf::screens
