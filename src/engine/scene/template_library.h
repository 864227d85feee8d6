/*
 * Declares one public lookup and the steps behind it. `Get` answers from `expanded_` or runs
 * `Expand`, which works on a copy of a tree in `parsed_`. The static helpers touch neither map.
 * References into both maps survive later insertions, which nested expansions rely on.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/attributes.h"

namespace pugi {
class xml_node;
}

namespace qf::inline engine {

/// Reads template files and keeps each one expanded: parameters filled in and every <Use> replaced.
class TemplateLibrary {
 public:
  /// Throws a `TemplateError`.
  const Attributes& Get(std::string_view path);

 private:
  using Entries = std::vector<Attributes::Entry>;

  const Attributes& Parse(const std::string& path, const std::string& askedFrom);
  static Attributes Convert(const pugi::xml_node& xml, const std::string& file, const std::vector<std::size_t>& lines);

  /// Takes the template's parameters out of `arguments`.
  Attributes Expand(const std::string& path, Entries& arguments, const std::string& askedFrom, int depth);
  static void Substitute(Attributes& element, const Entries& parameters);
  void ResolveUses(Attributes& element, int depth);
  void ResolveChild(Attributes& child, int depth);
  static void Merge(Attributes& root, Attributes child);
  static void Override(Attributes& element, Entries entries);
  static std::string Take(Attributes& element, std::string_view name);
  static Attributes& Descendant(Attributes& root, std::string_view path, const Attributes& asker);
  static bool FillSlot(Attributes& element, std::vector<Attributes>& children);
  static bool HasSlot(const Attributes& element);
  static void RemoveSlots(Attributes& element);

  // The trees as written, before parameters, so a file that has parsed is not read again, however
  // many templates use it.
  std::map<std::string, Attributes, std::less<>> parsed_;
  // `std::less<>` lets `Get` look up a `string_view` without building a string.
  std::map<std::string, Attributes, std::less<>> expanded_;
};

}  // namespace qf::inline engine
