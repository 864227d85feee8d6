/*
 * Keeps a list of scheduled notifications in memory and mirrors it to a JSON file. The constructor
 * reads the list back, and Send and Cancel rewrite the whole file after they change it. Channel
 * groups, then channels, must be registered in each run before anything is sent, because only the
 * schedule is stored. An entry leaves the list only through Cancel, even when its fire time has
 * passed.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "platform/local/json_file.h"
#include "platform/local/local_services.h"
#include "platform/notifications.h"

namespace qf::platform {
namespace {

using std::chrono::seconds;

constexpr char kFileName[] = "reminders.json";
// Ids below this are left to the game's fixed ones.
constexpr int kFirstId = 1000;

// Keeps the schedule in the data folder. No process of ours runs while the game is closed, so nothing is shown.
class LocalNotifications final : public Notifications {
 public:
  explicit LocalNotifications(const LocalContext& context) : context_(context) {
    LoadJsonFile(context, kFileName, [this](const Json& json) {
      for (const Json& entry : json) {
        // Reads the keys that Save writes, so the two must change together. A missing key makes
        // at() throw.
        scheduled_.push_back({entry.at("id"),
                              entry.at("channel"),
                              {entry.at("title"), entry.at("text"), entry.at("smallIcon"), entry.at("largeIcon"),
                               Instant(Instant::duration(entry.at("fireTime").get<std::int64_t>())),
                               seconds(entry.at("repeatSeconds").get<int>())}});
      }
    });
  }

  // The group's second argument is not kept, since only the id is needed to check channels.
  void RegisterChannelGroup(const std::string& id, const std::string&) override { groups_.insert(id); }

  void RegisterChannel(const NotificationChannel& channel) override {
    // Groups come first: a channel that names an unregistered group throws and is not added.
    if (!groups_.contains(channel.group)) throw std::invalid_argument("Unknown channel group " + channel.group);
    channels_.insert(channel.id);
  }

  Reply<PermissionStatus> RequestPermission() override {
    const bool denied = context_.faults.Fails(Service::Reminder);
    return context_.dispatcher.Answer(denied ? PermissionStatus::Denied : PermissionStatus::Allowed);
  }

  int Send(const Notification& notification, const std::string& channel) override {
    if (!channels_.contains(channel)) throw std::invalid_argument("Unknown notification channel " + channel);
    // Takes the lowest free id from kFirstId up. With 1000, 1001 and 1003 in use the new one gets
    // 1002, so the id of a cancelled notification can come back.
    int id = kFirstId;
    while (std::ranges::count(scheduled_, id, &ScheduledNotification::id) > 0) ++id;
    scheduled_.push_back({id, channel, notification});
    Save();
    return id;
  }

  void Cancel(int id) override {
    // An unknown id removes nothing and leaves the file alone.
    if (std::erase_if(scheduled_, [id](const ScheduledNotification& entry) { return entry.id == id; }) > 0) Save();
  }

  std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }

 private:
  // The fire time is stored as a bare count of Instant's ticks. Changing that duration type would
  // change the meaning of the times in existing files.
  void Save() const {
    Json json = Json::array();
    for (const auto& [id, channel, notification] : scheduled_) {
      json.push_back({{"id", id},
                      {"channel", channel},
                      {"title", notification.title},
                      {"text", notification.text},
                      {"smallIcon", notification.smallIcon},
                      {"largeIcon", notification.largeIcon},
                      {"fireTime", notification.fireTime.time_since_epoch().count()},
                      {"repeatSeconds", notification.repeatInterval.count()}});
    }
    SaveJsonFile(context_, kFileName, json);
  }

  const LocalContext& context_;
  std::set<std::string> groups_;
  std::set<std::string> channels_;
  std::vector<ScheduledNotification> scheduled_;
};

}  // namespace

std::unique_ptr<Notifications> MakeLocalNotifications(const LocalContext& context) {
  return std::make_unique<LocalNotifications>(context);
}

}  // namespace qf::platform
