#pragma once

// What must wake before the rest of the game scene, earliest first.
namespace qf::inline foundation::wake_order {

inline constexpr int kSavers = -300;
inline constexpr int kCompositionRoot = -200;
inline constexpr int kPools = -100;
inline constexpr int kServices = -50;

}  // namespace qf::inline foundation::wake_order
