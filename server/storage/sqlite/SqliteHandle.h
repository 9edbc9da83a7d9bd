#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tolvane::server {

// A prepared statement, reset and cleared of its bindings whenever it is used again.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, std::string_view text);
    // Advances to the next row; false when the statement has finished.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    void Reset();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

// One open database file.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::string& path);

    void Execute(const char* sql);
    sqlite3* Raw() const { return db_.get(); }

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Close> db_;
};

// Commits on Commit(); rolls back if left without one (an exception on the way).
class SqliteTransaction {
public:
    // `immediate` takes the write lock at once, so a writer never fails half-way on a busy database.
    SqliteTransaction(SqliteDatabase& db, bool immediate);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteDatabase& db_;
    bool open_ = true;
};

} // namespace tolvane::server
