#pragma once

#include <vector>

#include "foundation/records/item.h"
#include "ui/elements/base_screen.h"

namespace qf::daily {

class SeasonalTreasurePackUI;
class TreasureRewardFlight;

// The week's ladder: the next six packs, of which only the first can be taken. Then the others move up.
class SeasonalTreasureScreen : public ui::BaseScreen {
 protected:
  void OnInit() override;
  void RegisterButtons() override { BindClose(); }
  void OnShow(const std::any& data) override;
  void OnHide() override;
  void OnHidden() override;

 private:
  void BuildLadder();
  // Puts the pack's card into the first free slot. Null when there is no such pack or no room.
  SeasonalTreasurePackUI* Spawn(int order);
  void OnPackPurchased(int order, const std::vector<Item>& items);
  Task<> Shift();
  void OpenTopPack();

  std::vector<Handle<Node>> slots_;
  std::vector<Handle<Node>> arrows_;  // each leads from the slot of its index to the next
  std::vector<Handle<SeasonalTreasurePackUI>> packUIList_;
  Handle<TreasureRewardFlight> flight_;
  TaskHandle shift_;
};

}  // namespace qf::daily
