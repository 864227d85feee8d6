#pragma once

#include <array>

#include "foundation/records/booster_records.h"
#include "gameplay/control/tarnwick_abstract.h"

namespace qf::gameplay {

class BreakWoodEffect;
class Iron;
class Level;
class LevelBackdrop;
class ModelTarnwick;
class Screw;

// The five boosters: checks, buys and spends them, and applies each to the board. Amounts live in the inventory.
class BoosterCtrl : public TarnwickAbstract {
 public:
  static constexpr std::array kBoosters = {BoosterType::RemoveScrew, BoosterType::RemoveIron, BoosterType::CreateHole,
                                           BoosterType::Reset, BoosterType::Undo};

  // The booster that the tutorial asks for, if any.
  BoosterType TargetBooster = BoosterType::Unknow;

  int GetAmountBooster(BoosterType type) const { return GetBoosterItem(type).Amount; }
  // In the order of `kBoosters`.
  std::array<int, kBoosters.size()> GetAmountBoosters() const;
  Item GetBoosterItem(BoosterType type) const;
  const std::vector<BoosterLevelUnlock>& GetBoosterLevelUnlocks() const;
  int GetLevelUnlock(BoosterType type) const;
  // What the buy popup shows. A booster without a configured row has no prices and no adverts.
  BoosterPrice GetBoosterPrice(BoosterType type) const;

  // The board has something for it to do.
  bool IsBoosterEnabled(BoosterType type) const;
  bool IsBoosterUsable(BoosterType type) const { return IsBoosterEnabled(type) && GetAmountBooster(type) > 0; }
  bool CanRemoveScrew() const;
  bool CanUndo() const;
  BoosterType UsingBooster() const { return usingBooster_; }

  // False for one that is not usable. Undo acts at once; the others are spent at their target or confirmation.
  bool UseBooster(BoosterType type);
  void UseBoosterReset();
  // These spend the booster and send its tool to the target.
  void RemoveScrew(Screw& screw);
  void RemoveIron(Iron& iron, Vec2 worldPoint);
  void CreateHole(Vec2 worldPoint);
  // Ends a use that is under way when its step ends.
  void CheckCancelUsingBooster();

  bool CanBuyBoosterViaTicket(const BoosterPrice& row) const;
  // Does nothing unless it can be paid. The caller then counts the purchase with `GameManager::AddUseToolCount`.
  void BuyBoosterViaTicket(const BoosterPrice& row);
  void AddBooster(BoosterType type, bool rewardedAd);
  void MinusBooster(BoosterType type);
  // Neither saved nor reported.
  void SetBooster(Booster booster);

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;

 private:
  Task<> RunTool(BoosterType type, Vec2 target, Action onBefore, Action apply);
  void EndOutlines() const;
  void SetUsingBooster(BoosterType type);
  void BeforeUsingBoosterModel();
  void AfterUsingBoosterModel();
  void OnPaused(bool isPaused);
  void OnBoardRemoved();

  Handle<LevelBackdrop> backdrop_;
  Handle<BreakWoodEffect> breakWoodFX_;
  std::vector<Handle<ModelTarnwick>> tools_;
  BoosterType usingBooster_ = BoosterType::Unknow;
  float moveToTargetTime_ = 0.5f;
};

}  // namespace qf::gameplay
