#include "ui/effects/background.h"

#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/player_profile_config.h"
#include "foundation/records/player_profile_data.h"

namespace qf::ui {
namespace {
// Added to the scale that just covers the view, so that a shake shows no edge.
constexpr float kExtraScale = 0.1f;
}  // namespace

// Keeps the image of its node on the background of the equipped board theme.
class BackgroundController final : public Component {
 private:
  void Configure(const Attributes&) override { image_ = Sibling<Image>(); }
  void Awake() override {
    if (const auto* theme = PlayerProfileConfig::Shared().FindTheme(PlayerProfileData::Shared().themeUsedIdx)) {
      image_->SetSprite(Sprite(theme->background));
    }
    Listen<ListenType::ChangeBackgroundProfile>(
        this, [this](const ThemePictures& theme) { image_->SetSprite(theme.Background); });
  }

  Handle<Image> image_;
};

QF_COMPONENT(BackgroundController);
QF_COMPONENT(Background);

void Background::UpdateSizeAndPosition(float halfHeight) {
  const Vec2 picture = Sibling<SpriteRenderer>()->GetSprite().Size() / kDesignUnitsPerWorldUnit;
  if (picture.x <= 0 || picture.y <= 0) return;
  const Vec2 view = Scene::Canvas().Size() * (2 * halfHeight / Scene::Canvas().Size().y);
  GetNode().SetScale(std::max(view.x / picture.x, view.y / picture.y) + kExtraScale);
  if (const auto* camera = Scene::FindActive<Camera>()) GetNode().SetPosition(camera->Position());
}

void Background::DarkBackground(bool dark) { Child("Dark")->SetActive(dark); }

}  // namespace qf::ui
