/*
 * Schedules a reminder with a randomly picked title, due in 24 hours and then every 24 hours.
 * Making the service already cancels the reminders whose ids were saved, so the new one takes
 * their place.
 */
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "services/reminder/push_notification_service.h"

namespace qf::services {

// Replaces the daily reminder at every launch. <title text=""/> lines in the scene replace its titles.
class PushNotificationInitializer : public Component {
 protected:
  void Configure(const Attributes& attributes) override {
    const auto titles = attributes.Data("title");
    // The built-in titles go only if the scene brings at least one, so the pick below has
    // something to choose from.
    if (!titles.empty()) titlesNotify_.clear();
    for (const Attributes* title : titles) titlesNotify_.push_back(title->Required("text"));
  }

  void Start() override { Run(ReplaceReminder()); }

 private:
  static constexpr std::chrono::hours kInterval{24};

  Task<> ReplaceReminder() {
    PushNotificationService service(std::make_unique<AndroidPushNotification>());
    co_await service.Initialize();
    service.ScheduleNotification(Random::Effects().Pick(titlesNotify_), "Tap to play now", kInterval);
    // Must follow the scheduling: an id missing from the file could not be cancelled at the next
    // launch, and reminders would pile up.
    service.SaveNotification();
  }

  std::vector<std::string> titlesNotify_ = {
      "We've Missed You! Come Solve More Puzzles!", "Ready for a Challenge?",
      "Puzzle Master, Your Next Challenge Awaits!", "It's Time for Some Puzzle Fun!",
      "Unlock New Levels and Fun Puzzles!",         "Come Back for More Puzzles!",
      "Your Puzzle Adventure Continues!",           "Ready to Puzzle? Join the Fun Now!",
  };
};

QF_COMPONENT(PushNotificationInitializer);

}  // namespace qf::services
