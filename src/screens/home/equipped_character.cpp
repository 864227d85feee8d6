/*
 * Reads the equipped avatar once on waking, then looks up each newly equipped one by the id that
 * the event carries.
 */
#include "engine/draw/image.h"
#include "foundation/bus/event_bus.h"
#include "foundation/scope/container.h"
#include "profile/player_profile_service.h"

namespace qf::screens {
namespace {

// Keeps its node's image on the whole figure of the equipped avatar.
class EquippedCharacter : public Component {
 protected:
  void Configure(const Attributes&) override { playerIcon_ = Sibling<Image>(); }

  void Awake() override {
    const auto& service = Resolve<profile::PlayerProfileService>();
    ChangeAvatar(&service.GetCurrentEquipped<profile::AvatarProfileImage>());
    // The capture refers to the service itself, not to a copy, so the service must outlive this
    // listener.
    Listen<ListenType::ChangeAvatarProfileType>(
        this, [this, &service](int id) { ChangeAvatar(service.GetProfileImage<profile::AvatarProfileImage>(id)); });
  }

 private:
  void ChangeAvatar(const profile::AvatarProfileImage* avatar) {
    // An id without an image gives null, and the previous figure stays.
    if (avatar) playerIcon_->SetSprite(Sprite(avatar->CharacterIcon()));
  }

  Handle<Image> playerIcon_;
};

QF_COMPONENT(EquippedCharacter);

}  // namespace
}  // namespace qf::screens
