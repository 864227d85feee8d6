/*
 * Covers reminders, review requests, sharing and network status against the local device services.
 * Window callbacks and settings are replaced before Restart so that the new launch picks them up,
 * and Fail switches single services off between steps. Results are read from stored files, the log
 * or what the callbacks collected.
 */
#include "foundation/bus/event_bus.h"
#include "platform/notifications.h"
#include "services/network/network_service.h"
#include "services/reminder/push_notification.h"
#include "services/social/native_rating.h"
#include "services/social/sharing_handler.h"
#include "support/services_fixture.h"
#include "ui/messages/message_popup.h"
#include "ui/ui_manager.h"

namespace qf::services {
namespace {

using namespace std::chrono_literals;
using platform::Service;
using ::testing::ElementsAre;
using DeviceServicesTest = test::ServicesTest;

TEST_F(DeviceServicesTest, EachLaunchReplacesTheOneReminder) {
  Start();
  // Two stray bytes follow the stored id. The next launch must cope with them and write the file
  // back without them.
  data.Write("notifications.bin", ReadFile("notifications.bin") + "\x01\x02");
  platform->Clock().Advance(3600);
  Restart();
  Fail(Service::Reminder);
  Start();

  const auto scheduled = platform->Notifications().Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  const platform::Notification& reminder = scheduled[0].notification;
  EXPECT_EQ(reminder.repeatInterval, 24h);
  // The time counts from the second launch: a reminder left from the first would fire an hour
  // earlier and miss the one second margin.
  EXPECT_LT(abs(platform->Clock().UtcNow() + 24h - reminder.fireTime), 1s);
  // The length is given because the literal contains null characters, at which a plain conversion
  // would stop.
  EXPECT_EQ(ReadFile("notifications.bin"), std::string("\xe8\x03\0\0", 4));
}

TEST_F(DeviceServicesTest, TextIdsAreStoredBehindTheirLength) {
  const std::string lengthy(200, 'x');
  IOSPushNotification written;
  written.StoredNotificationIds().emplace_back("ab");
  written.StoredNotificationIds().emplace_back(lengthy);
  written.Save("ids");
  const std::string bytes = ReadFile("ids");
  // Lengths are stored seven bits at a time, lowest first: 200 is 72 + 128, giving c8 (72 with the
  // continuation bit) and 01. The first literal is split because a and b are hex digits and would
  // be read as part of the escape.
  EXPECT_EQ(bytes, std::string("\x02") + "ab\xc8\x01" + lengthy);

  // This entry promises five characters but has two; loading drops it and keeps the complete ids
  // before it.
  data.Write("ids", bytes + "\x05xy");
  IOSPushNotification read;
  read.Load("ids");
  EXPECT_EQ(read.StoredNotificationIds(), written.StoredNotificationIds());
}

TEST_F(DeviceServicesTest, AReviewIsAskedForUntilOneHasGoneThrough) {
  std::vector<std::string> opened;
  def.settings.storeAppLink = "store://details";
  def.settings.applicationId = "our.game";
  def.window.openLink = [&](const std::string& url) { return opened.push_back(url), true; };
  Restart();
  Fail(Service::Review);
  Start();

  // Only a request that goes through sets the flag, and it stays set on the third. The store page
  // is opened once over all three.
  for (const bool failing : {true, false, false}) {
    Fail(Service::Review, failing);
    NativeRating::Instance()->Request();
    RunFor(0.5);
    EXPECT_EQ(NativeRating::Showned(), !failing);
  }
  EXPECT_THAT(opened, ElementsAre("store://details?id=our.game"));
}

TEST_F(DeviceServicesTest, SharingCopiesTheInvitationAndLogsTheOutcome) {
  std::string clipboard;
  def.window.setClipboard = [&](const std::string& text) { return clipboard = text, true; };
  Restart();
  SharingHandler::ShareSheetURLWithText();
  Fail(Service::Share);
  SharingHandler::ShareSocialURL();
  RunFor(0.1);
  EXPECT_THAT(clipboard, ::testing::EndsWith("high score! 🎮🧩 " + SharingHandler::GetUrl()));
  EXPECT_TRUE(Logged("Share Sheet was closed. Result code: Done"));
  EXPECT_TRUE(Logged("Social Share Composer was closed. Result code: Cancelled"));
}

TEST_F(DeviceServicesTest, StartingOfflineIsReportedWhenAskedAndEndsWithTheNetwork) {
  std::vector<bool> heard;
  Listen<ListenType::OnNetworkActive>(&listener, [&](bool active) { heard.push_back(active); });
  Fail(Service::Network);
  Start();
  // Starting offline announces nothing by itself; the check below brings the first report and the
  // popup.
  EXPECT_TRUE(heard.empty());

  ZKNetworkService::Instance()->CheckCurrentNetworkStatus();
  RunFor(1);
  const Handle<ui::CheckInternetPopup> popup = ui::BaseUIManager::Instance()->GetExistPopup<ui::CheckInternetPopup>();
  EXPECT_FALSE(popup->IsHide());
  Fail(Service::Network, false);
  RunFor(1);
  EXPECT_TRUE(popup->IsHide());
  EXPECT_THAT(heard, ElementsAre(false, true));
}

}  // namespace
}  // namespace qf::services
