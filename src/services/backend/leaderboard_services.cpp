/*
 * Turns leaderboard and tournament calls into backend requests. Board requests, score submissions
 * and prize claims go through CallBack, which picks one of the caller's two callbacks. The
 * tournament iteration and the prize place are coroutines instead, which read a stored text as a
 * number through ReadCount. The prize lookup uses the player id held by BackendManager, so it
 * needs a finished login.
 */
#include "services/backend/leaderboard_services.h"

#include <algorithm>
#include <charconv>

#include "foundation/records/enum_names.h"
#include "platform/platform.h"
#include "services/backend/backend_manager.h"

namespace qf::services {
namespace {

constexpr char kIterationKey[] = "weekly_tournament_iteration";
constexpr char kPrizeKey[] = "tournament_prize";

platform::Backend& Backend() { return platform::Platform::Current().Backend(); }

template <class T, class OnSuccess>
void CallBack(const Object* owner, platform::BackendReply<T> reply, OnSuccess onSuccess, Action onFail) {
  reply.Then(owner, [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](const auto& result) {
    if (!result.Ok()) {
      if (onFail) onFail();
    } else if (onSuccess) {
      // Chosen at compile time: an Action takes no argument, so the value is dropped, while a
      // BoardCallback cannot be called without one and gets the leaderboard.
      if constexpr (std::is_invocable_v<OnSuccess>) {
        onSuccess();
      } else {
        onSuccess(result.value);
      }
    }
  });
}

// Anything but a whole number of at least 0 reads as 0.
Task<int> ReadCount(platform::BackendReply<platform::BackendData> reply, const char* key) {
  auto answer = co_await reply.Wait();
  const std::string& text = answer.value[key];
  const char* end = text.data() + text.size();
  int count = 0;
  // The number must reach the end of the text: "12" gives 12, but "12a" stops at the letter and
  // gives 0. An empty text and a number too large for int both leave count at 0.
  const bool whole = std::from_chars(text.data(), end, count).ptr == end;
  // "-3" parses as a whole number and is raised to 0 here.
  co_return answer.Ok() && whole ? std::max(count, 0) : 0;
}

}  // namespace

void BackendLeaderboardServices::RequestLeaderboard(LeaderboardType type, int count, std::optional<int> version,
                                                    BoardCallback callbackOnSuccess, Action callbackOnFail) {
  // The member's name is sent as text, so renaming a LeaderboardType member changes which
  // statistic is asked for.
  CallBack(this, Backend().GetLeaderboard(EnumName(type), count, version), std::move(callbackOnSuccess),
           std::move(callbackOnFail));
}

void BackendLeaderboardServices::RequestSelfLeaderboard(LeaderboardType type, std::optional<int> version,
                                                        BoardCallback callbackOnSuccess, Action callbackOnFail) {
  CallBack(this, Backend().GetOwnLeaderboardEntry(EnumName(type), version), std::move(callbackOnSuccess),
           std::move(callbackOnFail));
}

void BackendLeaderboardServices::SubmitStat(LeaderboardType type, int stat, Action callbackOnSuccess,
                                            Action callbackOnFail) {
  CallBack(this, Backend().UpdateStatistic(EnumName(type), stat), std::move(callbackOnSuccess),
           std::move(callbackOnFail));
}

Task<int> BackendLeaderboardServices::GetTournamentIteration() {
  // The key serves twice, to request the entry and to find it in the reply, so both must be the
  // same.
  return ReadCount(Backend().GetTitleData(kIterationKey), kIterationKey);
}

Task<int> BackendLeaderboardServices::GetTournamentPrizePosition() {
  return ReadCount(Backend().GetReadOnlyData(BackendManager::Instance()->PlayerId(), kPrizeKey), kPrizeKey);
}

// The backend knows the place itself.
void BackendLeaderboardServices::ClaimTournamentReward(int, Action callbackOnSuccess, Action callbackOnFail) {
  // The same backend function as in BackendManager::ClaimReward, but without the spinner.
  CallBack(this, Backend().ExecuteFunction(kClaimFunction), std::move(callbackOnSuccess), std::move(callbackOnFail));
}

}  // namespace qf::services
