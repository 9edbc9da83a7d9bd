#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

// Hands web addresses to the desktop's opener program, started directly (no shell, so nothing in the
// address is interpreted) and not waited for. Only http and https addresses are opened.
class UrlOpener {
public:
    // The opener's command: the program (looked up on PATH) and its first arguments; the URL follows.
    explicit UrlOpener(std::vector<std::string> command = {"xdg-open"}) : command_(std::move(command)) {}
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // False (and a log line) when the address is refused or the opener cannot be started.
    bool Open(const std::string& url);

    static bool IsWebAddress(const std::string& url);

private:
    void ReapFinished();

    std::vector<std::string> command_;
    std::vector<pid_t> children_; // reaped once they end, so none lingers as a zombie
};

} // namespace engine
