/*
 * Gives access to the shared `DailyChallengeSO` record, found under the path below and handed out
 * by mutable reference.
 */
#include "daily/challenge/daily_challenge_reward.h"

#include "foundation/records/record_assets.h"

namespace qf::daily {
namespace {

constexpr std::string_view kDailyChallengeSOPath = "Config/DailyChallengeSO";

}  // namespace

DailyChallengeSO& DailyChallengeSO::Shared() { return SharedRecord<DailyChallengeSO>(kDailyChallengeSOPath); }

}  // namespace qf::daily
