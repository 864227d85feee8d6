/*
 * Answers web requests through libcurl, which is loaded at run time and not linked. LocalWeb::Get
 * either reports a simulated network fault or queues work on the dispatcher's network lane; there
 * Fetch sets up an easy handle and Perform drives it until it ends or the dispatcher stops.
 * Requests share one table of library functions, while handles and the body belong to a single
 * request. A failed request comes back as a WebResponse with its error text set.
 */
#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "platform/local/local_services.h"
#include "platform/web.h"

namespace qf::platform {
namespace {

// Our answers are small JSON texts; one that runs on is cut off before it fills the memory.
constexpr std::size_t kMaxBodyBytes = 8 << 20;
// A request that meets a sixth redirect ends with an error from the library.
constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
// How soon a request notices that the game is closing.
constexpr int kPollMilliseconds = 50;
// One day. Fetch clamps to it, so a longer wait asked for by a server is shortened.
constexpr curl_off_t kMaxRetryAfterSeconds = 24 * 60 * 60;

// The HTTP library is opened at the first request. Unless a host is set the game makes none, and the library brings
// TLS, Kerberos, LDAP and a score of other libraries with it: 4 MiB of memory, and time at start-up.
struct Curl {
  // Null, logged once, if the library is missing or lacks a function.
  static const Curl* Get() {
    // A function's static is initialised once, even when several threads arrive together. A failed
    // Open is remembered too, so later requests fail at once without another search.
    static const std::optional<Curl> loaded = Open();
    return loaded ? &*loaded : nullptr;
  }

  // decltype takes each signature from the header without referring to the function itself, so
  // calls are type-checked and yet nothing has to be linked.
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_info_read) multiInfoRead;

 private:
  // All or nothing: the table is handed out only when every function was found and the library has
  // started, so callers need not check single pointers.
  static std::optional<Curl> Open() {
    // Never closed: its threads and handlers may outlive any one request.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      log::Error("Web: the HTTP library cannot be opened ({})", dlerror());
      return std::nullopt;
    }
    // Gathers all the absent names, so that one log line tells the whole story.
    std::string missing;
    // `Function` is deduced from the field passed in, which gives the cast its type.
    const auto find = [&]<class Function>(Function& function, const char* name) {
      function = reinterpret_cast<Function>(dlsym(library, name));
      if (!function) missing += fmt::format(" {}", name);
    };
    Curl curl{};
    find(curl.easyInit, "curl_easy_init");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyStrerror, "curl_easy_strerror");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiCleanup, "curl_multi_cleanup");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiPoll, "curl_multi_poll");
    find(curl.multiInfoRead, "curl_multi_info_read");
    // Needed only in here, so it has no field in the table.
    decltype(&curl_global_init) globalInit = nullptr;
    find(globalInit, "curl_global_init");
    if (!missing.empty()) {
      log::Error("Web: the HTTP library lacks{}", missing);
      return std::nullopt;
    }
    // Must come before the first handle is made. As this runs inside the static's initialisation,
    // no other thread can get the table earlier.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      log::Error("Web: the HTTP library does not start");
      return std::nullopt;
    }
    return curl;
  }
};

// The library's write callback, called for each piece of the body. The unnamed size is always 1,
// so `count` is in bytes. Returning less than `count` makes the library end the transfer with a
// write error: a body of exactly 8388608 bytes passes, one byte more fails the request, and Fetch
// then drops what was collected.
std::size_t Collect(char* data, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(data, count);
  return count;
}

// Runs one request to its end on the calling thread. The multi interface is used for a single
// handle because it returns between steps, which lets the loop look at the dispatcher.
CURLcode Perform(const Curl& curl, CURL* request, const Dispatcher& dispatcher) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl.multiInit(), curl.multiCleanup);
  if (!multi || curl.multiAddHandle(multi.get(), request) != CURLM_OK) return CURLE_FAILED_INIT;
  int running = 1;
  // The stop check comes first, so a request that starts during shutdown sends nothing. `running`
  // falls to 0 when the transfer ends, well or badly.
  while (!dispatcher.IsStopping() && curl.multiPerform(multi.get(), &running) == CURLM_OK && running > 0) {
    // Returns early when the connection has something to do, so the interval limits how late a
    // stop is noticed and does not slow the transfer.
    curl.multiPoll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  // There is a message only for a finished transfer. After a stop there is none, and the request
  // counts as aborted.
  const CURLMsg* end = curl.multiInfoRead(multi.get(), &queued);
  // Copied now, because the message belongs to the multi handle and does not survive the removal
  // below.
  const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
  // The request must leave the multi handle before either is cleaned up: `multi` goes at the
  // return, the request later in Fetch.
  curl.multiRemoveHandle(multi.get(), request);
  return code;
}

WebResponse Fetch(const std::string& url, double timeLimitSeconds, const Dispatcher& dispatcher) {
  const Curl* library = Curl::Get();
  if (!library) return {.error = "The HTTP library cannot be used"};
  const Curl& curl = *library;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl.easyInit(), curl.easyCleanup);
  CURL* request = owner.get();
  if (!request) return {.error = curl.easyStrerror(CURLE_FAILED_INIT)};
  WebResponse response;
  // A library older than the one the game was built for cannot limit a request to these schemes, and is not used.
  if (curl.easySetopt(request, CURLOPT_PROTOCOLS_STR, "https,http,file") != CURLE_OK ||
      curl.easySetopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https") != CURLE_OK) {
    return {.error = "The HTTP library is too old"};
  }
  // The library copies the text of the URL, so `url` need not outlive this call.
  curl.easySetopt(request, CURLOPT_URL, url.c_str());
  curl.easySetopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easySetopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
  // These hosts are reached directly even when the environment names a proxy.
  curl.easySetopt(request, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  // Keeps the library from using signals for its timeouts, which would not suit a program with
  // several threads.
  curl.easySetopt(request, CURLOPT_NOSIGNAL, 1L);
  // Covers the whole transfer, redirects included. The library reads 0 as no limit, hence the
  // floor: 2.5 seconds gives 2500, while 0.0004 would give 0 and becomes 1.
  curl.easySetopt(request, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeLimitSeconds * 1000)));
  curl.easySetopt(request, CURLOPT_WRITEFUNCTION, Collect);
  // Collect writes straight into this string, so `response` must stay in place until Perform has
  // returned.
  curl.easySetopt(request, CURLOPT_WRITEDATA, &response.body);

  // Only transfer failures end here. A status such as 404 is no failure to the library, so it goes
  // on below and keeps its body.
  if (const CURLcode code = Perform(curl, request, dispatcher); code != CURLE_OK) {
    return {.error = curl.easyStrerror(code)};
  }

  // The library writes through these pointers, so the types must be exactly the ones it expects:
  // long for the status, curl_off_t for the wait.
  long status = 0;
  curl_off_t retryAfter = 0;
  curl.easyGetinfo(request, CURLINFO_RESPONSE_CODE, &status);
  curl.easyGetinfo(request, CURLINFO_RETRY_AFTER, &retryAfter);
  response.status = static_cast<int>(status);
  // Stays 0 when the server named no wait. Clamping before the cast keeps the value within an int:
  // 172800 becomes 86400.
  response.retryAfterSeconds = static_cast<int>(std::clamp<curl_off_t>(retryAfter, 0, kMaxRetryAfterSeconds));
  // A `file` URL has no HTTP status and leaves 0 here, which counts as success.
  response.result = status < kFirstErrorStatus ? WebResult::Success : WebResult::HttpError;
  if (!response.Ok()) response.error = fmt::format("HTTP {}", status);
  return response;
}

class LocalWeb final : public Web {
 public:
  explicit LocalWeb(const LocalContext& context) : context_(context) {}

  Reply<WebResponse> Get(const std::string& url, double timeLimitSeconds) override {
    Dispatcher& dispatcher = context_.dispatcher;
    // The fault is looked up when the request is made, not when its answer is due.
    if (context_.faults.Fails(Service::Network)) return dispatcher.Answer(WebResponse{.error = "No network"});
    // `url` is captured by value, since the work may run after Get has returned. The dispatcher is
    // captured by reference and must outlive the work.
    return dispatcher.Run(Dispatcher::Lane::Network,
                          [url, timeLimitSeconds, &dispatcher] { return Fetch(url, timeLimitSeconds, dispatcher); });
  }

 private:
  // Not owned; it must outlive this object.
  const LocalContext& context_;
};

}  // namespace

std::unique_ptr<Web> MakeLocalWeb(const LocalContext& context) { return std::make_unique<LocalWeb>(context); }

}  // namespace qf::platform
