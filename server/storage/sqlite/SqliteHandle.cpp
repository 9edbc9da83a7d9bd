/*
 * Owns SQLite's C handles and turns their error codes into StorageError. A statement goes through
 * bind, step, read columns and reset, and keeps a plain pointer to its connection for error texts,
 * so the connection must outlive its use. A transaction sends its BEGIN, COMMIT and ROLLBACK
 * through the SqliteDatabase it refers to.
 */
#include "storage/sqlite/SqliteHandle.h"

#include "storage/StorageError.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace tolvane::server {

namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw StorageError(
        fmt::format("sqlite: {}: {}", what, db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

} // namespace

void SqliteStatement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                           nullptr) != SQLITE_OK) {
        Fail(db, "prepare");
    }
    statement_.reset(raw);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    // Parameters count from 1, columns from 0. SQLite refuses a bind on a statement that was
    // stepped and not reset.
    if (sqlite3_bind_int64(statement_.get(), index, value) != SQLITE_OK) Fail(db_, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need only live for this call.
    if (sqlite3_bind_text(statement_.get(), index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(db_, "bind");
    }
    return *this;
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(statement_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Copied before Reset, as a later call on the connection may overwrite SQLite's buffer.
    const std::string message = sqlite3_errmsg(db_);
    Reset();
    throw StorageError("sqlite: step: " + message);
}

void SqliteStatement::Run() {
    while (Step()) {
    }
    Reset();
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_.get());
    // sqlite3_reset keeps the bindings; cleared, a parameter left unbound next time reads as NULL.
    sqlite3_clear_bindings(statement_.get());
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string SqliteStatement::Text(int column) const {
    // Text before size: this call may convert the value to UTF-8, and the byte count must be that
    // of the result.
    const auto* text = sqlite3_column_text(statement_.get(), column);
    const int size = sqlite3_column_bytes(statement_.get(), column);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                           : std::string();
}

void SqliteDatabase::Close::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SqliteDatabase::SqliteDatabase(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open can still yield a handle; owned before the check, it is closed when Fail
    // throws.
    db_.reset(raw);
    if (rc != SQLITE_OK) Fail(raw, fmt::format("open {}", path));
    sqlite3_extended_result_codes(raw, 1);
}

void SqliteDatabase::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message != nullptr ? message : "unknown error";
        sqlite3_free(message);
        throw StorageError("sqlite: " + text);
    }
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db, bool immediate) : db_(db) {
    db_.Execute(immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
    if (open_) sqlite3_exec(db_.Raw(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
    db_.Execute("COMMIT");
    // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
    open_ = false;
}

} // namespace tolvane::server
