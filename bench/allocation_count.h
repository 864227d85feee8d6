#pragma once

#include <cstddef>

namespace qf {

// How many times this thread has called `operator new`.
std::size_t AllocationCount();

}  // namespace qf
