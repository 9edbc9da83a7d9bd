#pragma once

#include "online/protocol/ListReply.h"
#include "online/protocol/TextReply.h"
#include "platform/routine/Routine.h"

#include <vector>

// The three ranked lists of the score server.
enum class ScoreList {
    world,       // best scores of all players
    country,     // best scores of the players of the stored country
    multiplayer, // players by head-to-head results
};

// Asks for the list and waits for it as every score-server request is waited for; rows then holds its
// rows in reply order (none for "null", an empty body or a failed request). rows must outlive the routine.
engine::Routine FetchList(ScoreList list, std::vector<ListRow>& rows);
