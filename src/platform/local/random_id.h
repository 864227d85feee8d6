#pragma once

#include <string>

namespace qf::platform {

class StoredSettings;

// 16 hexadecimal digits from the system's entropy, not from the game's seeded generator.
std::string RandomId();

// The id stored under `key`, made on first use.
std::string InstallId(StoredSettings& settings, const std::string& key);

}  // namespace qf::platform
