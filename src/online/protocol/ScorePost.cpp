#include "online/protocol/ScorePost.h"

#include "core/Modules.h"
#include "online/protocol/ScoreForms.h"
#include "platform/device/DeviceServices.h"
#include "platform/Engine.h"

#include <algorithm>
#include <string>

namespace {

std::string DeviceIdentifier() {
    engine::DeviceServices* device = engine::Engine::services().device;
    return device != nullptr ? device->UniqueIdentifier() : std::string(ScoreForms::kMissing);
}

} // namespace

engine::Routine ScorePost::PostScore() {
    statusPost = false;
    reply = TextReply{};
    const std::string idUser = DeviceIdentifier();
    if (idUser == ScoreForms::kMissing) {
        // No identity to store a score under: nothing is sent, and whoever waits on the post goes on.
        statusPost = true;
        co_return;
    }
    // The counters as this post reports them; results counted while it is on its way stay for the next.
    const int winSent = Modules::winNow;
    const int loseSent = Modules::loseNow;
    const int failSent = Modules::failNow;
    // Its own reply, so a second post started meanwhile cannot mix its answer into this one.
    TextReply answer;
    co_await PostAndWait(Modules::linkPost, ScoreForms::PostScore(idUser), answer);
    reply = answer;
    statusPost = reply.text == ScoreForms::kStored;
    if (!statusPost) co_return;
    Modules::winNow = std::max(0, Modules::winNow - winSent);
    Modules::loseNow = std::max(0, Modules::loseNow - loseSent);
    Modules::failNow = std::max(0, Modules::failNow - failSent);
}

engine::Routine ScorePost::WaitPosted() const {
    while (!statusPost)
        co_await engine::WaitSeconds{kLookAgainSeconds};
}
