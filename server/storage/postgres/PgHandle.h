#pragma once

#include "storage/StorageError.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace tolvane::server {

// The rows of one finished query, read as text.
class PgResult {
public:
    explicit PgResult(pg_result* result) : result_(result) {}

    int Rows() const;
    std::string Text(int row, int column) const;
    std::int64_t Int(int row, int column) const;

private:
    struct Clear {
        void operator()(pg_result* result) const;
    };
    std::unique_ptr<pg_result, Clear> result_;
};

// A step of PgConnection::RunTogether failed, or its answer was lost with the connection (`answered`
// false: whether its transaction committed is not known). The transactions before the step's committed.
class PgStepError : public StorageError {
public:
    PgStepError(const std::string& what, std::size_t step, bool answered)
        : StorageError(what), step(step), answered(answered) {}
    std::size_t step;
    bool answered;
};

// One connection to the server, with the statements it has prepared.
class PgConnection {
public:
    explicit PgConnection(const std::string& conninfo);

    bool Healthy() const;

    // Runs SQL text that carries no values from outside.
    void Execute(const char* sql);
    void Prepare(const char* name, const char* sql, int parameters);
    // Every value travels as a bound parameter, never inside the SQL text.
    PgResult Run(const char* name, const std::vector<std::string>& parameters);

    // Prepared statements sent together and answered in one round trip. A step with `commit` ends the
    // transaction of the steps since the last one that did (the last step always does): the server
    // commits it before it starts the next step, and a step that fails rolls back its own transaction
    // only, the later ones still run. Returns each step's result; once every step has been answered,
    // throws PgStepError for the first step that failed. A failure while sending is a StorageError: then
    // nothing was committed.
    struct Step {
        const char* name;
        std::vector<std::string> parameters;
        bool commit = true;
    };
    std::vector<PgResult> RunTogether(std::span<const Step> steps);

    // Streams rows into `COPY ... FROM STDIN` (text format, values already escaped by the caller).
    void CopyIn(const char* copySql, std::string_view data);

private:
    struct Finish {
        void operator()(pg_conn* connection) const;
    };
    std::unique_ptr<pg_conn, Finish> connection_;
};

// Commits on Commit(); rolls back if left without one.
class PgTransaction {
public:
    explicit PgTransaction(PgConnection& connection);
    ~PgTransaction();
    PgTransaction(const PgTransaction&) = delete;
    PgTransaction& operator=(const PgTransaction&) = delete;

    void Commit();

private:
    PgConnection& connection_;
    bool open_ = true;
};

} // namespace tolvane::server
