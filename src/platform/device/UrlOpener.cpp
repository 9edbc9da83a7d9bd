#include "platform/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/log/Log.h"

extern char** environ;

namespace engine {

namespace {
// An address as it may appear in a log line: control characters would forge lines of their own.
std::string Printable(std::string text) {
    for (char& c : text)
        if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
    return text;
}
} // namespace

UrlOpener::~UrlOpener() {
    ReapFinished();
}

bool UrlOpener::IsWebAddress(const std::string& url) {
    std::string scheme;
    for (char c : url.substr(0, url.find("://")))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    if (url.size() <= scheme.size() + 3) return false; // no host
    // A control character (a newline, say) has no place in an address handed to another program.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c) != 0; });
}

void UrlOpener::ReapFinished() {
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool UrlOpener::Open(const std::string& url) {
    ReapFinished();
    if (!IsWebAddress(url)) {
        Log::Warning("not opening \"" + Printable(url) + "\": only http and https addresses are opened");
        return false;
    }
    if (command_.empty()) return false;
    std::vector<std::string> args = command_;
    args.push_back(url);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The opener (and the browser it may start) gets none of the game's files or sockets, and a session
    // of its own so it outlives the game and ignores the game's terminal.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error("cannot start " + command_.front() + " to open " + url + ": " + std::strerror(error));
        return false;
    }
    children_.push_back(pid);
    return true;
}

} // namespace engine
