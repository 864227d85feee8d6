#pragma once

#include <string>
#include <string_view>

namespace qf::profile {

enum class NameFault { None, Length, Characters };

// A display name is 3 to 18 ASCII letters, digits and spaces. A wrong length is told first.
NameFault CheckDisplayName(std::string_view name);

// Puts stars in place of the offensive words that TextAsset/Profanity lists.
std::string MaskProfanity(std::string name);

}  // namespace qf::profile
