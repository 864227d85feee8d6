/*
 * Shows the product that the local store has on its sheet and reports the player's choice back to
 * it. The buttons only confirm or cancel in the store; closing is a separate call to Dismiss,
 * which slides the sheet down while the base class fades everything out.
 */
#include "engine/canvas/button.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "platform/local/local_services.h"
#include "platform/local/local_store.h"
#include "platform/stand_ins/stand_in.h"

namespace qf::platform {

// The sheet on which the player confirms or cancels the purchase that LocalStore is waiting on.
class PurchaseSheet : public StandIn {
 public:
  void Dismiss() override {
    StandIn::Dismiss();
    // Ends a rise that is still under way, which would otherwise pull the sheet up against the
    // slide down.
    tween::Kill(sheet_);
    tween::AnchoredMoveY(sheet_, -sheet_->Size().y, kFadeSeconds).Ease(Ease::InQuad).Unscaled();
  }

 protected:
  void Configure(const Attributes&) override {
    sheet_ = Child("Sheet");
    Child<Button>("Buy")->Clicked.Connect(this, [] { Services().store.Confirm(); });
    for (const char* name : {"Cancel", "Close"}) {
      Child<Button>(name)->Clicked.Connect(this, [] { Services().store.Cancel(); });
    }
  }

  void Awake() override {
    StandIn::Awake();
    const LocalStore& store = Services().store;
    if (!store.Sheet()) return;
    Child<Text>("Title")->SetText(store.Sheet()->localizedTitle);
    Child<Text>("Price")->SetText(store.Sheet()->localizedPriceString);
    // A product without a picture keeps the template's.
    if (const std::string picture = store.PictureOf(store.Sheet()->id); !picture.empty()) {
      Child<Image>("Picture")->SetSprite(picture);
    }

    // The template's position is where the sheet comes to rest, so it is read before the sheet is
    // moved. A sheet 400 high starts at y = -400.
    const Vec2 rest = sheet_->AnchoredPosition();
    sheet_->SetAnchoredPosition({rest.x, -sheet_->Size().y});
    tween::AnchoredMove(sheet_, rest, kRiseSeconds).Ease(Ease::OutCubic).Unscaled();
  }

 private:
  static constexpr float kRiseSeconds = 0.3f;

  Handle<Node> sheet_;
};

QF_COMPONENT(PurchaseSheet);

}  // namespace qf::platform
