#pragma once

#include "core/Modules.h"
#include "missions/TaskRecords.h"
#include "online/protocol/TextReply.h"
#include "platform/routine/Routine.h"

#include <optional>

// The offer fetches of the mission and challenge dialogs, and the data side of accepting an offer.
// The dialogs await the fetch in their own routines, with their own poll timings:
//   std::optional<MissionRecord> offer;
//   co_await MissionsFetch::FetchMissions(requestTime, maxTime, offer);
//   if (!offer) HandleFailLoad(); else SetValueContent(offer->text) ...
class MissionsFetch {
public:
    MissionsFetch() = delete;

    // Asks the score server for today's mission and waits for it. offer is left empty when there is
    // none to show: no reply, "null", a text that is not a mission record, or, before a new day has
    // begun (newMissions false), the very record completed last. Otherwise offer holds it and
    // dataMissionsNew is the record. offer must outlive the routine.
    static engine::Routine FetchMissions(float requestTime, float maxTime,
                                         std::optional<MissionRecord>& offer);
    // The same for the challenge, with newChallenge, dataChallengeOld and dataChallengeNew.
    static engine::Routine FetchChallenge(float requestTime, float maxTime,
                                          std::optional<ChallengeRecord>& offer);

    // The offer becomes the active record: dataMissionsUse is dataMissionsNew, saved as
    // "SaveDataMissions", its run state read (ResetMissions), and autoGetMissions cleared.
    static void AcceptMissions();
    static void AcceptChallenge();
};
