#pragma once

/// Draw orders within a sorting layer. A screw's are added to the base that its hole gives it.
namespace qf::gameplay::sorting_order {

inline constexpr int kHole = 3;
inline constexpr int kHoleAds = 5;
inline constexpr int kHoleLock = 10000;
inline constexpr int kHoleInIron = 10000;
/// Between two plate layers, which leaves room for the screws of the lower one.
inline constexpr int kGapIron = 100;
inline constexpr int kScrewShadow = 21;
inline constexpr int kScrewStroke02 = 22;
inline constexpr int kScrewStroke01 = 23;
inline constexpr int kScrewIcon = 25;
inline constexpr int kScrewIce = 26;
inline constexpr int kScrewLeanThread = 27;
inline constexpr int kScrewLeanHead = 29;
inline constexpr int kScrewLock = 30;
inline constexpr int kItem = 10000;

constexpr int GetIronSortingOrder(int layer) { return layer * kGapIron; }

}  // namespace qf::gameplay::sorting_order
