#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qf::inline engine {
class Image;
class Text;
}  // namespace qf::inline engine

namespace qf::events {

struct RaceMedal;

// The bar of one racer: its "Name", "Icon", "Points", and a "Medal" with its "Rank".
class Racer : public Component {
 public:
  void SetRacerName(std::string name);
  void SetRacerIcon(std::string_view sprite);
  void SetMaxValue(int maxValue) { maxValue_ = std::max(maxValue, 1); }
  void SetMedal(int rank);
  // With a question mark for a place.
  void SetDefaultMedal();
  virtual void SetProgress(int value);
  virtual void ResetProgress() { SetProgress(0); }
  // While opponents are being found: empties the slot, and pops the racer into it.
  virtual void OnHide() {}
  virtual void OnShow(float /*duration*/) {}

 protected:
  void Configure(const Attributes& attributes) override;

  Handle<Image> icon_;
  Handle<Text> nameText_;
  std::string name_;
  int maxValue_ = 1;

 private:
  void ShowMedal(const RaceMedal& medal, std::string_view place);

  Handle<Image> medalImage_;
  Handle<Text> rankText_;
  Handle<Text> progressText_;
};

// A lane of a race screen: the racer rides on the "Handle", at the head of the "Fill".
class RacerSlider : public Racer {
 public:
  void SetProgress(int value) override;
  void ResetProgress() override;
  void OnHide() override;
  void OnShow(float duration) override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void SlideTo(float ratio, float duration);
  void Place(float ratio);

  bool isHorizontal_ = true;
  Handle<Node> fillRect_;
  Handle<Node> handleRect_;
  float ratio_ = 0;
  float targetRatio_ = 0;
};

// A line of a level-complete panel.
class RacerSimplify : public Racer {
 public:
  void SetProgress(int value) override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<Image> fillImage_;
};

}  // namespace qf::events
