/*
 * Puts the daily features in the container. Quests, login reward and challenge are components,
 * each also offered under an interface of the gameplay or store layer, so that those layers can
 * use them without knowing their classes. The draws, the treasure and the chest are eager
 * services. The shared config records are tied to their remote keys.
 */
#include "app/registrations/registrations.h"
#include "daily/challenge/daily_challenge_manager.h"
#include "daily/challenge/daily_challenge_reward.h"
#include "daily/chest/level_chest_service.h"
#include "daily/login/daily_reward_manager.h"
#include "daily/quests/daily_quest_manager.h"
#include "daily/treasure/seasonal_treasure_service.h"
#include "daily/wheel/lucky_draw_service.h"
#include "services/remote/remote_record.h"

namespace qf::app {

void RegisterDaily(Container& container) {
  using namespace daily;
  using services::RemoteConfigKey;

  container.RegisterComponent<DailyQuestManager>().As<gameplay::QuestCounter>();
  container.RegisterComponent<BaseDailyRewardManager>().As<store::DailyRewardStatus>();
  container.RegisterComponent<BaseDailyChallengeManager>().As<gameplay::ChallengeCalendar>();

  // Nothing in this function brings the name RegisterRemoteRecord in: it is found in services
  // through the type of the key argument.
  RegisterRemoteRecord(RemoteConfigKey::daily_challenge_config, DailyChallengeSO::Shared());
  RegisterRemoteRecord(RemoteConfigKey::lucky_draw_config, LuckyDrawConfig::Shared());
  RegisterRemoteRecord(RemoteConfigKey::seasonal_treasure_config, SeasonalTreasureConfig::Shared());
  RegisterRemoteRecord(RemoteConfigKey::progression_chest_config, ProgressionChestConfig::Shared());
  // Eager, so that they hear every win and every purchase, also one paid in an earlier run.
  container.RegisterService<FreeLuckyDrawService>().Eager();
  container.RegisterService<PremiumLuckyDrawService>().Eager();
  container.RegisterService<SeasonalTreasureService>().Eager();
  container.RegisterService<LevelChestService>().Eager();
}

}  // namespace qf::app
