// The texts on the screen as a player reads them. `expect readable`: each large enough, inside the window and clear of
// the other texts of its page. `print texts`: each with its font size and the height of its capitals as drawn, and
// where its letters stand.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/input/hit_test.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"

namespace qf::drive {
namespace {

/// The smallest font size as drawn, in canvas units.
constexpr float kSmallestFontSize = 30;
/// Rounding, and the outline, which may reach a little past its box or its neighbour's letters.
constexpr float kSlack = 2;

/// Where the letters stand on the canvas, from the baseline to the top of the capitals.
Rect InkRect(const Text& text) {
  const TextLayout& layout = text.Layout();
  const Node& node = text.GetNode();
  const Vec2 corner = node.LocalRect().min;
  const float size = layout.FontSize();
  Rect ink{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const TextLayout::Letter& letter : layout.Letters()) {
    if (letter.character == ' ' || letter.character == '\n') continue;
    const Vec2 low = corner + letter.pen;
    const Vec2 high = low + Vec2{letter.advance, Font::kCapHeight} * size;
    for (const Vec2 point : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
      const Vec2 world = node.ToWorld(point);
      ink.min = {std::min(ink.min.x, world.x), std::min(ink.min.y, world.y)};
      ink.max = {std::max(ink.max.x, world.x), std::max(ink.max.y, world.y)};
    }
  }
  return ink;
}

Rect Shrunk(Rect rect, float by) { return {rect.min + Vec2{by, by}, rect.max - Vec2{by, by}}; }

/// Whether `back` is drawn before `front`, neither holding the other.
bool DrawnBefore(const Node& back, const Node& front) {
  for (const Node* branch = &front; branch->Parent(); branch = branch->Parent()) {
    const Node* other = &back;
    while (other->Parent() && other->Parent() != branch->Parent()) other = other->Parent();
    if (other->Parent() == branch->Parent()) return other->SiblingIndex() < branch->SiblingIndex();
  }
  return false;
}

/// Something drawn over the middle of its letters takes the touches there, as the backdrop of a page over it does.
bool IsCovered(const Node& node, Rect ink) {
  const Node* hit = HitTest(ink.Center());
  return hit && !node.IsInside(*hit) && !DrawnBefore(*hit, node);
}

bool IsInMask(const Node& node) {
  for (const Node* outer = node.Parent(); outer; outer = outer->Parent()) {
    if (outer->GetRole<Component>(Role::Mask)) return true;
  }
  return false;
}

struct Shown {
  const Text* text;
  std::string words;
  Rect ink;
  const ui::BaseUIElement* owner;
};

float DrawnFontSize(const Text& text) { return text.Layout().FontSize() * std::abs(text.GetNode().WorldScale().y); }

std::vector<Shown> ShownTexts() {
  std::vector<Shown> shown;
  for (const VisibleText& visible : VisibleTexts()) {
    if (!visible.node->IsInCanvas()) continue;
    const Text& text = *visible.node->Get<Text>();
    if (text.Layout().Letters().empty()) continue;
    const Rect ink = InkRect(text);
    if (IsCovered(*visible.node, ink)) continue;
    shown.push_back({&text, visible.text, ink, Owner(*visible.node)});
  }
  return shown;
}

std::vector<std::string> Faults() {
  const std::vector<Shown> shown = ShownTexts();
  std::vector<std::string> faults;
  const Rect window = Scene::Canvas().WorldRect();
  for (const Shown& one : shown) {
    const std::string where = fmt::format("\"{}\" ({})", one.words, PathFromElement(one.text->GetNode()));
    const float size = DrawnFontSize(*one.text);
    if (size < kSmallestFontSize) faults.push_back(fmt::format("{} is drawn at {:.1f}", where, size));
    // A list shows a part of a row at its ends.
    const Rect inside = Shrunk(one.ink, kSlack);
    if (!IsInMask(one.text->GetNode()) && (inside.min.x < window.min.x || inside.max.x > window.max.x ||
                                           inside.min.y < window.min.y || inside.max.y > window.max.y)) {
      faults.push_back(where + " runs off the window");
    }
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Shown& one = shown[i];
      const Shown& other = shown[j];
      // Texts of the tools and of adverts are no page's.
      if (!one.owner || one.owner != other.owner || !Shrunk(one.ink, kSlack).Overlaps(Shrunk(other.ink, kSlack)))
        continue;
      faults.push_back(fmt::format("\"{}\" ({}) and \"{}\" ({}) overlap", one.words,
                                   PathFromElement(one.text->GetNode()), other.words,
                                   PathFromElement(other.text->GetNode())));
    }
  }
  return faults;
}

const Command kExpectReadable("expect readable", [](Driver& driver, Arguments&) {
  driver.Game();
  const std::vector<std::string> faults = Faults();
  if (faults.empty()) return;
  std::string all;
  for (const std::string& fault : faults) all += (all.empty() ? "" : "; ") + fault;
  throw Failure(all);
});

const Command kPrintTexts("print texts", [](Driver& driver, Arguments&) {
  driver.Game();
  nlohmann::json texts = nlohmann::json::array();
  for (const Shown& one : ShownTexts()) {
    texts.push_back({{"text", one.words},
                     {"path", PathFromElement(one.text->GetNode())},
                     {"size", std::round(DrawnFontSize(*one.text) * 10) / 10},
                     {"capitals", std::round(DrawnFontSize(*one.text) * Font::kCapHeight * 10) / 10},
                     {"ink", {one.ink.min.x, one.ink.min.y, one.ink.max.x, one.ink.max.y}}});
  }
  Driver::Print(texts.dump());
});

}  // namespace
}  // namespace qf::drive
