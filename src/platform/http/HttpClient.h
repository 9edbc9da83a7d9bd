#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/http/Curl.h"
#include "platform/http/FormEncoding.h"
#include "platform/http/HttpRequest.h"
#include "platform/object/WorldSystem.h"

namespace engine {

struct HttpClientOptions {
    long connectTimeoutSeconds = 20;
    // A limit on the whole request; 0 (the default) means none, since the game waits for every reply.
    long timeoutSeconds = 0;
    long maxRedirects = 5;
};

// Non-blocking HTTP for the single game thread. Requests run side by side; the client advances them in
// Poll, which the world calls at the start of every frame (add the client with World::AddSystem) and
// which never waits on the network. A request stays alive in the client until it is done, so dropping
// the last pointer to an unfinished one is safe and lets it finish unobserved. Destroying the client
// cancels what is still running: those requests read as done with an error. Nothing here throws.
class HttpClient final : public WorldSystem {
public:
    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(const std::string& url);
    // A POST of the fields, in their order, as an application/x-www-form-urlencoded body.
    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const HttpForm& fields);

    void Poll();
    void BeginFrame(World&) override { Poll(); }

    std::size_t inFlight() const { return transfers_.size(); }

private:
    struct Transfer;
    std::shared_ptr<HttpRequest> Start(std::string method, const std::string& url, std::string* formBody);
    void Complete(CURL* easy, CURLcode result);
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* transfer);

    HttpClientOptions options_;
    curl::Multi multi_;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

} // namespace engine
