#pragma once

#include "gameplay/board/screw_hand.h"
#include "gameplay/control/tarnwick_abstract.h"

namespace qf::gameplay {

class Hole;
class Level;

// What a tap on the board means.
enum class ScrewInputType { None, NormalInput, RemoveScrewInput, RemoveIronInput, CreateHoleInput };

// Turns taps on the board into moves, or into the target of the booster in use.
class InputCtrl : public TarnwickAbstract {
 public:
  ScrewInputType Type() const { return type_; }
  // Any mode but the normal one puts a lifted screw back.
  void SetInputType(ScrewInputType type);

  // The hole that the tutorial points at, if any.
  Hole* TargetHole() const;
  void SetTargetHole(Hole* hole);

  // The screw that is lifted, if any.
  Screw* FocusScrew() const { return hand_.FocusScrew(); }
  void ReleaseFocusScrew() { hand_.ReleaseFocusScrew(); }
  // Forgets the lifted screw where it is, and takes normal taps again.
  void ResetValue();

 protected:
  void Start() override;
  void Update() override;

 private:
  void TapNormal(Level& board, Vec2 point);
  void TapHole(Hole& hole);
  void AimScrewdriver(Level& board, Vec2 point);
  void AimHammer(Level& board, Vec2 point);
  void AimDrill(Level& board, Vec2 point);
  void AcceptTarget();

  ScrewInputType type_ = ScrewInputType::None;
  Handle<Hole> targetHole_;
  ScrewHand hand_;
};

}  // namespace qf::gameplay
