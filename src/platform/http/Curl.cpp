/*
 * Runs libcurl's global set-up through call_once, so concurrent first callers wait for one result.
 */
#include "platform/http/Curl.h"

#include <mutex>
#include <stdexcept>
#include <string>

namespace engine::curl {

void EnsureGlobalInit() {
    static std::once_flag once;
    // Kept so that later calls throw after a failure too.
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (result != CURLE_OK) throw std::runtime_error(std::string("libcurl: ") + curl_easy_strerror(result));
}

} // namespace engine::curl
