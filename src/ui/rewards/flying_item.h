#pragma once

#include <optional>

#include "engine/draw/image.h"
#include "engine/tween/ease.h"

namespace qf::ui {

enum class FlyingType { Linear, Bezier };

// The way of one icon: it pops up and scatters, waits, and flies. Places are canvas points, times seconds.
struct Flight {
  Vec2 start;
  Vec2 end;
  // With none, the icon keeps its picture.
  Sprite sprite;
  // How far a curved flight bows: sideways in canvas heights, upwards in canvas widths.
  Vec2 easing{-0.1f, 0};
  float randomUnitRadius = 0;
  // How long the icon takes to reach its scattered place.
  float scatterDuration = 0.75f;
  float scaleDuration = 0.75f;
  float flyDuration = 0.8f;
  float delayFly = 0.25f;
  // At the top of the pop.
  float scale = 2;
  // Where the popping icon stays whole, as a canvas rectangle; anywhere when none.
  std::optional<Rect> within;
  // At the top of the pop, as it flies off, and as it lands.
  Action onSpawn;
  Action onStart;
  Action onDone;
};

// One flying icon.
class FlyingItem : public Component {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/UI/Kit/FlyingItem";

  void SetSprite(Sprite sprite) { img_->SetSprite(sprite); }
  // Ends when the icon flies off, not when it lands.
  Task<> FlyAsync(Flight flight);
  // The same, for a caller that does not wait.
  void Fly(Flight flight) { Run(FlyAsync(std::move(flight))); }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void StartFlying(const Flight& flight);

  Handle<Image> img_;
  FlyingType curveType_ = FlyingType::Bezier;
  Ease flyEase_ = Ease::InQuad;
  Ease moveEase_ = Ease::OutCubic;
  Ease scaleEase_ = Ease::OutQuad;
};

}  // namespace qf::ui
