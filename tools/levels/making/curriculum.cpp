/*
 * Decides what each step of each level should be: its size, features, spare holes and how often a
 * random player may win. RecipeFor seeds its own Random from level and step, so the same step gets
 * the same recipe in every run, and the order of the random draws is part of the result. Hard
 * steps follow a rising trend times a wave, normal ones stay small. WithFeatures then changes a
 * finished recipe by request, and TimeLimit turns a solution's length into a limit.
 */
#include "levels/making/curriculum.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/random.h"

namespace qf::levels {
namespace {

/// Hard steps rise and fall in waves of ten levels, as shares of the trend.
constexpr std::array<float, 10> kWave{0.72f, 0.85f, 0.95f, 0.8f, 1.1f, 0.75f, 0.9f, 1.0f, 0.85f, 1.18f};
// Waves up to this share count as a rest and those from kPeak on as a climax; RecipeFor gives them
// more or fewer spare holes.
constexpr float kBreather = 0.8f;
constexpr float kPeak = 1.1f;
constexpr int kMaxNormalPlates = 12;
/// A new feature returns on this many of the hard steps that follow.
constexpr int kPracticeLevels = 2;

// A person looks and thinks, so a step lasts well beyond what its solution takes.
constexpr float kThinkingFactor = 2.1f;
// Both minimums below are multiples of this, so each limit is one too.
constexpr int kTimeGrain = 15;
constexpr int kMinNormalSeconds = 60;
constexpr int kMinHardSeconds = 120;

/// The ladder level that a level is as hard as. Daily levels are open to all, and vary through the week.
int Standing(int level) { return level < kFirstDailyLevel ? level : 45 + (level - kFirstDailyLevel) % 7 * 10; }

// Starts at 6 and nears 28 but never passes it: a quick rise adds up to 7 early on, a slow one up
// to 15 over the whole ladder. At 20 it gives 6 + 6.2 + 3.1, about 15.4.
float HardTrend(int standing) {
  return 6 + 7 * (1 - std::exp(-standing / 9.f)) + 15 * (1 - std::exp(-standing / 85.f));
}

std::vector<Feature> ChooseFeatures(int level, bool isHard, Random& random) {
  std::vector<Feature> features, known;
  for (const auto& [feature, name, debut] : kFeatures) {
    // On its debut the feature stands alone in the normal step, so this returns before anything
    // else can be drawn.
    if (level == debut && !isHard) return {feature};
    // Ice, with its debut at 11, is thus certain on the hard steps of 11, 12 and 13, and from 14
    // on it is one of the known features drawn by chance.
    if (isHard && level >= debut && level <= debut + kPracticeLevels) features.push_back(feature);
    if (level > debut + kPracticeLevels && feature != Feature::AdvertHole) known.push_back(feature);
  }
  random.Shuffle(known);
  const float chance = isHard ? 0.55f : 0.22f;
  const std::size_t most = isHard && Standing(level) > 60 ? 2 : 1;
  for (std::size_t i = 0; i < std::min(most, known.size()); ++i) {
    // Features being practised count towards `most`. Hard level 22 practises the lock screw, and
    // as its limit is 1, neither ice nor the key can join.
    if (features.size() < most && random.Chance(chance)) features.push_back(known[i]);
  }
  if (std::ranges::count(features, Feature::TimerBomb) > 0) std::erase(features, Feature::MoveBomb);
  // The advert hole has its own roll, beyond the limit of `most`. This relies on its being the
  // first entry of kFeatures.
  const bool offersHole = isHard && level > kFeatures[0].debut + kPracticeLevels && random.Chance(0.6f);
  if (offersHole) features.push_back(Feature::AdvertHole);
  return features;
}

std::vector<int> Numbers(int first, int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

}  // namespace

bool HasFeature(const gameplay::Step& step, Feature feature) {
  const auto countsMoves = [](const auto& bomb) { return bomb.boomType == gameplay::BombModel::kCountsMoves; };
  switch (feature) {
    case Feature::AdvertHole: return std::ranges::any_of(step.holeModels, &gameplay::HoleModel::hasAdsHole);
    case Feature::Ice: return step.IsContainIceScrew();
    case Feature::LockScrew: return step.IsConstainLockNumbScrew();
    case Feature::Overlay: return !step.ironOverlayModels.empty();
    case Feature::Key: return !step.keyModels.empty();
    case Feature::Chain: return !step.itemRopeModels.empty();
    // all_of is true for an empty list, so a board without bombs has no timer bomb.
    case Feature::TimerBomb: return !std::ranges::all_of(step.itemBoomModels, countsMoves);
    case Feature::MoveBomb: return std::ranges::any_of(step.itemBoomModels, countsMoves);
  }
  return false;
}

bool Recipe::Has(Feature feature) const { return std::ranges::count(features, feature) > 0; }

Recipe RecipeFor(int level, bool isHard) {
  // Level 5 gets seed 10 for its normal step and 11 for its hard one, so no two steps share a
  // seed.
  Random random(level * 2 + isHard);
  const int standing = Standing(level);
  Recipe recipe{.level = level, .isHard = isHard, .features = ChooseFeatures(level, isHard, random)};
  if (isHard) {
    const float wave = kWave[(level - 1) % kWave.size()];
    const bool isEarly = level <= kLastGentleLevel;
    // Early levels feel only half of the wave: 1.1 becomes 1.05 at level 5. At level 20 the full
    // 1.18 applies, and 15.4 grows to 18 plates.
    recipe.plates = static_cast<int>(std::lround(HardTrend(standing) * (isEarly ? (1 + wave) / 2 : wave)));
    recipe.slack = isEarly || (wave <= kBreather && standing < 60) ? 1 : 0;
    recipe.maxSpares = wave >= kPeak && standing < 100 ? 4 : 5;
    if (level >= kFirstDemandingLevel) recipe.maxRandomPercent = 10;
  } else if (level <= kLastGentleLevel) {
    recipe.plates = 3 + level / 4;
    recipe.slack = 3;
    recipe.maxSpares = 3;
    recipe.minRandomPercent = 70;
  } else {
    const bool isDebut = std::ranges::count(kFeatures, level, &FeatureInfo::debut) > 0;
    // From standing 100 on the sum starts at 6 + 4 = 10, so the cap cuts off the higher random
    // draws.
    recipe.plates = isDebut ? 6 : std::min(kMaxNormalPlates, 6 + std::min(standing, 100) / 25 + random.Range(0, 4));
    recipe.slack = isDebut ? 2 : 1;
    recipe.maxSpares = isDebut ? 3 : 5;
  }
  return recipe;
}

const FeatureInfo& FeatureNamed(std::string_view name) {
  const auto* info = std::ranges::find(kFeatures, name, &FeatureInfo::name);
  if (info == kFeatures.end()) throw std::runtime_error(fmt::format("no feature is called '{}'", name));
  return *info;
}

Recipe WithFeatures(Recipe recipe, const std::vector<std::string>& names, const std::vector<std::string>& omitted) {
  for (const std::string& name : names) {
    const FeatureInfo& info = FeatureNamed(name);
    if (recipe.level <= info.debut) throw std::runtime_error(fmt::format("the {} comes later", name));
    if (!recipe.Has(info.feature)) recipe.features.push_back(info.feature);
  }
  // Omissions come after additions, so a feature named in both lists ends up left out.
  for (const std::string& name : omitted) {
    const FeatureInfo& info = FeatureNamed(name);
    if (!recipe.isHard && recipe.level == info.debut)
      throw std::runtime_error(fmt::format("level {} shows the {}", info.debut, name));
    std::erase(recipe.features, info.feature);
  }
  // The two bombs are never on one board.
  if (recipe.Has(Feature::MoveBomb) && recipe.Has(Feature::TimerBomb)) {
    const std::string_view timer = std::ranges::find(kFeatures, Feature::TimerBomb, &FeatureInfo::feature)->name;
    // The bomb that was asked for pushes out the one from the recipe. If both were asked for, the
    // timer bomb stays.
    const bool isTimerAsked = std::ranges::count(names, timer) > 0;
    std::erase(recipe.features, isTimerAsked ? Feature::MoveBomb : Feature::TimerBomb);
  }
  return recipe;
}

std::vector<int> LadderLevels() { return Numbers(1, kLadderLevels); }

std::vector<int> DailyLevels() { return Numbers(kFirstDailyLevel, kDailyLevels); }

std::vector<int> AllLevels() {
  std::vector<int> levels = LadderLevels();
  std::ranges::copy(DailyLevels(), std::back_inserter(levels));
  return levels;
}

int TimeLimit(bool isHard, float solutionSeconds) {
  // Rounds up to the grain: 40 seconds of solution become 84, then 90. A normal step keeps the 90,
  // a hard one is raised to 120.
  const int seconds = kTimeGrain * static_cast<int>(std::ceil(solutionSeconds * kThinkingFactor / kTimeGrain));
  return std::max(seconds, isHard ? kMinHardSeconds : kMinNormalSeconds);
}

}  // namespace qf::levels
