/*
 * Runs the HTTP client against a server on this machine, first through the blocking HttpGet and
 * then through WebRequest, which is sent once and polled from engine frames. Requests finish away
 * from the frame loop, but their callbacks wait for a frame and run on the main thread. The
 * server's hit count shows whether a request reached it at all.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/net/Http.h"
#include "engine/net/LocalServer.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Workers.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpGet;
using engine::Reach;
using engine::WebRequest;

// The length is given because the data holds zero bytes; without it the string would end at the
// first one.
const std::string kBinary("\x00\x01stew\x00\xff", 8);

// The local server with the routes these tests use; counts the requests that reach it.
class LocalServer : public testing_net::LocalServer {
 public:
  LocalServer() {
    // Builds a handler that counts the request and answers with its own copy of the body.
    auto counted = [this](std::string body) {
      return [this, body](const httplib::Request&, httplib::Response& res) {
        ++hits_;
        res.set_content(body, "application/octet-stream");
      };
    };
    Routes().Get("/hello", counted("the stew is ready"));
    Routes().Get("/bytes", counted(kBinary));
    Routes().Get("/moved", [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      res.set_redirect("/hello");
    });
    // Answers after two seconds at most, sooner once the test is over.
    Routes().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      for (int i = 0; i < 200 && !Closing(); ++i) std::this_thread::sleep_for(10ms);
      res.set_content("late", "text/plain");
    });
    // Started last, once the routes are in place.
    Start();
  }
  int Hits() const { return hits_; }

 private:
  // Atomic because handlers add to it on the server's threads while the test reads it.
  std::atomic<int> hits_{0};
};

TEST(Http, GetAnswersStatusBodyAndErrors) {
  LocalServer server;
  // A port above 0 shows that the server got one; the URLs below are useless otherwise.
  ASSERT_GT(server.Port(), 0);
  struct Case {
    std::string path;
    int status;
    std::string body;   // for a 200
    std::string error;  // a fragment; empty when Ok
  } cases[] = {
      {"/hello", 200, "the stew is ready", ""},
      {"/bytes", 200, kBinary, ""},
      {"/moved", 200, "the stew is ready", ""},
      {"/missing", 404, "", "404"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.path);
    engine::HttpResponse r = HttpGet(server.Url(c.path), {.timeoutSeconds = 5});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.Ok(), c.error.empty());
    // An empty fragment is found in any string, so for the good cases the Ok() check above carries
    // the weight.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    if (c.status == 200) {
      EXPECT_EQ(r.Text(), c.body);
      // Compared byte by byte as well as through Text(), so a body cut at a zero byte would show.
      EXPECT_EQ(r.body, std::vector<std::uint8_t>(c.body.begin(), c.body.end()));
    }
  }
}

TEST(Http, TimesOutAndReportsRefusal) {
  LocalServer server;
  auto start = std::chrono::steady_clock::now();
  engine::HttpResponse slow = HttpGet(server.Url("/slow"), {.timeoutSeconds = 0.3});
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(slow.Ok());
  // Status 0 means that no HTTP answer arrived, as opposed to an error status such as 404.
  EXPECT_EQ(slow.status, 0);
  EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;
  // The handler holds its answer for up to two seconds, so ending within 1.5 s shows that the
  // timeout ended the wait, not the reply.
  EXPECT_LT(took, 1500ms);

  std::string closed;
  {
    // This server lives just long enough to lend its port; after the block nothing listens there
    // and the connection is refused.
    LocalServer gone;
    closed = gone.Url("/hello");
  }
  engine::HttpResponse refused = HttpGet(closed, {.timeoutSeconds = 2});
  EXPECT_FALSE(refused.Ok());
  EXPECT_EQ(refused.status, 0);
  EXPECT_FALSE(refused.error.empty());
}

TEST(Http, ReachabilityNoneFailsAtOnceAndOthersTransfer) {
  LocalServer server;
  engine::HttpResponse none = HttpGet(server.Url("/hello"), {.reach = Reach::None});
  EXPECT_FALSE(none.Ok());
  EXPECT_NE(none.error.find("no network"), std::string::npos);
  // The request has to fail before anything is sent, so the server must not have seen it.
  EXPECT_EQ(server.Hits(), 0);
  EXPECT_TRUE(HttpGet(server.Url("/hello"), {.reach = Reach::Carrier}).Ok());
  EXPECT_TRUE(HttpGet(server.Url("/hello"), {.reach = Reach::Lan}).Ok());

  for (Reach r : {Reach::None, Reach::Carrier, Reach::Lan})
    EXPECT_EQ(engine::ParseReach(engine::ReachName(r)), r);
  // Unknown and empty names give no value, and are not taken for one of the three.
  EXPECT_FALSE(engine::ParseReach("wifi"));
  EXPECT_FALSE(engine::ParseReach(""));
}

class WebRequestTest : public ::testing::Test {
 protected:
  // Runs frames until the request is done, as the game would (up to 20 s, for a loaded machine); false when
  // it never finishes.
  bool FramesUntilDone(const WebRequest& request) {
    for (int i = 0; i < 4000 && !request.IsDone(); ++i) {
      engine.Frame(0);
      std::this_thread::sleep_for(5ms);
    }
    engine.Frame(0);  // the frame after: callbacks run
    return request.IsDone();
  }
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60}};
  // Declared after the engine and so destroyed before it, which also releases any handler still
  // waiting in /slow.
  LocalServer server;
};

TEST_F(WebRequestTest, PolledFromFramesWithCallbackOnTheMainThread) {
  EXPECT_EQ(engine.Get<engine::Network>().Reachability(), Reach::Lan);
  WebRequest request(server.Url("/hello"));
  EXPECT_FALSE(request.IsDone());
  // Result() may be asked for early; until the request is done it reads as a failure.
  EXPECT_FALSE(request.Result().Ok());  // not finished yet
  std::string heard;
  bool onMain = false;
  request.Send([&](const engine::HttpResponse& r) {
    heard = r.Text();
    onMain = engine::MainThread::IsMainThread();
  });
  request.Send();  // a second send does nothing
  // An assertion, because the results below mean nothing if the request never finished.
  ASSERT_TRUE(FramesUntilDone(request));
  EXPECT_EQ(request.Result().status, 200);
  EXPECT_EQ(request.Result().Text(), "the stew is ready");
  EXPECT_EQ(heard, "the stew is ready");
  EXPECT_TRUE(onMain);
  // One hit proves that the second Send() did not start another transfer.
  EXPECT_EQ(server.Hits(), 1);
}

TEST_F(WebRequestTest, TimesOutAndSurvivesBeingDropped) {
  WebRequest slow(server.Url("/slow"), 0.3);
  slow.Send();
  ASSERT_TRUE(FramesUntilDone(slow));
  EXPECT_NE(slow.Result().error.find("timed out"), std::string::npos) << slow.Result().error;

  bool called = false;
  {
    WebRequest dropped(server.Url("/slow"), 0.2);
    // The request object is gone before the timeout, yet the callback must still come. It sets the
    // flag only for a failed response, so a successful answer would not satisfy the test.
    dropped.Send([&](const engine::HttpResponse& r) { called = !r.Ok(); });
  }
  for (int i = 0; i < 300 && !called; ++i) {
    engine.Frame(0);
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(called);
}

TEST_F(WebRequestTest, NoneReachabilityIsDoneAtSend) {
  engine.Get<engine::Network>().SetReachability(Reach::None);
  WebRequest request(server.Url("/hello"));
  std::string heard;
  request.Send([&](const engine::HttpResponse& r) { heard = r.error; });
  // With no network there is nothing to wait for, so the request is done when Send() returns.
  EXPECT_TRUE(request.IsDone());
  EXPECT_NE(request.Result().error.find("no network"), std::string::npos);
  EXPECT_TRUE(heard.empty());  // callbacks wait for a frame
  engine.Frame(0);
  EXPECT_EQ(heard, request.Result().error);
  EXPECT_EQ(server.Hits(), 0);
}

TEST_F(WebRequestTest, ShutdownLeavesNoRequestUnfinished) {
  // Whether shut-down catches them queued or running, every request ends and its callback still comes.
  std::vector<std::unique_ptr<WebRequest>> requests;
  int called = 0;
  for (int i = 0; i < 12; ++i) {
    // Odd ones go to /slow, where only the 0.2 s timeout ends them early; even ones are answered
    // at once.
    requests.push_back(std::make_unique<WebRequest>(server.Url(i % 2 ? "/slow" : "/hello"), 0.2));
    requests.back()->Send([&](const engine::HttpResponse&) { ++called; });
  }
  engine::Workers::Shutdown();
  for (auto& r : requests) {
    EXPECT_TRUE(r->IsDone());
    // Waiting on a finished request has to return and not block.
    r->Wait();
  }
  engine.Frame(0);
  // One frame delivers all twelve callbacks. A plain int is enough, as they run inside Frame() on
  // this thread.
  EXPECT_EQ(called, 12);
}

}  // namespace
