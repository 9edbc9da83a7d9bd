/*
 * Writes the device's local date and time straight to the settings store as six integers, so the
 * prefix "Last" gives "LastYear" through "LastSecond".
 */
#include <string>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/store/SettingsStore.h"

void Modules::SaveNewDateTime(std::string_view firstSave) {
    // Read once, so the six values share one moment.
    const engine::LocalDateTime now = engine::Engine::device().Now();
    engine::SettingsStore& store = engine::Engine::store();
    const std::string prefix(firstSave);
    store.SetInt(prefix + "Year", now.year);
    store.SetInt(prefix + "Month", now.month);
    store.SetInt(prefix + "Day", now.day);
    store.SetInt(prefix + "Hour", now.hour);
    store.SetInt(prefix + "Minute", now.minute);
    store.SetInt(prefix + "Second", now.second);
    store.Flush();
}
