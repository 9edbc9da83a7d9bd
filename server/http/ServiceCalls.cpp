#include "http/ServiceCalls.h"

#include "http/RequestLog.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <exception>

namespace tolvane::server {

struct PooledServiceCalls::Pool {
    explicit Pool(std::size_t threads) : threads(threads) {}
    boost::asio::thread_pool threads;
};

PooledServiceCalls::PooledServiceCalls(const ScoreService& service, std::size_t threads, RequestLog& log)
    : service_(service), log_(log), pool_(std::make_unique<Pool>(std::max<std::size_t>(threads, 1))) {
}

PooledServiceCalls::~PooledServiceCalls() {
    pool_->threads.join();
}

void PooledServiceCalls::Call(ServiceRequest request, ReplyCompletion done) {
    boost::asio::post(pool_->threads, [this, request = std::move(request), done = std::move(done)] {
        Reply reply;
        try {
            reply = service_.Handle(request.script, request.form);
        } catch (const std::exception& error) {
            log_.Error(error.what());
            reply = Reply{503, "Error", {}};
        }
        done(std::move(reply));
    });
}

} // namespace tolvane::server
