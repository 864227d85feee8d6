/*
 * Shows the theme's picture on one sprite and keeps a second, the veil, for covering a newly
 * loaded board. Start picks the picture from the player's profile, and a change of profile swaps
 * it later through the same Show. The veil's fade and the picture's tint run under different tween
 * keys, so restarting one leaves the other alone.
 */
#include "gameplay/control/level_backdrop.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/player_profile_config.h"
#include "foundation/records/player_profile_data.h"
#include "gameplay/board/level.h"

namespace qf::gameplay {

namespace {

constexpr Color kDimmed{0.4f, 0.4f, 0.45f};
constexpr float kDimTime = 0.2f;
constexpr float kRevealTime = 0.3f;

}  // namespace

QF_COMPONENT(LevelBackdrop);

void LevelBackdrop::Configure(const Attributes&) {
  picture_ = Sibling<SpriteRenderer>();
  veil_ = Child<SpriteRenderer>("Veil");
}

void LevelBackdrop::Start() {
  Level::OnLevelLoaded().Connect(this, &LevelBackdrop::RevealBoard);
  const auto* theme = PlayerProfileConfig::Shared().FindTheme(PlayerProfileData::Shared().themeUsedIdx);
  if (theme) Show(theme->background);
  Listen<ListenType::ChangeBackgroundProfile>(this,
                                              [this](const ThemePictures& pictures) { Show(pictures.Background); });
}

void LevelBackdrop::Show(const std::string& sprite) { picture_->SetSprite(Sprite(sprite)); }

// A board's bodies are live from its first frame and cannot be slid or scaled in, so a copy of the backdrop fades off
// it.
void LevelBackdrop::RevealBoard() {
  // If a second board loads within the 0.3 s fade, the old fade's completion would hide the veil
  // halfway through the new one.
  tween::Kill(veil_);
  veil_->SetSprite(picture_->GetSprite());
  // The last fade left the alpha at 0, so without this reset the veil would stay invisible from
  // the second board on.
  veil_->SetColor({});
  veil_->SetActive(true);
  tween::Fade(veil_, 0, kRevealTime).OnComplete([this] { veil_->SetActive(false); });
}

void LevelBackdrop::SetDimmed(bool dimmed) {
  // Stores the new value and compares the old one, so a repeated call does not restart the tint.
  if (std::exchange(isDimmed_, dimmed) == dimmed) return;
  tween::Kill(this);
  tween::Tint(picture_, dimmed ? kDimmed : Color{}, kDimTime).Id(this);
}

}  // namespace qf::gameplay
