/*
 * Answers the game's six scripts from a score store. Handle picks the branch for a script and
 * waits for the store, while PostLater and ListLater pass the finished reply to a callback and
 * return false where the caller must fall back to Handle. Both routes share the same form reading
 * (ReadPost, ReadListQuery), so a form is judged alike on either. A form that cannot be read is
 * refused before the store is asked to save or fetch anything. The daily tasks have only the
 * waiting route.
 */
#include "protocol/ScoreService.h"

#include "protocol/DailyChoice.h"
#include "protocol/ListReply.h"
#include "protocol/PostReading.h"
#include "protocol/TaskRules.h"

#include <array>
#include <utility>

namespace tolvane::server {

namespace {

// Read in both directions, by ScriptForFileName and FileNameOf. Names are compared byte for byte,
// so "getmissions.php" matches nothing.
constexpr std::array<std::pair<Script, std::string_view>, 6> kScripts = {{
    {Script::postScore, "PostScoreTL.php"},
    {Script::worldList, "GetScoreTL.php"},
    {Script::countryList, "GetScoreCountryTL.php"},
    {Script::multiplayerList, "GetDataMultiplayerTL.php"},
    {Script::missions, "GetMissions.php"},
    {Script::challenges, "GetChallenge.php"},
}};

} // namespace

std::optional<Script> ScriptForFileName(std::string_view fileName) {
    for (const auto& [script, name] : kScripts) {
        if (name == fileName) return script;
    }
    return std::nullopt;
}

std::string_view FileNameOf(Script script) {
    for (const auto& [candidate, name] : kScripts) {
        if (candidate == script) return name;
    }
    // A value with no row in kScripts gives an empty view.
    return {};
}

bool IsListScript(Script script) {
    return script == Script::worldList || script == Script::countryList || script == Script::multiplayerList;
}

ScoreService::ScoreService(ScoreStore& store, std::function<std::int64_t()> today)
    : store_(store), today_(std::move(today)) {
}

Reply ScoreService::Handle(Script script, const FormFields& form) const {
    switch (script) {
    case Script::postScore:
        return Post(form);
    case Script::worldList:
    case Script::countryList:
    case Script::multiplayerList:
        return List(script, form);
    case Script::missions:
        return DailyTask(TaskKind::mission, kMissionTable, form);
    case Script::challenges:
        return DailyTask(TaskKind::challenge, kChallengeTable, form);
    }
    // Reached only by a Script value outside the enumerators, as each of the six returns from the
    // switch.
    return Refused("unknown script");
}

Reply ScoreService::Post(const FormFields& form) const {
    auto reading = ReadPost(form);
    if (!reading.post) return Refused(std::move(reading.problem));
    store_.Post(*reading.post);
    return Reply{200, kStoredReply, {}};
}

bool ScoreService::PostLater(const FormFields& form, LaterReply done) const {
    auto reading = ReadPost(form);
    if (!reading.post) {
        done(Refused(std::move(reading.problem)), nullptr);
        return true;
    }
    // The store needs the post itself to say whether it queues it, so the form is read first.
    // Returning false here leaves done uncalled, and the caller can answer through Handle.
    if (!store_.QueuesPost(*reading.post)) return false;
    store_.PostLater(*reading.post, [done = std::move(done)](std::exception_ptr failure) {
        // On failure the reply is a default one, whose status is still 200, so the receiver must
        // look at failure before it uses the reply.
        done(failure ? Reply{} : Reply{200, kStoredReply, {}}, failure);
    });
    return true;
}

std::variant<ListQuery, Reply> ScoreService::ReadListQuery(Script script, const FormFields& form) const {
    if (form.Find("table") != kScoreTable) return Refused("unknown table");
    const auto limit = ReadLimit(form.Find("limit"));
    if (!limit) return Refused("bad limit");
    if (script == Script::countryList) {
        // A form without a country is read as if it had sent "Null".
        const auto country = ReadCountry(form.Find("country").value_or("Null"));
        if (!country) return Refused("bad country");
        return ListQuery{ListKind::country, *country, *limit};
    }
    return ListQuery{script == Script::multiplayerList ? ListKind::wins : ListKind::world, {}, *limit};
}

Reply ScoreService::List(Script script, const FormFields& form) const {
    auto query = ReadListQuery(script, form);
    if (auto* refused = std::get_if<Reply>(&query)) return std::move(*refused);
    return Reply{200, FormatList(store_.Top(std::get<ListQuery>(query))), {}};
}

bool ScoreService::ListLater(Script script, const FormFields& form, LaterReply done) const {
    // Checked before the form is read, so that a false return never follows a call to done.
    if (!IsListScript(script) || !store_.QueuesLists()) return false;
    auto query = ReadListQuery(script, form);
    if (auto* refused = std::get_if<Reply>(&query)) {
        done(std::move(*refused), nullptr);
        return true;
    }
    store_.ListLater(std::get<ListQuery>(query), [done = std::move(done)](std::vector<ListRow> rows,
                                                                          std::exception_ptr failure) {
        done(failure ? Reply{} : Reply{200, FormatList(rows), {}}, failure);
    });
    return true;
}

Reply ScoreService::DailyTask(TaskKind kind, std::string_view table, const FormFields& form) const {
    if (form.Find("table") != table) return Refused("unknown table");
    const auto records = store_.Tasks(kind);
    if (records.empty()) return Reply{200, kNoRowsReply, {}};
    const auto& record = records[DailyIndex(today_(), records.size())];
    // A record edited into the database by hand is checked once more: the game cannot guard itself.
    const auto problem = kind == TaskKind::mission ? MissionProblem(record) : ChallengeProblem(record);
    // A bad record for the day is answered like an empty table; no other record is tried in its
    // place.
    if (problem) return Reply{200, kNoRowsReply, {}};
    return Reply{200, record, {}};
}

} // namespace tolvane::server
