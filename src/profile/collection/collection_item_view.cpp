#include "engine/canvas/button.h"
#include "engine/draw/image.h"
#include "profile/widgets/profile_image_cell.h"

namespace qf::profile {

// A cell of the collection page: an owned image, which a tap equips, or the silhouette of a locked one. An image that
// is unlocked meanwhile keeps its silhouette until the grid is rebuilt.
class CollectionItemView : public ProfileImageCell {
 public:
  CollectionItemView() : ProfileImageCell(platform::HapticPreset::SoftImpact) {}

 protected:
  void Configure(const Attributes& attributes) override {
    ProfileImageCell::Configure(attributes);
    picture_ = Child<Image>("Picture");
    lock_ = Child("Lock");
  }

  void Awake() override {
    GetNode().GetOrAdd<Button>().Clicked.Connect(this, [this] {
      if (ShownImage() && ShownImage()->IsUnlocked()) ShownImage()->TrySelect();
    });
  }

  void Present(BaseProfileImage& image) override {
    picture_->SetSprite(image.CollectionPicture());
    lock_->SetActive(!image.IsUnlocked());
  }

 private:
  Handle<Image> picture_;
  Handle<Node> lock_;
};

QF_COMPONENT(CollectionItemView);

}  // namespace qf::profile
