/*
 * Runs the HTTP client against a real loopback server and checks what finished requests report.
 * The fixture registers its routes and then starts the server, whose handlers run on threads of
 * their own; the tests stay on one thread and move requests along by polling, either directly or
 * through the steps of a World. Handlers and tests share atomics that tell when the server is
 * busy, and the handlers meet at a counter guarded by mutex_. The form encoding is tested apart,
 * without a server.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include "platform/image/WritePng.h"
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fmt/format.h>
#include <mutex>
#include <thread>

#include "HttpTestServer.h"
#include "platform/http/HttpClient.h"
#include "platform/http/WaitForRequest.h"
#include "platform/object/World.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Polls as a frame loop would until the request is done; false if it is still running after 10 s.
bool Drive(HttpClient& client, const std::shared_ptr<HttpRequest>& request) {
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (!request->isDone() && std::chrono::steady_clock::now() < give_up) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    return request->isDone();
}

// A 3 × 2 picture whose top-left pixel is red and bottom-right one blue, as PNG bytes.
std::string TinyPng() {
    // Four bytes a pixel, 3 * 2 * 4 = 24 in all. The pixel 10, 20, 30, 40 is partly transparent,
    // so a decoder that dropped the alpha or multiplied it into the colours would be noticed.
    engine::Image picture{3, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, //
                                 10, 20, 30, 40, 50, 60, 70, 80, 0, 0, 255, 255}};
    return engine::EncodePng(picture);
}

// A loopback port with nothing listening on it.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind lets the system pick a free one, which getsockname then
    // reads back. No listen follows and the socket is closed again, so a connection to the port is
    // refused.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        auto& s = server_.server();
        // Echoes the form as it arrived: the content type, then each field in body order, decoded.
        s.Post("/echo-form", [](const httplib::Request& request, httplib::Response& response) {
            std::string out = request.get_header_value("Content-Type") + "\n";
            // Splits the raw body instead of using the server's parsed parameters, so the field
            // order and a name sent twice show up as they came over the wire.
            httplib::detail::split(request.body.data(), request.body.data() + request.body.size(), '&',
                                   [&](const char* begin, const char* end) {
                                       const std::string pair(begin, end);
                                       const auto equals = pair.find('=');
                                       // The true flag also turns a plus into a space, so a plus
                                       // inside a value survives only if the client sent it as
                                       // %2B.
                                       out += fmt::format("[{}]=[{}]\n",
                                                          httplib::detail::decode_url(pair.substr(0, equals), true),
                                                          httplib::detail::decode_url(pair.substr(equals + 1), true));
                                   });
            response.set_content(out, "text/plain");
        });
        s.Get("/text", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("Lê;https://a/b.png;120\nTwo;Null;7\n", "text/plain; charset=utf-8");
        });
        s.Get("/moved",
              [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/text"); });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        s.Get("/picture.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(TinyPng(), "image/png");
        });
        // Holds the reply back for the ms asked for, with inSlowHandler_ raised meanwhile. The
        // flag is a single bool, so it is meaningful only with one slow request at a time.
        // slowRepliesSent_ goes up once the wait is over, whether or not the client still wants
        // the reply.
        s.Get("/slow", [this](const httplib::Request& request, httplib::Response& response) {
            inSlowHandler_ = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(request.get_param_value("ms"))));
            inSlowHandler_ = false;
            ++slowRepliesSent_;
            response.set_content("finally", "text/plain");
        });
        // Answers only once `n` requests are being served at the same moment (or after 5 s, "alone").
        s.Get("/together", [this](const httplib::Request& request, httplib::Response& response) {
            const int n = std::stoi(request.get_param_value("n"));
            std::unique_lock lock(mutex_);
            // The count only goes up, so a handler that wakes late still finds its condition met.
            // With n=4 the first three wait, releasing mutex_ as they do, and the fourth raises
            // the count to 4, wakes them and passes straight through.
            ++arrived_;
            arrivedChanged_.notify_all();
            const bool met = arrivedChanged_.wait_for(lock, 5s, [&] { return arrived_ >= n; });
            response.set_content(met ? "together" : "alone", "text/plain");
        });
        server_.Start();
    }

    HttpTestServer server_;
    HttpClient client_;
    std::atomic<bool> inSlowHandler_{false};
    std::atomic<int> slowRepliesSent_{0};
    std::mutex mutex_;
    std::condition_variable arrivedChanged_;
    int arrived_ = 0;
};

} // namespace

TEST(FormEncodingTest, NamesAndValuesArePercentEncodedInOrder) {
    // The two UTF-8 bytes of ê become %C3%AA and a space becomes %20, not a plus. The characters &
    // and = are escaped inside values, so the bare ones in the result are the separators.
    EXPECT_EQ(EncodeForm({{"table", "useTolvane"},
                          {"name", "Lê a&b=c+d%"},
                          {"avatar", "https://h/p?q=1"},
                          {"empty", ""},
                          {"Az09-._~", "Az09-._~"}}),
              "table=useTolvane&name=L%C3%AA%20a%26b%3Dc%2Bd%25&avatar=https%3A%2F%2Fh%2Fp%3Fq%3D1&empty=&"
              "Az09-._~=Az09-._~");
    EXPECT_EQ(EncodeForm({}), "");
}

TEST_F(HttpClientTest, AFormPostArrivesDecodedAndInOrder) {
    // The name field comes twice, which a client collecting the fields in a map would lose or
    // reorder.
    auto request = client_.PostForm(server_.Url("/echo-form"), {{"table", "useTolvane"},
                                                                {"name", "Lê Văn & Co=1+2"},
                                                                {"avatar", "https://x.test/a?b=c"},
                                                                {"empty", ""},
                                                                {"score", "120"},
                                                                {"name", "second"}});
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(Drive(client_, request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(),
              "application/x-www-form-urlencoded\n"
              "[table]=[useTolvane]\n[name]=[Lê Văn & Co=1+2]\n[avatar]=[https://x.test/a?b=c]\n"
              "[empty]=[]\n[score]=[120]\n[name]=[second]\n");
    EXPECT_EQ(client_.inFlight(), 0u);
}

TEST_F(HttpClientTest, AGetReadsTheReplyAsTextFollowingRedirects) {
    for (const char* path : {"/text", "/moved"}) {
        SCOPED_TRACE(path);
        auto request = client_.Get(server_.Url(path));
        ASSERT_TRUE(Drive(client_, request));
        EXPECT_EQ(request->error(), "");
        EXPECT_EQ(request->status(), 200);
        EXPECT_EQ(request->text(), "Lê;https://a/b.png;120\nTwo;Null;7\n");
        // Both sizes count bytes, so text() has to hand over the UTF-8 as received; the ê alone
        // takes two.
        EXPECT_EQ(request->bytes().size(), request->text().size());
    }
}

TEST_F(HttpClientTest, AFailedRequestHasAnErrorAndAnEmptyText) {
    struct Case {
        std::string url;
        long status;
    };
    const std::vector<Case> cases = {
        {server_.Url("/missing"), 404},                                 // the server's error page is dropped
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", 0}, // connection refused
        {"ftp://127.0.0.1/file", 0},                                    // not a web address
        {"http://", 0},                                                 // no host at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Even an address that can never be fetched yields a request that ends as done, so a
        // caller learns of every failure here in the same way.
        auto request = client_.Get(c.url);
        ASSERT_TRUE(Drive(client_, request));
        EXPECT_NE(request->error(), "");
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->text(), "");
        EXPECT_TRUE(request->bytes().empty());
        EXPECT_EQ(request->image(), nullptr);
    }
    EXPECT_EQ(client_.inFlight(), 0u);
}

TEST_F(HttpClientTest, APictureReplyDecodesToRgbaRowsFromTheTop) {
    auto request = client_.Get(server_.Url("/picture.png"));
    EXPECT_EQ(request->image(), nullptr) << "nothing to decode while running";
    ASSERT_TRUE(Drive(client_, request));
    auto image = request->image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    ASSERT_EQ(image->rgba.size(), 3u * 2u * 4u);
    EXPECT_EQ(std::vector<std::uint8_t>(image->rgba.begin(), image->rgba.begin() + 4),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
    // Byte 12 is 1 row * 3 pixels * 4 bytes, the start of the second row. This fails if rows are
    // padded or stored bottom up.
    EXPECT_EQ(std::vector<std::uint8_t>(image->rgba.begin() + 12, image->rgba.begin() + 16),
              (std::vector<std::uint8_t>{10, 20, 30, 40}));
    EXPECT_EQ(std::vector<std::uint8_t>(image->rgba.end() - 4, image->rgba.end()),
              (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(request->image(), image) << "decoded once and kept";

    auto text = client_.Get(server_.Url("/text"));
    ASSERT_TRUE(Drive(client_, text));
    EXPECT_EQ(text->image(), nullptr) << "a reply that is no picture";
}

namespace {
// Fetches url in a routine and notes the reply. The test fills in client and url after
// AddComponent has returned, so it relies on Start not running before the first world step.
struct Fetcher : Behaviour {
    ENGINE_CLONEABLE(Fetcher)
    HttpClient* client = nullptr;
    std::string url;
    std::string reply;
    bool finished = false;

    void Start() override { StartRoutine(Fetch()); }
    Routine Fetch() {
        auto request = client->Get(url);
        // Suspends the routine until the request is done while the world goes on stepping; the
        // local pointer keeps the request alive across the wait.
        co_await WaitForRequest(request);
        reply = request->text();
        finished = true;
    }
};
} // namespace

TEST_F(HttpClientTest, ASlowReplyCompletesWhileFramesKeepRunning) {
    World world;
    // From here on the world's steps have to move the client along, as the loop below never calls
    // Poll itself.
    world.AddSystem(client_);
    auto& fetcher = world.CreateObject("ResultsPage").AddComponent<Fetcher>();
    fetcher.client = &client_;
    fetcher.url = server_.Url("/slow?ms=2000");

    int framesWhileServerWorked = 0;
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (!fetcher.finished && std::chrono::steady_clock::now() < give_up) {
        world.Step(1.0f / 60.0f);
        // Counts only frames run while the server is sleeping. At 5 ms or more a frame, 2000 ms
        // leave room for up to about 400, whereas a step that blocked until the reply came would
        // add hardly any.
        if (inSlowHandler_) ++framesWhileServerWorked;
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(fetcher.finished);
    EXPECT_EQ(fetcher.reply, "finally");
    EXPECT_GT(framesWhileServerWorked, 20) << "frames stopped while the reply was awaited";
    world.RemoveSystem(client_);
}

TEST_F(HttpClientTest, SeveralRequestsAreInFlightAtOnce) {
    // Must match n in the address: with fewer requests the server would wait its 5 s and answer
    // "alone".
    constexpr int kRequests = 4;
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < kRequests; ++i)
        requests.push_back(client_.Get(server_.Url("/together?n=4")));
    EXPECT_EQ(client_.inFlight(), static_cast<std::size_t>(kRequests));
    for (const auto& request : requests) {
        ASSERT_TRUE(Drive(client_, request));
        EXPECT_EQ(request->text(), "together") << "the server never saw all requests at the same moment";
    }
}

TEST_F(HttpClientTest, AnUnwatchedRequestFinishesAndClosingTheClientCancelsTheRest) {
    // Only a weak pointer is kept, so the returned shared one is gone after this statement and the
    // client alone can keep the request going.
    std::weak_ptr<HttpRequest> dropped = client_.Get(server_.Url("/slow?ms=200"));
    EXPECT_FALSE(dropped.expired()) << "the client keeps a request alive until it is done";
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (client_.inFlight() > 0 && std::chrono::steady_clock::now() < give_up) {
        client_.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(client_.inFlight(), 0u);
    EXPECT_EQ(slowRepliesSent_, 1);
    EXPECT_TRUE(dropped.expired());

    std::shared_ptr<HttpRequest> pending;
    {
        HttpClient shortLived;
        pending = shortLived.Get(server_.Url("/slow?ms=300"));
        // These polls take at least 20 ms, normally far less than the 300 ms the reply is held
        // back, so the client is destroyed with the request still in flight.
        for (int i = 0; i < 20; ++i) {
            shortLived.Poll();
            std::this_thread::sleep_for(1ms);
        }
    }
    // The destroyed client must have ended the request itself, since nothing is left to poll it;
    // the test's own shared pointer keeps it readable.
    EXPECT_TRUE(pending->isDone());
    EXPECT_NE(pending->error(), "");
    EXPECT_EQ(pending->text(), "");
}
