#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "foundation/records/record.h"

// The stored form of a level; docs/board.md describes it. World units, y up, degrees.
namespace qf::gameplay {

struct TransModel {
  Vec3 position;
  Vec3 localScale{1, 1, 1};
  Vec3 rotation;
};
BOOST_DESCRIBE_STRUCT(TransModel, (), (position, localScale, rotation))

struct HoleModel {
  int id = 0;
  TransModel transModel;
  bool hasScrew = false;
  bool hasLock = false;     // A key opens it.
  bool hasAdsHole = false;  // The unlock-hole popup opens it.
  bool hasIce = false;
  int iceUnlockNuber = 0;
  bool hasLockNumbScrew = false;  // The screw is locked until `numbLockIron` plates have come loose.
  int numbLockIron = 0;
  bool hasKey = false;
  int screwPoolType = 0;
  bool hasLockKey = false;
};
BOOST_DESCRIBE_STRUCT(HoleModel, (),
                      (id, transModel, hasScrew, hasLock, hasAdsHole, hasIce, iceUnlockNuber, hasLockNumbScrew,
                       numbLockIron, hasKey, screwPoolType, hasLockKey))

/// A plate.
struct IronModel {
  int id = 0;
  TransModel transModel;
  int layer = 1;  // Chooses the stain. Plates of one layer collide.
  int layerPhysic = 0;
  int orderLayer = 0;
  std::string spriteName;
  std::vector<Vec2> polygonColliderPoints;  // In the plate's own units. When empty, the shape's own outline.
  bool hasIce = false;
};
BOOST_DESCRIBE_STRUCT(IronModel, (),
                      (id, transModel, layer, layerPhysic, orderLayer, spriteName, polygonColliderPoints, hasIce))

struct RopeSegment {
  Vec3 position;
  int ironHingeId = 0;  // A plate's index, not its id.
};
BOOST_DESCRIBE_STRUCT(RopeSegment, (), (position, ironHingeId))

/// A chain.
struct RopeModel {
  RopeSegment FirstSegment;
  RopeSegment LastSegment;
};
BOOST_DESCRIBE_STRUCT(RopeModel, (), (FirstSegment, LastSegment))

struct KeyModel {
  TransModel transModel;
  int holeId = 0;  // A hole's index, not its id.
};
BOOST_DESCRIBE_STRUCT(KeyModel, (), (transModel, holeId))

struct BombModel {
  static constexpr int kCountsMoves = 1;

  TransModel transModel;
  int boomType = 0;  // Any other value than `kCountsMoves` counts seconds.
  int valueAlive = 0;
};
BOOST_DESCRIBE_STRUCT(BombModel, (), (transModel, boomType, valueAlive))

/// A see-through plate that lies over these holes' screws instead of being pinned by them.
struct IronOverlayModel {
  int ironId = 0;
  std::vector<int> holeId;
};
BOOST_DESCRIBE_STRUCT(IronOverlayModel, (), (ironId, holeId))

/// One board.
struct Step {
  int prefabId = 0;
  std::vector<HoleModel> holeModels;
  std::vector<IronModel> ironModes;
  std::vector<BombModel> itemBoomModels;
  std::vector<KeyModel> keyModels;
  std::vector<IronOverlayModel> ironOverlayModels;
  std::vector<RopeModel> itemRopeModels;
  int boardIncreaseSize = 0;

  bool IsHoleOverlay(int holeId) const;
  bool IsContainIceScrew() const;
  bool IsConstainLockNumbScrew() const;
  bool IsConstainIronShape(std::string_view spriteName) const;

  /// False, with the reason logged, when there is no plate, a shape is unknown or a place or size is absurd.
  bool CanBeBuilt() const;
};
BOOST_DESCRIBE_STRUCT(Step, (),
                      (prefabId, holeModels, ironModes, itemBoomModels, keyModels, ironOverlayModels, itemRopeModels,
                       boardIncreaseSize))

struct LevelGameModel {
  int level = 0;
  Step step1;
  Step step2;

  /// The level at a resource path such as "Level/LevelData_3", for as long as the engine runs. None when there is no
  /// such file, or, with the reason logged, when it is malformed or a step cannot be built.
  static const LevelGameModel* Load(std::string_view path);
};
BOOST_DESCRIBE_STRUCT(LevelGameModel, (), (level, step1, step2))

/// A row of the level time table, in seconds.
struct LevelConfigItem {
  std::string Level;
  int Step1Time = 0;
  int Step2Time = 0;
};
BOOST_DESCRIBE_STRUCT(LevelConfigItem, (), (Level, Step1Time, Step2Time))

struct LevelConfigWrapper {
  std::vector<LevelConfigItem> LevelConfig;
};
BOOST_DESCRIBE_STRUCT(LevelConfigWrapper, (), (LevelConfig))

}  // namespace qf::gameplay
