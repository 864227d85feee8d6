/*
 * Stores typed key-value settings in one JSON object, loaded in the constructor and written out
 * whole after each change. Reads fall back when a key is absent or holds another type. All three
 * setters share one path that skips the save when nothing changed.
 */
#include <nlohmann/json.hpp>

#include "platform/local/json_file.h"
#include "platform/local/local_services.h"
#include "platform/stored_settings.h"

namespace qf::platform {
namespace {

constexpr char kFileName[] = "settings.json";

class LocalStoredSettings final : public StoredSettings {
 public:
  explicit LocalStoredSettings(const LocalContext& context) : context_(context) {
    LoadJsonFile(context, kFileName, [this](const Json& json) { values_.update(json); });
  }

  bool Has(const std::string& key) const override { return values_.contains(key); }

  // Types are not converted: after SetFloat on a key, GetInt returns the fallback.
  int GetInt(const std::string& key, int fallback) const override {
    return Get(key, &Json::is_number_integer, fallback);
  }
  float GetFloat(const std::string& key, float fallback) const override {
    return Get(key, &Json::is_number_float, fallback);
  }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return Get(key, &Json::is_string, fallback);
  }

  void SetInt(const std::string& key, int value) override { Set(key, value); }
  void SetFloat(const std::string& key, float value) override { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }

  void Remove(const std::string& key) override {
    if (values_.erase(key) > 0) Save();
  }

  void Clear() override {
    values_.clear();
    Save();
  }

 private:
  // The type test comes before get, which would otherwise convert between number types or throw on
  // a mismatch.
  template <class T>
  T Get(const std::string& key, bool (Json::*isOfType)() const noexcept, const T& fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() && ((*found).*isOfType)() ? found->template get<T>() : fallback;
  }

  void Set(const std::string& key, Json value) {
    // A new key is inserted as null, which differs in type from an int, float or string, so its
    // first value is saved.
    Json& stored = values_[key];
    // JSON numbers compare equal across types. Without the type test, setting the integer 1 over a
    // stored 1.0 would be skipped, and GetInt would keep returning its fallback.
    if (stored.type() == value.type() && stored == value) return;
    stored = std::move(value);
    Save();
  }

  void Save() { SaveJsonFile(context_, kFileName, values_); }

  const LocalContext& context_;
  // Starts as an object rather than null, so an empty store is also written as an object.
  Json values_ = Json::object();
};

}  // namespace

std::unique_ptr<StoredSettings> MakeLocalStoredSettings(const LocalContext& context) {
  return std::make_unique<LocalStoredSettings>(context);
}

}  // namespace qf::platform
