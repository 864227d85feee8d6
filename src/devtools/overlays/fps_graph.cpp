/*
 * Draws a rolling graph of frame lengths: Start clones the template bar into a full row, Update
 * resizes one bar per frame, and the label gets new figures once per pass over the row.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"

namespace qf::devtools {

// The length of the latest frames as bars, written over from left to right, with their mean rate and the longest.
class FpsGraph : public Component {
 protected:
  void Configure(const Attributes&) override {
    label_ = Child<Text>("Rate");
    bars_ = {Child<Image>("Bar")};
  }

  void Start() override {
    // The first bar is the template and stays in the row as bar 0, so 59 are duplicated.
    Node& plot = *bars_[0]->GetNode().Parent();
    while (bars_.size() < kFrames) bars_.emplace_back(Duplicate<Image>(*bars_[0], plot));
    for (std::size_t i = 0; i < kFrames; ++i) {
      bars_[i]->GetNode().SetAnchoredPosition({plot.Size().x * static_cast<float>(i) / kFrames, 0});
    }
  }

  void Update() override {
    const float seconds = Time::UnscaledDelta();
    Node& bar = bars_[next_]->GetNode();
    // A frame of 25 ms fills half the height; 50 ms or more fills all of it.
    bar.SetHeight(bar.Parent()->Size().y * Clamp01(seconds / kFullBar));
    bars_[next_]->SetColor(seconds > kSlowFrame ? kSlow : kSmooth);
    total_ += seconds;
    longest_ = std::max(longest_, seconds);
    if (++next_ < kFrames) return;
    // Reached once in 60 frames: if they took 1.2 s in sum, the label shows 50 fps.
    label_->SetText(fmt::format("{:.0f} fps, longest {:.1f} ms", kFrames / total_, longest_ * 1000));
    next_ = 0;
    total_ = longest_ = 0;
  }

 private:
  static constexpr std::size_t kFrames = 60;
  static constexpr float kFullBar = 1.0f / 20;
  static constexpr float kSlowFrame = 1.0f / 50;
  static constexpr Color kSmooth{0.55f, 0.85f, 0.3f, 1};
  static constexpr Color kSlow{1, 0.42f, 0.34f, 1};

  Handle<Text> label_;
  std::vector<Handle<Image>> bars_;
  std::size_t next_ = 0;
  float total_ = 0;
  float longest_ = 0;
};

QF_COMPONENT(FpsGraph);

}  // namespace qf::devtools
