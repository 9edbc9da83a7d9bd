/*
 * Fetches a mission or challenge offer and makes an accepted one the active record. A fetch posts
 * its form, waits, parses the reply and leaves the text in Modules. Accepting takes no argument
 * and copies that text, so it belongs after a fetch that filled the offer.
 */
#include "missions/MissionsFetch.h"

#include "online/protocol/ScoreForms.h"

engine::Routine MissionsFetch::FetchMissions(float requestTime, float maxTime,
                                             std::optional<MissionRecord>& offer) {
    // Cleared before the wait, so a reused variable can't show an earlier offer when this fetch
    // fails.
    offer.reset();
    TextReply reply;
    co_await PostAndWait(Modules::linkGetMissions, ScoreForms::Missions(), reply, requestTime, maxTime);
    auto record = MissionRecord::Parse(reply.text);
    if (!record) co_return;
    // Completed today already: the same task comes back only after a new day has begun.
    if (!Modules::newMissions && record->text == Modules::dataMissionsOld) co_return;
    // Reached only with a usable offer; the exits above leave the previous text in place.
    Modules::dataMissionsNew = record->text;
    offer = std::move(record);
}

engine::Routine MissionsFetch::FetchChallenge(float requestTime, float maxTime,
                                              std::optional<ChallengeRecord>& offer) {
    offer.reset();
    TextReply reply;
    co_await PostAndWait(Modules::linkGetChallenge, ScoreForms::Challenge(), reply, requestTime, maxTime);
    auto record = ChallengeRecord::Parse(reply.text);
    if (!record) co_return;
    if (!Modules::newChallenge && record->text == Modules::dataChallengeOld) co_return;
    Modules::dataChallengeNew = record->text;
    offer = std::move(record);
}

void MissionsFetch::AcceptMissions() {
    Modules::dataMissionsUse = Modules::dataMissionsNew;
    Modules::SaveDataMissions();
    Modules::ResetMissions();
    Modules::autoGetMissions = false;
}

void MissionsFetch::AcceptChallenge() {
    Modules::dataChallengeUse = Modules::dataChallengeNew;
    Modules::SaveDataChallenge();
    Modules::ResetChallenge();
    Modules::autoGetChallenge = false;
}
