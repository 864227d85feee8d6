#pragma once

#include <string>
#include <vector>

#include "ui/elements/base_popup.h"
#include "ui/rewards/item_ui.h"

namespace qf::daily {

inline constexpr char kFromLevel[] = "level";

struct ClaimProgressChestRewardPopupParam {
  std::vector<Item> rewards;
  std::string from;  // `kFromLevel` shows the level chest
};

// A reward cell with the item's large picture.
class ProgressionRewardItemUI : public ui::ItemUI {
 public:
  using ItemUI::Init;
  void Init(Item item);
};

// A tap opens the chest, and the rewards jump out of it one by one; "Claim" sends them flying to the counters. It
// grants nothing.
class ClaimProgressionChestRewardPopup : public ui::BasePopup {
 protected:
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;
  void OnHidden() override;

 private:
  void HandleClaim();
  void InitRewardUI(const std::vector<Item>& items);
  Task<> HandleOpenBox();
  Task<> AnimateRewardItemUI(Vec2 start);
  bool HasFullRows() const;
  float CellScale() const;
  Vec2 LandingPlace(std::size_t index) const;

  Handle<Node> tapToOpen_;
  Handle<Node> claimBtn_;
  Handle<Animator> levelGiftbox_;
  Handle<Node> itemHolder_;
  std::vector<Handle<Node>> cells_;
  std::vector<Item> rewards_;  // one for each cell
};

}  // namespace qf::daily
