#pragma once
// Blocking HTTP GET, safe to call from any thread (each call has its own transfer). The main thread
// should not wait on it: WebRequest runs it on a worker.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Network.h"

namespace engine {

struct HttpResponse {
  /// 0 when no HTTP answer came (refused, timed out, no network, a file: URL).
  int status = 0;
  std::vector<std::uint8_t> body;
  /// Empty exactly when Ok(): the transfer's failure, or "HTTP status 404" for a non-2xx answer.
  std::string error;

  bool Ok() const { return error.empty(); }
  std::string Text() const { return std::string(body.begin(), body.end()); }
};

struct HttpOptions {
  /// The whole transfer, connection included.
  double timeoutSeconds = 10;
  Reach reach = Reach::Lan;
};

/// Follows redirects. Never throws: failures come back in the response's error.
HttpResponse HttpGet(std::string_view url, const HttpOptions& options = {});

}  // namespace engine
