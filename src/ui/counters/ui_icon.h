#pragma once

#include "engine/draw/image.h"
#include "engine/tween/tween.h"

namespace qf::ui {

// Where rewards fly to: the child "Icon", or else the image of this node.
class UIIcon : public Component {
 public:
  Node& IconNode() const { return iconImage_->GetNode(); }
  Vec2 GetTarget() const { return iconImage_->Position(); }
  void SetIcon(Sprite sprite) { iconImage_->SetSprite(sprite); }
  // Punches the icon, unless it is being punched.
  virtual void ReactClaimItem();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<Image> iconImage_;
  float punchValue_ = 0.35f;
  float punchDuration_ = 0.1f;
  Tween punchTween_;
};

}  // namespace qf::ui
