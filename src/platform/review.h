#pragma once

#include <optional>

#include "platform/reply.h"

namespace qf::platform {

// A prepared review flow, good for one launch.
struct ReviewInfo {
  int id = 0;
};

// Asks the player for a store review without leaving the game.
class Review {
 public:
  virtual ~Review() = default;

  // Answers with nothing after an error.
  virtual Reply<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
  // Answers whether the flow ended without an error. Whether it showed anything is the platform's decision.
  virtual Reply<bool> LaunchReviewFlow(ReviewInfo info) = 0;
};

}  // namespace qf::platform
