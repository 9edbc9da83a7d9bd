#include "http/ScoreHttpServer.h"

#include "http/FormDecoding.h"
#include "http/RateLimiter.h"
#include "http/RequestLog.h"
#include "protocol/ScoreService.h"

#include <exception>
#include <httplib.h>
#include <stdexcept>
#include <sys/socket.h>

namespace tolvane::server {

namespace {

constexpr const char* kTextType = "text/plain; charset=utf-8";
constexpr const char* kRefusalHeader = "X-Refusal";

void SetReply(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, kTextType);
}

// httplib listens with a backlog of 5: a burst of new connections (many players opening the results
// page at once, a load test) would see its SYNs dropped and retried a second later. Listening again on
// the bound socket widens the queue.
class WideBacklogServer : public httplib::Server {
public:
    bool WidenBacklog(int backlog) { return ::listen(svr_sock_, backlog) == 0; }
};

constexpr int kListenBacklog = 1024;

} // namespace

struct ScoreHttpServer::Impl {
    Impl(const ScoreService& service, const HttpSettings& settings, RequestLog& log)
        : service(service), settings(settings), log(log),
          limiter(settings.ratePerSecond, settings.rateBurst) {
        Configure();
    }

    void Configure() {
        const std::size_t threads = settings.threads < 1 ? 1 : settings.threads;
        // httplib owns the pool it is handed and deletes it when it stops.
        http.new_task_queue = [threads] { return std::make_unique<httplib::ThreadPool>(threads).release(); };
        // Without it every small reply waits for the peer's delayed acknowledgement (~40 ms).
        http.set_tcp_nodelay(true);
        // Only SO_REUSEADDR: a second server must not be able to share our port.
        http.set_socket_options([](socket_t sock) {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http.set_keep_alive_max_count(10000);
        http.set_keep_alive_timeout(5);
        http.set_read_timeout(5);
        http.set_write_timeout(5);
        http.set_payload_max_length(settings.maxBodyBytes);

        http.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        http.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&,
                                                                       httplib::Response& res) {
            if (!res.body.empty()) return httplib::Server::HandlerResponse::Handled;
            const char* text = res.status == 404 ? "Not found" : res.status == 413 ? "Too large" : "Refused";
            res.set_content(text, kTextType);
            return httplib::Server::HandlerResponse::Handled;
        }));
        http.set_exception_handler(
            [this](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
                log.Error("unexpected failure in a request");
                SetReply(res, 500, "Error");
            });
        http.set_logger([this](const httplib::Request& req, const httplib::Response& res) { Log(req, res); });
    }

    std::optional<Script> ScriptOf(const std::string& path) const {
        if (!path.starts_with(settings.prefix)) return std::nullopt;
        const std::string_view rest = std::string_view(path).substr(settings.prefix.size());
        if (!rest.starts_with('/')) return std::nullopt;
        return ScriptForFileName(rest.substr(1));
    }

    void Serve(const httplib::Request& req, httplib::Response& res) {
        if (!limiter.Allow(req.remote_addr, RateLimiter::Clock::now())) {
            res.set_header("Retry-After", "1");
            SetReply(res, 429, "Busy");
            return;
        }
        const auto script = ScriptOf(req.path);
        if (!script) {
            SetReply(res, 404, "Not found");
            return;
        }
        const auto form = DecodeForm(req.body);
        if (!form) {
            res.set_header(kRefusalHeader, "unreadable form");
            SetReply(res, 400, "Refused");
            return;
        }
        try {
            const Reply reply = service.Handle(*script, *form);
            if (!reply.refusal.empty()) res.set_header(kRefusalHeader, reply.refusal);
            SetReply(res, reply.status, reply.body);
        } catch (const std::exception& error) {
            log.Error(error.what());
            SetReply(res, 503, "Error");
        }
    }

    void Log(const httplib::Request& req, const httplib::Response& res) {
        std::string idUser;
        if (res.status != 429 && ScriptOf(req.path) == Script::postScore) {
            if (const auto form = DecodeForm(req.body)) idUser = form->Find("idUser").value_or("");
        }
        const auto refusal = res.get_header_value(kRefusalHeader);
        log.Write(RequestSummary{req.method, req.path, res.status, res.body.size(), idUser, refusal});
    }

    const ScoreService& service;
    const HttpSettings settings;
    RequestLog& log;
    RateLimiter limiter;
    WideBacklogServer http;
};

ScoreHttpServer::ScoreHttpServer(const ScoreService& service, const HttpSettings& settings, RequestLog& log)
    : impl_(std::make_unique<Impl>(service, settings, log)) {
}

ScoreHttpServer::~ScoreHttpServer() = default;

int ScoreHttpServer::Bind() {
    auto& http = impl_->http;
    const auto& settings = impl_->settings;
    int port = 0;
    if (settings.port == 0) {
        port = http.bind_to_any_port(settings.host);
    } else if (http.bind_to_port(settings.host, settings.port)) {
        port = settings.port;
    }
    if (port > 0) {
        http.WidenBacklog(kListenBacklog);
        return port;
    }
    throw std::runtime_error("cannot listen on " + settings.host + ":" + std::to_string(settings.port));
}

void ScoreHttpServer::Run() {
    impl_->http.listen_after_bind();
}

void ScoreHttpServer::Stop() {
    impl_->http.stop();
}

} // namespace tolvane::server
