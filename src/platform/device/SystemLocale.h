#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/device/SystemLanguage.h"

namespace engine {

// Reads one environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The locale that decides the language of messages: the first non-empty of LC_ALL, LC_MESSAGES and
// LANG, the order in which the C library itself looks; empty when none is set.
std::string MessagesLocale(const EnvironmentLookup& environment);

// The language the player's desktop speaks: the --lang value when one was given ("ko", "ko_KR",
// "ko_KR.UTF-8", "zh_TW" …), else the messages locale. The "C" and "POSIX" locales name no language,
// so they give Unknown rather than English: the game then still shows English (its default when the
// device language is not one it has), but keeps trying the device language at later starts and sends
// no made-up country for it.
SystemLanguage DetectSystemLanguage(const std::optional<std::string>& override,
                                    const EnvironmentLookup& environment);

} // namespace engine
