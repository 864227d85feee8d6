/*
 * Gives each object a row in one shared table when it is made and takes the row back when it is
 * destroyed, for the next object to reuse.
 */
#include "engine/core/object.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace qf::inline engine {
namespace {

struct SlotTable {
  std::vector<detail::ObjectSlot> slots;
  std::vector<std::uint32_t> unused;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

detail::ObjectSlot* detail::objectSlots = nullptr;

void detail::ThrowDeadHandle(std::string_view typeName) {
  throw std::logic_error("followed a handle to a " + std::string(typeName) + " that is not there");
}

Object::Object() {
  SlotTable& table = Table();
  if (table.unused.empty()) {
    id_.slot = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
    // Growing the vector may move its rows, and the inline checks in the header read them through
    // this pointer.
    detail::objectSlots = table.slots.data();
  } else {
    id_.slot = table.unused.back();
    table.unused.pop_back();
  }
  id_.generation = table.slots[id_.slot].generation;
}

Object::~Object() {
  SlotTable& table = Table();
  // Must change before the row is reused, or old handles would match the new object.
  ++table.slots[id_.slot].generation;
  ++table.slots[id_.slot].epoch;
  table.unused.push_back(id_.slot);
}

}  // namespace qf::inline engine
