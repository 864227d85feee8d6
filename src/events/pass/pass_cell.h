#pragma once

#include <vector>

#include "engine/draw/image.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/records/item.h"

namespace qf::ui {
class ItemUI;
}

namespace qf::events {

// Asks the pass screen to fly claimed items to its counters.
struct ClaimPassAnimationData {
  Handle<Node> startPoint;
  std::vector<Item> items;
  bool isFree = false;
};

// Shows an item as the pass does everywhere: its shop picture and "x3".
void ShowPassItem(ui::ItemUI& cell, Item item);

enum class PassType { Free, Vip };

// The free or the bought reward of one rank.
class RewardPass : public Component {
 public:
  // `flightStart` is where the claimed items fly from.
  void Init(int rank, Item item, Node& flightStart);
  void Refresh();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  bool IsFree() const { return passType_ == PassType::Free; }
  bool CanClaim() const;
  void Claim();

  PassType passType_ = PassType::Free;
  int rank_ = 0;
  Handle<Node> flightStart_;
};

// One rank of the track: its number, its wood and its two rewards.
class PassCell : public Component {
 public:
  void Init(int rank);
  void UpdatePassCell();
  Tween SetFullFill();

  Node& PassButtonHolder() const { return *Child("PassButtonHolder"); }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  int rank_ = 0;
  Handle<Image> fillImage_;
  Handle<Image> countBackground_;
  Handle<RewardPass> freeReward_;
  Handle<RewardPass> vipReward_;
};

}  // namespace qf::events
