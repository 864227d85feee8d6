#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace qf::inline foundation {

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void AddIfNotContains(std::vector<T>& list, const std::type_identity_t<T>& item) {
  if (!Contains(list, item)) list.push_back(item);
}

// Throws std::out_of_range when the list is empty.
template <class T>
std::vector<T>& RemoveAtLastIndex(std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("An empty list has no last element");
  list.pop_back();
  return list;
}

// Up to `count` distinct elements in random order. Asked for exactly all of them, it keeps their order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int count, Random& random = Random::Game()) {
  const int size = static_cast<int>(list.size());
  if (count == size) return list;
  count = std::clamp(count, 0, size);
  for (int i = 0; i < count; ++i) std::swap(list[i], list[random.Range(i, size)]);
  list.erase(list.begin() + count, list.end());
  return list;
}

}  // namespace qf::inline foundation
