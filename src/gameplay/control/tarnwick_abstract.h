#pragma once

#include "foundation/scope/oru_behaviour.h"

namespace qf::gameplay {

class GameManager;

// The base of the in-level controllers, which stand below the game manager in the scene.
class TarnwickAbstract : public OruBehaviour {
 protected:
  GameManager& Manager() const;
};

}  // namespace qf::gameplay
