#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qf::inline engine {
class Image;
}

namespace qf::profile {

// The round profile picture (Prefabs/Profile/ProfilePicture): the equipped avatar in the equipped frame, with a dot for
// newly owned images. It fills itself when it wakes and follows every change.
class ProfilePictureController : public Component {
 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

 private:
  Handle<Image> avatar_;
  Handle<Image> frame_;
  Handle<Node> notice_;
};

}  // namespace qf::profile
