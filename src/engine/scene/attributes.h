#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace qf::inline engine {

/// A template cannot be built. The text starts with its file and line.
class TemplateError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One element of a template, as a component reads it. A malformed value throws a `TemplateError`, and so does, after
/// loading, an attribute that nobody asked for.
class Attributes {
 public:
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  /// "\n" in the text is a line break.
  std::string String(std::string_view name, std::string_view fallback = {}) const;
  std::string Required(std::string_view name) const;
  bool Bool(std::string_view name, bool fallback = false) const;
  int Int(std::string_view name, int fallback = 0) const;
  float Float(std::string_view name, float fallback = 0) const;
  /// "x y", or one number for both.
  Vec2 Vector(std::string_view name, Vec2 fallback = {}) const;
  /// "left top right bottom", "horizontal vertical", or one number for all.
  Insets Edges(std::string_view name, Insets fallback = {}) const;
  /// "#RRGGBB" or "#RRGGBBAA".
  Color Colour(std::string_view name, Color fallback = {}) const;
  /// Separated by white space.
  std::vector<std::string> Words(std::string_view name) const;
  std::vector<float> Floats(std::string_view name) const;

  template <class T>
  T Choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> options, T fallback) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    for (const auto& [word, option] : options) {
      if (word == *value) return option;
    }
    FailValue(name, "one of its known words");
  }

  /// Overwrites the field when the attribute is there, so that its initial value is the default.
  void Read(std::string_view name, std::string& field) const { field = String(name, field); }
  void Read(std::string_view name, bool& field) const { field = Bool(name, field); }
  void Read(std::string_view name, int& field) const { field = Int(name, field); }
  void Read(std::string_view name, float& field) const { field = Float(name, field); }
  void Read(std::string_view name, Vec2& field) const { field = Vector(name, field); }
  void Read(std::string_view name, Insets& field) const { field = Edges(name, field); }
  void Read(std::string_view name, Color& field) const { field = Colour(name, field); }

  /// Child elements whose tag starts with a small letter are not nodes but data for components: <state>, <row>.
  /// With no tag, all of them. They live as long as the engine.
  std::vector<const Attributes*> Data(std::string_view tag = {}) const;
  /// Whether this child element becomes a node of its own: not data, not an <Add> and not a <Slot>.
  bool IsNode() const;
  /// The child elements that become nodes, in order, and the name that such a node gets.
  std::vector<const Attributes*> Nodes() const;
  std::string NodeName() const { return String("name", tag_); }

  const std::string& Tag() const { return tag_; }
  /// "Prefabs/UI/Popup/X.xml:12".
  const std::string& Origin() const { return origin_; }
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  friend class TemplateLibrary;
  friend class TemplateBuilder;

  struct Entry {
    std::string name;
    std::string value;
    std::string origin;
    mutable bool wasRead = false;
  };

  const Entry* FindEntry(std::string_view name) const;
  const std::string* Find(std::string_view name) const;
  [[noreturn]] void FailValue(std::string_view name, std::string_view expected) const;

  std::string tag_;
  std::string origin_;
  std::vector<Entry> entries_;
  std::vector<Attributes> children_;
};

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace qf::inline engine
