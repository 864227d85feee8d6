#pragma once

#include "engine/scene/attributes.h"

namespace qf::ui {

// The menu pages, from left to right.
enum class ScrollScreenType { ShopScreen, HomeScreen, CollectionScreen };

inline ScrollScreenType ReadScrollScreenType(const Attributes& attributes) {
  using enum ScrollScreenType;
  return attributes.Choice("page", {{"shop", ShopScreen}, {"home", HomeScreen}, {"collection", CollectionScreen}},
                           HomeScreen);
}

}  // namespace qf::ui
