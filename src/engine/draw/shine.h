#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {

/// Sweeps a band of light across the picture of its node.
class Shine : public Component {
 public:
  /// From the start.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }

 protected:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Show(0); }

 private:
  void Show(float progress);

  float duration_ = 0.7f;
  float pause_ = 2.5f;
  bool loop_ = true;
  bool playOnEnable_ = true;
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace qf::inline engine
