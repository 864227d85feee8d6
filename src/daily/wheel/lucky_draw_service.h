#pragma once

#include <utility>

#include "daily/wheel/lucky_draw_config.h"
#include "engine/core/signal.h"
#include "engine/task/actor.h"
#include "foundation/records/item_so.h"
#include "foundation/records/lucky_draw_data.h"

namespace qf::daily {

// The name under which the wheel's purchases, adverts and rewards are reported.
inline constexpr char kLuckyDrawScreenName[] = "LuckyDrawScreen";

// The rules that the two boards share. Both keep their state in the one saved `LuckyDrawData`.
class BaseLuckyDrawService : public Actor {
 public:
  int CurrentFreeSpin() const { return data_.FreeSpinCount; }
  int MaxFreeSpinPerDay() const { return config_.FreeSpinPerDay; }
  int AdsSpinPerDay() const { return config_.AdsSpinPerDay; }
  virtual std::string Price() const = 0;

  // A board whose design or settings are unusable stays locked.
  bool IsUnlocked() const;
  bool CanSpin(SpinType type) const { return data_.GetTickets(type) > 0; }
  // The slot id that the next spin lands on. It stays the same until that spin is completed.
  int SpinResult(SpinType type);
  // Spends the ticket, moves on to the next result and saves. The other board's types are ignored.
  void OnCompleteSpin(SpinType type);

  const std::vector<LuckyDrawItem>& GetItems() const { return design_.Items; }
  const LuckyDrawItem* GetItem(int id) const { return FindRow(design_.Items, &LuckyDrawItem::Id, id); }
  int GetItemID(int count) const { return design_.FreeResults.at(count); }
  const ItemSOReference* GetLuckyItemUI(const LuckyDrawItem& item) const;
  // Won levels toward the next free ticket, and how many it takes.
  std::pair<int, int> GetProgression() const { return {data_.levelsCompleted, config_.levelsPerTicket}; }

 protected:
  // `mainType` is the spin that the board's button asks for.
  BaseLuckyDrawService(std::string_view designPath, SpinType mainType);

  virtual bool Handles(SpinType type) const = 0;
  static void SaveData();

  const LuckyDrawConfig& config_ = LuckyDrawConfig::Shared();
  LuckyDrawData& data_ = LuckyDrawData::Shared();

 private:
  const std::vector<int>& Results(SpinType type) const;
  bool IsDesignComplete() const;

  const LuckyDrawDesign& design_;
  SpinType mainType_;
  bool isDesignComplete_;
};

using ILuckyDraw = BaseLuckyDrawService;

// The free board, whose tickets come from won levels.
class FreeLuckyDrawService : public BaseLuckyDrawService {
 public:
  FreeLuckyDrawService();

  std::string Price() const override { return {}; }

 private:
  bool Handles(SpinType type) const override { return type == SpinType::Free || type == SpinType::Ads; }
  void IncrementLevelCompletion();
  void AddOneTicket();
  Task<> CheckFinalConfig();
};

// The paid board, whose tickets are bought one at a time.
class PremiumLuckyDrawService : public BaseLuckyDrawService {
 public:
  PremiumLuckyDrawService();

  // Empty until it is known.
  std::string Price() const override { return price_; }
  // Waits for the store. Empty when it does not sell the spin.
  Task<std::string> GetPrice();
  void PurchaseSpin();

  Signal<> OnPurchasedSpin;

 private:
  bool Handles(SpinType type) const override { return type == SpinType::IAP; }
  void IncrementIAPSpinCount(const std::string& productId);

  std::string price_;
};

}  // namespace qf::daily
