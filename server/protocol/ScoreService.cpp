#include "protocol/ScoreService.h"

#include "protocol/DailyChoice.h"
#include "protocol/ListReply.h"
#include "protocol/PostReading.h"
#include "protocol/TaskRules.h"

#include <array>
#include <utility>

namespace tolvane::server {

namespace {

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
    return {};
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
    if (!store_.QueuesPost(*reading.post)) return false;
    store_.PostLater(*reading.post, [done = std::move(done)](std::exception_ptr failure) {
        done(failure ? Reply{} : Reply{200, kStoredReply, {}}, failure);
    });
    return true;
}

Reply ScoreService::List(Script script, const FormFields& form) const {
    if (form.Find("table") != kScoreTable) return Refused("unknown table");
    const auto limit = ReadLimit(form.Find("limit"));
    if (!limit) return Refused("bad limit");
    std::vector<ListRow> rows;
    if (script == Script::countryList) {
        const auto country = ReadCountry(form.Find("country").value_or("Null"));
        if (!country) return Refused("bad country");
        rows = store_.TopByCountry(*country, *limit);
    } else if (script == Script::multiplayerList) {
        rows = store_.TopByWins(*limit);
    } else {
        rows = store_.TopByScore(*limit);
    }
    return Reply{200, FormatList(rows), {}};
}

Reply ScoreService::DailyTask(TaskKind kind, std::string_view table, const FormFields& form) const {
    if (form.Find("table") != table) return Refused("unknown table");
    const auto records = store_.Tasks(kind);
    if (records.empty()) return Reply{200, kNoRowsReply, {}};
    const auto& record = records[DailyIndex(today_(), records.size())];
    // A record edited into the database by hand is checked once more: the game cannot guard itself.
    const auto problem = kind == TaskKind::mission ? MissionProblem(record) : ChallengeProblem(record);
    if (problem) return Reply{200, kNoRowsReply, {}};
    return Reply{200, record, {}};
}

} // namespace tolvane::server
