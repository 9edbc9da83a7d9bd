#include "StoreContract.h"
#include "TempDir.h"

#include <atomic>

namespace tolvane::server::testing {
namespace {

struct SqliteBackend {
    // A new file in a folder that lives as long as the test program.
    static std::string FreshLocation() {
        static TempDir dir("tolvane-sqlite-contract");
        static std::atomic<int> next{0};
        return "sqlite:" + dir.File("store" + std::to_string(next++) + ".db");
    }
};

// The file written straight through, as the tools beside a server write it.
struct DirectSqliteBackend {
    static std::string FreshLocation() { return SqliteBackend::FreshLocation(); }
    static StoreSettings Settings() {
        StoreSettings settings;
        settings.sqliteDirect = true;
        return settings;
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Sqlite, StoreContract, ::testing::Types<SqliteBackend>);
INSTANTIATE_TYPED_TEST_SUITE_P(DirectSqlite, StoreContract, ::testing::Types<DirectSqliteBackend>);

} // namespace tolvane::server::testing
