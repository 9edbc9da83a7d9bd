#pragma once

#include <map>
#include <string>

#include "platform/device/SystemLanguage.h"
#include "platform/object/Behaviour.h"

// The player's two-letter country code, kept in saved progress: a first guess from the device's language.
class GetCountryPlayer final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(GetCountryPlayer)

    // System language to the code the score server groups players by. The codes are the game's own:
    // several are not the ISO code of the country (Czech gives "HK", Greek "JR"), and what other devices
    // with the same language already send must stay the same.
    static const std::map<engine::SystemLanguage, std::string> COUTRY_CODES;

    // The table's code, or "Null" for a language without a row.
    static std::string ToCountryCode(engine::SystemLanguage language);
};
