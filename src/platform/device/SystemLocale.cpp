/*
 * Picks the locale text, from the override or the environment, and has SystemLanguageFromLocale
 * turn it into a language.
 */
#include "platform/device/SystemLocale.h"

#include "platform/log/Log.h"

namespace engine {

std::string MessagesLocale(const EnvironmentLookup& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        // A variable set to an empty string is passed over like an unset one.
        if (value && *value) return value;
    }
    return {};
}

SystemLanguage DetectSystemLanguage(const std::optional<std::string>& override,
                                    const EnvironmentLookup& environment) {
    // An unrecognised override still wins; the environment is not consulted after it.
    if (override) {
        const SystemLanguage language = SystemLanguageFromLocale(*override);
        if (language == SystemLanguage::Unknown)
            Log::Warning("--lang " + *override + " names no language the device list knows; using Unknown");
        return language;
    }
    return SystemLanguageFromLocale(MessagesLocale(environment));
}

} // namespace engine
