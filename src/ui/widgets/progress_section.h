#pragma once

#include "foundation/scope/oru_behaviour.h"

namespace qf::ui {

// A feature's card in the end-of-level progress popup, which plays the cards of its template from top to bottom.
class ProgressSection : public OruBehaviour {
 public:
  // The popup is opening, and the game mode still points at the level that was won.
  virtual void OnLevelWon() {}
  // Whether the card is there this time. It must answer within a few seconds.
  virtual Task<bool> Prepare() = 0;
  // Brings the card in as it stands before the level, with the page and the other cards, while the page settles.
  virtual void Appear() = 0;
  // Shows what the level brought, and ends once whatever it opened has closed.
  virtual Task<> Play() = 0;
  virtual void OnPopupHide() {}
};

}  // namespace qf::ui
