#include <algorithm>

#include "engine/scene/scene.h"
#include "foundation/bus/event_bus.h"
#include "ui/layout/screen_edges.h"

namespace qf::ui {

// Makes its node fill what notch, system bar and banner advert leave of a full-screen parent. Where that is less than
// `minHeight`, or than the child named by `fit` with `margin` above and below, the content is scaled down. Where there
// is more, that child grows to `tallest`, if given, so that a list in it shows more of its rows.
class ContentArea final : public Component {
 private:
  void Configure(const Attributes& attributes) override {
    attributes.Read("minHeight", minHeight_);
    attributes.Read("margin", margin_);
    attributes.Read("tallest", tallest_);
    if (attributes.Has("fit")) {
      fitted_ = Child(attributes.String("fit"));
      shortest_ = fitted_->Size().y;
    }
  }

  void Awake() override {
    banner_ = BannerHeight();
    Listen<ListenType::UpdateBannerViewHeight>(this, [this](float height) {
      banner_ = height;
      Apply();
    });
    Scene::Current().ScreenChanged.Connect(this, &ContentArea::Apply);
    Apply();
  }

  void OnChildrenChanged() override {
    if (fitted_ && NeededHeight() != appliedFor_) Apply();
  }

  float NeededHeight() const { return std::max(minHeight_, fitted_ ? fitted_->Size().y + 2 * margin_ : 0); }

  void Apply() {
    const ZKSafeArea safe = ZKGameView::SafeArea();
    const float bottom = safe.OffsetFromBottom + banner_;
    const Vec2 canvas = Scene::Canvas().Size();
    const Vec2 room{canvas.x, std::max(1.0f, canvas.y - safe.OffsetFromTop - bottom)};
    if (fitted_ && tallest_ > shortest_) {
      fitted_->SetHeight(std::clamp(room.y - 2 * margin_, shortest_, tallest_));
    }
    appliedFor_ = NeededHeight();
    const float scale = appliedFor_ > room.y ? room.y / appliedFor_ : 1;

    Node& node = GetNode();
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.SetAnchoredPosition({0, (bottom - safe.OffsetFromTop) / 2});
    node.SetScale(scale);
    node.SetSize(room / scale);
  }

  Handle<Node> fitted_;
  float minHeight_ = 0;
  float shortest_ = 0;
  float tallest_ = 0;
  float margin_ = 0;
  float banner_ = 0;
  float appliedFor_ = 0;
};

QF_COMPONENT(ContentArea);

}  // namespace qf::ui
