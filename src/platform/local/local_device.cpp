// The small services that need nothing but the window: the start-up check, haptics, review and sharing.
#include <algorithm>

#include "platform/app_services.h"
#include "platform/haptics.h"
#include "platform/local/local_services.h"
#include "platform/review.h"
#include "platform/share.h"

namespace qf::platform {
namespace {

// Answers the start-up check with a status that depends only on the simulated fault.
class LocalAppServices final : public AppServices {
 public:
  explicit LocalAppServices(const LocalContext& context) : context_(context) {}

  Reply<DependencyStatus> CheckDependencies() override {
    // There is nothing to check, and an answer in the next frame has analytics up before the first scene's events.
    Reply<DependencyStatus> reply;
    // The fault is read at the call, so switching it before the reply resolves does not change
    // this answer.
    const bool fails = context_.faults.Fails(Service::AppServices);
    const auto status = fails ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
    context_.dispatcher.Later([reply, status] { reply.Resolve(status); }, 1);
    return reply;
  }

 private:
  const LocalContext& context_;
};

// One rumble as PlayConstant takes it: amplitude and frequency on a scale from 0 to 1, and a
// length in seconds.
struct Pulse {
  float amplitude;
  float frequency;
  float seconds;
};

constexpr float kEmphasisSeconds = 0.04f;

constexpr Pulse PulseOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: return {0.25f, 0.8f, 0.03f};
    case HapticPreset::Success: return {0.6f, 0.7f, 0.2f};
    case HapticPreset::Warning: return {0.7f, 0.4f, 0.25f};
    case HapticPreset::Failure: return {0.9f, 0.15f, 0.4f};
    case HapticPreset::LightImpact: return {0.3f, 0.6f, 0.04f};
    case HapticPreset::MediumImpact: return {0.6f, 0.45f, 0.08f};
    case HapticPreset::HeavyImpact: return {1, 0.2f, 0.16f};
    case HapticPreset::RigidImpact: return {0.9f, 1, 0.04f};
    case HapticPreset::SoftImpact: return {0.35f, 0.1f, 0.12f};
  }
  // A value that no case matches gives a pulse of zeros.
  return {};
}

// Rumble, where the window has a device for it. The frequency shares the amplitude out between its two motors.
class LocalHaptics final : public Haptics {
 public:
  explicit LocalHaptics(const LocalContext& context) : context_(context) {}

  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool IsEnabled() const override { return enabled_; }

  void PlayPreset(HapticPreset preset) override {
    const Pulse pulse = PulseOf(preset);
    PlayConstant(pulse.amplitude, pulse.frequency, pulse.seconds);
  }

  void PlayEmphasis(float amplitude, float frequency) override { PlayConstant(amplitude, frequency, kEmphasisSeconds); }

  // Every way to play ends here, so the enabled flag and the check for a rumble hook cover presets
  // and emphasis too.
  void PlayConstant(float amplitude, float frequency, float seconds) override {
    if (!enabled_ || !context_.window.rumble) return;
    const float strength = std::clamp(amplitude, 0.f, 1.f);
    const float high = std::clamp(frequency, 0.f, 1.f);
    // The two shares add up to the strength. MediumImpact has amplitude 0.6 and frequency 0.45, so
    // the first motor gets 0.6 * 0.55 = 0.33 and the second 0.6 * 0.45 = 0.27, for 0.08 seconds.
    context_.window.rumble(strength * (1 - high), strength * high, seconds);
  }

 private:
  const LocalContext& context_;
  bool enabled_ = true;
};

// Opens the store page in the browser, once the store's own link is set: until then the game is in no store, and the
// flow completes without showing anything.
class LocalReview final : public Review {
 public:
  explicit LocalReview(const LocalContext& context) : context_(context) {}

  Reply<std::optional<ReviewInfo>> RequestReviewFlow() override {
    std::optional<ReviewInfo> info;
    // An unreachable store yields no info and uses up no id.
    if (!context_.faults.Unreachable(Service::Review)) info = ReviewInfo{++lastPrepared_};
    return context_.dispatcher.Answer(info);
  }

  Reply<bool> LaunchReviewFlow(ReviewInfo info) override {
    // An info works once, and only if it was prepared here. After two requests the ids 1 and 2
    // exist: launching 2 also rules out 1, and 3 is refused until a third request.
    const bool usable = info.id > lastLaunched_ && info.id <= lastPrepared_;
    // The id is spent before the store's reachability is checked, so a launch that fails there
    // needs a new request.
    if (usable) lastLaunched_ = info.id;
    return context_.dispatcher.Answer(usable && !context_.faults.Unreachable(Service::Review) && OpenStorePage());
  }

 private:
  bool OpenStorePage() const {
    const Settings& settings = context_.settings;
    // Having nothing to open counts as a completed flow. Otherwise the result is what the window's
    // hook returns.
    if (settings.storeAppLink.empty() || !context_.window.openLink) return true;
    return context_.window.openLink(settings.StoreAppPage());
  }

  const LocalContext& context_;
  int lastPrepared_ = 0;
  int lastLaunched_ = 0;
};

// Shares through the clipboard.
class LocalShare final : public Share {
 public:
  explicit LocalShare(const LocalContext& context) : context_(context) {}

  // Callers are told that there is no composer, yet ShowComposer still works and copies the bare
  // link.
  bool IsComposerAvailable() const override { return false; }
  Reply<ShareResult> ShowComposer(const std::string& link) override { return Copy(link); }
  Reply<ShareResult> ShowSheet(const std::string& text, const std::string& link) override {
    return Copy(text + " " + link);
  }

 private:
  Reply<ShareResult> Copy(const std::string& text) const {
    const auto& setClipboard = context_.window.setClipboard;
    // A missing clipboard hook, or one that returns false, ends as Cancelled, just like the
    // simulated fault.
    const bool copied = !context_.faults.Fails(Service::Share) && setClipboard && setClipboard(text);
    return context_.dispatcher.Answer(copied ? ShareResult::Done : ShareResult::Cancelled);
  }

  const LocalContext& context_;
};

}  // namespace

// The unnamed namespace hides the classes above, so other files get them only through these
// factories. Each service keeps a reference to the context, so the LocalContext object itself must
// outlive it.
std::unique_ptr<AppServices> MakeLocalAppServices(const LocalContext& context) {
  return std::make_unique<LocalAppServices>(context);
}

std::unique_ptr<Haptics> MakeLocalHaptics(const LocalContext& context) {
  return std::make_unique<LocalHaptics>(context);
}

std::unique_ptr<Review> MakeLocalReview(const LocalContext& context) { return std::make_unique<LocalReview>(context); }

std::unique_ptr<Share> MakeLocalShare(const LocalContext& context) { return std::make_unique<LocalShare>(context); }

}  // namespace qf::platform
