#pragma once

#include "protocol/FormFields.h"
#include "protocol/Reply.h"
#include "protocol/ScoreService.h"

#include <cstddef>
#include <functional>
#include <memory>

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
// later through the completion, so a slow database never stalls reading and writing.
class ServiceCalls {
public:
    virtual ~ServiceCalls() = default;
    virtual void Call(ServiceRequest request, ReplyCompletion done) = 0;
};

// Each call on one of a fixed pool of threads. A storage failure is logged and answered 503 "Error".
// The destructor finishes the calls already queued.
class PooledServiceCalls final : public ServiceCalls {
public:
    PooledServiceCalls(const ScoreService& service, std::size_t threads, RequestLog& log);
    ~PooledServiceCalls() override;
    PooledServiceCalls(const PooledServiceCalls&) = delete;
    PooledServiceCalls& operator=(const PooledServiceCalls&) = delete;

    void Call(ServiceRequest request, ReplyCompletion done) override;

private:
    struct Pool;
    const ScoreService& service_;
    RequestLog& log_;
    std::unique_ptr<Pool> pool_;
};

} // namespace tolvane::server
