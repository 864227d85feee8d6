#pragma once

namespace qf::ui {

// The sections of the shop page that other pages lead to.
enum class PackageTarget { Gold = 100, Silver = 200, Bundles = 300, VipPass = 400, RemoveAds = 500, Exchange = 600 };

// What the shop's menu page offers to the others.
class ShopPage {
 public:
  virtual void SnapTo(PackageTarget section) = 0;

 protected:
  ~ShopPage() = default;
};

// Swipes to the shop page and scrolls it to a section.
void OpenShop(PackageTarget section);

}  // namespace qf::ui
