#include "gameplay/board/data/board_art.h"

#include <cmath>

#include "engine/core/log.h"
#include "foundation/collections/lists.h"
#include "foundation/records/record_assets.h"

namespace qf::gameplay {
namespace {

/// How far each plate of a layer lies from the layer's stain in lightness (CIE L*), by its rank: steps that alternate
/// and grow, of which those that would leave the range are skipped, so that a pale or a deep stain still gets tones
/// as far apart as any other's.
constexpr float kToneStep = 8;
constexpr int kTonesEachWay = 4;
constexpr float kLightest = 95, kDarkest = 30;
constexpr int kToneSearchSteps = 24;

float Linear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }

float Lightness(Color c) {
  return 116 * std::cbrt(0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b)) - 16;
}

/// Mixes white into the stain to lighten it, or takes light away to darken it. Darker stain soaks in warmer, as on
/// real wood, so that a deep honey turns amber and not olive, and a deep white turns to ash and not to steel.
Color Toned(Color stain, float amount) {
  constexpr Color kWhite{1, 1, 1, 1};
  constexpr Color kSoak{0.7f, 1, 1.3f, 0};
  if (amount >= 0) return stain + (kWhite - stain) * amount;
  return stain * (kWhite + kSoak * amount);
}

}  // namespace

const LayerMaterialConfig& LayerMaterialConfig::Shared() {
  return SharedRecord<LayerMaterialConfig>("Config/LayerMaterialConfig");
}

ModifiedSprite LayerMaterialConfig::GetModifiedSprite(int layer) const {
  if (layerSprites.empty()) {
    log::Error("LayerMaterialConfig lists no stain");
    return {};
  }
  return layer >= 1 && layer <= std::ssize(layerSprites) ? layerSprites[layer - 1] : layerSprites.back();
}

Color LayerMaterialConfig::PlateStain(int layer, int rank) const {
  const Color stain = GetModifiedSprite(layer).Stain;
  const float base = Lightness(stain);
  std::vector<float> steps{0};
  for (int i = 1; i <= kTonesEachWay; ++i) {
    for (const float step : {kToneStep * static_cast<float>(i), -kToneStep * static_cast<float>(i)}) {
      if (base + step <= kLightest && base + step >= kDarkest) steps.push_back(step);
    }
  }
  const float step = steps[static_cast<std::size_t>(std::max(rank, 0)) % steps.size()];
  if (step == 0) return stain;
  // Lightness grows steadily with the amount, so halving finds the amount that gives the wanted lightness.
  float low = step > 0 ? 0 : -1, high = step > 0 ? 1 : 0;
  for (int i = 0; i < kToneSearchSteps; ++i) {
    const float middle = (low + high) / 2;
    (Lightness(Toned(stain, middle)) < base + step ? low : high) = middle;
  }
  return Toned(stain, (low + high) / 2).WithAlpha(stain.a);
}

const IronShapeSpriteSO& IronShapeSpriteSO::Shared() {
  return SharedRecord<IronShapeSpriteSO>("Config/IronShapeSpriteSO");
}

const IronShape* IronShapeSpriteSO::GetShape(std::string_view shapeName) const {
  return FindRow(IronShapes, &IronShape::name, shapeName);
}

Sprite IronShapeSpriteSO::GetSprite(std::string_view shapeName) const {
  const IronShape* shape = GetShape(shapeName);
  return shape ? shape->Picture() : Sprite();
}

const IronSpriteReplacerSO& IronSpriteReplacerSO::Shared() {
  return SharedRecord<IronSpriteReplacerSO>("Config/IronSpriteReplacerSO");
}

const IronSpriteReplacer* IronSpriteReplacerSO::GetIronSpriteReplacer(std::string_view shapeName, Vec2 scale) const {
  for (const IronSpriteReplacer& replacer : ironSpriteReplacers) {
    const Vec2 threshold = replacer.scaleChangeThreshold;
    if (replacer.spriteToReplace == shapeName && threshold.x < scale.x && threshold.y < scale.y) return &replacer;
  }
  return nullptr;
}

bool SlicedIronShapeModeSO::IsShapeConstant(std::string shapeName) const {
  constexpr std::string_view kMark = "(Clone)";
  for (auto at = shapeName.find(kMark); at != std::string::npos; at = shapeName.find(kMark, at)) {
    shapeName.erase(at, kMark.size());
  }
  return Contains(SlidedShapes, shapeName);
}

}  // namespace qf::gameplay
