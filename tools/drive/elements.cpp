#include "drive/screen.h"

namespace qf::drive {

std::vector<std::string> ShownElements() { return {}; }

std::string PathFromElement(const Node& node) { return node.Path(); }

}  // namespace qf::drive
