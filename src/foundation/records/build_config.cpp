/*
 * Fetches the shared settings by their resource path and applies the test-build override.
 */
#include "foundation/records/build_config.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

BuildConfig& BuildConfig::Shared() {
  auto& config = SharedRecord<BuildConfig>(CONST::BUILD_CONFIG_PATH);
  // Repeated on each call, so a flag set since the last call is cleared again.
  if (QUILLFEN_TEST_BUILD) config.IsRelease = false;
  return config;
}

}  // namespace qf::inline foundation
