#pragma once

#include <string>

#include "engine/core/object.h"

// The two formats that stand at the bottom of the screen. Heights are in canvas units.
namespace qf::store {

class AdsManager;

class ZKBannerAd : public Object {
 public:
  // Shown at once, unless adverts are being skipped.
  ZKBannerAd(AdsManager& manager, const std::string& unitId);

  void SetActiveBannerView(bool show);
  void DestroyBanner();
  // The same before an advert has loaded, so that the room is kept from the start.
  float GetHeightInPixels() const;
};

// The medium rectangle, which no page of the game has room for at present.
class ZKMRECAd : public Object {
 public:
  explicit ZKMRECAd(const std::string& unitId);

  bool IsShowing() const { return isShowing_; }
  void SetVisibility(bool show);
  void DestroyMREC();
  float GetHeightInPixel() const;

 private:
  bool isShowing_ = false;
};

}  // namespace qf::store
