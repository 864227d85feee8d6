#pragma once

#include <functional>
#include <span>
#include <vector>

// A process has one engine, so work that is side by side, or must leave no trace, is done in copies of the process.
namespace qf::levels {

/// Runs the task for each number, in up to `jobs` processes at a time, and gives the numbers for which it returned
/// false, threw or crashed. What it throws is printed.
std::vector<int> RunEach(std::span<const int> numbers, int jobs, const std::function<bool(int)>& task);

/// What `attempt` would return, learnt in a copy of the process that can write no file.
bool Rehearse(const std::function<bool()>& attempt);

}  // namespace qf::levels
