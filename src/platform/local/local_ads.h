#pragma once

#include <array>
#include <optional>

#include "platform/ads.h"
#include "platform/local/local_context.h"

namespace qf::platform {

// Adverts without an advertiser. This holds their state and timing; AdvertStandIn and BannerStandIn draw them.
class LocalAds final : public Ads {
 public:
  static constexpr double kRewardedSeconds = 5;
  static constexpr double kPlainSeconds = 4;
  // An advert closes by itself this long after its countdown, time enough to read that the reward is earned.
  static constexpr double kLingerSeconds = 0.7;

  struct FullScreenAd {
    AdKind kind;
    double seconds;
    double secondsLeft;  // below zero while it lingers
    int serial;          // counts the adverts of this run
  };

  explicit LocalAds(const LocalContext& context) : context_(context) {}

  std::string_view PlatformName() const override { return "local"; }
  // Every device is a test device here.
  void SetTestDeviceIds(std::vector<std::string>) override {}
  Reply<bool> Initialize(const std::string& sdkKey) override;
  AdEvents& Events(AdKind kind) override { return SlotOf(kind).events; }

  void Load(AdKind kind, const std::string& unitId) override;
  bool IsReady(AdKind kind) const override;
  void Show(AdKind kind) override;

  void CreateView(AdKind kind, const std::string& unitId) override;
  // The stand-in always spans the screen, which is all that a parameter could ask for.
  void SetViewParameter(AdKind, const std::string&, const std::string&) override {}
  void SetViewVisible(AdKind kind, bool visible) override;
  void DestroyView(AdKind kind) override;

  float AdaptiveBannerHeight() const override { return 50; }
  float Density() const override { return 2.4f; }

  void Update(double dt);

  const std::optional<FullScreenAd>& Showing() const { return showing_; }
  // The player closes the full-screen advert. A rewarded one pays only if its countdown has run out.
  void Close();
  bool IsViewShowing(AdKind kind) const { return SlotOf(kind).loaded && SlotOf(kind).visible; }
  void ClickView(AdKind kind);

 private:
  struct Slot {
    AdEvents events;
    std::string unitId;
    bool loading = false;
    bool loaded = false;
    bool isView = false;
    bool visible = false;
    bool paid = false;
    double untilRetry = 0;
  };

  Slot& SlotOf(AdKind kind) { return slots_[static_cast<std::size_t>(kind)]; }
  const Slot& SlotOf(AdKind kind) const { return slots_[static_cast<std::size_t>(kind)]; }
  AdInfo InfoOf(AdKind kind) const;
  std::optional<AdError> Outage() const;
  void FinishLoad(AdKind kind);
  void Present(AdKind kind, bool wasLoaded);
  void UpdateView(AdKind kind, double dt);

  const LocalContext& context_;
  std::array<Slot, static_cast<std::size_t>(AdKind::Rewarded) + 1> slots_;
  std::optional<FullScreenAd> showing_;
  int shownCount_ = 0;
};

}  // namespace qf::platform
