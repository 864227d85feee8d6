/*
 * Resolves a sprite name to a frame read from an atlas's XML index. The part before the first
 * slash picks the atlas, and the whole name is then looked up inside it. Atlases are parsed on
 * first need and shared by file, while a second map remembers the answer for each atlas name,
 * misses included. An unknown sprite is silent in the plain lookup, logged by the constructor and
 * a load failure for templates.
 */
#include "engine/draw/sprite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <pugixml.hpp>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/draw/rect_math.h"
#include "engine/scene/attributes.h"

namespace qf::inline engine {
namespace {

// The index of one atlas, as the art builder wrote it.
class Atlas {
 public:
  explicit Atlas(const std::string& file) {
    pugi::xml_document document;
    // A failed load does not stop the constructor: it goes on with whatever pugixml kept, and
    // sprites not found there are simply unknown.
    if (const auto result = document.load_file(file.c_str()); !result) {
      log::Error("Cannot read the atlas {}: {}", file, result.description());
    }
    // Page files are named relative to the index. Without a slash, rfind gives npos, and adding 1
    // wraps it to 0, an empty folder.
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    for (const pugi::xml_node page : document.child("Atlas").children("Page")) {
      // The page must be in place before its sprites are added, as each frame points to the last
      // page.
      pages_.push_back({folder + page.attribute("file").value()});
      for (const pugi::xml_node sprite : page.children("Sprite")) Add(sprite);
    }
  }

  const SpriteFrame* Find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : &found->second;
  }

 private:
  void Add(pugi::xml_node element) {
    const auto pair = [element](const char* x, const char* y) {
      return Vec2{element.attribute(x).as_float(), element.attribute(y).as_float()};
    };
    SpriteFrame frame{.name = element.attribute("name").value(),
                      .page = &pages_.back(),
                      .texels = {pair("x", "y"), pair("x", "y") + pair("w", "h")},
                      .size = pair("width", "height")};
    // The order is low x, high y, high x, low y: "1 2 3 4" gives sliceLow (1, 4) and sliceHigh (3,
    // 2).
    std::sscanf(element.attribute("slice").value(), "%f %f %f %f", &frame.sliceLow.x, &frame.sliceHigh.y,
                &frame.sliceHigh.x, &frame.sliceLow.y);
    std::sscanf(element.attribute("pivot").value(), "%f %f", &frame.pivot.x, &frame.pivot.y);
    std::array<float, 8> opaque{};
    const int read = std::sscanf(element.attribute("opaque").value(), "%f %f %f %f %f %f %f %f", &opaque[0], &opaque[1],
                                 &opaque[2], &opaque[3], &opaque[4], &opaque[5], &opaque[6], &opaque[7]);
    // For a missing or empty attribute sscanf returns EOF, not 0, so that case needs its own test.
    if (read != 0 && read != 4 && read != 8 && !element.attribute("opaque").empty()) {
      log::Error("The sprite \"{}\" has an opaque area that cannot be read: {}", frame.name,
                 element.attribute("opaque").value());
    }
    // Each area is a corner and a size, clipped to the sprite's own texels. Six numbers are logged
    // above, yet their first four still count.
    for (int i = 0; i + 4 <= read && i < 8; i += 4) {
      const Vec2 corner{opaque[i], opaque[i + 1]}, size{opaque[i + 2], opaque[i + 3]};
      if (size.x > 0 && size.y > 0) frame.opaqueTexels[i / 4] = Intersection({corner, corner + size}, frame.texels);
    }
    if (const pugi::xml_attribute clear = element.attribute("clear")) {
      char* end = nullptr;
      float texels = std::strtof(clear.value(), &end);
      // No number, or text after it as in "3px", becomes -1, which the range check below turns
      // into the error.
      if (end == clear.value() || *end != '\0') texels = -1;
      const Vec2 side = frame.texels.Size();
      // Where two corners' cuts meet at most.
      if (texels >= 0 && texels <= std::min(side.x, side.y) / 2) {
        frame.clearCorner = texels;
      } else {
        log::Error("The sprite \"{}\" has clear corners that cannot be: {}", frame.name, clear.value());
      }
    }
    // A sprite without a positive size is left out, so looking it up finds nothing. Of two with
    // one name, the first stays.
    if (frame.size.x > 0 && frame.size.y > 0) frames_.emplace(frame.name, frame);
  }

  // A deque, because frames hold pointers to its elements and push_back does not move them.
  std::deque<TexturePage> pages_;
  std::map<std::string, SpriteFrame, std::less<>> frames_;
};

// Which file each atlas name stands for depends on the engine's overlays. What a file says does not, and is kept for
// good, so that a sprite can never dangle.
class AtlasIndex {
 public:
  const Atlas* Find(std::string_view name) {
    auto found = byName_.find(name);
    if (found == byName_.end()) found = byName_.emplace(name, Load(name)).first;
    return found->second;
  }

 private:
  static const Atlas* Load(std::string_view name) {
    // Map nodes stay put as others are added, so the pointers handed out remain good.
    static std::map<std::string, Atlas> byFile;
    const std::optional<std::string> file = Assets::Get().Locate(fmt::format("atlases/{}.xml", name));
    return file ? &byFile.try_emplace(*file, *file).first->second : nullptr;
  }

  std::map<std::string, const Atlas*, std::less<>> byName_;
};

}  // namespace

Sprite::Sprite(std::string_view name) : Sprite(Find(name)) {
  if (!frame_ && !name.empty()) log::Error("There is no sprite \"{}\"", name);
}

Sprite Sprite::Find(std::string_view name) {
  Sprite sprite;
  if (name.empty()) return sprite;
  // "ui/button" asks the atlas "ui" for "ui/button". A name without a slash is taken whole as the
  // atlas name.
  if (const Atlas* atlas = Singleton<AtlasIndex>().Find(name.substr(0, name.find('/'))))
    sprite.frame_ = atlas->Find(name);
  return sprite;
}

Sprite ReadSprite(const Attributes& attributes, std::string_view key, Sprite fallback) {
  // An attribute that is present but empty gives no sprite, not the fallback.
  return attributes.Has(key) ? RequireSprite(attributes, attributes.String(key)) : fallback;
}

Sprite RequireSprite(const Attributes& attributes, std::string_view name) {
  const Sprite sprite = Sprite::Find(name);
  if (!sprite && !name.empty()) attributes.Fail(fmt::format("there is no sprite \"{}\"", name));
  return sprite;
}

}  // namespace qf::inline engine
