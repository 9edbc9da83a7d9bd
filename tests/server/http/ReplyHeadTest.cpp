/*
 * Compares the head of the server's replies byte for byte, so a changed, added or reordered header
 * fails a test. Requests are built as raw text and sent through RawClient. The parameterized cases
 * each use a new server and also check whether the connection stays open after the reply; the last
 * test sends two requests on one connection to reach the rate limit.
 */
#include "InProcessServer.h"
#include "RawClient.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tolvane::server::testing {
namespace {

using namespace std::chrono_literals;

const std::string kWorldBody = "table=useTolvane&limit=30";
constexpr const char* kType = "Content-Type: text/plain; charset=utf-8\r\n";

// The text in extraHeaders goes directly before Content-Length, so a header in it has to bring its
// own CRLF or the two lines would merge. Content-Length is taken from the body and so matches what
// is sent.
std::string Request(std::string_view version, std::string_view extraHeaders,
                    std::string_view body = kWorldBody) {
    return fmt::format("POST /GetScoreTL.php {}\r\nHost: 127.0.0.1\r\nContent-Type: "
                       "application/x-www-form-urlencoded\r\n{}Content-Length: {}\r\n\r\n{}",
                       version, extraHeaders, body.size(), body);
}

struct HeadCase {
    const char* name;
    std::string request;
    std::string head; // every byte up to the blank line
    bool staysOpen;
};

// googletest finds this by its name and argument types, and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const HeadCase& head, std::ostream* out) {
    *out << head.name;
}

class ReplyHead : public ::testing::TestWithParam<HeadCase> {};

// The whole head of each kind of reply, byte for byte: the version the client spoke, the reason,
// the refusal, and "Connection" only where the version's default does not already say it.
TEST_P(ReplyHead, IsExactlyAsTheClientNeedsIt) {
    const auto& kind = GetParam();
    InProcessServer server;
    RawClient client(server.Port());
    ASSERT_TRUE(client.Send(kind.request));
    const auto reply = client.ReadReply(2s);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->head, kind.head);
    // A connection still open after 300 ms counts as kept.
    EXPECT_EQ(client.ClosedWithin(300ms), !kind.staysOpen);
}

// The length 4 is the word "null", the answer of a list without scores, since the server is new.
// TooLarge closes although the client did not ask for it, so its head has to say so.
INSTANTIATE_TEST_SUITE_P(
    Versions, ReplyHead,
    ::testing::Values(HeadCase{"KeptAlive", Request("HTTP/1.1", ""),
                               std::string("HTTP/1.1 200 OK\r\n") + kType + "Content-Length: 4\r\n", true},
                      HeadCase{"Closing", Request("HTTP/1.1", "Connection: close\r\n"),
                               std::string("HTTP/1.1 200 OK\r\n") + kType +
                                   "Connection: close\r\nContent-Length: 4\r\n",
                               false},
                      HeadCase{"OldClient", Request("HTTP/1.0", ""),
                               std::string("HTTP/1.0 200 OK\r\n") + kType + "Content-Length: 4\r\n", false},
                      HeadCase{"OldClientKeptAlive", Request("HTTP/1.0", "Connection: keep-alive\r\n"),
                               std::string("HTTP/1.0 200 OK\r\n") + kType +
                                   "Connection: keep-alive\r\nContent-Length: 4\r\n",
                               true},
                      HeadCase{"Refused", Request("HTTP/1.1", "", "table=other"),
                               std::string("HTTP/1.1 400 Bad Request\r\n") + kType +
                                   "X-Refusal: unknown table\r\nContent-Length: 7\r\n",
                               true},
                      HeadCase{"TooLarge", Request("HTTP/1.1", "", std::string(9000, 'x')),
                               std::string("HTTP/1.1 413 Payload Too Large\r\n") + kType +
                                   "Connection: close\r\nContent-Length: 9\r\n",
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplyHead, OverTheRateSaysWhenToComeBack) {
    auto settings = InProcessServer::QuietSettings();
    settings.ratePerSecond = 0.001;
    settings.rateBurst = 1;
    InProcessServer server(settings);
    RawClient client(server.Port());
    // Both requests go out together and are answered in order. The burst of 1 covers the first; at
    // 0.001 a second the next would be allowed after about 1000 seconds, so the second is refused
    // even on a slow machine.
    ASSERT_TRUE(client.Send(Request("HTTP/1.1", "") + Request("HTTP/1.1", "")));
    ASSERT_TRUE(client.ReadReply(2s));
    const auto refused = client.ReadReply(2s);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->head, std::string("HTTP/1.1 429 Too Many Requests\r\n") + kType +
                                 "Retry-After: 1\r\nContent-Length: 4\r\n");
}

} // namespace
} // namespace tolvane::server::testing
