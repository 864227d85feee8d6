#pragma once

#include <string>
#include <vector>

#include "foundation/records/offer_records.h"
#include "foundation/scope/singleton_behaviour.h"

namespace qf::ui {
class BasePopup;
}

namespace qf::store {

// Decides which offers the player meets outside a level: a short chain after loading, and at most one on coming home.
// It runs on the device's clock.
class OfferPopupManager : public SingletonBehaviour<OfferPopupManager> {
 public:
  // Asking about a type that the record lacks appends it, which may move the other entries.
  static OfferPopupDataItem& GetDataItem(OfferPopupType type);
  static bool IsPriorityPopup(OfferPopupType type);
  static DateTime GetLastShowDateTimePopup(OfferPopupType type);
  // The offer is on sale, has rested long enough, and the player has reached its level.
  static bool CheckLastShow(const OfferPopupConfigItem& item);
  // Gives the type's popup, if it exists, even when its feature declined to open it.
  static ui::BasePopup* ShowOfferPopup(OfferPopupType type, const std::string& eventSource);
  static bool IsEndRaceEvent();

 protected:
  void Start() override;

 private:
  Task<> OnLoadingDone();
  void SequenShow(const std::vector<OfferPopupConfigItem>& items);
  void ShowPopupSequen();
  Task<> ContinueSequen();
  void OnBackToHome();
  static Task<> UnlessPlaying(float delay, Action show);
  static void NormalShow(const std::vector<OfferPopupConfigItem>& items);

  std::vector<OfferPopupType> itemsSequen_;
  std::size_t indexSequen_ = 0;
  std::vector<OfferPopupConfigItem> backToHomePopups_;
  DateTime lastTimeShowBackToHomePopup_;
};

}  // namespace qf::store
