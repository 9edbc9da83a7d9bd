/*
 * Turns the arguments after the program's name into options and runs the application with them.
 * Arguments that don't parse print the error and usage, with exit status 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = tolvane::CommandLine::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "tolvane-dash: %s\n\n%s", error.c_str(), tolvane::CommandLine::Usage().c_str());
        return 2;
    }
    tolvane::Application application(std::move(*options));
    return application.Run();
}
