#pragma once

#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SettingsStore.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

namespace sqlite {
class Database;
class Statement;
} // namespace sqlite

// Why a store file could not be used.
class StoreOpenError : public std::runtime_error {
public:
    enum class Kind {
        Damaged,     // not a database, failed its check, or not our table: keep it aside and start afresh
        Busy,        // another running copy of the game holds it: leave it alone
        Unavailable, // cannot be opened or written (permissions, read-only folder, I/O)
    };
    StoreOpenError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The settings store in one SQLite file (WAL, synchronous=NORMAL): a table of key, type and value.
// Writes go into an open transaction and Flush commits it, so a flush is a commit: after a crash the
// store holds exactly what the last flush saw. Reads see unflushed writes. Destroying the store commits
// whatever is pending. Failures after opening are logged (once each until the store works again) and
// never thrown: a failed read gives the fallback.
class SqliteSettingsStore final : public SettingsStore {
public:
    // Opens or creates the file. Throws StoreOpenError; a rejected file is left exactly as it was found.
    explicit SqliteSettingsStore(const std::filesystem::path& file);
    ~SqliteSettingsStore() override;
    // Every value of a store file that can be read but not written, copied into memory; the file is
    // only read. Throws StoreOpenError, Damaged when the file is not a sound settings store.
    static std::unique_ptr<MemorySettingsStore> ReadCopy(const std::filesystem::path& file);
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Flush() override;

    const std::filesystem::path& file() const { return file_; }
    bool hasUnflushedWrites() const;

private:
    struct Statements;
    void OpenChecked();
    void BeginWrite();
    void Report(const std::exception& error, std::string_view during) const;
    void Recovered() const { lastFailure_.clear(); }

    std::filesystem::path file_;
    std::unique_ptr<sqlite::Database> db_;
    std::unique_ptr<Statements> statements_;
    mutable std::string lastFailure_;
};

} // namespace engine
