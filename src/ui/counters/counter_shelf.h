#pragma once

#include "engine/scene/component.h"
#include "ui/elements/base_ui_element.h"

namespace qf::ui {

// On a bar of counters: a page's top bar, the HUD's, or a popup's own. While a bar that covers shows and is drawn over
// this one, this one fades out, so that the player reads one set of counters and not a dimmed second set behind it.
// A popup or panel that brings counters of its own says `covers="true"` on their bar.
class CounterShelf : public Component {
 public:
  // Faded out, or fading, for a cover over it.
  bool IsAside() const { return aside_; }

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  // A cover whose element is open.
  bool Covers() const;
  void SetAside(bool aside);

  Handle<BaseUIElement> owner_;
  bool covers_ = false;
  bool aside_ = false;
};

}  // namespace qf::ui
