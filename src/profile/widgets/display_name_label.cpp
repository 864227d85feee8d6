#include "engine/text/text.h"
#include "services/backend/backend_manager.h"

namespace qf::profile {

// Keeps the player's display name in its node's `Text`. Until the backend knows one, the template's text stays.
class DisplayNameLabel : public Component {
 protected:
  void Configure(const Attributes&) override { text_ = Sibling<Text>(); }

  void Awake() override {
    services::BackendManager::OnChangedName.Connect(this, [this](const std::string& name) { text_->SetText(name); });
    Run(ShowNameOnceKnown());
  }

 private:
  static const std::string& DisplayName() { return services::BackendManager::Instance()->DisplayName(); }

  Task<> ShowNameOnceKnown() {
    while (DisplayName().empty()) co_await NextFrame();
    text_->SetText(DisplayName());
  }

  Handle<Text> text_;
};

QF_COMPONENT(DisplayNameLabel);

}  // namespace qf::profile
