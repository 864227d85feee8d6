/*
 * Sends pooled icons into a pail that opens for them and closes after the last one. Play spawns
 * them all at once and gives each a place in a single queue; arrivals count inFlight_ down to
 * zero. SetHolder has to come before Play, because both the pail's movement and each flight's
 * target are worked out from the resting height it records.
 */
#include "screens/hud/screw_flight.h"

#include "engine/draw/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/attributes.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/pool/pool_manager.h"
#include "ui/layout/anchors.h"
#include "ui/widgets/ui_states.h"

namespace qf::screens {

namespace {
constexpr float kPopScale = 1.25f;
constexpr float kPauseBeforeClosing = 0.2f;
// Where the removed screws enter, and the grid in which they wait.
constexpr Vec2 kEntry{0, -1350};
constexpr Vec2 kGridCentre{0, -480};
constexpr int kGridColumns = 5;
constexpr float kGridHalfWidth = 450;
constexpr float kGridRowHeight = 140;
}  // namespace

QF_COMPONENT(ScrewFlight);

void ScrewFlight::Configure(const Attributes& attributes) {
  sprite_ = Sprite(attributes.String("icon"));
  attributes.Read("holderDrop", holderDrop_);
  attributes.Read("holderTime", holderTime_);
  attributes.Read("scaleDuration", scaleDuration_);
  attributes.Read("flyDuration", flyDuration_);
  attributes.Read("waitToFly", waitToFly_);
  attributes.Read("flyingTimeDelay", flyingTimeDelay_);
}

void ScrewFlight::SetHolder(Node& holder) {
  holder_ = &holder;
  mouth_ = holder.Find("Mouth");
  // Must be read while the pail is at rest, since the open and closed places are both derived from
  // it.
  closedY_ = holder.AnchoredPosition().y;
}

float ScrewFlight::Play(const std::vector<Vec2>& onBoard, int removedByBoosters) {
  const int boardCount = static_cast<int>(onBoard.size());
  for (int i = 0; i < boardCount; ++i) {
    if (auto* icon = Spawn(Camera::MainWorldToCanvas().Point(onBoard[i]))) icon->Fly(FlightOf(*icon, i));
  }
  for (int i = 0; i < removedByBoosters; ++i) {
    auto* icon = Spawn(kEntry);
    if (!icon) continue;
    const Vec2 slot =
        ui::CalculateChildPosition(i, removedByBoosters, kGridColumns, -kGridHalfWidth, kGridHalfWidth, kGridRowHeight);
    // This move takes as long as the pop of the board's icons. The flight afterwards therefore has
    // no pop of its own, and both kinds keep to one timetable. It is built only on completion
    // because it starts from where the icon then is.
    tween::Move(icon, kGridCentre + slot, scaleDuration_)
        .Ease(Ease::OutBack)
        .Id(this)
        .OnComplete([this, icon, index = boardCount + i] {
          ui::Flight flight = FlightOf(*icon, index);
          flight.scaleDuration = 0;
          icon->Fly(std::move(flight));
        });
  }
  // Checked after spawning, so with no icons the pail stays shut and no sound plays.
  if (inFlight_ > 0) {
    MoveHolder(true);
    PlaySound(SoundType::CoinSpawn);
  }
  // With the default times, three board screws and two from boosters give 0.8 + 0.5 + 0.8 + 0.04 *
  // 5 = 2.3 seconds. The pause before closing and the pail's way back up are not included.
  return scaleDuration_ + waitToFly_ + flyDuration_ + flyingTimeDelay_ * (boardCount + removedByBoosters);
}

ui::FlyingItem* ScrewFlight::Spawn(Vec2 position) {
  auto* icon = PoolManager::Instance()->Spawn<ui::FlyingItem>(ui::FlyingItem::kPrefab,
                                                              {.position = position, .parent = &GetNode()});
  if (!icon) return nullptr;
  icon->SetSprite(sprite_);
  // Counted only once the icon exists; a failed spawn would otherwise keep the pail open for good.
  ++inFlight_;
  return icon;
}

ui::Flight ScrewFlight::FlightOf(ui::FlyingItem& icon, int index) {
  ui::Flight flight;
  flight.start = icon.Position();
  // The pail is still on its way down.
  flight.end = mouth_->Position() + Vec2{0, closedY_ - holderDrop_ - holder_->AnchoredPosition().y};
  flight.scaleDuration = scaleDuration_;
  flight.flyDuration = flyDuration_;
  // The queue runs on from board to booster screws: after three from the board, the first booster
  // screw has index 3 and waits 0.5 + 0.12 = 0.62 seconds.
  flight.delayFly = waitToFly_ + flyingTimeDelay_ * index;
  flight.scale = kPopScale;
  flight.onDone = [this, node = &icon.GetNode()] { OnArrival(node); };
  return flight;
}

void ScrewFlight::OnArrival(Node* icon) {
  PoolManager::Instance()->Kill(icon);
  PlayHaptic(platform::HapticPreset::Selection);
  PlaySound(SoundType::CoinCollect);
  ui::PunchScale(*mouth_->Parent(), 0.12f, 0.15f);
  if (--inFlight_ == 0) After(kPauseBeforeClosing, [this] { MoveHolder(false); });
}

void ScrewFlight::MoveHolder(bool open) {
  // Opening and closing move the same node, so the earlier move has to end first.
  tween::Kill(holder_);
  tween::AnchoredMoveY(holder_, open ? closedY_ - holderDrop_ : closedY_, holderTime_)
      .Ease(open ? Ease::OutBack : Ease::InBack);
  auto* light = holder_->GetInChildren<ParticleSystem>();
  open ? light->Play() : light->Stop();
}

}  // namespace qf::screens
