/*
 * Sends a form and waits for its text in two stages: timed looks that the reply counts, then an
 * open-ended wait if the request is still running.
 */
#include "online/protocol/TextReply.h"

#include "platform/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/http/WaitForRequest.h"
#include "platform/object/World.h"

namespace {

double GameTimeNow() {
    const engine::World* world = engine::Engine::services().world;
    return world != nullptr ? world->clock().timePrecise() : 0.0;
}

} // namespace

engine::Routine WaitForTextReply(std::shared_ptr<engine::HttpRequest> request, TextReply& reply,
                                 float requestTime, float maxTime) {
    reply = TextReply{};
    if (!request) {
        // Having no request counts as completed with empty text, so code that waits for received
        // still goes on.
        reply.received = true;
        co_return;
    }
    while (!request->isDone() && reply.runTime < maxTime) {
        // Counted before the wait: with requestTime 0.5 and maxTime 1, a slow request gets two
        // looks and the window closes after the second wait.
        reply.runTime += requestTime;
        ++reply.polls;
        co_await engine::WaitSeconds{requestTime};
    }
    reply.pollingEndedAt = GameTimeNow();
    // Polling is over; a slow server is still read, whenever it answers.
    if (!request->isDone()) co_await engine::WaitForRequest(request);
    reply.text = request->text();
    reply.received = true;
}

engine::Routine PostAndWait(std::string url, engine::HttpForm form, TextReply& reply, float requestTime,
                            float maxTime) {
    engine::HttpClient* http = engine::Engine::services().http;
    std::shared_ptr<engine::HttpRequest> request = http != nullptr ? http->PostForm(url, form) : nullptr;
    co_await WaitForTextReply(std::move(request), reply, requestTime, maxTime);
}
