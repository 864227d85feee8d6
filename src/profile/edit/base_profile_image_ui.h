#pragma once

#include "profile/widgets/profile_image_cell.h"

namespace qf::inline engine {
class Button;
class Image;
class Text;
}  // namespace qf::inline engine

namespace qf::profile {

// A cell of the edit popup's pickers. A tap equips an owned image; on a locked one a bubble tells how to get it.
class BaseProfileImageUI : public ProfileImageCell {
 public:
  BaseProfileImageUI() : ProfileImageCell(platform::HapticPreset::LightImpact) {}

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;
  void OnEnable() override;
  void Present(BaseProfileImage& image) override;

 private:
  void SetLocked(bool isLocked);
  void ShowBubble();
  void HideBubble();

  Handle<Image> icon_;
  Handle<Image> locked_;
  Handle<Button> selectButton_;
  Handle<Node> bubble_;
  Handle<Text> bubbleText_;
  float lockedAlpha_ = 1;
  // The image was unlocked while this cell showed it: the lock fades the next time the cell is enabled.
  bool queueToUnlock_ = false;
};

}  // namespace qf::profile
