#pragma once

#include "TempDir.h"

#include <memory>
#include <string>

namespace tolvane::server::testing {

// A throw-away PostgreSQL server in a temporary folder, reached only over a unix socket in that folder.
// Started once per test program (Shared()), stopped and removed when the program ends. When it cannot
// start, Shared() throws with the server's own words, and every test using it fails.
class TempPostgres {
public:
    static TempPostgres& Shared();

    ~TempPostgres();
    TempPostgres(const TempPostgres&) = delete;
    TempPostgres& operator=(const TempPostgres&) = delete;

    // A --db value for a new, empty database of its own.
    std::string FreshDatabase();

private:
    TempPostgres();
    std::string Uri(const std::string& database) const;

    TempDir dir_;
    bool started_ = false;
    int next_ = 0;
};

} // namespace tolvane::server::testing
