/*
 * Sends real HTTP requests to a small server inside the test process and checks how WebRequest
 * reports them. The transfer runs in the background, but its outcome is delivered on the test's
 * own thread while the MainLoop runs a frame. That is why most tests first wait for the transfer
 * and then step the loop. The server answers on its own threads, so what it records is guarded by
 * a mutex. Further tests cover file addresses, form encoding, size and time limits, aborting and
 * who keeps a request alive.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Time.h"
#include "engine/loop/MainLoop.h"
#include "engine/net/FileUri.h"

#include <gtest/gtest.h>

// The packaged httplib library is built with these; its header must agree on the layouts.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

using Engine::MainLoop;
using Engine::WebRequest;
using Engine::WebResult;
using namespace std::chrono_literals;

namespace {

// Packs the text in one go. The output buffer is at least as large as zlib's upper bound, so a
// single deflate call with Z_FINISH can complete the stream, and the unused rest is cut off
// afterwards.
std::string Gzip(const std::string& text) {
  z_stream stream{};
  // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer instead of
  // its own, to match the Content-Encoding announced by the server.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, text.size()) + 32, '\0');
  // zlib declares its input pointer without const but does not write through it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// A web service on 127.0.0.1 for the length of one test.
class LoopbackServer {
public:
  // The order matters: the routes are set before listening starts, the port is bound before the
  // thread exists so that Url can use it, and the constructor returns only when the server is
  // running. A stop() soon afterwards then meets a running accept loop.
  LoopbackServer() {
    mServer.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("你好, world", "text/plain; charset=utf-8");
    });
    mServer.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      // The length is given because the data begins with a zero byte; without it the string would
      // end there and be empty.
      res.set_content(std::string("\x00\x01\xff\x7f", 4), "application/octet-stream");
    });
    mServer.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    mServer.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    mServer.Get("/large", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    mServer.Get("/large-unannounced", [](const httplib::Request&, httplib::Response& res) {
      // Chunked answers carry no Content-Length, so the client learns the size only while it is
      // reading.
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        const std::string chunk(4096, 'y');
        sink.write(chunk.data(), chunk.size());
        // offset is what was sent before this call. The 16th chunk starts at 61440 and reaches
        // 65536, which ends the answer at exactly 64 KB.
        if (offset + chunk.size() >= 64 * 1024) {
          sink.done();
        }
        return true;
      });
    });
    mServer.Get("/large-gzip", [](const httplib::Request&, httplib::Response& res) {
      // Compressed by hand and announced, whatever the client asked for.
      res.set_content(Gzip(std::string(64 * 1024, 'x')), "text/plain");
      res.set_header("Content-Encoding", "gzip");
    });
    mServer.Get("/moved",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    mServer.Get("/stuck", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mMutex);
      // Waiting gives up the mutex, so the destructor can set the flag. The 3 s are far above the
      // 200 ms time-outs of the tests and below the 5 s they wait for a transfer.
      mRelease.wait_for(lock, 3s, [this] { return mReleased; });
      res.set_content("late", "text/plain");
    });
    mServer.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      {
        // This runs on a server thread, and the test reads the same strings under the same lock.
        std::lock_guard lock(mMutex);
        mLastBody = req.body;
        mLastContentType = req.get_header_value("Content-Type");
        mLastUserId = req.get_param_value("userId");
        mLastEntity = req.get_param_value("gameEntity");
      }
      res.set_content(R"({"result":0})", "application/json");
    });
    mServer.set_keep_alive_max_count(1); // close after each answer, so stopping never waits on an idle client
    mPort = mServer.bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer.listen_after_bind(); });
    while (!mServer.is_running()) {
      std::this_thread::yield(); // the accept loop starts on its own thread
    }
  }
  // Frees a handler that still waits in /stuck before stopping, or the join would have to sit out
  // the rest of its 3 s. The flag is set under the lock so that a handler about to wait cannot
  // miss the notification.
  ~LoopbackServer() {
    {
      std::lock_guard lock(mMutex);
      mReleased = true;
    }
    mRelease.notify_all();
    mServer.stop();
    mThread.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + path;
  }

  // Guards the recorded strings below as well as mReleased. It is public because the tests lock it
  // to read them.
  std::mutex mMutex;
  std::string mLastBody;
  std::string mLastContentType;
  std::string mLastUserId;
  std::string mLastEntity;

private:
  httplib::Server mServer;
  int mPort = 0;
  std::thread mThread;
  std::condition_variable mRelease;
  bool mReleased = false;
};

// Records how a request completed and on which thread, and whether it was inside a frame.
struct Completion {
  bool called = false;
  int calls = 0;
  std::thread::id thread;
  bool duringFrame = false;
  WebResult result = WebResult::InProgress;
  std::string error;
  std::string text;
  // -1 is no HTTP status, so it shows that nothing was recorded.
  long status = -1;
};

class WebRequestTest : public ::testing::Test {
protected:
  // Runs frames until the request is delivered (bounded: the transfer itself is real I/O).
  void RunUntilDone(const std::shared_ptr<WebRequest>& request) {
    // Waits for the network half only. The request is not done until a frame has delivered it,
    // which the bounded loop below takes care of.
    ASSERT_TRUE(request->WaitForTransfer(5s)) << request->Url();
    for (int i = 0; i < 3 && !request->IsDone(); ++i) {
      loop.StepOneFrame();
    }
    ASSERT_TRUE(request->IsDone()) << request->Url();
  }

  WebRequest::Callback Record(Completion& completion) {
    // The callback refers to the fixture and to the completion, so both must outlive the delivery.
    // It copies what it needs out of the request, which may be gone by the time the test looks.
    return [this, &completion](WebRequest& request) {
      completion.called = true;
      ++completion.calls;
      completion.thread = std::this_thread::get_id();
      completion.duringFrame = inFrame;
      completion.result = request.Result();
      completion.error = request.Error();
      completion.text = request.Text();
      completion.status = request.ResponseCode();
    };
  }

  // Hooks run from low to high order, so the flag goes up at the very start of the Input phase and
  // down at the very end of the frame. A callback that sees it set was called from within a frame.
  void SetUp() override {
    loop.AddHook(
        Engine::Phase::Input, [this] { inFrame = true; }, -100000);
    loop.AddHook(
        Engine::Phase::EndOfFrame, [this] { inFrame = false; }, 100000);
  }

  MainLoop loop;
  bool inFrame = false;
};

} // namespace

TEST_F(WebRequestTest, GetOfALoopbackUrlDeliversOnTheMainThreadDuringAPoll) {
  LoopbackServer server;
  Completion completion;
  auto request = WebRequest::Get(server.Url("/hello"), Record(completion));
  // The answer has fully arrived here, yet neither the callback nor IsDone may show it before a
  // frame runs.
  ASSERT_TRUE(request->WaitForTransfer(5s));
  EXPECT_FALSE(completion.called) << "nothing is delivered outside a poll";
  EXPECT_FALSE(request->IsDone());
  loop.StepOneFrame();
  ASSERT_TRUE(completion.called);
  EXPECT_EQ(completion.calls, 1);
  EXPECT_EQ(completion.thread, std::this_thread::get_id());
  EXPECT_TRUE(completion.duringFrame);
  EXPECT_EQ(completion.result, WebResult::Success);
  EXPECT_EQ(completion.text, "你好, world");
  EXPECT_EQ(completion.status, 200);
  EXPECT_TRUE(completion.error.empty());
  // Another frame must not deliver the same request twice.
  loop.StepOneFrame();
  EXPECT_EQ(completion.calls, 1);
  EXPECT_EQ(WebRequest::PendingCount(), 0U);
}

TEST_F(WebRequestTest, HttpOutcomesTable) {
  LoopbackServer server;
  struct Case {
    std::string path;
    WebResult result;
    std::string error;
    long status;
    std::string body;
  };
  const Case cases[] = {
      {"/missing", WebResult::ProtocolError, "HTTP 404", 404, "no such page"},
      {"/broken", WebResult::ProtocolError, "HTTP 500", 500, ""},
      {"/moved", WebResult::Success, "", 200, "你好, world"},
      {"/bytes", WebResult::Success, "", 200, std::string("\x00\x01\xff\x7f", 4)},
  };
  // An HTTP error status is a ProtocolError and keeps its body, since the transfer itself worked.
  // The redirect is followed, so its status and text are those of /hello.
  for (const Case& c : cases) {
    auto request = WebRequest::Get(server.Url(c.path));
    RunUntilDone(request);
    EXPECT_EQ(request->Result(), c.result) << c.path;
    EXPECT_EQ(request->Error(), c.error) << c.path;
    EXPECT_EQ(request->ResponseCode(), c.status) << c.path;
    EXPECT_EQ(request->Text(), c.body) << c.path;
  }
  auto bytes = WebRequest::Get(server.Url("/bytes"));
  RunUntilDone(bytes);
  EXPECT_EQ(bytes->Bytes(), (std::vector<unsigned char>{0x00, 0x01, 0xff, 0x7f}));
}

TEST_F(WebRequestTest, AnAnswerOverTheBodyLimitEndsAsADataErrorWithoutItsBody) {
  LoopbackServer server;
  struct Case {
    std::string path;
    size_t limit;
    WebResult result;
    size_t bodySize;
  };
  const Case cases[] = {
      {"/large", 16 * 1024, WebResult::DataProcessingError, 0},             // the length is announced
      {"/large-unannounced", 16 * 1024, WebResult::DataProcessingError, 0}, // chunks, cut off on the way
      {"/large", 64 * 1024, WebResult::Success, 64 * 1024},                 // exactly at the limit
      {"/large-unannounced", 0, WebResult::Success, 64 * 1024},             // no limit
  };
  for (const Case& c : cases) {
    WebRequest::Options options;
    // Counts bytes of the body, with 0 for no limit. An answer of exactly the limit still passes,
    // and one above it loses its whole body instead of being cut short.
    options.maxBodyBytes = c.limit;
    auto request = WebRequest::Get(server.Url(c.path), {}, options);
    RunUntilDone(request);
    EXPECT_EQ(request->Result(), c.result) << c.path << " " << c.limit << ": " << request->Error();
    EXPECT_EQ(request->Text().size(), c.bodySize) << c.path << " " << c.limit;
    if (c.result != WebResult::Success) {
      // The error text names the limit that was passed, here 16384.
      EXPECT_NE(request->Error().find(std::to_string(c.limit)), std::string::npos) << request->Error();
    }
  }
}

TEST_F(WebRequestTest, FileUrlsReadTheFileOrEndInAnErrorText) {
  // The spaces here and the space and '#' in the file name must survive the trip through an
  // address; a bare '#' would begin a fragment and cut the name short. The process id keeps runs
  // at the same time apart.
  const auto folder =
      std::filesystem::temp_directory_path() / ("tarn net test " + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "Game Config#1.txt";
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is requested.
  std::ofstream(file) << R"({"useSdk":false})";

  Completion found;
  auto request = WebRequest::Get(Engine::FilePathToUri(file), Record(found));
  RunUntilDone(request);
  EXPECT_EQ(found.result, WebResult::Success) << found.error;
  EXPECT_EQ(found.text, R"({"useSdk":false})");
  EXPECT_TRUE(found.duringFrame);

  Completion missing;
  auto absent = WebRequest::Get(Engine::FilePathToUri(folder / "absent.txt"), Record(missing));
  RunUntilDone(absent);
  // A file that cannot be read ends like a failed connection and reaches the callback in the usual
  // way.
  EXPECT_EQ(missing.result, WebResult::ConnectionError);
  EXPECT_FALSE(missing.error.empty());
  EXPECT_TRUE(missing.text.empty());
  std::filesystem::remove_all(folder);
}

TEST_F(WebRequestTest, PostSendsTheFormEscaped) {
  LoopbackServer server;
  // The value holds the characters that have a meaning in a form ('&', '=', '+' and '%'), plus
  // quotes, a space and letters beyond ASCII.
  const std::string entity = R"({"name":"勇者 & co","gold":10,"note":"a=b+c%d"})";
  Completion completion;
  auto request = WebRequest::Post(server.Url("/echo"), {{"userId", "device 42"}, {"gameEntity", entity}},
                                  Record(completion));
  RunUntilDone(request);
  EXPECT_EQ(completion.result, WebResult::Success) << completion.error;
  EXPECT_EQ(completion.text, R"({"result":0})");
  // The handler wrote these on a server thread.
  std::lock_guard lock(server.mMutex);
  EXPECT_EQ(server.mLastContentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(server.mLastBody, WebRequest::EncodeForm({{"userId", "device 42"}, {"gameEntity", entity}}));
  // 11 is the length of "gameEntity=", so the search covers the value alone. It is the last field,
  // so a '&' found here could not be a separator.
  EXPECT_EQ(server.mLastBody.find_first_of(" {}\"&=", server.mLastBody.find("gameEntity=") + 11),
            std::string::npos)
      << "every reserved character of the value is escaped: " << server.mLastBody;
  // The server's own decoding gives back the original text, which checks the escaping
  // independently of EncodeForm.
  EXPECT_EQ(server.mLastUserId, "device 42");
  EXPECT_EQ(server.mLastEntity, entity);
}

TEST_F(WebRequestTest, OnTheVirtualClockEachRequestIsDeliveredInTheFrameAfterItWasAskedFor) {
  LoopbackServer server;
  std::vector<std::pair<uint64_t, uint64_t>> askedAndDelivered;
  // LateUpdate comes after the poll of its frame, so the next frame is the earliest that can
  // deliver. Virtual frames may pass faster than the server answers, so asked + 1 holds only if
  // that frame waits for the transfer.
  loop.AddHook(Engine::Phase::LateUpdate, [&] {
    if (Engine::Time::FrameCount() <= 5) {
      const uint64_t asked = Engine::Time::FrameCount();
      // asked is copied because it is gone when the callback runs a frame later. Even and odd
      // frames ask for different pages, so successes and errors are held to the same schedule.
      WebRequest::Get(server.Url(asked % 2 == 0 ? "/hello" : "/missing"), [&, asked](WebRequest&) {
        askedAndDelivered.emplace_back(asked, Engine::Time::FrameCount());
      });
    }
  });
  // The last request is made in frame 5 and due in frame 6; the seventh would reveal an extra
  // delivery.
  loop.RunFrames(7);
  ASSERT_EQ(askedAndDelivered.size(), 5U);
  for (const auto& [asked, delivered] : askedAndDelivered) {
    EXPECT_EQ(delivered, asked + 1);
  }
}

TEST_F(WebRequestTest, ARoutineCanWaitForARequest) {
  LoopbackServer server;
  std::string seen;
  uint64_t resumedIn = 0;
  // The address is taken by value and so kept in the coroutine frame; the string passed in is a
  // temporary. The other two refer to variables of the test.
  loop.StartRoutine([](std::string url, std::string& text, uint64_t& frame) -> Engine::Routine {
    auto request = WebRequest::Get(url);
    co_await WebRequest::UntilDone(request);
    text = request->Text();
    frame = Engine::Time::FrameCount();
  }(server.Url("/hello"), seen, resumedIn));
  loop.RunFrames(3);
  EXPECT_EQ(seen, "你好, world");
  EXPECT_EQ(resumedIn, 1U) << "delivered in the first frame's poll, resumed after that frame's Update";
}

TEST(WebForm, EncodingEscapesNamesAndValues) {
  struct Case {
    Engine::WebForm form;
    std::string body;
  };
  const Case cases[] = {
      {{}, ""},
      {{{"a", "1"}}, "a=1"},
      {{{"userId", "x y"}, {"k&=", "v+%"}}, "userId=x%20y&k%26%3D=v%2B%25"},
      {{{"t", "金"}}, "t=%E9%87%91"},
      {{{"empty", ""}}, "empty="},
  };
  for (const Case& c : cases) {
    // A space becomes %20 and not '+', names are escaped like values, and letters beyond ASCII
    // give one escape per UTF-8 byte, three for 金. An empty value keeps its '='.
    EXPECT_EQ(WebRequest::EncodeForm(c.form), c.body);
  }
}

TEST_F(WebRequestTest, TimeoutAndRefusedConnectionEndInErrorTexts) {
  LoopbackServer server;
  // The page holds its answer back for up to 3 s, so the 200 ms run out first.
  auto slow = WebRequest::Get(server.Url("/stuck"), {}, {.timeout = 200ms});
  RunUntilDone(slow);
  EXPECT_EQ(slow->Result(), WebResult::ConnectionError);
  EXPECT_NE(slow->Error().find("timed out"), std::string::npos) << slow->Error();

  // A port nobody listens on: bind one, then close it.
  int freePort = 0;
  {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // sin_port is still 0, which lets the system choose a free port; getsockname then tells which
    // one. The socket never listens and is closed, so a connection to that port is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // The port is stored in network byte order.
    freePort = ntohs(address.sin_port);
    ::close(fd);
  }
  auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(freePort) + "/");
  RunUntilDone(refused);
  EXPECT_EQ(refused->Result(), WebResult::ConnectionError);
  EXPECT_FALSE(refused->Error().empty());
}

TEST_F(WebRequestTest, UnsupportedSchemesAreRefused) {
  auto request = WebRequest::Get("gopher://127.0.0.1/");
  // The refusal needs no network but is delivered through a frame like other outcomes.
  RunUntilDone(request);
  EXPECT_EQ(request->Result(), WebResult::DataProcessingError);
  EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, AbortedRequestNeverCallsBack) {
  LoopbackServer server;
  Completion completion;
  auto request = WebRequest::Get(server.Url("/stuck"), Record(completion));
  // The result changes at once, while the transfer may still be running.
  request->Abort();
  EXPECT_EQ(request->Result(), WebResult::Aborted);
  ASSERT_TRUE(request->WaitForTransfer(5s));
  // Two frames in which a leftover delivery could wrongly reach the callback.
  loop.RunFrames(2);
  EXPECT_FALSE(completion.called);
  EXPECT_EQ(WebRequest::PendingCount(), 0U);
}

TEST_F(WebRequestTest, DroppedRequestStillCompletes) {
  LoopbackServer server;
  Completion completion;
  // Observes the request without keeping it alive.
  std::weak_ptr<WebRequest> watch;
  {
    auto request = WebRequest::Get(server.Url("/hello"), Record(completion));
    // The only owner in the test ends with this block, so from here on the request lives through
    // what the network side holds.
    watch = request;
  }
  ASSERT_FALSE(watch.expired()) << "the network side keeps it until delivery";
  // Owns the request just for the wait. If this pointer lived on, the last check could not see the
  // request expire.
  if (auto request = watch.lock()) {
    ASSERT_TRUE(request->WaitForTransfer(5s));
  }
  loop.StepOneFrame();
  EXPECT_TRUE(completion.called);
  EXPECT_TRUE(watch.expired());
}

TEST(FileUri, AbsolutePercentEncodedAddresses) {
  struct Case {
    std::filesystem::path path;
    std::string uri;
  };
  const Case cases[] = {
      {"/data/Game Config.txt", "file:///data/Game%20Config.txt"},
      {"/a/b/../c#?.txt", "file:///a/c%23%3F.txt"},
      {"/资源/x", "file:///%E8%B5%84%E6%BA%90/x"},
      {"/p/100%.txt", "file:///p/100%25.txt"},
  };
  // The path is normalized first, so /a/b/../c becomes /a/c. Slashes stay as separators, while
  // '#', '?', spaces and '%' itself are escaped.
  for (const Case& c : cases) {
    EXPECT_EQ(Engine::FilePathToUri(c.path), c.uri);
  }
  const std::string relative = Engine::FilePathToUri("rel/file.txt");
  // A relative path is made absolute. The part in the middle depends on where the test runs, so
  // only the beginning and the end are compared.
  EXPECT_EQ(relative.rfind("file:///", 0), 0U) << relative;
  EXPECT_NE(relative.find("/rel/file.txt"), std::string::npos);
}

TEST_F(WebRequestTest, RequestsAreBoundedByDefaultAndUnpackedBytesCountAgainstTheLimit) {
  // Untouched, to read the values a caller gets without setting options.
  const WebRequest::Options defaults;
  EXPECT_GT(defaults.timeout.count(), 0) << "a silent server must not keep a request for ever";
  EXPECT_GT(defaults.maxBodyBytes, 0U);

  LoopbackServer server;
  // A silent server: the answer comes after the time-out.
  WebRequest::Options shortWait;
  shortWait.timeout = 200ms;
  auto silent = WebRequest::Get(server.Url("/stuck"), {}, shortWait);
  RunUntilDone(silent);
  EXPECT_EQ(silent->Result(), WebResult::ConnectionError) << silent->Error();

  // 64 KB sent gzip-compressed: the limit applies to what it unpacks to.
  WebRequest::Options small;
  // 64 KB of one repeated letter pack to far less than 16 KB, so a limit on the bytes received
  // would let them through. Only counting the unpacked bytes stops them.
  small.maxBodyBytes = 16 * 1024;
  auto packed = WebRequest::Get(server.Url("/large-gzip"), {}, small);
  RunUntilDone(packed);
  EXPECT_EQ(packed->Result(), WebResult::DataProcessingError) << packed->Error();
  EXPECT_TRUE(packed->Text().empty());
  // The same answer under the default limit arrives unpacked and complete, so it was the size that
  // failed above and not the compression.
  auto whole = WebRequest::Get(server.Url("/large-gzip"));
  RunUntilDone(whole);
  EXPECT_EQ(whole->Result(), WebResult::Success) << whole->Error();
  EXPECT_EQ(whole->Text(), std::string(64 * 1024, 'x'));
}

TEST_F(WebRequestTest, AnExceptionOfAnyKindInACompletionIsLoggedAndGoesNoFurther) {
  LoopbackServer server;
  int after = 0;
  // An int is not a std::exception, so a handler that catches only that type would let it escape
  // into the frame.
  auto throwing = WebRequest::Get(server.Url("/hello"), [](WebRequest&) { throw 42; });
  auto next = WebRequest::Get(server.Url("/hello"), [&after](WebRequest&) { ++after; });
  RunUntilDone(throwing);
  // The second request must still be delivered, whether its turn comes in the same frame as the
  // throwing callback or later.
  RunUntilDone(next);
  EXPECT_EQ(after, 1);
}
