#pragma once

#include <string>

#include "platform/device/SystemLanguage.h"

namespace engine {

// A calendar moment on the device's local clock.
struct LocalDateTime {
    int year = 2000;
    int month = 1; // 1-12
    int day = 1;   // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

// The local date and time; injectable so tests can move the calendar.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime Now() const = 0;
};

// What the game asks of the device.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    // A string unique to this installation, made once and kept.
    virtual std::string UniqueIdentifier() = 0;
    virtual SystemLanguage systemLanguage() const = 0;
    virtual LocalDateTime Now() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual bool quitRequested() const = 0;
};

} // namespace engine
