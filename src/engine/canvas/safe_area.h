#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {

/// Makes its node fill a full-screen parent, less what notches and system bars cover.
class SafeArea final : public Component {
 private:
  void Configure(const Attributes& attributes) override;
  void Awake() override;
  void Apply();

  bool top_ = true;
  bool bottom_ = true;
};

}  // namespace qf::inline engine
