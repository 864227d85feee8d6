/*
 * Plays the part of an advert network by moving a slot for each kind through loading, loaded and
 * shown, and reporting each step through that slot's events. Load and Show only queue their work,
 * which FinishLoad and Present complete later. Update must be called every frame: it runs the
 * countdown of the full-screen advert, closes it, and retries and pays for views. At most one
 * full-screen advert shows at a time, and the game is paused meanwhile.
 */
#include "platform/local/local_ads.h"

#include <algorithm>

namespace qf::platform {
namespace {

// A view whose load failed tries again by itself.
constexpr double kViewRetrySeconds = 10;
// A stall is not time spent watching.
constexpr double kLongestFrame = 0.25;

constexpr const char* FormatName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::MediumRectangle: return "medium_rectangle";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::AppOpen: return "app_open";
    case AdKind::Rewarded: return "rewarded";
  }
  return "";
}

}  // namespace

Reply<bool> LocalAds::Initialize(const std::string&) { return context_.dispatcher.Answer(true); }

void LocalAds::Load(AdKind kind, const std::string& unitId) {
  Slot& slot = SlotOf(kind);
  slot.unitId = unitId;
  // A second call while a load is under way changes the unit id but queues nothing more.
  if (std::exchange(slot.loading, true)) return;
  context_.dispatcher.Later([this, kind] { FinishLoad(kind); });
}

void LocalAds::FinishLoad(AdKind kind) {
  Slot& slot = SlotOf(kind);
  // DestroyView clears the flag, so a load that finishes after it does nothing.
  if (!std::exchange(slot.loading, false)) return;
  const auto outage = Outage();
  slot.loaded = !outage;
  slot.untilRetry = kViewRetrySeconds;
  outage ? slot.events.LoadFailed(*outage) : slot.events.Loaded();
}

// The outage is asked for again here, so an advert loaded before the device went offline is not
// ready until it is back.
bool LocalAds::IsReady(AdKind kind) const { return SlotOf(kind).loaded && !Outage(); }

void LocalAds::Show(AdKind kind) {
  // The advert is used up at once: a second Show before Present runs is reported as not ready.
  const bool wasLoaded = std::exchange(SlotOf(kind).loaded, false);
  context_.dispatcher.Later([this, kind, wasLoaded] { Present(kind, wasLoaded); }, 1);
}

void LocalAds::Present(AdKind kind, bool wasLoaded) {
  AdEvents& events = Events(kind);
  // The checks run from weakest to strongest, each overwriting the last, so an advert already on
  // screen outranks a missing load, which outranks an outage.
  std::optional<AdError> error = Outage();
  if (!wasLoaded) error = AdError{AdErrorCode::FullscreenAdNotReady, "No advert is loaded"};
  if (showing_) error = AdError{AdErrorCode::FullscreenAdAlreadyShowing, "Another advert is showing"};
  if (error) return events.DisplayFailed(*error, InfoOf(kind));

  const double seconds = kind == AdKind::Rewarded ? kRewardedSeconds : kPlainSeconds;
  showing_ = FullScreenAd{kind, seconds, seconds, shownCount_++};
  context_.lifecycle.SetPaused(PauseCause::Advert, true);
  events.Displayed(InfoOf(kind));
  events.RevenuePaid(InfoOf(kind));
}

void LocalAds::Close() {
  if (!showing_) return;
  // Cleared before the events go out, so a handler that calls Close again returns at once.
  const FullScreenAd ad = *std::exchange(showing_, std::nullopt);
  context_.lifecycle.SetPaused(PauseCause::Advert, false);
  // The reward waits for the close, so that the player sees it arrive.
  if (ad.kind == AdKind::Rewarded && ad.secondsLeft <= 0) Events(ad.kind).RewardReceived();
  Events(ad.kind).Hidden();
}

void LocalAds::CreateView(AdKind kind, const std::string& unitId) {
  SlotOf(kind).isView = true;
  Load(kind, unitId);
}

// Showing has an effect only after CreateView; before it, the request is dropped.
void LocalAds::SetViewVisible(AdKind kind, bool visible) { SlotOf(kind).visible = visible && SlotOf(kind).isView; }

void LocalAds::DestroyView(AdKind kind) {
  Slot& slot = SlotOf(kind);
  slot.isView = slot.visible = slot.loading = slot.loaded = slot.paid = false;
}

void LocalAds::ClickView(AdKind kind) {
  if (IsViewShowing(kind)) Events(kind).Clicked();
}

void LocalAds::Update(double dt) {
  // A window pause stops the countdown. The advert's own pause does not, or it would never end.
  if (showing_ && !context_.lifecycle.IsPausedBy(PauseCause::Window)) {
    // A frame of 2 seconds counts as 0.25. A plain advert starts at 4 and closes at -0.7, after
    // about 4.7 counted seconds.
    showing_->secondsLeft -= std::min(dt, kLongestFrame);
    if (showing_->secondsLeft <= -kLingerSeconds) Close();
  }
  for (const AdKind kind : {AdKind::Banner, AdKind::MediumRectangle}) UpdateView(kind, dt);
}

void LocalAds::UpdateView(AdKind kind, double dt) {
  Slot& slot = SlotOf(kind);
  if (!slot.isView) return;
  if (!slot.loaded) {
    slot.untilRetry -= dt;
    if (slot.untilRetry <= 0) Load(kind, slot.unitId);
  }
  // The flag is touched only while the view is showing, so revenue is reported once, on the first
  // visible frame. DestroyView arms it again.
  if (IsViewShowing(kind) && !std::exchange(slot.paid, true)) slot.events.RevenuePaid(InfoOf(kind));
}

// Nobody pays for a stand-in, so its revenue is exactly nothing.
AdInfo LocalAds::InfoOf(AdKind kind) const {
  return {.adFormat = FormatName(kind),
          .adUnitId = SlotOf(kind).unitId,
          .networkName = "stand_in",
          .revenuePrecision = "exact"};
}

std::optional<AdError> LocalAds::Outage() const {
  // The network is asked first, so being offline wins when both services fail.
  if (context_.faults.Fails(Service::Network)) return AdError{AdErrorCode::NoNetwork, "The device is offline"};
  if (context_.faults.Fails(Service::Ads)) return AdError{AdErrorCode::NoFill, "No advert is on offer"};
  return std::nullopt;
}

}  // namespace qf::platform
