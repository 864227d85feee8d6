/*
 * Hands the store's web link to the platform's composer or share sheet and returns at once; a
 * callback logs the result when it closes. ShareSocialURL does not ask IsComposerAvailable itself,
 * so that check is up to the caller.
 */
#include "services/social/sharing_handler.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/share.h"

namespace qf::services::SharingHandler {

using platform::Platform;
using platform::ShareResult;

std::string GetUrl() { return Platform::Current().Settings().StoreWebPage(); }

bool IsComposerAvailable() { return Platform::Current().Share().IsComposerAvailable(); }

void ShareSocialURL() {
  Platform::Current().Share().ShowComposer(GetUrl()).Then(
      [](ShareResult result) { log::Info("Social Share Composer was closed. Result code: {}", NameOf(result)); });
}

void ShareSheetURLWithText() {
  Platform::Current().Share().ShowSheet(SHARE_TEXT, GetUrl()).Then([](ShareResult result) {
    log::Info("Share Sheet was closed. Result code: {}", NameOf(result));
  });
}

}  // namespace qf::services::SharingHandler
