#pragma once

#include "storage/ScoreStore.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tolvane::server {

// A list asked for without waiting, and what runs once it is answered.
struct LaterList {
    ListQuery query;
    ListDone done;
};

// Calls the request's `done` once and clears it.
inline void AnswerList(LaterList& request, std::vector<ListRow> rows, std::exception_ptr failure) {
    auto done = std::move(request.done);
    request.done = nullptr;
    done(std::move(rows), std::move(failure));
}

// Lists answered on threads of their own, in rounds: each of `threads` threads takes the requests
// waiting (up to `maxRound`) and hands them to `answer`, which answers each through AnswerList. Should
// `answer` throw, the requests it left unanswered get its failure. A request is only ever in a round
// taken after it came, so a round that reads the database once reads it after every one of its requests
// arrived.
class ListRounds {
public:
    using Answer = std::function<void(std::vector<LaterList>& round)>;

    ListRounds(std::size_t threads, std::size_t maxRound, Answer answer);
    // Closes first.
    ~ListRounds();
    ListRounds(const ListRounds&) = delete;
    ListRounds& operator=(const ListRounds&) = delete;

    // Queues the request; once closed, answers it at once with StorageError.
    void Add(LaterList request);

    // Answers every request already queued and stops the threads.
    void Close();

private:
    void Run();

    const std::size_t maxRound_;
    const Answer answer_;
    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<LaterList> queue_;
    std::size_t idle_ = 0;
    bool closed_ = false;
    std::vector<std::thread> threads_;
};

} // namespace tolvane::server
