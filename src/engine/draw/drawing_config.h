#pragma once

#include <vector>

namespace qf::inline engine {

class Attributes;

/// The rows of Config/Drawing.xml with that tag: "layer" or "style".
std::vector<const Attributes*> DrawingConfigRows(const char* tag);

}  // namespace qf::inline engine
