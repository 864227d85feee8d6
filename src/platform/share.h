/*
 * Defines how a link is offered through a composer or a sheet, with completion or cancellation as
 * the answer.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/reply.h"

namespace qf::platform {

enum class ShareResult { Done, Cancelled };

constexpr std::string_view NameOf(ShareResult result) { return result == ShareResult::Done ? "Done" : "Cancelled"; }

// Hands a link to other apps.
class Share {
 public:
  // Virtual, so that deleting through a Share pointer runs the implementation's destructor.
  virtual ~Share() = default;

  virtual bool IsComposerAvailable() const = 0;
  virtual Reply<ShareResult> ShowComposer(const std::string& link) = 0;
  virtual Reply<ShareResult> ShowSheet(const std::string& text, const std::string& link) = 0;
};

}  // namespace qf::platform
