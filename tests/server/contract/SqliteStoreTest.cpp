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

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Sqlite, StoreContract, ::testing::Types<SqliteBackend>);

} // namespace tolvane::server::testing
