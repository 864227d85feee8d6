/*
 * Starts a bare engine over a temporary asset folder, builds nodes from XML texts, and searches
 * the logged errors.
 */
#include "support/engine_test.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace qf::test {

::testing::AssertionResult LoggedError(std::string_view text) {
  ::testing::AssertionResult missing = ::testing::AssertionFailure() << "the errors were:";
  for (const std::string& error : log::Errors()) {
    if (error.find(text) != std::string::npos) return ::testing::AssertionSuccess() << error;
    missing << "\n  " << error;
  }
  return missing;
}

// The log is cleared once the engine is up, so messages from its start do not count.
EngineTest::EngineTest() : engine({.assetOverlays = {assets.Path()}}) { log::Clear(); }

Node* EngineTest::Build(std::string_view xml, Node& parent) {
  // A new number per call keeps earlier templates from being overwritten.
  const std::string path = fmt::format("Built{}", ++built_);
  assets.Write(path + ".xml", xml);
  return Instantiate(path, parent);
}

}  // namespace qf::test
