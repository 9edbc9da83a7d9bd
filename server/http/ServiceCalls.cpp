/*
 * Runs each script call by one of three routes: on the calling thread, through the store's own
 * queue, or on a worker pool. TryHere and the pool tasks share Run, which times list scripts and
 * feeds a running average; TryHere reads that average to decide whether the next list may stay on
 * its thread. When it returns nothing, the request is unchanged and can still go to Call.
 */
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

PooledServiceCalls::PooledServiceCalls(const ScoreService& service, std::size_t threads, RequestLog& log,
                                       InPlaceRule inPlace)
    : service_(service), log_(log), inPlace_(inPlace),
      pool_(std::make_unique<Pool>(std::max<std::size_t>(threads, 1))) {
}

// Pool tasks use this object's members, so they must finish before those go away.
PooledServiceCalls::~PooledServiceCalls() {
    pool_->threads.join();
}

Reply PooledServiceCalls::Run(const ServiceRequest& request) {
    const bool timed = IsListScript(request.script);
    const auto start = timed ? Clock::now() : Clock::time_point();
    bool failed = false;
    Reply reply;
    try {
        reply = service_.Handle(request.script, request.form);
    } catch (const std::exception& error) {
        log_.Error(error.what());
        reply = Reply{503, "Error", {}};
        failed = true;
    }
    if (timed) Timed(Clock::now() - start, failed);
    return reply;
}

void PooledServiceCalls::Timed(Clock::duration took, bool failed) {
    const std::int64_t limit = std::chrono::nanoseconds(inPlace_.slowerThan).count();
    // A failure may come back fast, and its real time would make a failing store look quick.
    // Counted as 16 limits, one failure lifts the average to the limit or above: with 200 µs, from
    // 0 to 200,000 ns. Quick lists timed on the pool then bring it down again.
    const std::int64_t sample = failed ? 16 * limit : std::chrono::nanoseconds(took).count();
    const std::int64_t average = averageNanos_.load(std::memory_order_relaxed);
    averageNanos_.store(average + (sample - average) / 16, std::memory_order_relaxed);
}

void PooledServiceCalls::Call(ServiceRequest request, ReplyCompletion done) {
    // A store that queues posts answers them from its own writer, one that queues lists from its own
    // threads: no worker waits for the database.
    const auto answered = [this, done](Reply reply, std::exception_ptr failure) {
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                log_.Error(error.what());
            } catch (...) {
                log_.Error("a call failed for an unknown reason");
            }
            reply = Reply{503, "Error", {}};
        }
        done(std::move(reply));
    };
    // True means the store has taken the call. Otherwise the pool needs request and done below, so
    // answered holds its own copy of done.
    if (request.script == Script::postScore ? service_.PostLater(request.form, answered)
                                            : service_.ListLater(request.script, request.form, answered))
        return;
    boost::asio::post(pool_->threads,
                      [this, request = std::move(request), done = std::move(done)] { done(Run(request)); });
}

std::optional<Reply> PooledServiceCalls::TryHere(const ServiceRequest& request) {
    // Lists of a store that queues them wait for the database: never on an I/O thread.
    if (!IsListScript(request.script) || service_.QueuesLists()) return std::nullopt;
    if (averageNanos_.load(std::memory_order_relaxed) >=
        std::chrono::nanoseconds(inPlace_.slowerThan).count())
        return std::nullopt;
    // fetch_add returns the count before this call: with 2 slots a third caller sees 2, gives its
    // place back and leaves; with 0 slots nobody enters.
    if (inPlaceNow_.fetch_add(1, std::memory_order_acquire) >= inPlace_.slots) {
        inPlaceNow_.fetch_sub(1, std::memory_order_release);
        return std::nullopt;
    }
    auto reply = Run(request);
    inPlaceNow_.fetch_sub(1, std::memory_order_release);
    return reply;
}

} // namespace tolvane::server
