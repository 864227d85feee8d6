/*
 * Searches the scene upwards for the GameManager on each call, and throws with the node's path
 * rather than return null.
 */
#include "gameplay/control/tarnwick_abstract.h"

#include <stdexcept>

#include "gameplay/control/game_manager.h"

namespace qf::gameplay {

GameManager& TarnwickAbstract::Manager() const {
  auto* manager = GetNode().GetInParent<GameManager>();
  if (!manager) throw std::logic_error(GetNode().Path() + " is not below a GameManager");
  return *manager;
}

}  // namespace qf::gameplay
