/*
 * Wraps SQLite's C interface so that failures become exceptions and handles are released by scope.
 * Callers open a connection, prepare statements on it, then bind, step and read columns inside a
 * scope that resets the statement for its next run. Statements hold a reference to their
 * connection, so it has to outlive them.
 */
#include "platform/store/Sqlite.h"

#include <sqlite3.h>

namespace engine::sqlite {

Database::Database(const std::filesystem::path& file, Access access) {
    // One thread uses a store, so the connection needs no mutex of its own.
    const int flags =
        SQLITE_OPEN_NOMUTEX |
        (access == Access::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY);
    const int code = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, and no destructor runs after a
    // throwing constructor, so the handle is closed here once its message has been copied.
    if (code != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error(code & 0xff, "cannot open " + file.string() + ": " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() {
    // Statements are owned by their users and finalised before this runs; close_v2 copes if not.
    if (db_) sqlite3_close_v2(db_);
}

// Codes arrive in extended form, and the low byte is the primary code: 517 (SQLITE_BUSY_SNAPSHOT)
// becomes 5 (SQLITE_BUSY).
void Database::Check(int code, std::string_view what) const {
    if (code == SQLITE_OK) return;
    throw Error(code & 0xff, std::string(what) + ": " + LastMessage());
}

void Database::Execute(std::string_view sql) {
    char* message = nullptr;
    // sqlite3_exec needs a terminated string, which a view does not promise. It stops at the first
    // statement that fails.
    const int code = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw Error(code & 0xff, std::string(sql) + ": " + text);
    }
}

std::string Database::QueryText(std::string_view sql) {
    Statement statement(*this, sql);
    auto use = statement.Begin();
    return use.Step() ? use.ColumnText(0) : std::string();
}

long long Database::QueryInt(std::string_view sql) {
    Statement statement(*this, sql);
    auto use = statement.Begin();
    return use.Step() ? use.ColumnInt64(0) : 0;
}

bool Database::inTransaction() const {
    // Autocommit is off between BEGIN and COMMIT. Asking SQLite also notices a rollback it made
    // itself after an error.
    return sqlite3_get_autocommit(db_) == 0;
}

std::string Database::LastMessage() const {
    return db_ ? sqlite3_errmsg(db_) : "no connection";
}

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
    const int code = sqlite3_prepare_v3(db.get(), sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw Error(code & 0xff, std::string(sql) + ": " + db.LastMessage());
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement::Use::~Use() {
    // A reset keeps the bindings, so they are cleared separately.
    sqlite3_reset(s_.stmt_);
    sqlite3_clear_bindings(s_.stmt_);
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call. Parameters
// count from 1, columns from 0.
Statement::Use& Statement::Use::Bind(int index, std::string_view text) {
    s_.db_.Check(
        sqlite3_bind_text(s_.stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
        "bind");
    return *this;
}

Statement::Use& Statement::Use::Bind(int index, long long value) {
    s_.db_.Check(sqlite3_bind_int64(s_.stmt_, index, value), "bind");
    return *this;
}

bool Statement::Use::Step() {
    const int code = sqlite3_step(s_.stmt_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw Error(code & 0xff, std::string(sqlite3_sql(s_.stmt_)) + ": " + s_.db_.LastMessage());
}

int Statement::Use::ColumnInt(int column) const {
    return sqlite3_column_int(s_.stmt_, column);
}

long long Statement::Use::ColumnInt64(int column) const {
    return sqlite3_column_int64(s_.stmt_, column);
}

std::string Statement::Use::ColumnText(int column) const {
    // The text is fetched before its size because fetching may convert the value. It is copied
    // because the buffer lasts only until the next step or reset.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_.stmt_, column));
    const int size = sqlite3_column_bytes(s_.stmt_, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

bool Statement::Use::ColumnIsNull(int column) const {
    return sqlite3_column_type(s_.stmt_, column) == SQLITE_NULL;
}

} // namespace engine::sqlite
