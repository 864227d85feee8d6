#pragma once

// Remote values as records. It brings in the record reader, so only source files include it.

#include "foundation/records/record_json.h"
#include "services/remote/remote_config.h"

namespace qf::services {

// Has the key's JSON laid over `record`, a shared one that lasts as long as the engine. Call it from the layer's
// registrations, so that the held values are in place before anything wakes.
template <class Record>
void RegisterRemoteRecord(RemoteConfigKey key, Record& record) {
  ZKRemoteConfig::Register(key, [&record](std::string_view text) { ReadRecord(text, record); });
}

// Lays the key's JSON, if there is any, over `record`. Throws JsonError.
template <class Record>
void GetValueOverrideConfigAsset(const std::string& key, Record& record) {
  if (const std::string text = ZKRemoteConfig::GetStringValue(key); !text.empty()) ReadRecord(text, record);
}

// A new record from the key's JSON. Throws JsonError.
template <class Record>
Record GetValue(const std::string& key) {
  return ParseRecord<Record>(ZKRemoteConfig::GetStringValue(key));
}

}  // namespace qf::services
