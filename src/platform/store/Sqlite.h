#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite {

// A failed SQLite call, with the library's primary result code so callers can tell a damaged file
// (SQLITE_NOTADB, SQLITE_CORRUPT) from one that is merely locked or unwritable.
class Error : public std::runtime_error {
public:
    Error(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// One open connection; closed when it goes out of scope.
class Database {
public:
    enum class Access {
        Create,   // read and write, making the file when it is missing
        ReadOnly, // read only, never making or changing a file
    };
    // Opens the file. Throws Error.
    Database(const std::filesystem::path& file, Access access);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* get() const { return db_; }
    // Runs statements that return no rows we need. Throws Error.
    void Execute(std::string_view sql);
    // The first column of the first row as text ("" when there is no row). Throws Error.
    std::string QueryText(std::string_view sql);
    long long QueryInt(std::string_view sql);
    bool inTransaction() const;
    std::string LastMessage() const;
    // Throws Error when code is not SQLITE_OK.
    void Check(int code, std::string_view what) const;

private:
    sqlite3* db_ = nullptr;
};

// A prepared statement, reused: Use() hands out a scope that resets it and clears its bindings.
class Statement {
public:
    Statement(Database& db, std::string_view sql); // throws Error
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    class Use {
    public:
        explicit Use(Statement& statement) : s_(statement) {}
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        Use& Bind(int index, std::string_view text);
        Use& Bind(int index, long long value);
        // Steps once: true when a row is ready, false when done. Throws Error.
        bool Step();
        int ColumnInt(int column) const;
        long long ColumnInt64(int column) const;
        std::string ColumnText(int column) const;
        bool ColumnIsNull(int column) const;

    private:
        Statement& s_;
    };
    Use Begin() { return Use(*this); }

private:
    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace engine::sqlite
