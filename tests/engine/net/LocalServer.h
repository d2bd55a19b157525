#pragma once
// An HTTP server on 127.0.0.1 and a free port for the length of a test: add routes to Routes(), then
// Start(). Handlers that wait should poll Closing() so that the test ends promptly.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testing_net {

class LocalServer {
 public:
  LocalServer() = default;
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;
  ~LocalServer() {
    closing_ = true;
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Server& Routes() { return server_; }
  /// Serves `body` at `path`.
  void Serve(const std::string& path, std::string body, const char* type = "application/octet-stream") {
    server_.Get(path, [body = std::move(body), type](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, type);
    });
  }
  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 500 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  bool Closing() const { return closing_; }
  int Port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> closing_{false};
};

}  // namespace testing_net
