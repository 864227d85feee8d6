#pragma once

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

// For the sources of this folder only.
namespace qf::inline engine {

inline b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

inline RigidBody& OwnerOf(b2Body& body) { return *reinterpret_cast<RigidBody*>(body.GetUserData().pointer); }
inline Collider& OwnerOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

}  // namespace qf::inline engine
