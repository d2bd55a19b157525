/*
 * Performs one blocking GET through a libcurl easy handle made for that call and turns the outcome
 * into an HttpResponse. HttpGet refuses at once when reachability is none; otherwise it sets
 * libcurl up, lets Append gather the body as it arrives, then derives status and error from the
 * transfer code. Calls share nothing but the one-time set-up.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <curl/curl.h>

namespace engine {
namespace {

void GlobalInit() {
  // Requests can start on several threads at once, so the first caller initialises libcurl while
  // the others wait for it.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Called once per chunk, so it appends. Returning anything but size * count would make curl abort
// the transfer.
size_t Append(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::vector<std::uint8_t>*>(user);
  body->insert(body->end(), data, data + size * count);
  return size * count;
}

}  // namespace

HttpResponse HttpGet(std::string_view url, const HttpOptions& options) {
  HttpResponse out;
  if (options.reach == Reach::None) {
    out.error = "no network: reachability is none";
    return out;
  }
  GlobalInit();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    out.error = "could not start a transfer";
    return out;
  }
  CURL* c = curl.get();
  std::string target(url);
  char message[CURL_ERROR_SIZE] = {};
  // At least one millisecond, because curl reads 0 as no time-out: 0.0004 s would otherwise be cut
  // to 0.
  auto ms = static_cast<long>(std::max(1.0, options.timeoutSeconds * 1000.0));
  curl_easy_setopt(c, CURLOPT_URL, target.c_str());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // signals cannot time out a worker thread
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, ms);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ms);
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can unpack
  curl_easy_setopt(c, CURLOPT_USERAGENT, "stewpot");
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &out.body);
  CURLcode code = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  out.status = static_cast<int>(status);
  if (code != CURLE_OK) {
    out.error = message[0] ? std::string(message) : std::string(curl_easy_strerror(code));
    out.body.clear();
    // A time-out can strike after the status line came in, so the status is put back to 0.
    if (code == CURLE_OPERATION_TIMEDOUT) out.status = 0;
  } else if (out.status != 0 && (out.status < 200 || out.status >= 300)) {  // 0: not HTTP (file:)
    out.error = "HTTP status " + std::to_string(out.status);
  }
  return out;
}

}  // namespace engine
