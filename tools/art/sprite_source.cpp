/*
 * Turns a folder of SVG files into sprites ready to be rendered. Files from the shared folder, and
 * those whose names start with an underscore, only lend their pieces to a common library. Every
 * other file works with a copy of that library plus its own pieces, and gives a sprite for each
 * variant of each of its drawings. The parsed documents are kept until the last sprite is made,
 * because the nodes passed between the functions are only handles into them.
 */
#include "art/sprite_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <list>
#include <set>
#include <stdexcept>

#include "art/expander.h"

namespace qf::art {
namespace {

namespace fs = std::filesystem;

constexpr double kLargestSide = 4000;  // Pixels; with its border it still fits any phone's texture.

struct SvgFile {
  fs::path path;
  pugi::xml_document document;
};

// The set sorts the paths, so the sprites come in the same order whatever order the directory
// lists its files in. The list leaves each document where it was parsed while more are added.
std::list<SvgFile> ReadFolder(const fs::path& folder) {
  std::set<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") paths.insert(entry.path());
  }
  std::list<SvgFile> files;
  for (const auto& path : paths) {
    std::ifstream stream(path);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    SvgFile& file = files.emplace_back();
    file.path = path;
    if (const auto result = file.document.load_string(text.c_str()); !result) {
      const auto line = 1 + std::count(text.begin(), text.begin() + std::min<size_t>(result.offset, text.size()), '\n');
      throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), line, result.description()));
    }
    if (!file.document.child("svg")) throw std::runtime_error(path.string() + ": no <svg> element");
  }
  return files;
}

// A sprite's own attribute, or else the one that its file sets for all.
std::string Setting(pugi::xml_node drawing, const char* name, const char* fallback = "") {
  // When the drawing is the whole <svg>, its parent is the document, which has no attributes, so a
  // missing setting takes the fallback.
  return drawing.attribute(name).as_string(drawing.parent().attribute(name).as_string(fallback));
}

SpriteSource MakeSprite(pugi::xml_node drawing, const std::vector<std::string>& arguments, const Library& library) {
  std::string viewBox = Setting(drawing, "viewBox");
  // A width of 64 and a height of 32 give "0 0 64 32".
  if (viewBox.empty()) viewBox = fmt::format("0 0 {} {}", Setting(drawing, "width"), Setting(drawing, "height"));
  const auto box = ParseNumbers(viewBox);
  if (box.size() != 4) throw std::runtime_error("viewBox needs four numbers");
  const double scale = ParseNumbers(Setting(drawing, "scale", "1")).at(0);
  const double resolution = ParseNumbers(Setting(drawing, "resolution", "1")).at(0);

  SpriteSource sprite{.width = box[2] * scale, .height = box[3] * scale, .pivot = Setting(drawing, "pivot", "0.5 0.5")};
  // The scale changes the design size, the resolution only the pixels: a 100 by 50 viewBox with
  // scale 2 and resolution 1.5 is 200 by 100 units and 300 by 150 pixels.
  for (const double side : {sprite.width * resolution, sprite.height * resolution}) {
    // Written as a negation so that NaN, which fails both comparisons, is turned away too. It has
    // to come before the conversions to int below.
    if (!(side >= 1 && side <= kLargestSide)) throw std::runtime_error(fmt::format("a side of {} pixels", side));
  }
  sprite.pixelWidth = static_cast<int>(std::lround(sprite.width * resolution));
  sprite.pixelHeight = static_cast<int>(std::lround(sprite.height * resolution));
  if (ParseNumbers(sprite.pivot).size() != 2) throw std::runtime_error("pivot needs two numbers");
  sprite.page = Setting(drawing, "page");

  if (auto slice = ParseNumbers(Setting(drawing, "slice")); !slice.empty()) {
    // "8" grows to "8 8" here and to "8 8 8 8" on the next line, while "8 4" becomes "8 4 8 4", in
    // the order left, top, right, bottom. Three numbers match no case and are refused.
    if (slice.size() == 1) slice.push_back(slice[0]);
    if (slice.size() == 2) slice = {slice[0], slice[1], slice[0], slice[1]};
    if (slice.size() != 4 || slice[0] + slice[2] > box[2] || slice[1] + slice[3] > box[3]) {
      throw std::runtime_error("slice needs one, two or four borders that fit the sprite");
    }
    // The borders were compared with the viewBox in its own units, so they are scaled only now: 8
    // with scale 2 is stored as 16.
    for (double& border : slice) border *= scale;
    sprite.slice = fmt::format("{:g}", fmt::join(slice, " "));
  }
  sprite.svg = ExpandToSvg(drawing, viewBox, arguments, library);
  return sprite;
}

struct Variant {
  std::string name;  // The sprite's.
  // Empty when the drawing has no variants. LoadSprites puts it in place of a star in the page's
  // name.
  std::string variant;
  std::vector<std::string> arguments;
};

// The sprites that one drawing stands for: itself, or each of its variants.
std::vector<Variant> Variants(pugi::xml_node drawing, const std::string& id) {
  const auto variants = Split(Setting(drawing, "variants"), " \t\r\n");
  if (variants.empty()) return {{.name = id, .arguments = Split(drawing.attribute("with").value(), " ")}};
  std::vector<Variant> result;
  for (const auto& variant : variants) {
    // For the id "gem", "red:#f00:2" gives the sprite "gem_red" with the arguments "#f00" and "2".
    // An id with a star takes the name there instead: "big_*_gem" becomes "big_red_gem".
    auto values = Split(variant, ":");
    std::string name = id.find('*') == std::string::npos ? id + "_*" : id;
    name.replace(name.find('*'), 1, values.at(0));
    std::string variantName = values.at(0);
    // A variant without values, such as plain "red", keeps its own name as its one argument.
    if (values.size() > 1) values.erase(values.begin());
    result.push_back({std::move(name), std::move(variantName), std::move(values)});
  }
  return result;
}

}  // namespace

std::vector<SpriteSource> LoadSprites(const fs::path& folder) {
  // The path should not end in a slash, as both its parent and its last part are used: "art/icons"
  // leads to "art/shared" and to names like "icons/gem".
  const fs::path sharedFolder = folder.parent_path() / "shared";
  const auto sharedFiles = fs::exists(sharedFolder) ? ReadFolder(sharedFolder) : std::list<SvgFile>();
  const auto files = ReadFolder(folder);
  Library common;
  for (const auto& file : sharedFiles) common.Add(file.document);
  // A pass of its own, so that the common pieces are complete before the first sprite is made,
  // wherever their files sort.
  for (const auto& file : files) {
    if (file.path.filename().string().starts_with('_')) common.Add(file.document);
  }

  std::vector<SpriteSource> sprites;
  std::set<std::string> names;
  for (const auto& file : files) {
    if (file.path.filename().string().starts_with('_')) continue;
    // A copy for each file, so that its own pieces do not reach the files after it.
    Library library = common;
    library.Add(file.document);
    const pugi::xml_node root = file.document.child("svg");
    std::vector<pugi::xml_node> drawings(root.children("symbol").begin(), root.children("symbol").end());
    // A file without symbols is one drawing, with the file's name as its id.
    if (drawings.empty()) drawings.push_back(root);

    for (const auto drawing : drawings) {
      const std::string id = drawing == root ? file.path.stem().string() : drawing.attribute("id").value();
      try {
        if (id.empty()) throw std::runtime_error("a symbol has no id");
        for (const auto& [name, variant, arguments] : Variants(drawing, id)) {
          // The set spans all files of the folder, so two files cannot give the same name either.
          if (!names.insert(name).second) throw std::runtime_error("the atlas already has \"" + name + "\"");
          // The reference holds only until the next emplace_back, which may move the vector's
          // elements.
          SpriteSource& sprite = sprites.emplace_back(MakeSprite(drawing, arguments, library));
          sprite.name = folder.filename().string() + "/" + name;
          // As in the id, a star stands for the variant, whose sprites may thus share pages of their own.
          if (const auto star = sprite.page.find('*'); star != std::string::npos) sprite.page.replace(star, 1, variant);
          sprite.file = file.path.string();
        }
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}: {}", file.path.string(), id, error.what()));
      }
    }
  }
  return sprites;
}

void FitWithin(SpriteSource& sprite, int side) {
  // Never above 1, so a small sprite keeps its size. With a side of 100, 1000 by 2 pixels scale by
  // 0.1 to 100 by 0.2, and the lower bound of 1 keeps the height from becoming 0. The design size
  // stays as it is.
  const double scale = std::min(1.0, side / static_cast<double>(std::max(sprite.pixelWidth, sprite.pixelHeight)));
  sprite.pixelWidth = std::max(1, static_cast<int>(sprite.pixelWidth * scale));
  sprite.pixelHeight = std::max(1, static_cast<int>(sprite.pixelHeight * scale));
}

}  // namespace qf::art
