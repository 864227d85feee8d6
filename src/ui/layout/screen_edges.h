#pragma once

// What covers the top and bottom edges of the screen. Everything here is in canvas units.
namespace qf::ui {

// What a notch and the system bars cover.
struct ZKSafeArea {
  float OffsetFromTop = 0;
  float OffsetFromBottom = 0;
};

namespace ZKGameView {
ZKSafeArea SafeArea();
}

// Knows how much room the banner advert takes; changes are announced with `ListenType::UpdateBannerViewHeight`.
class BannerAdSource {
 public:
  virtual float BannerHeight() const = 0;

 protected:
  ~BannerAdSource() = default;
};

// 0 without a banner.
float BannerHeight();

// The height at which a row of buttons is clear of the banner and the system bar; at least the default.
float GetSafeAreaBottomOffset(float defaultOffsetFromBottom);
// The anchored y, from the top, that is clear of a notch; at least the default below the edge.
float GetSafeAreaTopOffset(float defaultOffsetFromTop);

}  // namespace qf::ui
