/*
 * Measures how many plates each motif can take, then ranks those that fit a recipe by a wear that
 * grows with each use on a board, more so on a nearby level.
 */
#include "levels/making/casting.h"

#include <algorithm>

namespace qf::levels {
namespace {

// Drawings of one motif can differ in size, so several are taken for the smallest core and the
// largest whole.
constexpr int kSamples = 6;
/// About as many plates of scenery fit round a picture.
constexpr int kSceneryPlates = 9;
/// A motif rests for this many levels.
constexpr int kRest = 30;

}  // namespace

Casting::Casting(const MotifBook& book) {
  Random random;
  for (const Motif* motif : book.Pictures()) {
    Span span{motif, std::numeric_limits<int>::max(), 0, 0};
    for (int sample = 0; sample < kSamples; ++sample) {
      int core = 0, all = 0;
      for (const Stroke& stroke : motif->Draw(random)) {
        all += static_cast<int>(stroke.pieces.size());
        if (stroke.role == Stroke::Role::Core) core += static_cast<int>(stroke.pieces.size());
      }
      span.least = std::min(span.least, core);
      span.own = std::max(span.own, all);
    }
    span.most = span.own + (motif->sceneries.empty() ? 0 : kSceneryPlates);
    spans_.push_back(span);
  }
}

std::vector<const Motif*> Casting::Candidates(const Recipe& recipe, const std::multimap<int, std::string>& cast,
                                              Random& random) const {
  std::multimap<float, const Motif*> ranked;
  for (const auto& [motif, least, own, most] : spans_) {
    // At 12 plates a core of 13 still passes, but a motif that reaches only 11 with scenery does
    // not.
    if (least > recipe.plates + 1 || most < recipe.plates) continue;
    float wear = random.Value();
    // A bare core looks unfinished when most of the motif is missing.
    if (own > 2 * recipe.plates + 1) wear += 2;
    for (const auto& [level, name] : cast) {
      if (name != motif->name) continue;
      // A use on the same level costs 1 + 30 / 2 = 16, one 10 levels away 11, and one 30 or more
      // away just 1.
      wear += 1 + std::max(0, kRest - std::abs(level - recipe.level)) / 2.f;
    }
    ranked.emplace(wear, motif);
  }
  std::vector<const Motif*> motifs;
  for (const auto& [wear, motif] : ranked) motifs.push_back(motif);
  return motifs;
}

}  // namespace qf::levels
