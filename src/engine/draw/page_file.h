#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/bitmap.h"

namespace qf::inline engine {

/// Smaller mipmap levels would mix neighbouring sprites across an atlas's padding.
constexpr int kSmallestMipLevel = 2;

/// An atlas page as the graphics card takes it: premultiplied, with its mipmap levels down to the smallest, finest
/// first, less the finest that a small window leaves out.
struct PagePicture {
  Vec2 size;  // Of the whole page, in texels, whatever detail was left out.
  std::vector<Bitmap> levels;
};

/// From a picture with straight alpha.
PagePicture MakePagePicture(Bitmap straight, int leftOutLevels);

/// The art tool writes each page in a file of its own kind, which holds every level ready for the card, each level
/// compressed apart: reading a page is then little more than decompressing the levels that are drawn. These throw
/// std::runtime_error, saying what is wrong with the file.
void WritePageFile(const Bitmap& straight, const std::string& file);
PagePicture ReadPageFile(const std::string& file, int leftOutLevels);

}  // namespace qf::inline engine
