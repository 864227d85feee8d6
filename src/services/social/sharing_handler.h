#pragma once

#include <string>

// Shares the game's store link. The outcome is only logged.
namespace qf::services::SharingHandler {

inline constexpr char SHARE_TEXT[] =
    "Check out this amazing puzzle game I've been playing! It's super fun and challenging. Download now and see if you "
    "can beat my high score! \U0001F3AE\U0001F9E9";

std::string GetUrl();
bool IsComposerAvailable();
void ShareSocialURL();
void ShareSheetURLWithText();

}  // namespace qf::services::SharingHandler
