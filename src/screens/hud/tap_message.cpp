/*
 * Counts taps on its button up to a limit read from the attributes, then answers each further tap
 * with a random message. The count is not reset, so the button keeps answering for as long as the
 * component lives.
 */
#include "engine/core/random.h"
#include "engine/scene/attributes.h"
#include "engine/scene/component.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "ui/buttons/bind_button.h"
#include "ui/ui_manager.h"

namespace qf::screens {

// A small surprise: tapped often enough, this button starts to answer back.
class TWMessange final : public Component {
 private:
  void Configure(const Attributes& attributes) override {
    attributes.Read("maxCount", maxCount_);
    for (const Attributes* message : attributes.Data("message")) messages_.push_back(message->String("text"));
  }

  void Start() override {
    ui::BindButton(
        *this, GetNode(), [this] { ShowMessage(); }, ui::Feedback::None);
  }

  void ShowMessage() {
    // With a limit of 3, taps one and two are silent, the third plays the unlock sound, and the
    // fourth brings the first message. An empty message list keeps later taps silent.
    if (count_ < maxCount_) {
      if (++count_ == maxCount_) PlaySound(SoundType::KeyUnlock);
    } else if (!messages_.empty()) {
      PlaySound(SoundType::Bomb);
      PlayHaptic(platform::HapticPreset::HeavyImpact);
      ui::ShowToast(Random::Effects().Pick(messages_));
    }
  }

  std::vector<std::string> messages_;
  int maxCount_ = 0;
  int count_ = 0;
};

QF_COMPONENT(TWMessange);

}  // namespace qf::screens
