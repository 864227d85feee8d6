#include "app/registrations/registrations.h"
#include "foundation/scope/wake_order.h"

namespace qf::app {

// The composition root of the game scene: fills the container before any component can ask it for something.
class GameLifeTimeScope : public Component {
 protected:
  int WakeOrder() const override { return wake_order::kCompositionRoot; }

  void Awake() override {
    if (instance_) {
      SetEnabled(false);
      GetNode().Destroy();
      return;
    }
    instance_ = this;

    Container& container = Container::Get();
    container.Clear();
    RegisterFoundation(container);
    RegisterUi(container);
    RegisterServices(container);
    RegisterGameplay(container);
    RegisterProfile(container);
    RegisterStore(container);
    RegisterEvents(container);
    RegisterDaily(container);
    RegisterScreens(container);
    container.Build();
  }

  void Start() override { Container::Get().StartEntryPoints(); }

 private:
  static inline Handle<GameLifeTimeScope> instance_;
};

QF_COMPONENT(GameLifeTimeScope);

}  // namespace qf::app
