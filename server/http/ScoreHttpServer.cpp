#include "http/ScoreHttpServer.h"

#include "http/ClosedConnections.h"
#include "http/FormDecoding.h"
#include "http/RateLimiter.h"
#include "http/RequestLog.h"
#include "http/RequestTarget.h"
#include "http/ServiceCalls.h"
#include "http/UsableCores.h"
#include "protocol/ScoreService.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <exception>
#include <fmt/format.h>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tolvane::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr const char* kTextType = "text/plain; charset=utf-8";
constexpr const char* kRefusalHeader = "X-Refusal";
// A burst of new connections (many players opening the results page at once, a load test) must not see
// its SYNs dropped and retried a second later.
constexpr int kListenBacklog = 1024;
// A reply is a few hundred bytes; a client that will not take them in this long is gone.
constexpr std::chrono::seconds kWriteTimeout{10};
// After a failed accept (out of descriptors, say) wait a little instead of spinning on the error.
constexpr std::chrono::milliseconds kAcceptRetry{50};
constexpr std::size_t kReadChunk = 4096;
// How long a connection refused half-read is drained before it is closed.
constexpr std::chrono::seconds kLinger{2};
constexpr std::size_t kHeaderLimit = 8 * 1024;
// What a connection over the limit is told before it is closed; nothing of it is read.
constexpr std::string_view kBusyReply = "HTTP/1.1 503 Service Unavailable\r\n"
                                        "Content-Type: text/plain; charset=utf-8\r\n"
                                        "Retry-After: 1\r\n"
                                        "Connection: close\r\n"
                                        "Content-Length: 4\r\n"
                                        "\r\n"
                                        "Busy";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

class Connection;

// Everything the connections share. Declared in destruction order: the worker pool goes first (its
// queued calls hold connections), then the I/O contexts (their handlers hold connections), then what the
// connections use.
//
// Each I/O thread runs an I/O context of its own, and a new connection is handed to the next context in
// turn: its handlers then always run on that one thread, so it needs no strand, and the threads share
// neither a queue nor a timer heap (with one context for all, its lock was the busiest in a profile).
struct Server {
    Server(const ScoreService& service, const HttpSettings& given, RequestLog& log)
        : settings(given), log(log), limiter(given.ratePerSecond, given.rateBurst), contexts(MakeContexts()),
          acceptor(*contexts.front()), acceptRetry(*contexts.front()), reportTimer(*contexts.front()),
          closed(CloseLimits{given.headerTimeout, given.bodyTimeout, given.idleTimeout, kWriteTimeout,
                             given.maxConnections}),
          calls(service, given.threads, log, InPlaceRule{contexts.size() / 2}) {
        for (const auto& context : contexts)
            keepRunning.emplace_back(context->get_executor());
    }

    std::vector<std::unique_ptr<asio::io_context>> MakeContexts() const {
        std::vector<std::unique_ptr<asio::io_context>> made;
        for (std::size_t i = 0; i < IoThreadCount(settings); ++i)
            made.push_back(std::make_unique<asio::io_context>(1));
        return made;
    }

    asio::io_context& NextContext() { return *contexts[nextContext++ % contexts.size()]; }

    void Accept();
    void OnAccepted(const beast::error_code& error, asio::io_context& context, tcp::socket socket);
    void Refuse(tcp::socket& socket);
    void StopAll();
    void ScheduleReport();
    void ReportClosed();

    void Register(Connection* connection, const std::shared_ptr<Connection>& shared) {
        std::lock_guard lock(connectionsMutex);
        connections.emplace(connection, shared);
    }
    void Unregister(Connection* connection) {
        std::lock_guard lock(connectionsMutex);
        connections.erase(connection);
    }

    const HttpSettings settings;
    RequestLog& log;
    RateLimiter limiter;
    std::atomic<bool> stopping{false};
    std::atomic<std::size_t> open{0};
    std::mutex connectionsMutex;
    std::unordered_map<Connection*, std::weak_ptr<Connection>> connections;
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    // Keeps every context running while it has no connection, until the server stops.
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
    std::size_t nextContext = 0; // only the accepting thread touches it
    tcp::acceptor acceptor;
    asio::steady_timer acceptRetry;
    asio::steady_timer reportTimer;
    std::chrono::steady_clock::time_point lastReport = std::chrono::steady_clock::now();
    ClosedConnections closed;
    PooledServiceCalls calls;
};

// One client connection, always on its own I/O thread. It reads a request, hands it to the workers, writes
// the reply and, when both sides keep the connection alive, waits for the next one. Every wait has a
// deadline; a connection holds no thread while it waits.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Server& server, asio::io_context& context, tcp::socket socket)
        : server_(server), context_(context), stream_(std::move(socket)) {
        ++server_.open;
        beast::error_code ignored;
        const auto peer = stream_.socket().remote_endpoint(ignored);
        if (!ignored) address_ = peer.address().to_string();
        stream_.socket().set_option(tcp::no_delay(true), ignored);
    }

    ~Connection() {
        server_.Unregister(this);
        --server_.open;
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Start() {
        server_.Register(this, shared_from_this());
        asio::post(stream_.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
    }

    // The server is stopping: a connection waiting for (the rest of) a request is closed; one whose
    // request is being answered finishes it and then closes.
    void Stop() {
        asio::post(stream_.get_executor(), [self = shared_from_this()] {
            if (self->reading_) self->stream_.cancel();
        });
    }

private:
    // Waits for the first byte of the next request on a kept-alive connection.
    void AwaitNextRequest() {
        if (buffer_.size() > 0) return ReadHeader(); // it came with the last one
        if (server_.stopping) return Close();
        reading_ = true;
        stream_.expires_after(server_.settings.idleTimeout);
        stream_.async_read_some(buffer_.prepare(kReadChunk),
                                [self = shared_from_this()](const beast::error_code& error, std::size_t n) {
                                    self->reading_ = false;
                                    if (error) return self->CloseAfter(error, CloseReason::idle);
                                    self->buffer_.commit(n);
                                    self->ReadHeader();
                                });
    }

    void ReadHeader() {
        if (server_.stopping) return Close();
        parser_.emplace();
        parser_->header_limit(kHeaderLimit);
        parser_->body_limit(server_.settings.maxBodyBytes);
        reading_ = true;
        stream_.expires_after(server_.settings.headerTimeout);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                                    self->reading_ = false;
                                    self->OnHeader(error);
                                });
    }

    // Closes the connection; a deadline that passed is counted under `reason`.
    void CloseAfter(const beast::error_code& error, CloseReason reason) {
        if (error == beast::error::timeout) server_.closed.Count(reason);
        Close();
    }

    void OnHeader(const beast::error_code& error) {
        if (error) return OnReadFailed(error, CloseReason::slowHeaders);
        const auto& request = parser_->get();
        if (beast::iequals(request[http::field::expect], "100-continue") && !parser_->is_done()) {
            reading_ = true;
            stream_.expires_after(server_.settings.bodyTimeout);
            asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                              [self = shared_from_this()](const beast::error_code& failed, std::size_t) {
                                  self->reading_ = false;
                                  if (failed) return self->CloseAfter(failed, CloseReason::slowBody);
                                  self->ReadBody();
                              });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        reading_ = true;
        stream_.expires_after(server_.settings.bodyTimeout);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                             self->reading_ = false;
                             if (error) return self->OnReadFailed(error, CloseReason::slowBody);
                             self->Serve();
                         });
    }

    // A peer that left, a deadline that passed or a stop closes quietly; a request the server cannot
    // take is answered and then closed.
    void OnReadFailed(const beast::error_code& error, CloseReason late) {
        if (error == http::error::body_limit) {
            Remember(parser_->get());
            unread_ = true;
            return Answer(Reply{413, "Too large", {}}, false);
        }
        const bool gone = error == http::error::end_of_stream || error == beast::error::timeout ||
                          error == asio::error::operation_aborted || error == asio::error::eof ||
                          error == asio::error::connection_reset || error == http::error::partial_message;
        if (gone || server_.stopping) return CloseAfter(error, late);
        method_ = "-";
        path_ = "-";
        unread_ = true;
        Answer(Refused("unreadable request"), false);
    }

    void Remember(const http::request<http::string_body>& request) {
        method_ = std::string(request.method_string());
        path_ = PathOfTarget(std::string_view(request.target().data(), request.target().size()));
        idUser_.clear();
    }

    void Serve() {
        stream_.expires_never();
        const auto& request = parser_->get();
        Remember(request);
        keepAlive_ = request.keep_alive();
        try {
            if (request.method() != http::verb::post) return Answer(Reply{404, "Not found", {}}, keepAlive_);
            if (!server_.limiter.Allow(address_, RateLimiter::Clock::now())) {
                return Answer(Reply{429, "Busy", {}}, keepAlive_);
            }
            const auto script = ScriptAtPath(server_.settings.prefix, path_);
            if (!script) return Answer(Reply{404, "Not found", {}}, keepAlive_);
            auto form = DecodeForm(request.body());
            if (!form) return Answer(Refused("unreadable form"), keepAlive_);
            if (*script == Script::postScore) idUser_ = std::string(form->Find("idUser").value_or(""));
            ServiceRequest call{*script, std::move(*form)};
            if (auto reply = server_.calls.TryHere(call)) return Answer(std::move(*reply), keepAlive_);
            // The reply comes back on a worker; the tracked executor keeps this connection's I/O thread
            // running until it is sent.
            server_.calls.Call(std::move(call),
                               [self = shared_from_this(),
                                home = asio::prefer(context_.get_executor(),
                                                    asio::execution::outstanding_work.tracked)](Reply reply) {
                                   asio::post(home, [self, reply = std::move(reply)]() mutable {
                                       self->Answer(std::move(reply), self->keepAlive_);
                                   });
                               });
        } catch (const std::exception&) {
            server_.log.Error("unexpected failure in a request");
            Answer(Reply{500, "Error", {}}, false);
        }
    }

    // The reply's head is written here rather than by a response object: the same bytes, without the
    // allocation per header field and the serializer's buffer sequences (a few per cent of a list's time
    // in a profile). The head and the body go out in one gathered write.
    void Answer(Reply reply, bool keepAlive) {
        const unsigned version = parser_ && parser_->is_header_done() ? parser_->get().version() : 11;
        replyKeepsAlive_ = keepAlive && !server_.stopping;
        body_ = std::move(reply.body);
        head_.clear();
        auto out = std::back_inserter(head_);
        fmt::format_to(out, "HTTP/{}.{} {} {}\r\nContent-Type: {}\r\n", version / 10, version % 10,
                       reply.status, ReasonPhrase(reply.status), kTextType);
        if (!reply.refusal.empty())
            fmt::format_to(out, "{}: {}\r\n", kRefusalHeader, HeaderValue(reply.refusal));
        if (reply.status == 429) head_.append("Retry-After: 1\r\n");
        // HTTP/1.1 keeps the connection unless told otherwise, 1.0 closes it unless told otherwise.
        if (version >= 11 && !replyKeepsAlive_) head_.append("Connection: close\r\n");
        if (version < 11 && replyKeepsAlive_) head_.append("Connection: keep-alive\r\n");
        fmt::format_to(out, "Content-Length: {}\r\n\r\n", body_.size());
        server_.log.Write(RequestSummary{method_, path_, reply.status, body_.size(),
                                         reply.status == 429 ? std::string_view() : std::string_view(idUser_),
                                         reply.refusal});
        stream_.expires_after(kWriteTimeout);
        const std::array<asio::const_buffer, 2> buffers{asio::buffer(head_), asio::buffer(body_)};
        asio::async_write(stream_, buffers,
                          [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                              if (error) return self->CloseAfter(error, CloseReason::slowReader);
                              if (self->unread_) return self->Linger();
                              if (!self->replyKeepsAlive_ || self->server_.stopping) return self->Close();
                              self->parser_.reset();
                              self->AwaitNextRequest();
                          });
    }

    static std::string_view ReasonPhrase(int status) {
        const auto reason = http::obsolete_reason(static_cast<http::status>(status));
        return {reason.data(), reason.size()};
    }

    // A refusal is the server's own words; still, nothing in it may end the header line.
    static std::string HeaderValue(std::string_view text) {
        std::string value(text);
        std::replace_if(
            value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        return value;
    }

    // Closing a socket with unread input resets it, and the client may lose the reply it has not read
    // yet: after a request refused half-read, the rest is read and dropped until the client closes.
    void Linger() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.expires_after(kLinger);
        Drain();
    }

    void Drain() {
        reading_ = true;
        buffer_.clear();
        stream_.async_read_some(buffer_.prepare(kReadChunk),
                                [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                                    self->reading_ = false;
                                    if (error) return self->Close();
                                    self->Drain();
                                });
    }

    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.close();
    }

    Server& server_;
    asio::io_context& context_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string head_; // of the reply being written; kept, with its capacity, from one reply to the next
    std::string body_;
    std::string address_;
    // What the log line of the request being answered names.
    std::string method_;
    std::string path_;
    std::string idUser_;
    bool keepAlive_ = true;        // the request asked to keep the connection
    bool replyKeepsAlive_ = false; // the reply being written keeps it
    bool reading_ = false;
    bool unread_ = false; // the request was refused before all of it was read
};

void Server::Accept() {
    if (!acceptor.is_open()) return;
    auto& context = NextContext();
    acceptor.async_accept(context, [this, &context](const beast::error_code& error, tcp::socket socket) {
        OnAccepted(error, context, std::move(socket));
    });
}

void Server::OnAccepted(const beast::error_code& error, asio::io_context& context, tcp::socket socket) {
    if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
    if (error) {
        acceptRetry.expires_after(kAcceptRetry);
        acceptRetry.async_wait([this](const beast::error_code& cancelled) {
            if (!cancelled) Accept();
        });
        return;
    }
    if (stopping) return;
    if (open.load() >= settings.maxConnections) {
        Refuse(socket);
    } else {
        std::make_shared<Connection>(*this, context, std::move(socket))->Start();
    }
    Accept();
}

// Past the limit: a short answer written at once (it fits any socket buffer) and the connection closed,
// so the client learns at once instead of hanging.
void Server::Refuse(tcp::socket& socket) {
    beast::error_code ignored;
    socket.non_blocking(true, ignored);
    socket.write_some(asio::buffer(kBusyReply.data(), kBusyReply.size()), ignored);
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    socket.close(ignored);
    closed.Count(CloseReason::overLimit);
}

void Server::ScheduleReport() {
    if (stopping) return;
    reportTimer.expires_after(settings.closeReportEvery);
    reportTimer.async_wait([this](const beast::error_code& cancelled) {
        if (cancelled) return;
        ReportClosed();
        ScheduleReport();
    });
}

void Server::ReportClosed() {
    const auto now = std::chrono::steady_clock::now();
    const auto window = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastReport);
    lastReport = now;
    for (const auto& line : closed.TakeLines(window))
        log.Note(line);
}

void Server::StopAll() {
    asio::post(acceptor.get_executor(), [this] {
        beast::error_code ignored;
        acceptor.close(ignored);
        acceptRetry.cancel();
        reportTimer.cancel();
    });
    std::vector<std::shared_ptr<Connection>> open;
    {
        std::lock_guard lock(connectionsMutex);
        for (const auto& [raw, weak] : connections) {
            if (auto connection = weak.lock()) open.push_back(std::move(connection));
        }
    }
    for (const auto& connection : open)
        connection->Stop();
}

} // namespace

struct ScoreHttpServer::Impl : Server {
    using Server::Server;
};

ScoreHttpServer::ScoreHttpServer(const ScoreService& service, const HttpSettings& settings, RequestLog& log)
    : impl_(std::make_unique<Impl>(service, settings, log)) {
}

ScoreHttpServer::~ScoreHttpServer() = default;

int ScoreHttpServer::Bind() {
    auto& server = *impl_;
    const auto& settings = server.settings;
    const std::string where = settings.host + ":" + std::to_string(settings.port);
    beast::error_code error;
    tcp::resolver resolver(*server.contexts.front());
    const auto endpoints = resolver.resolve(settings.host, std::to_string(settings.port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (error) throw std::runtime_error("cannot listen on " + where + ": " + error.message());
    for (const auto& entry : endpoints) {
        auto& acceptor = server.acceptor;
        beast::error_code failed;
        acceptor.open(entry.endpoint().protocol(), failed);
        // Only SO_REUSEADDR: a second server must not be able to share our port.
        if (!failed) acceptor.set_option(asio::socket_base::reuse_address(true), failed);
        if (!failed) acceptor.bind(entry.endpoint(), failed);
        if (!failed) acceptor.listen(kListenBacklog, failed);
        if (!failed) return acceptor.local_endpoint().port();
        error = failed;
        beast::error_code ignored;
        acceptor.close(ignored);
    }
    throw std::runtime_error("cannot listen on " + where + (error ? ": " + error.message() : ""));
}

std::size_t IoThreadCount(const HttpSettings& settings) {
    return settings.ioThreads > 0 ? settings.ioThreads : UsableCores();
}

void ScoreHttpServer::Run() {
    auto& server = *impl_;
    asio::post(server.acceptor.get_executor(), [&server] {
        server.Accept();
        server.ScheduleReport();
    });
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < server.contexts.size(); ++i)
        helpers.emplace_back([&context = *server.contexts[i]] { context.run(); });
    server.contexts.front()->run();
    for (auto& helper : helpers)
        helper.join();
    server.ReportClosed(); // what was closed since the last report
}

void ScoreHttpServer::Stop() {
    if (impl_->stopping.exchange(true)) return;
    impl_->StopAll();
    for (auto& guard : impl_->keepRunning)
        guard.reset();
}

} // namespace tolvane::server
