/*
 * Reads one press per update, turns it into a world point and hands it to the handler for the
 * current input type. Normal taps go through the hand, which lifts and places screws, and may move
 * a tutorial on or end it. The aiming handlers look for a booster's target and pass it to the
 * booster controller. When a board is removed, the hand and the type are reset.
 */
#include "gameplay/input/input_ctrl.h"

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "foundation/audio/vibrate_manager.h"
#include "gameplay/board/effects/board_effects.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"
#include "gameplay/board/screw_look.h"
#include "gameplay/boosters/booster_ctrl.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_ctrl.h"
#include "gameplay/control/level_pages.h"
#include "gameplay/tutorial/tutorial_ctrl.h"
#include "platform/platform.h"

namespace qf::gameplay {

namespace {

void PlayScrewHaptic() {
  constexpr float kAmplitude = 1;
  constexpr float kFrequency = 0.69f;
  platform::Platform::Current().Haptics().PlayEmphasis(kAmplitude, kFrequency);
}

}  // namespace

QF_COMPONENT(InputCtrl);

void InputCtrl::Start() { Manager().LevelCtrl().OnBoardRemoved.Connect(this, &InputCtrl::ResetValue); }

Hole* InputCtrl::TargetHole() const { return targetHole_; }

void InputCtrl::SetTargetHole(Hole* hole) { targetHole_ = hole; }

void InputCtrl::SetInputType(ScrewInputType type) {
  // Aiming and None both put a lifted screw back, so no booster works while one is in the hand.
  if (type != ScrewInputType::NormalInput) ReleaseFocusScrew();
  type_ = type;
}

void InputCtrl::ResetValue() {
  hand_.Reset();
  type_ = ScrewInputType::NormalInput;
}

void InputCtrl::Update() {
  const Input& input = Input::Current();
  // Playing also guarantees a board, which makes the dereference below valid.
  if (!input.WasPressed() || input.WasPressOverUi() || Manager().LevelCtrl().State() != StepState::Playing) return;
  Level& board = *Manager().LevelInstance();
  // The press arrives in canvas points, while the board is searched in world points.
  const Vec2 point = Camera::MainWorldToCanvas().Inverse().Point(input.PressPosition());
  switch (type_) {
    case ScrewInputType::None: break;
    case ScrewInputType::NormalInput: return TapNormal(board, point);
    case ScrewInputType::RemoveScrewInput: return AimScrewdriver(board, point);
    case ScrewInputType::RemoveIronInput: return AimHammer(board, point);
    case ScrewInputType::CreateHoleInput: return AimDrill(board, point);
  }
}

// Without a tutorial target, any hole can be tapped. With one, tapping the target makes the move
// and then completes the tutorial step; tapping another hole that holds a screw makes the move and
// ends the tutorial; tapping another empty hole does nothing.
void InputCtrl::TapNormal(Level& board, Vec2 point) {
  Hole* hole = board.HoleAt(point);
  if (!hole) return;
  if (!targetHole_) {
    TapHole(*hole);
  } else if (hole == targetHole_) {
    TapHole(*hole);
    Manager().TutorialCtrl().DoneCurrentStep();
  } else if (hole->CurScrew()) {
    TapHole(*hole);
    Manager().TutorialCtrl().EndTutorial();
  }
}

void InputCtrl::TapHole(Hole& hole) {
  switch (hand_.Tap(hole)) {
    case HoleTap::Ignored: break;
    case HoleTap::ScrewTapped:
    case HoleTap::Placed: return PlayScrewHaptic();
    case HoleTap::AdvertHole: return Manager().ShowUnlockAdsHolePopup(hole);
  }
}

void InputCtrl::AimScrewdriver(Level& board, Vec2 point) {
  const Hole* hole = board.HoleAt(point);
  Screw* screw = hole ? hole->CurScrew() : nullptr;
  if (!screw) return;
  // A locked or covered screw shakes, as it does for a finger.
  if (!screw->CanInteractable()) return screw->Movement().Refuse();
  // The type becomes None before the booster starts, so a further tap cannot pick a second target.
  // The same order holds for the hammer and the drill.
  AcceptTarget();
  Manager().BoosterCtrl().RemoveScrew(*screw);
}

void InputCtrl::AimHammer(Level& board, Vec2 point) {
  Iron* iron = board.IronAt(point);
  if (!iron) return;
  AcceptTarget();
  Manager().BoosterCtrl().RemoveIron(*iron, point);
}

// A spot on the board that cannot take a hole, by a plate, a hole or the frame, is refused aloud; a tap beside the
// board is not meant for the drill.
void InputCtrl::AimDrill(Level& board, Vec2 point) {
  const bool isEmpty = board.IsSpotEmpty(point);
  // An empty spot on the frame lies outside Wall but still on the board, so it is refused below. A
  // refusal leaves the type as it was, and the player can aim again.
  if (isEmpty && board.Wall().Contains(point)) {
    AcceptTarget();
    Manager().BoosterCtrl().CreateHole(point);
  } else if (!isEmpty || board.IsOnBoard(point)) {
    if (BoardEffects* effects = BoardEffects::Current()) effects->PlayExclamationEffect(point);
    pages::ShowToast("Hit empty spots to drill!");
  }
}

// Taps stay without effect until SetInputType or ResetValue changes the type again.
void InputCtrl::AcceptTarget() {
  PlayHaptic(platform::HapticPreset::Selection);
  type_ = ScrewInputType::None;
}

}  // namespace qf::gameplay
