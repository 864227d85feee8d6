#pragma once

#include <functional>
#include <vector>

#include "foundation/records/win_streak_records.h"

namespace qf::screens {

// The packages picked for the coming hard step. Nothing is paid until the panel closes, so the basket keeps the picks
// within what the player owns.
class WinStreakBasket {
 public:
  using Balance = std::function<int(ItemType)>;

  struct Settlement {
    std::vector<WinStreakPackage> paid;
    std::vector<WinStreakPackage> free;
  };

  WinStreakBasket() = default;
  WinStreakBasket(const std::vector<WinStreakPackage>& packages, Balance owned);

  bool IsSelected(std::size_t index) const { return lines_.at(index).pick != Pick::None; }
  // What is owned, less the prices of the picks.
  int Remaining(ItemType currency) const;
  // False when it cannot be afforded. A pick that is made free stays free.
  bool Select(std::size_t index, bool isFree);
  void Deselect(std::size_t index) { lines_.at(index).pick = Pick::None; }
  // Leaves out what the balance no longer covers.
  Settlement Settle() const;

 private:
  enum class Pick { None, Paid, Free };
  struct Line {
    WinStreakPackage pack;
    Pick pick = Pick::None;
  };

  int Spendable(ItemType currency) const;

  std::vector<Line> lines_;
  Balance owned_;
};

}  // namespace qf::screens
