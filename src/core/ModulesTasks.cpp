#include <string>
#include <vector>

#include "core/Modules.h"
#include "core/SplitText.h"
#include "platform/Engine.h"
#include "platform/random/Random.h"

// Mission record: id; id; kind; count; reward kind; reward amount.
void Modules::ResetMissions() {
    if (dataMissionsUse.empty()) return;
    const auto fields = SplitText(dataMissionsUse, ';');
    indexItemMissions = IntParseFast(PieceAt(fields, 2));
    totalItemMissions = IntParseFast(PieceAt(fields, 3));
    indexBonusMissions = IntParseFast(PieceAt(fields, 4));
    totalBonusMissions = IntParseFast(PieceAt(fields, 5));
    runItemMissions = 0;
}

// Challenge record: id; id; word; reward kind; "min,max" of the reward amount, drawn at every reset.
void Modules::ResetChallenge() {
    if (dataChallengeUse.empty()) return;
    listTextRequire.clear();
    listTextColect.clear();
    const auto fields = SplitText(dataChallengeUse, ';');
    for (char letter : PieceAt(fields, 2)) listTextRequire.emplace_back(1, letter);
    indexBonusChallenge = IntParseFast(PieceAt(fields, 3));
    const auto range = SplitText(PieceAt(fields, 4), ',');
    totalBonusChallenge =
        engine::Engine::random().Range(IntParseFast(PieceAt(range, 0)), IntParseFast(PieceAt(range, 1)));
}
