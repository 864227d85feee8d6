/*
 * Fetches the review information at start, so that a later request can open the review flow
 * without waiting for it. A flow that completes sets a stored flag, which turns further requests
 * away. The two store page links work apart from this.
 */
#include "services/social/native_rating.h"

#include "platform/platform.h"
#include "platform/stored_settings.h"

namespace qf::services {
namespace {

using platform::Platform;

void Open(const std::string& page) {
  if (!Platform::Current().OpenLink(page)) log::Warning("Nothing on this device opens the store page");
}

}  // namespace

QF_COMPONENT(NativeRating);

void NativeRating::Start() { preparation_ = Run(InitReviewAOS()); }

bool NativeRating::Showned() { return Platform::Current().StoredSettings().GetInt(IN_APP_REVIEW) != 0; }

void NativeRating::Request() {
  if (!Showned() && !launch_.IsRunning()) launch_ = Run(LaunchReview());
}

Task<> NativeRating::InitReviewAOS() {
  const auto reply = Platform::Current().Review().RequestReviewFlow();
  playReviewInfo_ = co_await reply.Wait();
}

Task<> NativeRating::LaunchReview() {
  if (!playReviewInfo_) {
    // The fetch begun at start may still be running; cancelling it leaves one writer of
    // playReviewInfo_.
    preparation_.Cancel();
    co_await InitReviewAOS();
  }
  if (!playReviewInfo_) co_return;

  const auto reply = Platform::Current().Review().LaunchReviewFlow(*playReviewInfo_);
  const bool completed = co_await reply.Wait();
  // One flow uses the information up, so a request after an incomplete flow fetches it anew.
  playReviewInfo_.reset();
  if (completed) Platform::Current().StoredSettings().SetInt(IN_APP_REVIEW, 1);
}

void NativeRating::RateMyApps() { Open(Platform::Current().Settings().StoreAppPage()); }

void NativeRating::DirectlyOpen() { Open(Platform::Current().Settings().StoreWebPage()); }

}  // namespace qf::services
