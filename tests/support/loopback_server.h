/*
 * Serves one changeable answer over HTTP on a free port and records the paths asked for. Requests
 * are handled on the server's own threads while the test calls Answer and Paths, so one mutex
 * guards what they share.
 */
#pragma once

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace qf::test {

// A web server on this machine that gives every GET the same answer. Status 0 never answers.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      paths_.push_back(request.path);
      response.status = status_;
      response.set_header("Retry-After", "120");
      response.set_content(body_, "application/json");
      // Released before the wait, or Answer and Paths would block until Stop.
      lock.unlock();
      if (response.status == 0) closed_.wait();
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~LoopbackServer() { Stop(); }

  void Stop() {
    if (!thread_.joinable()) return;
    // Frees the handlers that status 0 holds, which would otherwise keep the server from ending. A
    // promise can be set only once, hence the check above for a thread already joined.
    closing_.set_value();
    server_.stop();
    thread_.join();
  }

  void Answer(int status, std::string body = {}) {
    const std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  std::vector<std::string> Paths() {
    const std::lock_guard lock(mutex_);
    return paths_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::promise<void> closing_;
  std::shared_future<void> closed_ = closing_.get_future();
  std::vector<std::string> paths_;
  std::string body_;
  int status_ = 200;
  int port_ = 0;
};

}  // namespace qf::test
