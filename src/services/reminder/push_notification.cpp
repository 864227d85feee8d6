/*
 * Schedules and cancels local notifications on Android, and keeps the ids of either phone system
 * in a file so that a later run can cancel them. Save joins the encoded ids into one string, and
 * Load takes them off its front until Decode returns nothing. Encode and Decode of a class must
 * therefore mirror each other exactly. The file has no header or count, so it must be read by the
 * class that wrote it.
 */
#include "services/reminder/push_notification.h"

#include "engine/core/log.h"
#include "platform/dispatcher.h"
#include "platform/file_commits.h"
#include "platform/files.h"
#include "platform/notifications.h"
#include "platform/platform.h"

namespace qf::services {
namespace {

using platform::Platform;

constexpr char CHANNEL_ID[] = "ZKGAME_ID";
constexpr char GAME_NAME[] = "Quillfen";
constexpr char ICON_SMALL[] = "icon_small";
constexpr char ICON_LARGE[] = "icon_large";
constexpr char kChannelGroup[] = "Main";
constexpr int kFixedNotificationId = 101;

constexpr int kLengthBits = 7;
// This is 128, the top bit of a byte: set, it says that another length byte comes.
constexpr unsigned kMoreFollows = 1u << kLengthBits;

}  // namespace

void IPushNotification::Save(const std::string& name) const {
  std::string bytes;
  for (const NotificationId& id : storedNotificationIds_) Encode(id, bytes);
  Platform& platform = Platform::Current();
  // The name and bytes are copied, so the write may run after Save has returned. The file access
  // is held by reference and must outlive the write.
  platform.Dispatcher().Write([&files = platform.Files(), name, bytes] { files.WriteAtomically(name, bytes); });
}

void IPushNotification::Load(const std::string& name) {
  try {
    const platform::FileCommits& files = Platform::Current().Commits();
    // A file that does not exist reads as empty and adds no ids. Load appends to the list, so a
    // second call would hold the same ids twice.
    const std::string content = files.Exists(name) ? files.Read(name) : "";
    std::string_view bytes = content;
    while (auto id = Decode(bytes)) storedNotificationIds_.push_back(std::move(*id));
  } catch (const platform::FileError& error) {
    log::Error("{}", error.what());
  }
}

Task<> AndroidPushNotification::Initialize() {
  auto& centre = Platform::Current().Notifications();
  centre.RegisterChannelGroup(kChannelGroup, "Main notifications");
  // The channel names its group, so the group is registered first.
  centre.RegisterChannel({CHANNEL_ID, GAME_NAME, "Generic notifications", kChannelGroup});
  co_await RequestPermission();
  centre.Cancel(kFixedNotificationId);
}

Task<> AndroidPushNotification::RequestPermission() {
  const auto reply = Platform::Current().Notifications().RequestPermission();
  // The answer is only logged; Initialize goes on after a refusal too.
  const platform::PermissionStatus status = co_await reply.Wait();
  log::Info("Android: User has {} Push Notification!!!",
            status == platform::PermissionStatus::Allowed ? "Allowed" : "Denied");
}

void AndroidPushNotification::ScheduleNotification(const std::string& title, const std::string& body,
                                                   std::chrono::seconds delay) {
  Platform& platform = Platform::Current();
  // The new id is only in memory until Save is called.
  StoredNotificationIds().emplace_back(platform.Notifications().Send(
      {title, body, ICON_SMALL, ICON_LARGE, platform.Clock().UtcNow() + delay, delay}, CHANNEL_ID));
}

void AndroidPushNotification::CancelNotification(const NotificationId& id, bool ignoreSaveList) {
  // An id that holds a text makes std::get throw.
  const std::int32_t number = std::get<std::int32_t>(id);
  Platform::Current().Notifications().Cancel(number);
  // A caller that loops over the stored list passes true, because erasing here would break its
  // loop. The comparison uses a copy of the number, as `id` may refer to an element of this very
  // list.
  if (!ignoreSaveList) std::erase(StoredNotificationIds(), NotificationId(number));
}

void AndroidPushNotification::Encode(const NotificationId& id, std::string& bytes) const {
  const auto bits = static_cast<std::uint32_t>(std::get<std::int32_t>(id));
  // Lowest byte first: id 258 becomes the bytes 2, 1, 0, 0.
  for (std::size_t i = 0; i < sizeof(bits); ++i) bytes += static_cast<char>(bits >> (8 * i));
}

std::optional<NotificationId> AndroidPushNotification::Decode(std::string_view& bytes) const {
  std::uint32_t bits = 0;
  if (bytes.size() < sizeof(bits)) return std::nullopt;
  // Without the cast to unsigned char, a byte of 128 or more could be negative and spoil the
  // higher bits.
  for (std::size_t i = 0; i < sizeof(bits); ++i) bits |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  bytes.remove_prefix(sizeof(bits));
  return static_cast<std::int32_t>(bits);
}

void IOSPushNotification::Encode(const NotificationId& id, std::string& bytes) const {
  const auto& text = std::get<std::string>(id);
  std::size_t length = text.size();
  // Lowest seven bits first: length 300 becomes 172 (44 plus 128) and then 2. A length below 128
  // skips the loop and takes one byte.
  for (; length >= kMoreFollows; length >>= kLengthBits) bytes += static_cast<char>(length | kMoreFollows);
  bytes += static_cast<char>(length);
  bytes += text;
}

std::optional<NotificationId> IOSPushNotification::Decode(std::string_view& bytes) const {
  std::size_t length = 0;
  // The shifts are 0, 7, 14, 21 and 28, so at most five length bytes are read from a damaged file.
  for (int shift = 0; !bytes.empty() && shift < 32; shift += kLengthBits) {
    const auto byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    // For the bytes 172 and 2 this adds 44 and then 2 << 7, which is 256, giving 300 again.
    length |= std::size_t{byte % kMoreFollows} << shift;
    if (byte >= kMoreFollows) continue;
    // The text was cut off. The length bytes are already gone from the view, but Load stops at the
    // first empty result.
    if (length > bytes.size()) break;
    std::string text(bytes.substr(0, length));
    bytes.remove_prefix(length);
    return text;
  }
  return std::nullopt;
}

}  // namespace qf::services
