/*
 * Ties a recycled cell to one image at a time: Init drops the old image's signals, connects the
 * new one's and leaves the rest of the look to Present.
 */
#include "profile/widgets/profile_image_cell.h"

#include "ui/buttons/feedback.h"
#include "ui/widgets/ui_states.h"

namespace qf::profile {
namespace {

constexpr float kPunch = 0.25f;
constexpr float kPunchTime = 0.25f;

}  // namespace

void ProfileImageCell::Configure(const Attributes&) { selected_ = Child("Selected"); }

void ProfileImageCell::Init(BaseProfileImage* image) {
  // Without this, a recycled cell would still react to the image it showed before.
  if (image_) {
    image_->OnSelected.Disconnect(this);
    image_->OnDeselected.Disconnect(this);
    image_->OnUnlocked.Disconnect(this);
  }
  image_ = image;
  SetActive(image != nullptr);
  if (!image) return;

  selected_->SetActive(image->IsCurrentEquipped());
  image->OnSelected.Connect(this, &ProfileImageCell::OnSelected);
  image->OnDeselected.Connect(this, [this] { selected_->SetActive(false); });
  Present(*image);
}

void ProfileImageCell::OnSelected(bool withHaptic) {
  selected_->SetActive(true);
  // Without haptics the selection also skips the punch; only the mark changes.
  if (!withHaptic) return;
  ui::UIButtonHapticFeedback(selectHaptic_);
  ui::PunchScale(*this, kPunch, kPunchTime);
}

}  // namespace qf::profile
