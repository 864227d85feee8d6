#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/local/local_context.h"

namespace qf::platform {

using Json = nlohmann::ordered_json;

// One line of JSON. Bytes that are not UTF-8 are replaced rather than refused.
std::string ToText(const Json& json);

// Hands the file's content to `read`, if there is such a file, as the records' commits hold it: a copy that waits in
// their journal is the file's. One that cannot be read, or that makes `read` throw, is logged and set aside as
// "<name>.damaged".
void LoadJsonFile(const LocalContext& context, const std::string& name, const std::function<void(const Json&)>& read);

// Replaces the file, off the main thread.
void SaveJsonFile(const LocalContext& context, const std::string& name, const Json& json);

// Adds a line to a file of JSON lines, off the main thread. A full file becomes "<name>.1", replacing the one before.
class Journal {
 public:
  // Days of play, and small enough to open in an editor.
  static constexpr std::size_t kMaxBytes = 1 << 20;

  Journal(const LocalContext& context, std::string name) : context_(context), name_(std::move(name)) {}

  // `entry` is an object; the time is added to it.
  void Add(Json entry);
  void Erase();

 private:
  void Write(const std::string& line);

  const LocalContext& context_;
  std::string name_;
  std::optional<std::size_t> size_;  // the disk lane's alone
};

}  // namespace qf::platform
