#include <cmath>

#include "foundation/bus/event_bus.h"
#include "profile/widgets/profile_scroller_controller.h"
#include "ui/ui_manager.h"

namespace qf::profile {

// A grid of the collection page. It runs on behind the menu bar, so it keeps a margin that lifts its last row clear.
class CollectionScrollerController : public ProfileScrollerController {
 public:
  void Init() override {
    ProfileScrollerController::Init();
    Listen<ListenType::UpdateBannerViewHeight>(this, [this] { Run(FollowBanner()); });
    After(kFirstMeasureDelay, [this] { UpdateBottomPadding(); });
    LoadData();
  }

 private:
  static constexpr float kClearance = 100;
  // Both give the menu bar time to take its own height.
  static constexpr double kFirstMeasureDelay = 1;
  static constexpr int kFramesAfterBanner = 3;

  Task<> FollowBanner() {
    co_await DelayFrames(kFramesAfterBanner);
    UpdateBottomPadding();
    if (--maxTimeUpdateBottomBanner_ <= 0) Unlisten<ListenType::UpdateBannerViewHeight>(this);
  }

  void UpdateBottomPadding() {
    Insets padding = List().Padding();
    padding.bottom = std::trunc(ui::BaseUIManager::Instance()->GetMenuBarHeight() + kClearance);
    List().SetPadding(padding);
  }

  int maxTimeUpdateBottomBanner_ = 2;
};

QF_COMPONENT(CollectionScrollerController);

}  // namespace qf::profile
