#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "foundation/records/record.h"

// The tables that give plates and screws their look.
namespace qf::gameplay {

/// The wood of one layer. Plates are drawn in grey, grain and all, and take this colour where they are mid grey.
struct ModifiedSprite {
  Color Stain;
  bool IsFixTilingOffset = false;
};
BOOST_DESCRIBE_STRUCT(ModifiedSprite, (), (Stain, IsFixTilingOffset))

struct LayerMaterialConfig {
  std::vector<ModifiedSprite> layerSprites;

  static const LayerMaterialConfig& Shared();
  /// Layers count from 1; any that the table lacks gets its last entry.
  ModifiedSprite GetModifiedSprite(int layer) const;
  /// The wood of a layer's `rank`-th plate on a board, from 0 in board order: the layer's own stain for the first,
  /// then lighter and darker tones of it, so that a layer keeps its hue and yet no two of its plates look alike.
  Color PlateStain(int layer, int rank) const;
};
BOOST_DESCRIBE_STRUCT(LayerMaterialConfig, (), (layerSprites))

/// A plate shape, in world units around its own origin.
struct IronShape {
  std::string name;
  /// For level makers: places with room for a screw, any two of them a tap area apart.
  std::vector<Vec2> screwPoints;
  std::vector<Vec2> outline;

  Sprite Picture() const { return Sprite::Find("plates/" + name); }
};
BOOST_DESCRIBE_STRUCT(IronShape, (), (name, screwPoints, outline))

struct IronShapeSpriteSO {
  std::vector<IronShape> IronShapes;

  static const IronShapeSpriteSO& Shared();
  const IronShape* GetShape(std::string_view shapeName) const;
  Sprite GetSprite(std::string_view shapeName) const;
};
BOOST_DESCRIBE_STRUCT(IronShapeSpriteSO, (), (IronShapes))

/// Swaps a strongly enlarged shape for a larger drawing of it, so that its edge and grain keep their size.
struct IronSpriteReplacer {
  std::string spriteToReplace;
  std::string newSprite;
  Vec2 scaleChangeThreshold;
  Vec2 scaleAdjustment{1, 1};
};
BOOST_DESCRIBE_STRUCT(IronSpriteReplacer, (), (spriteToReplace, newSprite, scaleChangeThreshold, scaleAdjustment))

struct IronSpriteReplacerSO {
  std::vector<IronSpriteReplacer> ironSpriteReplacers;

  static const IronSpriteReplacerSO& Shared();
  const IronSpriteReplacer* GetIronSpriteReplacer(std::string_view shapeName, Vec2 scale) const;
};
BOOST_DESCRIBE_STRUCT(IronSpriteReplacerSO, (), (ironSpriteReplacers))

/// One look of a screw, as sprite names.
struct ThemeScrewSO {
  std::string themeName;
  std::string Icon;
  std::string Head;
  std::string Thread;
};
BOOST_DESCRIBE_STRUCT(ThemeScrewSO, (), (themeName, Icon, Head, Thread))

struct SlicedIronShapeModeSO {
  std::vector<std::string> SlidedShapes;

  /// Whether the name, without any "(Clone)", is listed.
  bool IsShapeConstant(std::string shapeName) const;
};
BOOST_DESCRIBE_STRUCT(SlicedIronShapeModeSO, (), (SlidedShapes))

}  // namespace qf::gameplay
