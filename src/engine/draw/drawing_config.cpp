/*
 * Fetches configuration rows by tag from the template library.
 */
#include "engine/draw/drawing_config.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/scene/template_library.h"

namespace qf::inline engine {

std::vector<const Attributes*> DrawingConfigRows(const char* tag) {
  try {
    return Singleton<TemplateLibrary>().Get("Config/Drawing").Data(tag);
  } catch (const TemplateError& error) {
    // A template error is logged and yields no rows; other exceptions pass through.
    log::Error("{}", error.what());
    return {};
  }
}

}  // namespace qf::inline engine
