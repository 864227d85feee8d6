#pragma once

#include <string>

namespace qf::platform {

// Small values that survive a restart. A read of a missing key, or of one stored as another type, gives the fallback.
// Changes reach the disk by themselves, off the main thread.
class StoredSettings {
 public:
  virtual ~StoredSettings() = default;

  virtual bool Has(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void Remove(const std::string& key) = 0;
  virtual void Clear() = 0;
};

}  // namespace qf::platform
