/*
 * Builds the desktop's device services from options, filling in the process environment and system
 * clock where none is given.
 */
#include "platform/device/DesktopDevice.h"

#include <cstdlib>

#include "platform/device/DeviceId.h"
#include "platform/device/LocalClocks.h"

namespace engine {

namespace {
const char* ProcessEnvironment(const char* name) {
    return std::getenv(name);
}
} // namespace

// The language is detected once, here, so later changes to the environment are not seen.
DesktopDevice::DesktopDevice(DesktopDeviceOptions options)
    : dataDir_(std::move(options.dataDir)),
      language_(DetectSystemLanguage(options.language,
                                     options.environment ? options.environment : ProcessEnvironment)),
      clock_(options.clock ? std::move(options.clock) : std::make_shared<SystemLocalClock>()),
      opener_(std::move(options.urlOpener)) {
}

// The file is touched on the first call only; later calls return id_.
std::string DesktopDevice::UniqueIdentifier() {
    if (id_.empty()) id_ = LoadOrMakeDeviceId(dataDir_);
    return id_;
}

} // namespace engine
