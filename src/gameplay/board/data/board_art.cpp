#include "gameplay/board/data/board_art.h"

#include "engine/core/log.h"
#include "foundation/collections/lists.h"
#include "foundation/records/record_assets.h"

namespace qf::gameplay {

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
