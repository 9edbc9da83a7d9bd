#pragma once

#include "FormText.h"
#include "http/RequestLog.h"
#include "http/ScoreHttpServer.h"
#include "protocol/ScoreService.h"
#include "storage/ScoreStore.h"
#include "TempDir.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace tolvane::server::testing {

struct HttpAnswer {
    int status = 0; // 0: no answer at all
    std::string body;
};

// The whole server on a free loopback port, in this process, over a store of the caller's choosing
// (a fresh SQLite file by default). The day the daily tasks see is set by the test.
class InProcessServer {
public:
    explicit InProcessServer(HttpSettings settings = QuietSettings(), const std::string& dbLocation = "");
    ~InProcessServer();

    static HttpSettings QuietSettings(); // port 0, 4 threads, no rate limit

    ScoreStore& Store() { return *store_; }
    int Port() const { return port_; }
    std::string DbLocation() const { return dbLocation_; }
    void SetDay(std::int64_t day) { day_ = day; }

    HttpAnswer Post(const std::string& path, const std::string& body,
                    const std::string& fromAddress = "") const;
    HttpAnswer Post(const std::string& path, const FormPairs& fields) const {
        return Post(path, EncodeForm(fields));
    }
    HttpAnswer Get(const std::string& path) const;

    // The world list for `limit` rows, as text.
    std::string World(int limit = 30) const;

private:
    TempDir dir_;
    std::string dbLocation_;
    std::unique_ptr<ScoreStore> store_;
    std::atomic<std::int64_t> day_{20000};
    std::unique_ptr<ScoreService> service_;
    RequestLog log_{nullptr};
    std::unique_ptr<ScoreHttpServer> http_;
    int port_ = 0;
    std::thread runner_;
};

} // namespace tolvane::server::testing
