#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/board/data/level_model.h"

// What each level is meant to be.
namespace qf::levels {

inline constexpr int kLadderLevels = 200;
inline constexpr int kFirstDailyLevel = 1001;
inline constexpr int kDailyLevels = 60;
/// The tutorial points at this level's holes, so its boards are written by hand.
inline constexpr int kTutorialLevel = 1;
/// Up to here a player who moves at random mostly wins the normal step.
inline constexpr int kLastGentleLevel = 10;
/// From here on that player seldom wins the hard step.
inline constexpr int kFirstDemandingLevel = 20;

enum class Feature { AdvertHole, Ice, LockScrew, Overlay, Key, Chain, TimerBomb, MoveBomb };

struct FeatureInfo {
  Feature feature;
  std::string_view name;
  /// The level whose normal step shows it for the first time, alone.
  int debut;
};

inline constexpr std::array<FeatureInfo, 8> kFeatures{{
    {Feature::AdvertHole, "advert hole", 7},
    {Feature::Ice, "ice", 11},
    {Feature::Key, "key and lock", 15},
    {Feature::LockScrew, "lock screw", 21},
    {Feature::Overlay, "overlay plate", 26},
    {Feature::Chain, "chain", 31},
    {Feature::TimerBomb, "timer bomb", 37},
    {Feature::MoveBomb, "move bomb", 43},
}};

bool HasFeature(const gameplay::Step& step, Feature feature);

struct Recipe {
  int level = 0;
  bool isHard = false;
  int plates = 0;
  /// Spare holes beyond the fewest with which a solution is found.
  int slack = 0;
  /// No more spare holes than this may be needed.
  int maxSpares = 0;
  std::vector<Feature> features;
  /// The bounds of a random player's wins.
  int minRandomPercent = 0;
  int maxRandomPercent = 100;

  bool Has(Feature feature) const;
};

Recipe RecipeFor(int level, bool isHard);
/// The feature of that name in `kFeatures`. Throws std::runtime_error when there is none.
const FeatureInfo& FeatureNamed(std::string_view name);
/// The recipe with more features and without some, by name. Throws std::runtime_error for a name that is no feature's,
/// for a feature added before its debut and for one taken from the normal step that shows it.
Recipe WithFeatures(Recipe recipe, const std::vector<std::string>& names, const std::vector<std::string>& omitted);

std::vector<int> LadderLevels();
std::vector<int> DailyLevels();
std::vector<int> AllLevels();

/// A step's time limit, given the seconds that its solution takes at the slow pace.
int TimeLimit(bool isHard, float solutionSeconds);

}  // namespace qf::levels
