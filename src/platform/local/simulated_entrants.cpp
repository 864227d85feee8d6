#include "platform/local/simulated_entrants.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/core/random.h"

namespace qf::platform {
namespace {

constexpr std::array kFirstHalves = {"Amber", "Brass", "Cedar",  "Dizzy", "Ember", "Fuzzy", "Ginger", "Hazel",
                                     "Ivory", "Jolly", "Knotty", "Lucky", "Maple", "Nifty", "Oaken",  "Pepper",
                                     "Quick", "Rusty", "Sunny",  "Tiny",  "Witty", "Zesty", "Mossy"};
constexpr std::array kSecondHalves = {"Otter", "Bolt",  "Finch", "Rivet",  "Badger",  "Plank", "Wren",
                                      "Cog",   "Panda", "Acorn", "Fox",    "Spanner", "Moth",  "Pebble",
                                      "Heron", "Tack",  "Lynx",  "Chisel", "Robin"};

// A score is a count of won levels. The best rival ends near this, which a keen player beats in a week.
constexpr float kTopScore = 110;
// The larger, the fewer rivals come close to the top.
constexpr float kFieldSkew = 3;
// What a rival has when the week begins, so that the board is never a column of zeros.
constexpr float kHeadStartShare = 0.05f;

}  // namespace

Leaderboard SimulatedEntrants(std::int64_t week, double progress) {
  Random random(static_cast<std::uint64_t>(week));
  // The two lists' lengths share no factor, so walking both at once repeats no name.
  const int firstName = random.Range(0, static_cast<int>(kFirstHalves.size() * kSecondHalves.size()));

  Leaderboard entrants;
  for (int i = 0; i < kSimulatedEntrantCount; ++i) {
    const int name = firstName + i;
    const float finalScore = kTopScore * std::pow(random.Range(0.2f, 1.f), kFieldSkew);
    const double done = std::pow(progress, random.Range(0.7f, 1.4f));  // some start fast, some finish fast
    entrants.push_back({
        .playerId = fmt::format("{:016X}", random.Next()),
        .displayName =
            std::string(kFirstHalves[name % kFirstHalves.size()]) + kSecondHalves[name % kSecondHalves.size()],
        .statValue = 1 + static_cast<int>(finalScore * (kHeadStartShare + (1 - kHeadStartShare) * done)),
    });
  }
  return entrants;
}

}  // namespace qf::platform
