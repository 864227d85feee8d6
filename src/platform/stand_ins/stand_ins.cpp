#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_services.h"
#include "platform/local/local_store.h"
#include "platform/stand_ins/stand_in.h"

namespace qf::platform {

// The layer over the game that shows what the local advert service and the local store are doing. A phone suspends the
// game behind a full-screen advert or a purchase sheet; this stops game time instead.
class StandIns : public Component {
 protected:
  void Configure(const Attributes&) override {
    banner_ = BindView("Banner", AdKind::Banner);
    mediumRectangle_ = BindView("MediumRectangle", AdKind::MediumRectangle);
  }

  void Update() override {
    LocalServices& local = Platform::Current().Local();
    banner_->SetActive(local.ads.IsViewShowing(AdKind::Banner));
    mediumRectangle_->SetActive(local.ads.IsViewShowing(AdKind::MediumRectangle));

    // Without its template there would be no way to close it.
    if (!Keep(advert_, local.ads.Showing().has_value(), "Prefabs/StandIns/Advert")) local.ads.Close();
    if (!Keep(sheet_, local.store.Sheet().has_value(), "Prefabs/StandIns/PurchaseSheet")) local.store.Cancel();
    StopGameTime(advert_ || sheet_);
  }

  void OnDisable() override { StopGameTime(false); }

 private:
  Handle<Node> BindView(std::string_view name, AdKind kind) {
    const Handle<Button> view = Child<Button>(name);
    view->Clicked.Connect(this, [kind] { Platform::Current().Local().ads.ClickView(kind); });
    return view->GetNode();
  }

  // Makes or dismisses the stand-in. Returns false when it is wanted and cannot be made.
  bool Keep(Handle<StandIn>& standIn, bool wanted, std::string_view path) {
    if (wanted && !standIn) standIn = Instantiate<StandIn>(path, GetNode());
    if (!wanted && standIn) std::exchange(standIn, nullptr)->Dismiss();
    return standIn || !wanted;
  }

  void StopGameTime(bool stop) {
    if (stop == scaleBefore_.has_value()) return;
    if (stop) scaleBefore_ = Time::Scale();
    Time::SetScale(stop ? 0 : *std::exchange(scaleBefore_, std::nullopt));
  }

  Handle<Node> banner_;
  Handle<Node> mediumRectangle_;
  Handle<StandIn> advert_;
  Handle<StandIn> sheet_;
  std::optional<float> scaleBefore_;
};

QF_COMPONENT(StandIns);

}  // namespace qf::platform
