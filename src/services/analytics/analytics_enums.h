/*
 * Defines the fixed vocabularies of the analytics events, with member names that can be read at
 * run time. BOOST_DEFINE_ENUM_CLASS declares and describes an enum in one step, but takes no
 * explicit numbers, so LevelEndReason is declared by hand and described separately.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "foundation/records/currency_names.h"
#include "foundation/records/game_mode_type.h"

// The member names are sent to analytics as they stand.
namespace qf::services {

// As an event parameter, a member carries its number as well as its name. A member inserted in the
// middle shifts the numbers of those after it.
BOOST_DEFINE_ENUM_CLASS(LevelStatus, level_start, level_win, level_lose, level_retry, level_progression)
BOOST_DEFINE_ENUM_CLASS(ToolName, undefined, screwdriver, hammer, reset, undo, unlock_a_hole, continue_game)
BOOST_DEFINE_ENUM_CLASS(FeatureName, win_streak, daily_challenge, level_race, balloon_rise, daily_reward, daily_quest,
                        master_pass, lucky_draw, level_chest, seasonal_treasure, shop_free, weekly_tournament,
                        out_of_moves_reward, piggy_bank)
BOOST_DEFINE_ENUM_CLASS(IAPStatus, iap_start, iap_fail, iap_success)
BOOST_DEFINE_ENUM_CLASS(AdsStatus, ads_start, ads_success, ads_fail, ads_kill_app, ads_not_loaded, ads_not_initialized,
                        ads_load_no_internet)

enum class LevelEndReason {
  None,
  RemoveAllScrews,
  OutOfMoves,
  OutOfTime,
  OutOfTimeAndOutOfMoves,
  Retry,
  RetryWhenOutOfMoves,
  BackToHome,
  BackToHomeWhenOutOfMoves,
  // The numbers jump here: the member before this one is 8.
  BombTimerExplode = 100,
  BombMoveTrackerExplode = 200,
};
// A new member has to be listed here too. The compiler does not notice a missing one, whose name
// then cannot be looked up.
BOOST_DESCRIBE_ENUM(LevelEndReason, None, RemoveAllScrews, OutOfMoves, OutOfTime, OutOfTimeAndOutOfMoves, Retry,
                    RetryWhenOutOfMoves, BackToHome, BackToHomeWhenOutOfMoves, BombTimerExplode, BombMoveTrackerExplode)

}  // namespace qf::services
