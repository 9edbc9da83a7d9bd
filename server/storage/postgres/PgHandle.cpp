/*
 * Runs SQL over libpq and turns its failures into exceptions. Single commands and prepared
 * statements pass their raw result to Check, which returns it as a PgResult or throws
 * StorageError. RunTogether sends a whole series first, then must read the answers in the order
 * they were sent. If that exchange breaks, it closes the connection and leaves the handle null, so
 * Healthy is false from then on.
 */
#include "storage/postgres/PgHandle.h"

#include "storage/StorageError.h"

#include <charconv>
#include <libpq-fe.h>

namespace tolvane::server {

namespace {

std::string LastError(pg_conn* connection) {
    std::string message = connection != nullptr ? PQerrorMessage(connection) : "out of memory";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return "postgresql: " + message;
}

PgResult Check(pg_conn* connection, pg_result* raw) {
    // Owns the result from here on, so the throw below frees it too.
    PgResult result(raw);
    const auto status = raw != nullptr ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    // A started copy counts as a failure here, so CopyIn looks at its opening result itself.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::string message = raw != nullptr ? PQresultErrorMessage(raw) : "";
        while (!message.empty() && message.back() == '\n')
            message.pop_back();
        throw StorageError(message.empty() ? LastError(connection) : "postgresql: " + message);
    }
    return result;
}

} // namespace

void PgResult::Clear::operator()(pg_result* result) const {
    PQclear(result);
}

int PgResult::Rows() const {
    return PQntuples(result_.get());
}

std::string PgResult::Text(int row, int column) const {
    return std::string(PQgetvalue(result_.get(), row, column),
                       static_cast<std::size_t>(PQgetlength(result_.get(), row, column)));
}

std::int64_t PgResult::Int(int row, int column) const {
    const char* text = PQgetvalue(result_.get(), row, column);
    const int length = PQgetlength(result_.get(), row, column);
    std::int64_t value = 0;
    // "-42" gives -42; a SQL null (empty text) or a number beyond 64 bits leaves 0.
    std::from_chars(text, text + length, value);
    return value;
}

void PgConnection::Finish::operator()(pg_conn* connection) const {
    PQfinish(connection);
}

PgConnection::PgConnection(const std::string& conninfo) : connection_(PQconnectdb(conninfo.c_str())) {
    // libpq returns a connection object even when connecting fails, with the message in it. The
    // member is already built, so the throw still closes it.
    if (!Healthy()) throw StorageError(LastError(connection_.get()));
    // Quiet the server's notices ("relation already exists, skipping") on our log.
    PQsetNoticeProcessor(
        connection_.get(), [](void*, const char*) {}, nullptr);
}

bool PgConnection::Healthy() const {
    return connection_ != nullptr && PQstatus(connection_.get()) == CONNECTION_OK;
}

void PgConnection::Execute(const char* sql) {
    Check(connection_.get(), PQexec(connection_.get(), sql));
}

void PgConnection::Prepare(const char* name, const char* sql, int parameters) {
    Check(connection_.get(), PQprepare(connection_.get(), name, sql, parameters, nullptr));
}

PgResult PgConnection::Run(const char* name, const std::vector<std::string>& parameters) {
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const auto& parameter : parameters)
        values.push_back(parameter.c_str());
    // Without lengths or formats the values go as text, and the final 0 asks for text back, which
    // PgResult::Int parses.
    return Check(connection_.get(), PQexecPrepared(connection_.get(), name, static_cast<int>(values.size()),
                                                   values.data(), nullptr, nullptr, 0));
}

std::vector<PgResult> PgConnection::RunTogether(std::span<const Step> steps) {
    pg_conn* connection = connection_.get();
    if (PQenterPipelineMode(connection) != 1) throw StorageError(LastError(connection));
    std::vector<const char*> values;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        // libpq copies the values while queueing a step, so the pointers can be reused for the
        // next one.
        values.clear();
        for (const auto& parameter : step.parameters)
            values.push_back(parameter.c_str());
        const bool sent = PQsendQueryPrepared(connection, step.name, static_cast<int>(values.size()), values.data(),
                                              nullptr, nullptr, 0) == 1;
        // A sync ends a transaction. With commit true, false, false, syncs follow steps 0 and 2,
        // so steps 1 and 2 share one. The reading loop repeats this condition, and the two must
        // change together.
        const bool synced = sent && (!(step.commit || i + 1 == steps.size()) || PQpipelineSync(connection) == 1);
        if (!synced) {
            // The connection is unusable; the pool drops it.
            const auto error = LastError(connection);
            PQfinish(connection_.release());
            throw StorageError(error);
        }
    }
    std::vector<PgResult> results;
    results.reserve(steps.size());
    std::string failure;
    std::size_t failed = 0;
    const auto lost = [&](std::size_t step) {
        // The message is copied before the close frees it; release() keeps the unique_ptr from
        // closing the connection twice.
        const auto error = LastError(connection);
        PQfinish(connection_.release());
        return PgStepError(error, step, false);
    };
    // Each step answers with its result and a null; each sync with a result of its own.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        pg_result* raw = PQgetResult(connection);
        if (raw == nullptr) throw lost(i);
        const auto status = PQresultStatus(raw);
        // Keeps the first failure: later steps before the next sync come back as aborted and would
        // hide its cause.
        if (failure.empty() && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            std::string message = status == PGRES_PIPELINE_ABORTED ? "" : PQresultErrorMessage(raw);
            while (!message.empty() && message.back() == '\n')
                message.pop_back();
            failure = message.empty() ? "postgresql: a step of a pipeline failed" : "postgresql: " + message;
            failed = i;
        }
        results.emplace_back(raw);
        // Takes the null that ends a step's answer; left unread, it would be mistaken for the sync
        // result, which has no null after it.
        while (pg_result* rest = PQgetResult(connection))
            PQclear(rest);
        if (steps[i].commit || i + 1 == steps.size()) {
            pg_result* sync = PQgetResult(connection);
            const bool ok = sync != nullptr && PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
            PQclear(sync);
            if (!ok) throw lost(i);
        }
    }
    if (PQexitPipelineMode(connection) != 1) throw lost(steps.size() - 1);
    // Thrown after pipeline mode has ended, so the connection can take ordinary commands again.
    if (!failure.empty()) throw PgStepError(failure, failed, true);
    return results;
}

void PgConnection::CopyIn(const char* copySql, std::string_view data) {
    pg_conn* connection = connection_.get();
    {
        pg_result* start = PQexec(connection, copySql);
        const bool copying = start != nullptr && PQresultStatus(start) == PGRES_COPY_IN;
        if (!copying) {
            // Throws the server's own message on an error; the next line covers a statement that
            // succeeded without starting a copy.
            Check(connection, start);
            throw StorageError("postgresql: the server did not start the copy");
        }
        PQclear(start);
    }
    constexpr std::size_t kChunk = 1 << 20;
    // A piece may cut a row in two, which the copy protocol allows. 2.5 MiB goes as 1, 1 and 0.5
    // MiB; empty data goes straight to the end.
    for (std::size_t offset = 0; offset < data.size(); offset += kChunk) {
        const auto piece = data.substr(offset, kChunk);
        if (PQputCopyData(connection, piece.data(), static_cast<int>(piece.size())) != 1) {
            throw StorageError(LastError(connection));
        }
    }
    if (PQputCopyEnd(connection, nullptr) != 1) throw StorageError(LastError(connection));
    Check(connection, PQgetResult(connection));
    // Drain whatever else the server sends so the connection is ready for the next command.
    while (pg_result* extra = PQgetResult(connection))
        PQclear(extra);
}

PgTransaction::PgTransaction(PgConnection& connection) : connection_(connection) {
    // If this throws, the destructor does not run and no ROLLBACK is sent.
    connection_.Execute("BEGIN");
}

PgTransaction::~PgTransaction() {
    if (!open_) return;
    try {
        connection_.Execute("ROLLBACK");
    } catch (...) {
        // A broken connection has no transaction left to roll back; the pool drops it.
    }
}

void PgTransaction::Commit() {
    connection_.Execute("COMMIT");
    // Reached only when COMMIT did not throw; otherwise the destructor still tries a ROLLBACK.
    open_ = false;
}

} // namespace tolvane::server
