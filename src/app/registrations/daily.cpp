#include "app/registrations/registrations.h"
#include "daily/challenge/daily_challenge_manager.h"
#include "daily/login/daily_reward_manager.h"
#include "daily/quests/daily_quest_manager.h"

namespace qf::app {

void RegisterDaily(Container& container) {
  container.RegisterComponent<daily::DailyQuestManager>().As<gameplay::QuestCounter>();
  container.RegisterComponent<daily::BaseDailyRewardManager>().As<store::DailyRewardStatus>();
  container.RegisterComponent<daily::BaseDailyChallengeManager>().As<gameplay::ChallengeCalendar>();
}

}  // namespace qf::app
