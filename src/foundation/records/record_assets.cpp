/*
 * Turns a resource path into the text of its JSON file; one function gives nullopt for a missing
 * file, the other builds on it and throws.
 */
#include "foundation/records/record_assets.h"

namespace qf::inline foundation {

std::optional<std::string> FindJsonResource(std::string_view path) {
  return Assets::Get().Read(std::string(path) + ".json");
}

std::string RequireJsonResource(std::string_view path) {
  auto text = FindJsonResource(path);
  if (!text) throw JsonError("no such resource");
  return std::move(*text);
}

}  // namespace qf::inline foundation
