/*
 * Shows the equipped avatar and frame, read once from the profile service on waking and then kept
 * current by bus events that carry the new sprite name.
 */
#include "profile/widgets/profile_picture_controller.h"

#include "engine/draw/image.h"
#include "foundation/bus/event_bus.h"
#include "foundation/scope/container.h"
#include "profile/player_profile_service.h"
#include "ui/widgets/ui_states.h"

namespace qf::profile {
namespace {

constexpr float kPunch = 0.25f;
constexpr float kPunchTime = 0.25f;

void Change(Image& image, const std::string& sprite, float punch) {
  image.SetSprite(sprite);
  ui::PunchScale(image, punch, kPunchTime);
}

}  // namespace

QF_COMPONENT(ProfilePictureController);

void ProfilePictureController::Configure(const Attributes&) {
  avatar_ = Child<Image>("Avatar");
  frame_ = Child<Image>("Frame");
  notice_ = Child("Notice");
}

void ProfilePictureController::Awake() {
  // The events tell only of changes, so the starting pictures have to be read here.
  const auto& service = Resolve<PlayerProfileService>();
  avatar_->SetSprite(service.GetCurrentEquipped<AvatarProfileImage>().Icon());
  frame_->SetSprite(service.GetCurrentEquipped<FrameProfileImage>().Icon());

  // The avatar and the frame punch with opposite signs, so one shrinks where the other swells.
  Listen<ListenType::ChangeAvatarProfile>(this, [this](const std::string& icon) { Change(*avatar_, icon, -kPunch); });
  Listen<ListenType::ChangeFrameProfile>(this, [this](const std::string& icon) { Change(*frame_, icon, kPunch); });
  // Awake leaves the dot as it is; it changes with the first notice.
  Listen<ListenType::PlayerProfileNotice>(
      this, [this](PlayerProfileNoticeData notice) { notice_->SetActive(notice.IsNoticeOn); });
}

}  // namespace qf::profile
