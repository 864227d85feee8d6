#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/board/data/level_model.h"

namespace qf::gameplay {

// The level time table: the shipped one, until remote configuration brings another.
class LevelPlayTime : public Component {
 public:
  const LevelConfigItem* GetLevelConfig(std::string_view levelName) const;

 protected:
  void Awake() override;

 private:
  void Replace(const std::string& text);

  std::vector<LevelConfigItem> levelConfig_;
};

}  // namespace qf::gameplay
