#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qf::art {

// One sprite, ready to be rendered.
struct SpriteSource {
  std::string name;  // "atlas/name"
  std::string file;
  std::string svg;   // Plain and self-contained: equal texts give equal pictures.
  double width = 0;  // Design units.
  double height = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  std::string slice;  // "left top right bottom", or empty.
  std::string pivot;
  // Empty, "alone" for a page of its own, or a group of sprites that are shown together and share pages of their own:
  // a page is read only while one of its sprites is shown.
  std::string page;
};

// Scales the sprite's picture down, if need be, so that neither side is longer than `side` pixels.
void FitWithin(SpriteSource& sprite, int side);

// Every sprite of an atlas folder, drawn with the pieces of the folder "shared" beside it.
// Throws std::runtime_error, naming the file, for a bad drawing.
std::vector<SpriteSource> LoadSprites(const std::filesystem::path& folder);

}  // namespace qf::art
