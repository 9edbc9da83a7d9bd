#pragma once

#include "platform/device/DeviceServices.h"

namespace engine {

// The device's wall clock in its own time zone.
class SystemLocalClock final : public LocalClock {
public:
    LocalDateTime Now() const override;
};

// A clock that shows whatever it was set to: tests move the calendar with it.
class ManualLocalClock final : public LocalClock {
public:
    explicit ManualLocalClock(LocalDateTime now = {}) : now_(now) {}
    LocalDateTime Now() const override { return now_; }
    void Set(const LocalDateTime& now) { now_ = now; }

private:
    LocalDateTime now_;
};

} // namespace engine
