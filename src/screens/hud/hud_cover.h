#pragma once

#include "engine/scene/component.h"
#include "ui/elements/base_ui_element.h"

namespace qf::screens {

// On the currency shelf of a popup or panel that opens over a board. The HUD's top bar steps aside while the element
// that holds the shelf shows, so that one set of counters is seen, not the HUD's dimmed under the shelf.
class HudCover : public Component {
 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { SetCovering(false); }
  void OnDestroy() override { SetCovering(false); }

 private:
  void SetCovering(bool covering);

  Handle<ui::BaseUIElement> owner_;
  bool covering_ = false;
};

}  // namespace qf::screens
