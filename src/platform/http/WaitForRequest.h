#pragma once

#include <memory>

#include "platform/http/HttpRequest.h"
#include "platform/routine/Routine.h"

namespace engine {

// In a routine: co_await WaitForRequest(request); resumes in the first frame after it is done (the
// client completes requests at the start of a frame, so that is usually the same frame). A missing
// request counts as done.
inline WaitUntil WaitForRequest(std::shared_ptr<HttpRequest> request) {
    return WaitUntil{[request = std::move(request)] { return !request || request->isDone(); }};
}

} // namespace engine
