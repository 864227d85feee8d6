/*
 * Places things in the drawing order by turning layer names from the drawing configuration into
 * numbers. Template attributes and calls from code go through the same lookup, and differ in how
 * they treat an unknown name.
 */
#include "engine/draw/sorting.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/draw/drawing_config.h"

namespace qf::inline engine {
namespace {

class SortingLayers {
 public:
  SortingLayers() {
    for (const Attributes* row : DrawingConfigRows("layer")) names_.push_back(row->String("name"));
  }

  std::optional<int> Find(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    if (found == names_.end()) return std::nullopt;
    // Rows above "Default" come out negative: Back, Default, Front give -1, 0, 1.
    return found - std::ranges::find(names_, "Default");
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace

QF_COMPONENT(SortingGroup);

void Sorting::Read(const Attributes& attributes) {
  attributes.Read("order", order);
  if (!attributes.Has("layer")) return;
  const std::string name = attributes.String("layer");
  const std::optional<int> found = Singleton<SortingLayers>().Find(name);
  // `found` is dereferenced next, so this call must not return.
  if (!found) attributes.Fail(fmt::format("there is no sorting layer \"{}\"", name));
  layer = *found;
}

int SortingLayerByName(std::string_view name) {
  const std::optional<int> found = Singleton<SortingLayers>().Find(name);
  if (!found) log::Error("There is no sorting layer \"{}\"", name);
  return found.value_or(0);
}

}  // namespace qf::inline engine
