#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/records/record.h"

namespace qf::gameplay {

// One level's time limits in seconds; 0 stands for the configured limit.
struct LevelConfigItem {
  std::string Level;
  int Step1Time = 0;
  int Step2Time = 0;
};
BOOST_DESCRIBE_STRUCT(LevelConfigItem, (), (Level, Step1Time, Step2Time))

struct LevelConfigWrapper {
  std::vector<LevelConfigItem> LevelConfig;
};
BOOST_DESCRIBE_STRUCT(LevelConfigWrapper, (), (LevelConfig))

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
