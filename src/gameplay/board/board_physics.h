#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace qf::inline engine {
class Collider;
}

namespace qf::gameplay {

/// The radius of a hole, and of the screw that plates run into.
inline constexpr float kHoleRadius = 0.28f;
/// The radius of a hole's tap area.
inline constexpr float kTapRadius = 0.45f;
/// Where things that have left the board are kept.
inline constexpr Vec2 kParkingPlace{1000, 1000};

inline constexpr std::string_view kIronTag = "Iron";
inline constexpr std::string_view kRangeTag = "RangeCheckIron";

/// Sets the gravity and says which of the board's physics layers meet.
void SetUpBoardPhysics();

/// The physics layer "Iron_<number>", whose plates meet each other, screws and the board's triggers.
int IronPhysicsLayer(int number);

/// The centre of a circle, then eight points on its rim, anticlockwise from the right.
std::array<Vec2, 9> TestPoints(Vec2 centre, float radius);

enum class CollisionStatus { None, Partial, Full };

/// How much of a circle a collider covers, by the circle's test points.
CollisionStatus GetCollisionStatus(const Collider& collider, Vec2 centre, float radius);

}  // namespace qf::gameplay
