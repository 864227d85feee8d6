#pragma once

#include <optional>

#include "foundation/scope/singleton_behaviour.h"
#include "platform/review.h"

namespace qf::services {

// Asks for a store review until one review flow has gone through, and opens the game's store page.
class NativeRating : public SingletonBehaviour<NativeRating> {
 public:
  static constexpr char IN_APP_REVIEW[] = "InAppReview";

  void Request();
  static bool Showned();

  // By the store's own link, and on the web.
  static void RateMyApps();
  static void DirectlyOpen();

 protected:
  void Start() override;

 private:
  Task<> InitReviewAOS();
  Task<> LaunchReview();

  std::optional<platform::ReviewInfo> playReviewInfo_;
  TaskHandle preparation_;
  TaskHandle launch_;
};

}  // namespace qf::services
