/*
 * Collects one reply and hands it out once complete: the body grows piece by piece, Finish fixes
 * the outcome and sets done_, and the readers give empty results before that.
 */
#include "platform/http/HttpRequest.h"

#include "platform/image/DecodeImage.h"

namespace engine {

HttpRequest::HttpRequest(Key, std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {
}

void HttpRequest::Finish(long status, std::string error) {
    status_ = status;
    error_ = std::move(error);
    if (!error_.empty()) body_ = {};
    done_ = true;
}

std::string HttpRequest::text() const {
    if (!done_) return {};
    return std::string(body_.begin(), body_.end());
}

const std::vector<std::uint8_t>& HttpRequest::bytes() const {
    static const std::vector<std::uint8_t> kNone;
    return done_ ? body_ : kNone;
}

std::shared_ptr<const Image> HttpRequest::image() const {
    if (!done_ || !error_.empty()) return nullptr;
    if (!imageDecoded_) {
        image_ = DecodeImage(body_);
        // Set even when decoding gave nullptr, so bytes that are no picture are not decoded again
        // on each call.
        imageDecoded_ = true;
    }
    return image_;
}

} // namespace engine
