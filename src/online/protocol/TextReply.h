#pragma once

#include "core/Modules.h"
#include "platform/http/FormEncoding.h"
#include "platform/http/HttpRequest.h"
#include "platform/routine/Routine.h"

#include <memory>
#include <string>

// What a waited-for text request gave, and how the waiting went.
struct TextReply {
    // The whole body; empty for a request that failed.
    std::string text;
    // True once the request has completed and text holds its body.
    bool received = false;
    // Looks taken every requestTime while the polling window was open.
    int polls = 0;
    // The polling counter: requestTime added per look, not measured time.
    float runTime = 0.0f;
    // Game time at which the polling stopped, because the request was done or the window was over.
    double pollingEndedAt = -1.0;
};

// Waits for a request as every score-server request is waited for: look every requestTime seconds while
// the counter is below maxTime, then wait for completion however long it takes, then read the body.
// Nothing abandons the request. The reply must outlive the routine (a field of its owner, or a local of
// the routine that awaits this one).
engine::Routine WaitForTextReply(std::shared_ptr<engine::HttpRequest> request, TextReply& reply,
                                 float requestTime = Modules::requestTime, float maxTime = Modules::maxTime);

// Sends the form as a POST to url and waits for it as above. Without an HTTP client the reply is empty
// at once; an empty url fails like any unreachable address.
engine::Routine PostAndWait(std::string url, engine::HttpForm form, TextReply& reply,
                            float requestTime = Modules::requestTime, float maxTime = Modules::maxTime);
