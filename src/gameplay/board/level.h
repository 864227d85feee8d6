#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/board/data/level_model.h"

namespace qf::inline engine {
class Collider;
class SpriteRenderer;
}  // namespace qf::inline engine

namespace qf::gameplay {

class BoardHost;
class HightlightStroke;
class Hole;
class Iron;
class ItemBomb;
class ItemKey;
class IUndoable;
class Screw;
class UndoCtrl;

/// The wall. Its collider is the area in which a hole can be drilled.
class Squaree : public Component {
 public:
  bool Contains(Vec2 point) const;
};

/// The trigger under the board that clears whatever falls into it.
class Range : public Component {
 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void OnEntered(Collider& visitor);
};

/// The live board of one step, made by `LevelRenderer`. It counts the plates that are left, watches for the player
/// running out of moves, takes the undo snapshots and does the board's side of the boosters.
class Level : public Component {
 public:
  struct ScrewsLeft {
    std::vector<Vec2> positions;
    int removedByBooster = 0;
  };

  /// Raised whenever a board wakes, before it has screws.
  static Signal<>& OnLevelLoaded();

  const Step& GetStep() const { return step_; }
  /// All of them in build order, gone or not. Drilled holes come last.
  const std::vector<Handle<Iron>>& Irons() const { return irons_; }
  const std::vector<Handle<Hole>>& ListHole() const { return listHole_; }
  const std::vector<Handle<Screw>>& ListScrew() const { return listScrew_; }
  const std::vector<Handle<ItemBomb>>& Bombs() const { return bombs_; }
  Squaree& Wall() const { return *squaree_; }

  /// The last step of building: every plate holds, hangs or falls.
  void Setup();

  // Play

  int RemainingIronCount() const { return static_cast<int>(remainIrons_.size()); }
  bool CheckConstainsIron(const Iron& iron) const;
  /// The last milestone reported, in percent.
  int GetCurrentProgression() const { return progression_; }
  bool HasFreeHole() const;
  /// No body moves, no screw travels, no key flies and no plate burns.
  bool IsAtRest() const;
  /// The plates that cover the hole.
  std::vector<Handle<Iron>> GetIronBoundAHole(const Hole& hole) const;
  /// A plate has fallen out of sight.
  void OnCompleteIron(Iron& iron);

  /// For the pause, which chains hear of on the bus.
  void SetIronsSimulated(bool simulated);
  /// Freezes every body for good, so that the board can slide away.
  void StopSimulation();
  /// Bombs count exactly while the step's clock runs, and never after the last plate has gone.
  void SetBombsRunning(bool running);
  /// The step's clock has counted this long: the bombs' time passes here, in the same call, and nowhere else.
  void RunBombs(float seconds);

  // Boosters

  /// The hole whose tap area holds the point; the nearest, should a level place two closer than their width.
  Hole* HoleAt(Vec2 point) const;
  /// The topmost plate at the point.
  Iron* IronAt(Vec2 point) const;
  /// A hole here would touch neither a plate nor another hole.
  bool IsSpotEmpty(Vec2 point) const;
  /// On the board's picture, frame included. The wall, where holes can go, lies a hole's width inside it.
  bool IsOnBoard(Vec2 point) const;
  /// The world height of the lower edge of the board's frame, its lip included.
  float LowerEdge() const;

  bool ConditionRemoveScrew(const Screw& screw) const;
  bool CanRemoveScrew() const;
  void OnRemoveScrew(Screw& screw);
  void OnRemoveIron(Iron& iron);
  /// Takes a hole and a mask that are fresh from the pool.
  void OnCreateHole(Hole& hole, Node& mask, Vec2 point);
  void HightlightSquare();
  void EndHightlightSquare();
  void HightlightScrews();
  void EndHightlightScrews();

  /// The plates that no other lies on, going by their bounds.
  std::vector<Handle<Iron>> SetTopIrons() const;
  /// Random plates, top ones first.
  std::vector<Handle<Iron>> GetBurnIrons(int amount) const;
  /// Strikes the plate with lightning, dissolves it and then removes it.
  void BurnIron(Iron& iron);

  // The win sequence

  ScrewsLeft GetScrews() const;
  void HideScrews();

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;
  void Update() override;

 private:
  friend class LevelRenderer;

  static constexpr int kIntervalHaveMoves = 60;  // Frames between two searches for a move.
  static constexpr int kIntervalOutOfMoves = 30;

  void CollectParts();
  /// The plates that a hole's screw pins when the board is built.
  std::vector<Handle<Iron>> GetCollidingIrons(Hole& hole);
  void InitChain();
  void CollectUndoables();
  void OnReviveIron(int id);
  void CompleteIron(Iron& iron);
  void LogProgressionEvent();

  BoardHost* host_ = nullptr;
  Handle<UndoCtrl> undo_;
  Handle<Squaree> squaree_;
  Handle<HightlightStroke> wallStroke_;
  Handle<SpriteRenderer> boardPicture_;
  Step step_;
  std::vector<Handle<ItemKey>> keys_;
  std::vector<Handle<ItemBomb>> bombs_;
  std::vector<Handle<Iron>> irons_;
  std::vector<Handle<Hole>> listHole_;
  std::vector<Handle<Screw>> listScrew_;
  std::vector<Handle<Iron>> remainIrons_;
  std::vector<IUndoable*> undoables_;
  int interval_ = kIntervalHaveMoves;
  int progression_ = 0;
};

}  // namespace qf::gameplay
