/*
 * Builds a board from a step's record in two stages and takes it down again. `InitializeLevel`
 * fills an inactive board with plates, holes, keys and bombs, and the caller then activates it.
 * `SetupIronAndScrew` follows, asking the board which plates lie over a hole and pinning them with
 * a screw. Plates, holes, masks and plain screws come from the pool, so `DestroyLevel` has to hand
 * them back before it destroys the board.
 */
#include "gameplay/board/level_renderer.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "foundation/collections/lists.h"
#include "gameplay/board/data/board_art.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/iron_renderer.h"
#include "gameplay/board/items/bombs.h"
#include "gameplay/board/items/item_key.h"
#include "gameplay/board/level.h"
#include "gameplay/board/pool_ctrl.h"
#include "gameplay/board/screw_look.h"
#include "gameplay/board/special_screws.h"
#include "gameplay/board/undo_ctrl.h"

namespace qf::gameplay {

QF_COMPONENT(LevelRenderer);

void LevelRenderer::Configure(const Attributes&) {
  pool_ = Child<PoolCtrl>("PoolCtrl");
  undo_ = Child<UndoCtrl>("UndoCtrl");
  levelHolder_ = Child("LevelHolder");
}

Level* LevelRenderer::InitializeLevel(const Step& step, std::string_view boardTemplate) {
  // The board is created inactive so that its `Awake` waits until the host, the undo control and
  // the step have been set below.
  Level* level = step.CanBeBuilt() ? Instantiate<Level>(boardTemplate, *levelHolder_, Activation::Inactive) : nullptr;
  if (!level) return nullptr;
  level->host_ = host_;
  level->undo_ = undo_;
  level->step_ = step;
  LoadIrons(step, *level);
  LoadHoles(step, *level);
  // Keys come after the holes, because they look up their target among the holes already under the
  // board.
  InitKeyModels(step, *level);
  InitBombModels(step, *level);
  // Has to follow the loading, since it gathers the parts found under the board's node at this
  // moment.
  level->CollectParts();
  return level;
}

void LevelRenderer::LoadIrons(const Step& step, Level& level) {
  std::map<int, int> platesOfLayer;
  for (const IronModel& model : step.ironModes) {
    std::vector<int> own, others;
    if (const auto* overlay = FindRow(step.ironOverlayModels, &IronOverlayModel::ironId, model.id)) {
      own = overlay->holeId;
      for (const HoleModel& hole : step.holeModels) {
        // Collects the overlay holes that belong to other plates. If holes 1, 2 and 3 are overlay
        // holes and this plate owns 1, `others` becomes 2 and 3. A plate without an overlay row
        // keeps both lists empty.
        if (step.IsHoleOverlay(hole.id) && !Contains(own, hole.id)) others.push_back(hole.id);
      }
    }
    Iron& iron = pool_->GetIronInstance();
    iron.GetNode().SetParent(level);
    // The last argument numbers the plates within their layer, from zero. Layers 2, 2 and 5 give
    // 0, 1 and 0.
    iron.Init(model, *IronShapeSpriteSO::Shared().GetShape(model.spriteName), std::move(own), std::move(others),
              platesOfLayer[model.layer]++);
  }
}

void LevelRenderer::LoadHoles(const Step& step, Level& level) {
  for (const HoleModel& model : step.holeModels) {
    Hole& hole = pool_->GetHoleInstance();
    hole.GetNode().SetParent(level);
    hole.Init(model);
    Node& mask = pool_->GetMaskHoleInstance();
    mask.SetParent(level.Wall());
    mask.SetPosition(hole.Position());
  }
}

void LevelRenderer::InitKeyModels(const Step& step, Level& level) {
  const std::vector<Handle<Hole>> holes = level.GetNode().GetAllInChildren<Hole>();
  for (const KeyModel& model : step.keyModels) {
    // `holeId` is used as a position among the board's holes, not matched against their ids. With
    // 5 holes, 0 to 4 are valid; a key outside that range is logged and left out.
    if (model.holeId < 0 || model.holeId >= std::ssize(holes)) {
      log::Error("A key opens hole {}, but there are {}", model.holeId, holes.size());
    } else if (auto* key = Instantiate<ItemKey>("Prefabs/LevelItems/Key", level)) {
      key->Init(model, *holes[model.holeId]);
    }
  }
}

void LevelRenderer::InitBombModels(const Step& step, Level& level) {
  for (const BombModel& model : step.itemBoomModels) {
    const bool countsMoves = model.boomType == BombModel::kCountsMoves;
    const char* prefab = countsMoves ? "Prefabs/LevelItems/BombMoveTracker" : "Prefabs/LevelItems/BombTimer";
    if (auto* bomb = Instantiate<ItemBomb>(prefab, level)) bomb->Init(model);
  }
}

void LevelRenderer::SetupIronAndScrew(Level& level) {
  const ScrewSkin skin = EquippedScrewSkin();
  for (const Handle<Hole>& hole : level.ListHole()) {
    // Passes over holes meant to be empty and holes that already have a screw, so no hole gets a
    // second one.
    if (!hole->HasScrew() || hole->CurScrew()) continue;
    for (const Handle<Iron>& iron : level.GetCollidingIrons(*hole)) {
      // The plate gets its visible hole and its anchor, and the hole then records the plate, so
      // the link is known from both sides.
      InitHoleInIron(*hole, *iron);
      hole->AssignIron(*iron);
    }
    InitSrcrew(*hole, level, skin);
  }
  level.InitChain();
}

void LevelRenderer::InitHoleInIron(Hole& hole, Iron& iron) {
  iron.Renderer().AddHole(pool_->GetHoleInIronInstance(), hole.Position());
  iron.AddAnchor(hole);
  if (hole.HasIce()) iron.Ice().AddIceScrewHole(hole);
}

void LevelRenderer::InitSrcrew(Hole& hole, Level& level, const ScrewSkin& skin) {
  Screw* screw = nullptr;
  // Ice is tested first, so a hole with both ice and a lock count gets an ice screw.
  if (hole.HasIce()) {
    screw = &pool_->GetIceScrewInstance();
  } else if (hole.IsLockCount()) {
    LockScrew& locked = pool_->GetLockScrewInstance();
    locked.Init(hole);
    screw = &locked;
  } else {
    screw = &pool_->GetScrewInstance();
  }
  screw->UpdateScrewImage(skin);
  screw->GetNode().SetParent(level);
  screw->GetNode().SetPosition(hole.Position());
  screw->SetHole(&hole);
  hole.SetTrigger(false);
  hole.SetCurScrew(screw);
  // `Setup` builds the undo list from these entries, so it must run after this.
  level.listScrew_.emplace_back(screw);
}

void LevelRenderer::DestroyLevel(Level& level) {
  // The history goes first, before the parts it was recorded from return to the pool. Those parts
  // hang under the board's node, so `KillPool` must also come before `Destroy`.
  undo_->ClearUndoables();
  pool_->KillPool();
  level.SetActive(false);
  level.GetNode().EndActivities();
  level.GetNode().Destroy();
}

}  // namespace qf::gameplay
