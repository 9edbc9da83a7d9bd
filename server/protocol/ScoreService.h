#pragma once

#include "protocol/FormFields.h"
#include "protocol/Reply.h"
#include "storage/ScoreStore.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>

namespace tolvane::server {

// The six scripts the game calls.
enum class Script { postScore, worldList, countryList, multiplayerList, missions, challenges };

// The script a file name (the last part of the request path) names, if any.
std::optional<Script> ScriptForFileName(std::string_view fileName);
std::string_view FileNameOf(Script script);
// True for the three top-list scripts.
bool IsListScript(Script script);

// The game's protocol over a store: reads a form, stores or fetches, and words the reply exactly as the
// game reads it. Transport-free; safe to call from many threads.
class ScoreService {
public:
    // `today` gives the current day number (see UtcDayNumber); tests pass their own.
    ScoreService(ScoreStore& store, std::function<std::int64_t()> today);

    // Storage failures come out as StorageError.
    Reply Handle(Script script, const FormFields& form) const;

    // Called once with a post's reply, or with the storage failure that kept it from being stored.
    using LaterReply = std::function<void(Reply reply, std::exception_ptr failure)>;
    // A post answered without a thread waiting for the store, when the store queues it (a refused form is
    // answered at once): returns false, calling nothing, when it does not (then call Handle on a thread
    // that may wait).
    bool PostLater(const FormFields& form, LaterReply done) const;

    // True when the store answers lists on threads of its own (see ListLater).
    bool QueuesLists() const { return store_.QueuesLists(); }
    // A list script answered without a thread waiting for the store, when the store queues lists (a
    // refused form is answered at once): returns false, calling nothing, when it does not, or when the
    // script is not a list.
    bool ListLater(Script script, const FormFields& form, LaterReply done) const;

private:
    Reply Post(const FormFields& form) const;
    Reply List(Script script, const FormFields& form) const;
    // The list a list script's form asks for, or the refusal.
    std::variant<ListQuery, Reply> ReadListQuery(Script script, const FormFields& form) const;
    Reply DailyTask(TaskKind kind, std::string_view table, const FormFields& form) const;

    ScoreStore& store_;
    std::function<std::int64_t()> today_;
};

} // namespace tolvane::server
