#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/DeviceServices.h"
#include "platform/device/SystemLocale.h"
#include "platform/device/UrlOpener.h"

namespace engine {

struct DesktopDeviceOptions {
    std::filesystem::path dataDir;           // where the identifier is kept
    std::optional<std::string> language;     // the --lang value, which wins over the environment
    std::shared_ptr<const LocalClock> clock; // the system clock when empty
    std::vector<std::string> urlOpener{"xdg-open"};
    EnvironmentLookup environment; // the process environment when empty
};

// The device services of a desktop: the identifier kept in the data folder, the language of the
// user's locale, the local clock, the desktop's URL opener, and a quit flag the application loop reads.
class DesktopDevice final : public DeviceServices {
public:
    explicit DesktopDevice(DesktopDeviceOptions options);

    std::string UniqueIdentifier() override;
    SystemLanguage systemLanguage() const override { return language_; }
    LocalDateTime Now() const override { return clock_->Now(); }
    void OpenUrl(const std::string& url) override { opener_.Open(url); }
    void Quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }

private:
    std::filesystem::path dataDir_;
    std::string id_; // read or made on first use, then kept for the session
    SystemLanguage language_;
    std::shared_ptr<const LocalClock> clock_;
    UrlOpener opener_;
    bool quitRequested_ = false;
};

} // namespace engine
