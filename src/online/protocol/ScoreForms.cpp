/*
 * Builds the forms posted to the score server from the hub's current values and the saved country.
 * The post of the player's own result carries the counters and the score as text, while the other
 * forms only name a table and, for ranked lists, a limit and perhaps a country.
 */
#include "online/protocol/ScoreForms.h"

#include "core/Modules.h"
#include "core/SaveLoadData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kCountryKey = "CodeCountry";

std::string OrMissing(const std::string& value) {
    return value.empty() ? std::string(ScoreForms::kMissing) : value;
}

} // namespace

std::string ScoreForms::StoredCountry() {
    return OrMissing(SaveLoadData::LoadData(kCountryKey, true));
}

std::string ScoreForms::ScoreText(float score) {
    // clamp would let a NaN through, and converting one to an integer is undefined.
    if (!std::isfinite(score)) return "0";
    // nearbyint rounds in the current mode; the game never leaves round-to-nearest (ties to even).
    const double rounded = std::nearbyint(static_cast<double>(score));
    // Kept inside what a long long holds, so an absurd value cannot overflow the conversion.
    constexpr double kLimit = 9.0e18;
    // Going through an integer also drops the sign of a negative zero: -0.4 rounds to -0.0 and is
    // sent as "0".
    return std::to_string(static_cast<long long>(std::clamp(rounded, -kLimit, kLimit)));
}

// ScorePost::PostScore copies the three counters just before it calls this, with no wait in
// between, so the amounts it later subtracts are the ones sent here.
engine::HttpForm ScoreForms::PostScore(std::string_view idUser) {
    return {
        {"table", std::string(kScoreTable)},
        {"idUser", std::string(idUser)},
        {"name", Modules::fbName},
        {"avatar", OrMissing(Modules::fbLinkAvatar)},
        {"score", ScoreText(Modules::totalScore)},
        {"country", StoredCountry()},
        {"win", std::to_string(Modules::winNow)},
        {"lose", std::to_string(Modules::loseNow)},
        {"fail", std::to_string(Modules::failNow)},
    };
}

engine::HttpForm ScoreForms::TopList() {
    return {{"table", std::string(kScoreTable)}, {"limit", std::string(kListLimit)}};
}

engine::HttpForm ScoreForms::CountryList() {
    return {{"table", std::string(kScoreTable)},
            {"limit", std::string(kListLimit)},
            {"country", StoredCountry()}};
}

engine::HttpForm ScoreForms::Missions() {
    return {{"table", std::string(kMissionsTable)}};
}

engine::HttpForm ScoreForms::Challenge() {
    return {{"table", std::string(kChallengeTable)}};
}
