/*
 * Answers time requests with a WebResponse, whichever source is used. Get first checks for a
 * simulated outage, then forwards to the set host through Web, and otherwise builds the JSON text
 * from the device clock.
 */
#include <date/date.h>
#include <fmt/format.h>

#include "platform/local/local_services.h"
#include "platform/world_time.h"

namespace qf::platform {
namespace {

using namespace std::chrono_literals;

constexpr int kHttpOk = 200;
constexpr std::string_view kTokyoPath = "/api/timezone/Asia/Tokyo";
constexpr std::chrono::seconds kTokyoOffset = 9h;

// Asks the set host. With none, the device clock answers in the same form.
class LocalWorldTime final : public WorldTime {
 public:
  LocalWorldTime(const LocalContext& context, Web& web) : context_(context), web_(web) {}

  Reply<WebResponse> Get(const std::string& path) override {
    if (context_.faults.Unreachable(Service::Time)) {
      return context_.dispatcher.Answer(WebResponse{.error = "The time service does not answer"});
    }
    const std::string& host = context_.settings.timeHost;
    // A host that names its own scheme keeps it; a bare one gets https.
    if (!host.empty()) return web_.Get((host.find("://") == std::string::npos ? "https://" : "") + host + path);

    Reply<WebResponse> reply;
    // Copies of a reply share their state, so resolving the captured copy answers the one returned
    // below.
    context_.dispatcher.Later([this, reply, path] { reply.Resolve(AnswerFromDevice(path)); });
    return reply;
  }

 private:
  WebResponse AnswerFromDevice(std::string_view path) const {
    // Tokyo has no daylight saving, so a fixed offset serves. Every other path gets the device's
    // own offset.
    const auto offset = path == kTokyoPath ? kTokyoOffset : context_.clock.LocalOffset();
    // The sign is written separately: -12600 s gives 210 minutes and so "-03:30".
    const auto minutes = std::chrono::abs(offset) / 1min;
    const std::string local = date::format("%FT%T", context_.clock.UtcNow() + offset);
    return {
        WebResult::Success, kHttpOk,
        fmt::format(R"({{"datetime":"{}{}{:02}:{:02}"}})", local, offset < 0s ? '-' : '+', minutes / 60, minutes % 60)};
  }

  const LocalContext& context_;
  Web& web_;
};

}  // namespace

std::unique_ptr<WorldTime> MakeLocalWorldTime(const LocalContext& context, Web& web) {
  return std::make_unique<LocalWorldTime>(context, web);
}

}  // namespace qf::platform
