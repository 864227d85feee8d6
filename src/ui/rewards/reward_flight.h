#pragma once

#include <vector>

#include "foundation/records/item.h"
#include "ui/rewards/flying_item_ctrl.h"

namespace qf::ui {

class AmountsInFlight;
class BaseUIElement;
class UIQuantity;

// Whether a claim is in the inventory when its flight starts, or reaches it while its items fly.
enum class Granted { Already, DuringFlight };

struct FlightOptions {
  Granted granted = Granted::Already;
  // Holds the burst back, not the counters, which keep the amount before the claim from the start.
  float delay = 0;
};

// The one flight of every claim: each currency bursts out of `from` into the counter of its kind on the claim's own
// page or popup, or, where that has none, into a bar of counters that comes down over everything for the flight. The
// counters show the amount before the claim and count up as the items land. Items without a counter stay in `from`.
void FlyRewards(const std::vector<Item>& items, Node& from, FlightOptions options = {});

// What a popup tags with this stays in sight while the bar is down: its title, its close button, its panel.
inline constexpr std::string_view kInSightTag = "InSight";

// Carries out `FlyRewards`, above every popup. Its icons are its children; the bar is its "Bar".
class RewardFlight : public FlyingItemCtrl {
 public:
  static RewardFlight* Find() { return current_.Get(); }

  void Fly(const std::vector<Item>& items, Node& from, FlightOptions options);
  // Whether the bar is down or on its way.
  bool IsBarShown() const { return bar_->IsActiveSelf(); }
  // The icons of a burst pop and scatter for this long before they fly off.
  static constexpr float kTakeOff = 0.4f;

 protected:
  void OnAttach() override { current_ = this; }
  void Configure(const Attributes& attributes) override;

 private:
  struct Target {
    Handle<UIQuantity> counter;
    Handle<BaseUIElement> page;  // the one that holds the counter; none for the bar
    bool isBar = false;
  };
  struct Claim {
    Item item;
    bool isGranted = true;
    Target target;
    Handle<Node> from;
    Handle<BaseUIElement> source;  // the page or popup of `from`
    Vec2 start;                    // where `from` was, should it go before its items burst out
    float delay = 0;
  };

  Target TargetOf(ItemType type, const Node& from);
  static bool IsShown(const Target& target);
  int IconsOf(Item item) const;
  Vec2 LandingOf(const Target& target) const;
  Task<> Burst(Claim claim);
  void ShowBar();
  void PlaceBar();
  Task<> BarShowing(float wait);

  static inline Handle<RewardFlight> current_;
  FlyingData flyingData_;
  int ticketDivisor_ = 1;  // `divisor` is for coins
  Handle<AmountsInFlight> amounts_;
  Handle<Node> bar_;
  TaskHandle barShowing_;
  // Where the bar rests while down, and where it waits out of sight, above or below the window.
  float barShownY_ = 0;
  float barHiddenY_ = 0;
  int barLandingsDue_ = 0;
};

}  // namespace qf::ui
