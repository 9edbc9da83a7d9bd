#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane::server::testing {

struct RawReply {
    int status = 0;
    std::string head; // the status line and headers
    std::string body;
    bool Has(std::string_view headerLine) const { return head.find(headerLine) != std::string::npos; }
};

// A bare loopback TCP connection for the clients a real HTTP client will not play: one that sends half
// a request, trickles bytes or just sits there. Blocking connect, reads with a deadline.
class RawClient {
public:
    explicit RawClient(int port);
    ~RawClient();
    RawClient(RawClient&& other) noexcept;
    RawClient& operator=(RawClient&&) = delete;
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return fd_ >= 0; }
    // False once the server has closed or reset the connection.
    bool Send(std::string_view bytes);
    // One whole reply within `patience`, else nothing (closed or too slow).
    std::optional<RawReply> ReadReply(std::chrono::milliseconds patience);
    // Whether the server ends the connection (end of stream or a reset) within `patience`; anything it
    // sends first is skipped.
    bool ClosedWithin(std::chrono::milliseconds patience);
    // Closed already, without waiting: a read that would block means open.
    bool ClosedNow() { return ClosedWithin(std::chrono::milliseconds(0)); }
    void Close();

private:
    enum class Got { bytes, closed, timeout };
    Got ReadSome(std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    std::string pending_;
};

// An HTTP/1.1 form post as the game sends it.
std::string FormPostRequest(std::string_view path, std::string_view body, bool keepAlive = true);

} // namespace tolvane::server::testing
