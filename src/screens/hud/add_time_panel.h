#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qf::inline engine {
class Text;
}

namespace qf::screens {

class TWTimeUI;

struct AddTimeData {
  int StartValue = 0;  // seconds
  int EndValue = 0;
  Action OnDoneMoveClock;
  Action OnDoneCountTime;
};

// Shows added time: a large clock pops up and jumps onto the HUD's, whose text then counts up.
class TWAddTimePanel : public Component {
 public:
  void SetTimer(TWTimeUI& timer);
  // Replaces a show that is under way.
  void HandleAddTime(AddTimeData data);
  // Ends the show without its callbacks.
  void Cancel();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Task<> Play(AddTimeData data);
  Task<> AnimateClock(int addedSeconds);
  Task<> AnimateCountTime(int from, int to);
  Tween Emphasise(Color color, float scale);

  Handle<TWTimeUI> timer_;
  Handle<Node> addTimeClock_;
  Handle<Text> addedText_;
  float startScale_ = 2.5f;
  float addTimeDuration_ = 0.5f;
  float punchScale_ = 0.5f;
  float moveDuration_ = 0.75f;
  Color countTimeTextColor_{0, 1, 0};
};

}  // namespace qf::screens
