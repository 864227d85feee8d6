#include "platform/settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace qf::platform {
namespace {

struct BuildSetting {
  std::string Settings::*field;
  const char* name;
  const char* value;
};

constexpr BuildSetting kBuildSettings[] = {
#include "build_settings.inc"
};

// What the web layer asks; any other scheme it refuses, so such an address could never answer.
constexpr std::array<std::string_view, 3> kTakenSchemes = {"https", "http", "file"};
constexpr std::string_view kSchemeEnd = "://";

bool IsAddress(const std::string Settings::*field) {
  return field == &Settings::timeHost || field == &Settings::probeUrl || field == &Settings::remoteConfigUrl;
}

// Why the value cannot be asked, or nothing. Empty is no address at all, which every one of them allows.
std::string_view WhyNoAddress(const std::string Settings::*field, std::string_view value) {
  if (value.empty()) return {};
  if (std::any_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c) || std::iscntrl(c); })) {
    return "is not an address: it holds a space or a control character";
  }
  const std::size_t schemeEnd = value.find(kSchemeEnd);
  // The time host alone may leave out its scheme, and is then asked over HTTPS.
  if (schemeEnd == std::string_view::npos && field != &Settings::timeHost) {
    return "is not an address: it names no scheme, such as https://";
  }
  std::string scheme(value.substr(0, schemeEnd == std::string_view::npos ? 0 : schemeEnd));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (schemeEnd != std::string_view::npos &&
      std::find(kTakenSchemes.begin(), kTakenSchemes.end(), scheme) == kTakenSchemes.end()) {
    return "names a scheme that is refused; https, http and file are taken";
  }
  const std::string_view rest =
      schemeEnd == std::string_view::npos ? value : value.substr(schemeEnd + kSchemeEnd.size());
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (scheme == "file" ? rest.empty() : host.empty()) return "is not an address: it names no host";
  return {};
}

}  // namespace

Settings Settings::FromBuild() {
  Settings settings;
  for (const BuildSetting& setting : kBuildSettings) settings.*setting.field = setting.value;
  return settings;
}

Settings Settings::FromBuildAndEnvironment() {
  Settings settings = FromBuild();
  for (const BuildSetting& setting : kBuildSettings) {
    if (setting.field == &Settings::cipherKey || setting.field == &Settings::cipherVector) continue;
    const char* value = std::getenv(setting.name);
    if (!value) continue;
    // The value itself stays out of the log, as every setting does.
    if (const std::string_view why = IsAddress(setting.field) ? WhyNoAddress(setting.field, value) : ""; !why.empty()) {
      log::Error("Settings: {} {}, so the built-in value is kept", setting.name, why);
      continue;
    }
    settings.*setting.field = value;
  }
  return settings;
}

std::string Settings::StoreAppPage() const {
  return storeAppLink.empty() ? StoreWebPage() : storeAppLink + "?id=" + applicationId;
}

std::string Settings::StoreWebPage() const { return storeWebLink + "?id=" + applicationId; }

}  // namespace qf::platform
