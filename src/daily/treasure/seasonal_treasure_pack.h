#pragma once

#include <memory>

#include "daily/treasure/seasonal_treasure_config.h"
#include "engine/core/signal.h"
#include "engine/task/task.h"

namespace qf::daily {

// The name under which the treasure's purchases and rewards are reported.
inline constexpr char kSeasonalTreasureScreenName[] = "SeasonalTreasureScreen";

// A rung of the week's ladder. It keeps a copy of its settings, since remote configuration replaces their list.
class BaseSeasonalTreasurePack : public Object {
 public:
  int Order() const { return config_.order; }
  const std::vector<Item>& Items() const { return config_.items; }
  bool IsPurchased() const { return isPurchased_; }
  void SetPurchaseStatus(bool isPurchased) { isPurchased_ = isPurchased; }

  virtual bool IsFree() const = 0;
  // Empty for a free pack, and for a paid one that the store does not sell.
  virtual Task<std::string> GetPrice() = 0;
  virtual void Purchase() = 0;

  // With the pack's order and items.
  Signal<int, const std::vector<Item>&> OnPurchased;
  Signal<> OnPurchasedFailed;

 protected:
  explicit BaseSeasonalTreasurePack(FreeTreasurePackConfig config) : config_(std::move(config)) {}

  void CompletePurchase();

 private:
  FreeTreasurePackConfig config_;
  bool isPurchased_ = false;
};

class FreeSeasonalTreasurePack : public BaseSeasonalTreasurePack {
 public:
  explicit FreeSeasonalTreasurePack(const FreeTreasurePackConfig& config) : BaseSeasonalTreasurePack(config) {}

  bool IsFree() const override { return true; }
  Task<std::string> GetPrice() override;
  void Purchase() override;
};

class PremiumSeasonalTreasurePack : public BaseSeasonalTreasurePack {
 public:
  explicit PremiumSeasonalTreasurePack(const PremiumTreasurePackConfig& config);

  bool IsFree() const override { return false; }
  Task<std::string> GetPrice() override;
  void Purchase() override;

 private:
  void NotifyPurchaseDone(const std::string& productId);
  void NotifyPurchaseFailed(const std::string& productId);

  std::string productId_;
  std::string price_;
};

// In rising order.
using SeasonalTreasurePackCollection = std::vector<std::unique_ptr<BaseSeasonalTreasurePack>>;

// Empty when the ladder cannot be climbed: an order is missing or repeated, a pack lacks items or a product of its own.
SeasonalTreasurePackCollection CreatePacks(const SeasonalTreasureReward& ladder);

}  // namespace qf::daily
