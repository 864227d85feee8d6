#include "gameplay/control/level_backdrop.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/player_profile_config.h"
#include "foundation/records/player_profile_data.h"

namespace qf::gameplay {

namespace {

constexpr Color kDimmed{0.4f, 0.4f, 0.45f};
constexpr float kDimTime = 0.2f;

}  // namespace

QF_COMPONENT(LevelBackdrop);

void LevelBackdrop::Start() {
  const auto* theme = PlayerProfileConfig::Shared().FindTheme(PlayerProfileData::Shared().themeUsedIdx);
  if (theme) Show(theme->background);
  Listen<ListenType::ChangeBackgroundProfile>(this,
                                              [this](const ThemePictures& pictures) { Show(pictures.Background); });
}

void LevelBackdrop::Show(const std::string& sprite) { Sibling<SpriteRenderer>()->SetSprite(Sprite(sprite)); }

void LevelBackdrop::SetDimmed(bool dimmed) {
  if (std::exchange(isDimmed_, dimmed) == dimmed) return;
  tween::Kill(this);
  tween::Tint(Sibling<SpriteRenderer>(), dimmed ? kDimmed : Color{}, kDimTime).Id(this);
}

}  // namespace qf::gameplay
