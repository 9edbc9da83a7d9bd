#pragma once

#include "app/CommandLine.h"

#include <ostream>

namespace tolvane::server {

// Each returns the process exit status. `out` gets progress, `err` problems.

// Serves until SIGINT or SIGTERM; every post answered "Done" has been committed by then.
int RunServe(const Command& command, std::ostream& out, std::ostream& err);

// Loads a task file: each kind found in it replaces the stored set of that kind. Exit status 0 when
// every line was good, 2 when some were skipped (the good ones are loaded), 1 when nothing could be.
int RunImportTasks(const Command& command, std::ostream& out, std::ostream& err);

// Adds made-up players through the bulk path, for load tests.
int RunSeedPlayers(const Command& command, std::ostream& out, std::ostream& err);

} // namespace tolvane::server
