#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image/Image.h"

namespace engine {

// One request of the HTTP client, shared between the client (until it is done) and whoever asked.
// Everything reads as empty until isDone(). A request that failed — no connection, a broken transfer,
// or an HTTP status of 400 and above — has a non-empty error() and an empty text, bytes and image.
class HttpRequest {
    struct Key {}; // made only by the client

public:
    HttpRequest(Key, std::string method, std::string url);

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Empty while running and on success.
    const std::string& error() const { return error_; }
    // The HTTP status of the last reply; 0 until there is one (and when no server answered).
    long status() const { return status_; }
    // The body as text (UTF-8 as sent).
    std::string text() const;
    const std::vector<std::uint8_t>& bytes() const;
    // The body decoded as a picture (decoded on first call, then kept); nullptr when it is not one.
    std::shared_ptr<const Image> image() const;

private:
    friend class HttpClient;
    void Append(const char* data, std::size_t size) { body_.insert(body_.end(), data, data + size); }
    std::size_t received() const { return body_.size(); }
    void Finish(long status, std::string error);

    std::string method_;
    std::string url_;
    std::vector<std::uint8_t> body_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
    mutable bool imageDecoded_ = false;
    mutable std::shared_ptr<const Image> image_;
};

} // namespace engine
