#pragma once

#include <filesystem>
#include <string_view>

namespace qf::gameplay {
class Iron;
}

// Small aids for a debugger's prompt or a throw-away command.
namespace qf::devtools {

// Writes the names of the files in `folder`, without their extensions, as a JSON list. Logs how it went.
bool ExportAssetNames(const std::filesystem::path& folder, const std::filesystem::path& jsonFile);

// Logs whether the boxes around two plates overlap or touch.
void CheckColliderStay2(const gameplay::Iron& first, const gameplay::Iron& second);

// The room that each design of nut needs around it.
float GetPaddingOffset(std::string_view objectiveName);

}  // namespace qf::devtools
