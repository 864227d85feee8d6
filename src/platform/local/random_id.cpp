/*
 * Makes random ids and keeps one under a settings key, so that later calls with that key return
 * the same id.
 */
#include "platform/local/random_id.h"

#include <fmt/format.h>

#include <random>

#include "platform/stored_settings.h"

namespace qf::platform {

std::string RandomId() {
  std::random_device entropy;
  return fmt::format("{:08X}{:08X}", entropy(), entropy());
}

std::string InstallId(StoredSettings& settings, const std::string& key) {
  // An empty stored text counts as no id.
  if (settings.GetString(key).empty()) settings.SetString(key, RandomId());
  return settings.GetString(key);
}

}  // namespace qf::platform
