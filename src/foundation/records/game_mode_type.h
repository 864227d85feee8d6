/*
 * Names the game modes in an enumeration whose members Boost can list.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace qf::inline foundation {

BOOST_DEFINE_ENUM_CLASS(GameModeType, None, Default, DailyChallenge)

}  // namespace qf::inline foundation
