/*
 * Watches each frame whether the element above the cover is up and not closing, and passes the
 * answer to the in-game screen only when it changes.
 */
#include "screens/hud/hud_cover.h"

#include "screens/hud/ingame_screen.h"
#include "ui/ui_manager.h"

namespace qf::screens {

QF_COMPONENT(HudCover);

void HudCover::Awake() {
  if (Node* parent = GetNode().Parent()) owner_ = parent->GetInParent<ui::BaseUIElement>();
  if (!owner_) log::Error("A HUD cover at {} lies in no UI element", GetNode().Name());
}

void HudCover::Update() { SetCovering(owner_ && !owner_->IsHide() && !owner_->IsHiding()); }

void HudCover::SetCovering(bool covering) {
  if (covering == covering_) return;
  // Stored before the lookup, so a change that finds no screen is not sent again later.
  covering_ = covering;
  ui::BaseUIManager* manager = ui::BaseUIManager::Instance();
  if (auto* hud = manager ? manager->GetExistScreen<IngameScreen>() : nullptr) hud->CoverTop(*this, covering);
}

}  // namespace qf::screens
