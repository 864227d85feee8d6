#include "platform/settings.h"

#include <cstdlib>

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
    if (const char* value = std::getenv(setting.name)) settings.*setting.field = value;
  }
  return settings;
}

std::string Settings::StoreAppPage() const {
  return storeAppLink.empty() ? StoreWebPage() : storeAppLink + "?id=" + applicationId;
}

std::string Settings::StoreWebPage() const { return storeWebLink + "?id=" + applicationId; }

}  // namespace qf::platform
