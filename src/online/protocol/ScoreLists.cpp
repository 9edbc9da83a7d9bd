/*
 * Fetches one ranked list: the list chosen decides the address and form, and the reply's text
 * becomes the rows.
 */
#include "online/protocol/ScoreLists.h"

#include "core/Modules.h"
#include "online/protocol/ScoreForms.h"

engine::Routine FetchList(ScoreList list, std::vector<ListRow>& rows) {
    TextReply reply;
    switch (list) {
    case ScoreList::world:
        co_await PostAndWait(Modules::linkGet, ScoreForms::TopList(), reply);
        break;
    case ScoreList::country:
        co_await PostAndWait(Modules::linkGetCountry, ScoreForms::CountryList(), reply);
        break;
    case ScoreList::multiplayer:
        co_await PostAndWait(Modules::linkGetDataMultiplayer, ScoreForms::TopList(), reply);
        break;
    }
    // The caller's rows keep their old content until this point and are then replaced as a whole.
    rows = CutListReply(reply.text);
}
