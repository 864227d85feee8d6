#pragma once

#include <map>
#include <optional>
#include <string>

namespace qf::art {

// The tones of one material: a gradient from `light` to `base`, outlined in `dark`.
struct Paint {
  std::string light;
  std::string middle;  // Empty, except for metals.
  std::string base;
  std::string dark;
};

// The named paints of the art style. Any "#rrggbb" is a paint too, with its tones worked out from that colour.
class Palette {
 public:
  void Add(const std::string& name, Paint paint);
  std::optional<Paint> Find(const std::string& name) const;
  bool IsNamed(const std::string& name) const { return paints_.contains(name); }

  // The colour that "leaf.dark" or "#ff8800.light" stands for; none for any other text.
  std::optional<std::string> FindTone(const std::string& text) const;

 private:
  std::map<std::string, Paint> paints_;
};

}  // namespace qf::art
