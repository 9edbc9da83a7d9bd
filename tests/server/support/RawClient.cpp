/*
 * Talks to the server over a plain socket, so tests decide which bytes go out and when. ReadSome
 * is the one place that receives: it waits until a deadline and adds what comes to pending_, which
 * ReadReply cuts into replies and ClosedWithin throws away. fd_ is -1 when there is no connection;
 * it stays set after the server closes, until Close, so Connected does not tell of the far end.
 */
#include "RawClient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvane::server::testing {

RawClient::RawClient(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        Close();
        return;
    }
    int yes = 1;
    // Sends small pieces at once instead of letting the kernel gather them, so a request trickled
    // in parts leaves in parts.
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

RawClient::~RawClient() {
    Close();
}

RawClient::RawClient(RawClient&& other) noexcept : fd_(other.fd_), pending_(std::move(other.pending_)) {
    other.fd_ = -1;
}

void RawClient::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool RawClient::Send(std::string_view bytes) {
    while (!bytes.empty() && fd_ >= 0) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would
        // end the test program. send may take only part of the bytes, so the loop goes on with the
        // rest.
        const auto sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return fd_ >= 0;
}

RawClient::Got RawClient::ReadSome(std::chrono::steady_clock::time_point deadline) {
    if (fd_ < 0) return Got::closed;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd wait{fd_, POLLIN, 0};
    // A passed deadline is clamped to 0, a look without waiting; a negative value would make poll
    // wait without end.
    const int ready = ::poll(&wait, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
    if (ready == 0) return Got::timeout;
    // An interrupted wait counts as bytes though none came: the callers just try again under the
    // same deadline.
    if (ready < 0) return errno == EINTR ? Got::bytes : Got::closed;
    char buffer[4096];
    const auto got = ::recv(fd_, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return Got::bytes;
    if (got <= 0) return Got::closed;
    pending_.append(buffer, static_cast<std::size_t>(got));
    return Got::bytes;
}

std::optional<RawReply> RawClient::ReadReply(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto headEnd = pending_.find("\r\n\r\n");
        if (headEnd != std::string::npos) {
            RawReply reply;
            reply.head = pending_.substr(0, headEnd + 2);
            std::size_t length = 0;
            if (const auto at = reply.head.find("Content-Length: "); at != std::string::npos) {
                length = std::stoul(reply.head.substr(at + 16));
            }
            // The reply is whole once the head, the blank line and the body are in: with headEnd
            // 60 and length 5 that takes 69 bytes. Anything beyond stays in pending_ for the next
            // reply.
            if (pending_.size() >= headEnd + 4 + length) {
                // In "HTTP/1.1 200 OK" the code is the three characters from offset 9.
                reply.status = reply.head.size() > 12 ? std::stoi(reply.head.substr(9, 3)) : 0;
                reply.body = pending_.substr(headEnd + 4, length);
                pending_.erase(0, headEnd + 4 + length);
                return reply;
            }
        }
        if (ReadSome(deadline) != Got::bytes) return std::nullopt;
    }
}

bool RawClient::ClosedWithin(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        switch (ReadSome(deadline)) {
        case Got::closed:
            return true;
        case Got::timeout:
            return false;
        case Got::bytes:
            pending_.clear();
            break;
        }
    }
}

std::string FormPostRequest(std::string_view path, std::string_view body, bool keepAlive) {
    std::string request = "POST ";
    request += path;
    request += " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    if (!keepAlive) request += "Connection: close\r\n";
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    request += body;
    return request;
}

} // namespace tolvane::server::testing
