#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace qf::levels {

struct Family;

/// A plate as a motif asks for it, before a shape of that family is chosen and stretched to the size.
struct Piece {
  const Family* family = nullptr;
  Vec2 centre;
  Vec2 size;
  float degrees = 0;
  bool flipped = false;
  int stain = 0;
};

/// Pieces that are taken or left out together.
struct Stroke {
  enum class Role {
    Core,
    /// In a motif: taken when a richer board is wanted. In scenery: taken where the picture leaves room.
    Detail,
    /// Scenery that may pass behind the picture.
    Backdrop,
  };

  Role role = Role::Core;
  std::vector<Piece> pieces;
};

/// A hand-drawn picture, or the scenery around one, in the text form that docs/levels.md describes.
struct Motif {
  struct Line {
    /// "file:line", for errors.
    std::string source;
    std::string text;
  };

  std::string name;
  bool isScenery = false;
  std::vector<std::string> sceneries;
  std::vector<Line> lines;

  /// Settles every choice and the free colours. The strokes come back to front. Throws std::runtime_error.
  std::vector<Stroke> Draw(Random& random) const;
};

/// Throws std::runtime_error, naming `file` and the line.
std::vector<Motif> ParseMotifs(std::string_view text, std::string_view file);

/// Every motif of a folder's .motif files.
class MotifBook {
 public:
  explicit MotifBook(const std::string& folder);

  /// Throws std::runtime_error for an unknown name.
  const Motif& Get(std::string_view name) const;
  /// All but the scenery.
  std::vector<const Motif*> Pictures() const;

 private:
  std::vector<Motif> motifs_;
};

}  // namespace qf::levels
