#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/local/local_services.h"
#include "platform/web.h"

namespace qf::platform {
namespace {

// Our answers are small JSON texts; one that runs on is cut off before it fills the memory.
constexpr std::size_t kMaxBodyBytes = 8 << 20;
constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
// How soon a request notices that the game is closing.
constexpr int kPollMilliseconds = 50;
constexpr curl_off_t kMaxRetryAfterSeconds = 24 * 60 * 60;

std::size_t Collect(char* data, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(data, count);
  return count;
}

CURLcode Perform(CURL* request, const Dispatcher& dispatcher) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), request) != CURLM_OK) return CURLE_FAILED_INIT;
  int running = 1;
  while (!dispatcher.IsStopping() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  const CURLMsg* end = curl_multi_info_read(multi.get(), &queued);
  const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), request);
  return code;
}

WebResponse Fetch(const std::string& url, double timeLimitSeconds, const Dispatcher& dispatcher) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
  CURL* request = owner.get();
  WebResponse response;
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "https,http,file");
  curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(request, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeLimitSeconds * 1000)));
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &response.body);

  if (const CURLcode code = Perform(request, dispatcher); code != CURLE_OK) return {.error = curl_easy_strerror(code)};

  long status = 0;
  curl_off_t retryAfter = 0;
  curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(request, CURLINFO_RETRY_AFTER, &retryAfter);
  response.status = static_cast<int>(status);
  response.retryAfterSeconds = static_cast<int>(std::clamp<curl_off_t>(retryAfter, 0, kMaxRetryAfterSeconds));
  response.result = status < kFirstErrorStatus ? WebResult::Success : WebResult::HttpError;
  if (!response.Ok()) response.error = fmt::format("HTTP {}", status);
  return response;
}

class LocalWeb final : public Web {
 public:
  explicit LocalWeb(const LocalContext& context) : context_(context) {}

  Reply<WebResponse> Get(const std::string& url, double timeLimitSeconds) override {
    Dispatcher& dispatcher = context_.dispatcher;
    if (context_.faults.Fails(Service::Network)) return dispatcher.Answer(WebResponse{.error = "No network"});
    return dispatcher.Run(Dispatcher::Lane::Network, [url, timeLimitSeconds, &dispatcher] {
      [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
      return Fetch(url, timeLimitSeconds, dispatcher);
    });
  }

 private:
  const LocalContext& context_;
};

}  // namespace

std::unique_ptr<Web> MakeLocalWeb(const LocalContext& context) { return std::make_unique<LocalWeb>(context); }

}  // namespace qf::platform
