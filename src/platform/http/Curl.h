#pragma once

#include <memory>

#include <curl/curl.h>

namespace engine::curl {

// Owning handles for libcurl's easy, multi and header-list objects.
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Multi = std::unique_ptr<CURLM, MultiDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;

// Initialises libcurl once per process, before the first handle is made. Throws on failure.
void EnsureGlobalInit();

} // namespace engine::curl
