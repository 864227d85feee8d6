#pragma once

#include <map>

#include "foundation/records/win_streak_records.h"
#include "gameplay/control/tarnwick_abstract.h"

namespace qf::gameplay {

class Level;

// Counts the ladder's wins in a row, and pays them out on the hard step as extra seconds and burnt plates.
class WinStreakCtrl : public TarnwickAbstract {
 public:
  int WinStreakCount() const;
  void SetWinStreak(int count);

  const std::vector<WinStreakPackage>& Packages() const;
  const WinStreakSkill* GetWinStreakSkill(ItemType kind) const;
  // "+10s"; empty for a kind that has no format.
  std::string FormatSkillValue(ItemType kind, int value) const;
  bool IsFreeTime(ItemType kind) const;
  DateTime GetEndFreeTime(ItemType kind) const;

  // The streak's bonus plus the packages, for the coming hard step.
  int GetValuesWinStreak(ItemType kind) const;
  // Pays for `paid`, and takes them with `free` and those that are in a free window.
  void ApplyWinStreakPackage(const std::vector<WinStreakPackage>& paid, const std::vector<WinStreakPackage>& free = {});
  void SetSkillValue(ItemType kind, int value) { skillValuesDic_[kind] = value; }
  // Packages last for one level.
  void ClearSkillValues() { skillValuesDic_.clear(); }

  // Opens the hard step: starts its clock, with any added time, and burns its plates.
  void CheckWinStreakSkill();

 protected:
  void Start() override;

 private:
  Task<> PlaySkills(Handle<Level> board);
  void AddSkillValue(const WinStreakPackage& pack);
  void OnLose();
  void OnClaimSkill(const std::pair<ItemType, int>& claim);

  std::map<ItemType, int> skillValuesDic_;
};

}  // namespace qf::gameplay
