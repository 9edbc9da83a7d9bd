/*
 * Keeps settings in one SQLite table, where each row carries a type tag beside its value. Opening
 * checks the file, picks a journal mode, creates the table in an empty file and prepares the
 * statements that the other methods reuse. The first write after a commit opens a transaction,
 * later writes join it, and Flush commits it. SQLite errors while opening become StoreOpenError;
 * later ones go to Report, which remembers the last message so as not to log it twice in a row.
 */
#include "platform/store/SqliteSettingsStore.h"

#include "platform/log/Log.h"
#include "platform/store/Sqlite.h"

#include <limits>
#include <sqlite3.h>

namespace engine {

namespace {

// Marks the file as ours ("TolD") so a stranger's database at the same path is not mistaken for a store.
constexpr long long kApplicationId = 0x546F6C44;
constexpr long long kSchemaVersion = 1;
constexpr std::string_view kStringType = "string";
constexpr std::string_view kIntType = "int";

// One transaction covers everything, so a failure partway leaves the file empty and the next open
// treats it as fresh. The value column has no declared type, so SQLite keeps what is bound without
// converting it: the string "12" stays text.
std::string CreateSchemaSql() {
    return "BEGIN;"
           "PRAGMA application_id = " +
           std::to_string(kApplicationId) +
           ";"
           "PRAGMA user_version = " +
           std::to_string(kSchemaVersion) +
           ";"
           "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
           "COMMIT;";
}

// Expects primary codes, which sqlite::Error carries. A code not listed, such as SQLITE_CANTOPEN,
// counts as Unavailable.
StoreOpenError::Kind KindOf(int code) {
    switch (code) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return StoreOpenError::Kind::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreOpenError::Kind::Busy;
    default:
        return StoreOpenError::Kind::Unavailable;
    }
}

// Throws Damaged unless the file passes its check and is one of our stores (or still empty, which it
// returns as true).
bool CheckIsStore(sqlite::Database& db, const std::string& name) {
    if (db.QueryText("PRAGMA quick_check") != "ok")
        throw StoreOpenError(StoreOpenError::Kind::Damaged, name + " failed its quick check");
    const long long applicationId = db.QueryInt("PRAGMA application_id");
    const long long objects = db.QueryInt("SELECT count(*) FROM sqlite_schema");
    // A new or zero-length file has neither an id nor schema objects. A file with id 0 that does
    // hold a table belongs to something else and is rejected by the next test.
    if (applicationId == 0 && objects == 0) return true;
    if (applicationId != kApplicationId)
        throw StoreOpenError(StoreOpenError::Kind::Damaged, name + " is not a settings store");
    const long long version = db.QueryInt("PRAGMA user_version");
    if (version != kSchemaVersion)
        throw StoreOpenError(StoreOpenError::Kind::Damaged,
                             name + " has schema version " + std::to_string(version));
    try {
        // Preparing is enough, as it fails when the table or a column is missing. That gives the
        // generic SQLITE_ERROR, which KindOf would call Unavailable, so it is turned into Damaged
        // here.
        sqlite::Statement probe(db, "SELECT key, type, value FROM settings LIMIT 0");
    } catch (const sqlite::Error& e) {
        throw StoreOpenError(StoreOpenError::Kind::Damaged, name + " has the wrong table: " + e.what());
    }
    return false;
}

} // namespace

std::unique_ptr<MemorySettingsStore> SqliteSettingsStore::ReadCopy(const std::filesystem::path& file) {
    try {
        sqlite::Database db(file, sqlite::Database::Access::ReadOnly);
        sqlite3_busy_timeout(db.get(), 250);
        auto copy = std::make_unique<MemorySettingsStore>();
        if (CheckIsStore(db, file.string())) return copy;
        sqlite::Statement all(db, "SELECT key, type, value FROM settings");
        // Rows whose type tag is neither of the two known ones are left out of the copy.
        for (auto row = all.Begin(); row.Step();) {
            const std::string type = row.ColumnText(1);
            if (type == kStringType) {
                copy->SetString(row.ColumnText(0), row.ColumnText(2));
            } else if (type == kIntType) {
                const long long value = row.ColumnInt64(2);
                // A value edited outside the game may not fit; it reads as absent, as from the file.
                if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
                    copy->SetInt(row.ColumnText(0), static_cast<int>(value));
            }
        }
        return copy;
    } catch (const sqlite::Error& e) {
        throw StoreOpenError(KindOf(e.code()), e.what());
    }
}

// Built once per store, and only after the table exists, since preparing against a missing table
// fails.
struct SqliteSettingsStore::Statements {
    explicit Statements(sqlite::Database& db)
        : get(db, "SELECT type, value FROM settings WHERE key = ?1"),
          put(db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)"),
          remove(db, "DELETE FROM settings WHERE key = ?1"), has(db, "SELECT 1 FROM settings WHERE key = ?1"),
          begin(db, "BEGIN IMMEDIATE"), commit(db, "COMMIT") {}
    sqlite::Statement get, put, remove, has, begin, commit;
};

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& file) : file_(file) {
    try {
        OpenChecked();
    } catch (const sqlite::Error& e) {
        statements_.reset();
        db_.reset();
        throw StoreOpenError(KindOf(e.code()), e.what());
    } catch (const StoreOpenError&) {
        statements_.reset();
        db_.reset();
        throw;
    }
}

void SqliteSettingsStore::OpenChecked() {
    std::error_code ignored;
    const bool existed = std::filesystem::exists(file_, ignored);
    db_ = std::make_unique<sqlite::Database>(file_, sqlite::Database::Access::Create);
    sqlite3* raw = db_->get();
    // Until the file has passed its checks, closing must not checkpoint a WAL into it: a rejected file
    // is kept aside exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(raw, 250);

    const bool fresh = CheckIsStore(*db_, file_.string());
    // SQLite falls back to read-only access when a file is write-protected, so a successful open
    // does not prove that it can be written.
    if (sqlite3_db_readonly(raw, "main") == 1)
        throw StoreOpenError(StoreOpenError::Kind::Unavailable, file_.string() + " is read-only");

    // WAL with synchronous=NORMAL: a commit is in the log before Flush returns, so a crash of the game
    // never loses it (only a power cut may lose the last few). Where WAL is refused (some network file
    // systems), a rollback journal with full syncs is the safe equivalent.
    if (db_->QueryText("PRAGMA journal_mode = WAL") == "wal") {
        db_->Execute("PRAGMA synchronous = NORMAL");
    } else {
        Log::Warning("settings store " + file_.string() + ": WAL refused, using a rollback journal");
        db_->Execute("PRAGMA synchronous = FULL");
    }
    if (fresh) {
        db_->Execute(CreateSchemaSql());
        if (existed) Log::Info("settings store " + file_.string() + " was empty; made a new table");
    }
    statements_ = std::make_unique<Statements>(*db_);
    // The file is accepted now, so closing may again fold the log into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

SqliteSettingsStore::~SqliteSettingsStore() {
    Flush();
}

bool SqliteSettingsStore::hasUnflushedWrites() const {
    return db_ && db_->inTransaction();
}

// The message names the operation and key, so the same failure on another key is logged too.
// Recovered clears the memory after a successful write, delete or commit.
void SqliteSettingsStore::Report(const std::exception& error, std::string_view during) const {
    std::string message =
        "settings store " + file_.string() + ": " + std::string(during) + " failed: " + error.what();
    if (message == lastFailure_) return;
    lastFailure_ = message;
    Log::Error(message);
}

// BEGIN IMMEDIATE takes the write lock at once, so a competing writer shows up as busy here and
// not at a later step. The lock is then held until Flush commits, or until SQLite rolls back after
// an error, in which case the next write begins anew.
void SqliteSettingsStore::BeginWrite() {
    if (!db_->inTransaction()) statements_->begin.Begin().Step();
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    try {
        BeginWrite();
        // The scope from Begin is a temporary that resets the statement at the end of this line.
        // The whole row is replaced, so a key last written as an integer becomes a string.
        statements_->put.Begin().Bind(1, key).Bind(2, kStringType).Bind(3, value).Step();
        Recovered();
    } catch (const std::exception& e) {
        Report(e, "writing \"" + std::string(key) + "\"");
    }
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
    try {
        BeginWrite();
        statements_->put.Begin().Bind(1, key).Bind(2, kIntType).Bind(3, static_cast<long long>(value)).Step();
        Recovered();
    } catch (const std::exception& e) {
        Report(e, "writing \"" + std::string(key) + "\"");
    }
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    try {
        auto use = statements_->get.Begin();
        use.Bind(1, key);
        // The text is copied into the result before the scope resets the statement and ends the
        // buffer's life.
        if (use.Step() && use.ColumnText(0) == kStringType) return use.ColumnText(1);
    } catch (const std::exception& e) {
        Report(e, "reading \"" + std::string(key) + "\"");
    }
    return std::string(fallback);
}

int SqliteSettingsStore::GetInt(std::string_view key, int fallback) const {
    try {
        auto use = statements_->get.Begin();
        use.Bind(1, key);
        if (!use.Step() || use.ColumnText(0) != kIntType) return fallback;
        // Read as 64 bits so that the range can be tested: through a 32-bit read, 4294967297 would
        // come out as 1.
        const long long value = use.ColumnInt64(1);
        // A value edited outside the game may not fit; it reads as absent.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return fallback;
        return static_cast<int>(value);
    } catch (const std::exception& e) {
        Report(e, "reading \"" + std::string(key) + "\"");
    }
    return fallback;
}

// Looks at the key alone, so it is true whichever type the value has. A failed lookup counts as
// absent.
bool SqliteSettingsStore::HasKey(std::string_view key) const {
    try {
        auto use = statements_->has.Begin();
        use.Bind(1, key);
        return use.Step();
    } catch (const std::exception& e) {
        Report(e, "looking up \"" + std::string(key) + "\"");
    }
    return false;
}

// A delete joins the open transaction like the other writes, so it too waits for Flush. Removing a
// missing key is not an error.
void SqliteSettingsStore::DeleteKey(std::string_view key) {
    try {
        BeginWrite();
        statements_->remove.Begin().Bind(1, key).Step();
        Recovered();
    } catch (const std::exception& e) {
        Report(e, "deleting \"" + std::string(key) + "\"");
    }
}

void SqliteSettingsStore::Flush() {
    // COMMIT outside a transaction is an error in SQLite, so a flush with nothing pending stops
    // here. When a commit fails as busy, the transaction stays open and the next Flush tries
    // again.
    if (!hasUnflushedWrites()) return;
    try {
        statements_->commit.Begin().Step();
        Recovered();
    } catch (const std::exception& e) {
        Report(e, "commit");
    }
}

} // namespace engine
