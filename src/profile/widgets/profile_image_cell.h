#pragma once

#include "engine/scene/component.h"
#include "platform/haptics.h"
#include "profile/images/profile_image.h"

namespace qf::profile {

// One cell of a grid of profile images. Its child "Selected" shows while its image is the equipped one.
class ProfileImageCell : public Component {
 public:
  // Cells are recycled: this forgets the previous image. With none, the cell hides.
  void Init(BaseProfileImage* image);
  BaseProfileImage* ShownImage() const { return image_; }

 protected:
  explicit ProfileImageCell(platform::HapticPreset selectHaptic) : selectHaptic_(selectHaptic) {}

  void Configure(const Attributes& attributes) override;

  virtual void Present(BaseProfileImage& image) = 0;

 private:
  void OnSelected(bool withHaptic);

  platform::HapticPreset selectHaptic_;
  Handle<Node> selected_;
  Handle<BaseProfileImage> image_;
};

}  // namespace qf::profile
