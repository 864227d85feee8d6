#include "platform/settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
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
// The only hosts of a file address that the web layer reads: it reads files of this device alone.
constexpr std::array<std::string_view, 2> kFileHosts = {"localhost", "127.0.0.1"};
constexpr unsigned kLastPort = 65535;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Why the part between the scheme and the path, [user@]host[:port], names no place that could be asked, or nothing.
std::string_view WhyNoHost(std::string_view scheme, std::string_view authority) {
  if (scheme == "file") {
    if (authority.empty() || std::ranges::find(kFileHosts, Lower(authority)) != kFileHosts.end()) return {};
    return "is not an address: a file address names no host but localhost";
  }
  authority.remove_prefix(authority.rfind('@') + 1);  // from the start when it names no user
  // An IPv6 host is bracketed, as its colons would read as a port.
  const std::size_t hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
  if (authority.substr(0, hostEnd).empty()) return "is not an address: it names no host";
  if (hostEnd >= authority.size()) return {};
  constexpr std::string_view kNoPort = "is not an address: its port is no number up to 65535";
  if (authority[hostEnd] != ':') return kNoPort;
  const std::string_view port = authority.substr(hostEnd + 1);
  if (port.empty()) return {};  // the scheme's own port
  unsigned number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  if (error != std::errc() || end != port.data() + port.size() || number > kLastPort) return kNoPort;
  return {};
}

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
  const std::string scheme = Lower(value.substr(0, schemeEnd == std::string_view::npos ? 0 : schemeEnd));
  if (schemeEnd != std::string_view::npos && std::ranges::find(kTakenSchemes, scheme) == kTakenSchemes.end()) {
    return "names a scheme that is refused; https, http and file are taken";
  }
  const std::string_view rest =
      schemeEnd == std::string_view::npos ? value : value.substr(schemeEnd + kSchemeEnd.size());
  if (rest.empty()) {
    return scheme == "file" ? "is not an address: it names no file" : "is not an address: it names no host";
  }
  return WhyNoHost(scheme, rest.substr(0, rest.find_first_of("/?#")));
}

// The attribution's table from event name to token. Empty leaves the development tokens in use.
std::string_view WhyNoTokenTable(std::string_view value) {
  if (value.empty()) return {};
  const auto json = nlohmann::json::parse(value, nullptr, false);
  const bool isTable =
      json.is_object() && std::all_of(json.begin(), json.end(), [](const auto& token) { return token.is_string(); });
  return isTable ? "" : "is not a JSON object from event name to token";
}

// Why the value could never be used, or nothing.
std::string_view WhyUnusable(const std::string Settings::*field, std::string_view value) {
  if (IsAddress(field)) return WhyNoAddress(field, value);
  if (field == &Settings::attributionEventTokens) return WhyNoTokenTable(value);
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
    if (const std::string_view why = WhyUnusable(setting.field, value); !why.empty()) {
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
