#pragma once

// Records that ship as JSON files, by resource path: "Config/GameConfig" is assets/Config/GameConfig.json.

#include "engine/assets/assets.h"
#include "foundation/records/record_json.h"

namespace qf::inline foundation {

std::optional<std::string> FindJsonResource(std::string_view path);
// Throws JsonError when there is no such resource.
std::string RequireJsonResource(std::string_view path);

// The one T of this path, for as long as the engine runs. When the file is missing or bad the error is logged and the
// record has its built-in defaults. Records wrap this in a static Shared(), so that their users need no reader.
template <class T>
T& SharedRecord(std::string_view path) {
  return *Assets::Get().Shared<T>(path, [path] {
    try {
      return std::make_unique<T>(ParseRecord<T>(RequireJsonResource(path)));
    } catch (const JsonError& error) {
      LogRecordError(path, error);
      return std::make_unique<T>();
    }
  });
}

// A new T from a resource. Throws JsonError, naming the path, when it is missing or bad.
template <class T>
T ReadFromResources(std::string_view path) {
  try {
    return ParseRecord<T>(RequireJsonResource(path));
  } catch (const JsonError& error) {
    throw JsonError(std::string(path) + ": " + error.what());
  }
}

}  // namespace qf::inline foundation
