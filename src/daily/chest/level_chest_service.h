#pragma once

#include <set>
#include <utility>

#include "daily/chest/progression_chest_config.h"
#include "engine/core/signal.h"
#include "engine/task/actor.h"

namespace qf::daily {

// The chests along the level ladder. Nothing is saved: it all follows from the current level.
class LevelChestService : public Actor {
 public:
  // No chest lies beyond this level.
  static constexpr int kLastLevel = 1300;

  LevelChestService();

  const std::set<int>& Levels() const { return levels_; }
  bool IsLevelChest(int level) const { return levels_.contains(level); }
  // The chest levels are final: they have been laid out again after remote configuration.
  bool InitSuccess() const { return initSuccess_; }
  Signal<> OnInitEvent;

  bool IsUnlocked() const;
  // From one level after the unlock, and only while the configuration leads to a chest.
  bool IsShowUI() const;
  // Levels won since the last chest, and how many this one takes. It stays full until the next win.
  std::pair<int, int> GetProgression() const;
  // Whether the win that has just ended earned a chest. Ask before the next level is loaded, which at the end of the
  // ladder moves the current level back.
  bool CanClaim() const;
  const std::vector<Item>& GetRewards() const { return config_.levelChestRewards; }
  // No claim is recorded: the caller claims once for each win that `CanClaim`.
  void ClaimReward();

  void SaveData();

 private:
  Task<> OnInit();
  bool IsConfigComplete() const;
  std::pair<int, int> ProgressionAfter(int wonLevels) const;
  std::set<int> GetLevelsChest() const;

  const ProgressionChestConfig& config_ = ProgressionChestConfig::Shared();
  std::set<int> levels_;
  bool initSuccess_ = false;
};

}  // namespace qf::daily
