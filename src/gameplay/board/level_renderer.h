#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "foundation/bus/payloads.h"

namespace qf::gameplay {

class BoardHost;
class Hole;
class Iron;
class Level;
class PoolCtrl;
class UndoCtrl;
struct Step;

/// Turns a step's record into a live board, and takes it down again. It is the root of "Prefabs/Board/BoardRig".
///
/// Building is `InitializeLevel`, activating the board's node, `SetupIronAndScrew` and `Level::Setup`.
class LevelRenderer : public Component {
 public:
  static constexpr std::string_view kPlainBoard = "Prefabs/Board/Level";

  /// The host must outlive the boards.
  void SetHost(BoardHost* host) { host_ = host; }
  PoolCtrl& Pool() const { return *pool_; }
  UndoCtrl& Undo() const { return *undo_; }

  /// An inactive board with its plates, holes, keys and bombs. None, with the reason logged, when the step cannot be
  /// built.
  Level* InitializeLevel(const Step& step, std::string_view boardTemplate = kPlainBoard);
  /// Pins the plates of an active board, and adds its screws and chains.
  void SetupIronAndScrew(Level& level);
  /// Clears the undo history, returns the pooled objects and destroys the board, which hears nothing from now on.
  void DestroyLevel(Level& level);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void LoadIrons(const Step& step, Level& level);
  void LoadHoles(const Step& step, Level& level);
  void InitKeyModels(const Step& step, Level& level);
  void InitBombModels(const Step& step, Level& level);
  void InitHoleInIron(Hole& hole, Iron& iron);
  void InitSrcrew(Hole& hole, Level& level, const ScrewSkin& skin);

  BoardHost* host_ = nullptr;
  Handle<PoolCtrl> pool_;
  Handle<UndoCtrl> undo_;
  Handle<Node> levelHolder_;
};

}  // namespace qf::gameplay
