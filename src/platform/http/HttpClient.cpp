/*
 * Runs GET and form POST requests on one libcurl multi handle, which moves forward only when Poll
 * is called. Start sets up a Transfer for each request and files it in transfers_ under its easy
 * handle. During Poll, libcurl hands reply bytes to OnData, which appends them to the request, and
 * Complete then finishes the request with a status and an error text. A request that fails to
 * start is returned already finished, with the reason in it.
 */
#include "platform/http/HttpClient.h"

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace engine {

namespace {
// A reply larger than this is cut off with an error rather than held in memory.
constexpr std::size_t kMaxBodyBytes = 64u << 20;
} // namespace

// libcurl holds raw pointers into this object, so it must stay at one address while the transfer
// runs. Holding it by unique_ptr ensures that: moving the pointer into transfers_ leaves the
// object where it is.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    curl::Easy easy;
    curl::List headers;
    std::string formBody; // libcurl reads the body from here while sending
    char errorText[CURL_ERROR_SIZE] = {};
    // Set by OnData so that Complete can name the real cause instead of libcurl's general write
    // error.
    bool tooLarge = false;
};

// A failure here is logged, not thrown. multi_ then stays null, which makes Start fail each
// request and Poll return at once.
HttpClient::HttpClient(HttpClientOptions options) : options_(options) {
    try {
        curl::EnsureGlobalInit();
        multi_.reset(curl_multi_init());
        if (!multi_) Log::Error("HTTP client: libcurl gave no multi handle; every request will fail");
    } catch (const std::exception& e) {
        Log::Error(std::string("HTTP client: ") + e.what() + "; every request will fail");
    }
}

// Callers may hold their requests longer than the client lives, so each unfinished one is finished
// here with status 0.
HttpClient::~HttpClient() {
    for (auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(multi_.get(), easy);
        transfer->request->Finish(0, "cancelled: the HTTP client was closed");
    }
    transfers_.clear(); // easy handles before the multi handle
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url) {
    return Start("GET", url, nullptr);
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url, const HttpForm& fields) {
    try {
        std::string body = EncodeForm(fields);
        return Start("POST", url, &body);
    } catch (const std::exception& e) {
        auto request = std::make_shared<HttpRequest>(HttpRequest::Key{}, "POST", url);
        request->Finish(0, std::string("cannot build the form: ") + e.what());
        return request;
    }
}

std::size_t HttpClient::OnData(char* data, std::size_t size, std::size_t count, void* opaque) {
    auto* transfer = static_cast<Transfer*>(opaque);
    const std::size_t bytes = size * count;
    // The bytes counted are those after decompression, so a small compressed reply cannot grow
    // past the limit either. Exactly 67,108,864 bytes still pass; a chunk that would go beyond is
    // dropped whole.
    if (transfer->request->received() + bytes > kMaxBodyBytes) {
        transfer->tooLarge = true;
        return 0; // libcurl ends the transfer with a write error
    }
    transfer->request->Append(data, bytes);
    return bytes;
}

std::shared_ptr<HttpRequest> HttpClient::Start(std::string method, const std::string& url,
                                               std::string* formBody) {
    auto request = std::make_shared<HttpRequest>(HttpRequest::Key{}, method, url);
    try {
        // Thrown inside the try so that this case ends like the others, in the catch below that
        // finishes the request.
        if (!multi_) throw std::runtime_error("no HTTP client");
        auto transfer = std::make_unique<Transfer>();
        transfer->request = request;
        transfer->easy.reset(curl_easy_init());
        if (!transfer->easy) throw std::runtime_error("libcurl gave no handle");
        CURL* easy = transfer->easy.get();

        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClient::OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        // Keeps libcurl from using signals for its timeouts, since signals act on the whole
        // process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed, so the protocol limit has to cover their targets as well as the
        // first address.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L); // picture addresses often redirect
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, options_.timeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""); // whatever compression libcurl can undo
        // A reply may take long; keep-alive probes stop idle middle boxes from dropping the connection.
        curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);

        if (formBody) {
            transfer->formBody = std::move(*formBody);
            // No "Expect: 100-continue" round trip before a form body.
            curl_slist* list = nullptr;
            for (const char* header : {"Content-Type: application/x-www-form-urlencoded", "Expect:"}) {
                // A failed append returns null and leaves the old list alone, so the result goes
                // into its own variable; assigning it to list directly would lose the pointer
                // needed to free it.
                curl_slist* longer = curl_slist_append(list, header);
                if (!longer) {
                    curl_slist_free_all(list);
                    throw std::runtime_error("out of memory for headers");
                }
                list = longer;
            }
            transfer->headers.reset(list);
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers.get());
            // libcurl does not copy this data, which is why the body was first moved into the
            // transfer. Setting it also makes the request a POST.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->formBody.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer->formBody.size()));
        }

        const CURLMcode added = curl_multi_add_handle(multi_.get(), easy);
        if (added != CURLM_OK) throw std::runtime_error(curl_multi_strerror(added));
        transfers_.emplace(easy, std::move(transfer));
    } catch (const std::exception& e) {
        Log::Info(fmt::format("HTTP {} {} not started: {}", method, url, e.what()));
        request->Finish(0, e.what());
    }
    return request;
}

void HttpClient::Poll() {
    if (!multi_ || transfers_.empty()) return;
    int running = 0;
    // Does the work that is ready without waiting for the network, so a request needs repeated
    // Poll calls to finish.
    const CURLMcode performed = curl_multi_perform(multi_.get(), &running);
    if (performed != CURLM_OK) Log::Error(fmt::format("HTTP client: {}", curl_multi_strerror(performed)));
    int queued = 0;
    // One perform may end several transfers, so the queue is read until empty. Complete gets the
    // handle and result as copies, because removing the handle makes the message invalid.
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued))
        if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
}

void HttpClient::Complete(CURL* easy, CURLcode result) {
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) return;
    // The local pointer now owns the transfer, keeping its error text and request alive until the
    // function returns.
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    transfers_.erase(it);
    // The handle must leave the multi handle before it is cleaned up, which happens when transfer
    // goes out of scope.
    curl_multi_remove_handle(multi_.get(), easy);

    // Stays 0 when no response arrived, for example when the connection failed.
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    // Checked first because an oversized reply also ends with a libcurl error. A 404 is a success
    // to libcurl, so it reaches the last case and becomes "HTTP 404".
    if (transfer->tooLarge) {
        error = fmt::format("reply larger than {} bytes", kMaxBodyBytes);
    } else if (result != CURLE_OK) {
        error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result);
    } else if (status >= 400) {
        error = fmt::format("HTTP {}", status);
    }
    HttpRequest& request = *transfer->request;
    if (!error.empty())
        Log::Info(fmt::format("HTTP {} {} failed: {}", request.method(), request.url(), error));
    // The status is passed on even beside an error, so a 404 finishes with both 404 and its text.
    request.Finish(status, std::move(error));
}

} // namespace engine
