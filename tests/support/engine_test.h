#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/temp_folder.h"

namespace qf::test {

/// Whether an error with this text in it was logged since the test began.
::testing::AssertionResult LoggedError(std::string_view text);

/// A bare engine: no platform and no scene. What is written to `assets` replaces the shipped files.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();

  /// Builds a template from its text.
  Node* Build(std::string_view xml, Node& parent = Scene::Canvas());

  TempFolder assets;
  Engine engine;

 private:
  int built_ = 0;
};

}  // namespace qf::test
