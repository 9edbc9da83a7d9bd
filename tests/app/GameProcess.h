#pragma once
// Starting the real program from a test, and reading what it left behind.
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testing_support::game {

// Starts tolvane-dash with the given arguments, LANG and extra environment, its stderr into stderrFile when
// one is given; returns its process id (-1 if it could not start).
// A launcher (such as a virtual display's wrapper) may go before the program.
inline pid_t StartGame(const std::vector<std::string>& args, const std::string& lang,
                       const std::vector<std::string>& extraEnv = {},
                       const std::filesystem::path& stderrFile = {},
                       const std::filesystem::path& stdoutFile = {},
                       const std::vector<std::string>& launcher = {}) {
    std::vector<std::string> argv = launcher;
    argv.push_back(TOLVANE_DASH_BINARY);
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    for (auto& a : argv)
        argp.push_back(a.data());
    argp.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LANG=", 0) == 0 || entry.rfind("LC_", 0) == 0 || entry.rfind("TOLVANE_", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("LANG=" + lang);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!stderrFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!stdoutFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : -1;
}

// The exit code of a started game, or -1 when it did not exit by itself (killed by a signal).
inline int WaitGame(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int RunGame(const std::vector<std::string>& args, const std::string& lang,
                   const std::vector<std::string>& extraEnv = {},
                   const std::filesystem::path& stderrFile = {}, const std::filesystem::path& stdoutFile = {},
                   const std::vector<std::string>& launcher = {}) {
    return WaitGame(StartGame(args, lang, extraEnv, stderrFile, stdoutFile, launcher));
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace testing_support::game
