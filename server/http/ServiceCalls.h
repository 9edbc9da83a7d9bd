#pragma once

#include "protocol/FormFields.h"
#include "protocol/Reply.h"
#include "protocol/ScoreService.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tolvane::server {

class RequestLog;

// One script to run, as the HTTP layer read it.
struct ServiceRequest {
    Script script;
    FormFields form;
};

// Called once with the reply, on whatever thread produced it.
using ReplyCompletion = std::function<void(Reply)>;

// Runs scripts away from the threads that serve the sockets: Call returns at once and the reply comes
// later through the completion, so a slow database never stalls reading and writing. TryHere answers a
// call on the calling thread instead when it judges the call quick, and otherwise returns nothing.
class ServiceCalls {
public:
    virtual ~ServiceCalls() = default;
    virtual void Call(ServiceRequest request, ReplyCompletion done) = 0;
    virtual std::optional<Reply> TryHere(const ServiceRequest& request) = 0;
};

// When a call may run on the calling I/O thread. A top list kept in memory takes microseconds, less than
// handing it to a worker and back (two thread wake-ups were most of a list's time in a profile), so the
// list scripts run in place while the store answers them quickly; posts and the daily tasks, which wait
// for the database, always go to the pool. What keeps a slow store from stalling the sockets:
struct InPlaceRule {
    // At most this many calls run in place at once (0: none); more go to the pool, so a store that
    // hangs holds at most this many I/O threads.
    std::size_t slots = 0;
    // Lists run in place only while their average time, over the recent ones wherever they ran, is
    // below this. An average, not each call: one call that lost its core for a few milliseconds on a
    // busy machine must not send every list to the pool. A failure counts as slow.
    std::chrono::microseconds slowerThan{200};
};

// Each call on one of a fixed pool of threads, or in place as InPlaceRule allows; a post, when the store
// queues posts, goes straight into its queue and is answered from the store's writer. A storage failure is
// logged and answered 503 "Error" (in place it also counts as slow). The destructor finishes the calls
// already queued.
class PooledServiceCalls final : public ServiceCalls {
public:
    PooledServiceCalls(const ScoreService& service, std::size_t threads, RequestLog& log,
                       InPlaceRule inPlace = {});
    ~PooledServiceCalls() override;
    PooledServiceCalls(const PooledServiceCalls&) = delete;
    PooledServiceCalls& operator=(const PooledServiceCalls&) = delete;

    void Call(ServiceRequest request, ReplyCompletion done) override;
    std::optional<Reply> TryHere(const ServiceRequest& request) override;

private:
    struct Pool;
    using Clock = std::chrono::steady_clock;

    Reply Run(const ServiceRequest& request);
    void Timed(Clock::duration took, bool failed);

    const ScoreService& service_;
    RequestLog& log_;
    const InPlaceRule inPlace_;
    std::atomic<std::size_t> inPlaceNow_{0};
    std::atomic<std::int64_t> averageNanos_{0}; // of the list calls; updates may race and lose one
    std::unique_ptr<Pool> pool_;
};

} // namespace tolvane::server
