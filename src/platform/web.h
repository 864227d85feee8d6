#pragma once

#include <string>

#include "platform/reply.h"

namespace qf::platform {

enum class WebResult {
  Success,
  ConnectionError,  // no answer: unknown host, refused, cut off or out of time
  HttpError,        // answered with a status of 400 or more; the body is kept
};

struct WebResponse {
  bool Ok() const { return result == WebResult::Success; }

  WebResult result = WebResult::ConnectionError;
  int status = 0;
  std::string body;
  std::string error;  // for the log; it never holds the address
  int retryAfterSeconds = 0;
};

// Requests to `https:`, `http:` and `file:` addresses, made off the main thread.
class Web {
 public:
  // Long enough for a poor mobile connection, short enough that a player waits it out.
  static constexpr double kDefaultTimeLimit = 10;

  virtual ~Web() = default;
  virtual Reply<WebResponse> Get(const std::string& url, double timeLimitSeconds = kDefaultTimeLimit) = 0;
};

}  // namespace qf::platform
