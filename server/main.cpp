/*
 * Turns the command line into one command, runs it and returns its result as the exit code.
 */
#include "app/CommandLine.h"
#include "app/Commands.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    using namespace tolvane::server;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = ParseCommandLine(args);
    // A bad command line puts the reason and the usage on stderr and exits with 2; help prints the
    // same usage on stdout and exits with 0.
    if (!parsed.command) {
        std::cerr << "tolvane-score-server: " << parsed.error << "\n\n" << UsageText();
        return 2;
    }
    const Command& command = *parsed.command;
    switch (command.kind) {
    case CommandKind::help:
        std::cout << UsageText();
        return 0;
    case CommandKind::importTasks:
        return RunImportTasks(command, std::cout, std::cerr);
    case CommandKind::seedPlayers:
        return RunSeedPlayers(command, std::cout, std::cerr);
    case CommandKind::serve:
        return RunServe(command, std::cout, std::cerr);
    }
    return 2;
}
