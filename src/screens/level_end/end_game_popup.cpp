#include "engine/particles/particle_system.h"
#include "foundation/audio/audio_manager.h"
#include "screens/level_end/progressions_popup.h"

namespace qf::screens {

// Says that the ladder has no further level. Closing it plays the last one again.
class EndGamePopup : public ui::BasePopup {
 protected:
  void Configure(const Attributes& attributes) override {
    BasePopup::Configure(attributes);
    effects_ = Child<ParticleSystem>("Effects");
  }

  void RegisterButtons() override {
    BindButton("Close", [this] {
      Hide();
      StartPreparedLevel();
    });
  }

  void OnShow(const std::any&) override {
    PlaySound(SoundType::LevelSuccess);
    effects_->Play();
  }

  void OnHide() override { effects_->StopAndClear(); }

 private:
  Handle<ParticleSystem> effects_;
};

QF_COMPONENT(EndGamePopup);

}  // namespace qf::screens
