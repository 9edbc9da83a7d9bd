#pragma once

#include "platform/http/FormEncoding.h"

#include <string>
#include <string_view>

// The forms the score server's scripts take, field by field in the order they are sent. Each builder
// reads the hub's fields at the moment it is called, which is when the request goes out.
struct ScoreForms {
    ScoreForms() = delete;

    // The game's own word for a missing name, picture, country or device identifier.
    static constexpr std::string_view kMissing = "Null";
    static constexpr std::string_view kScoreTable = "useTolvane";
    static constexpr std::string_view kMissionsTable = "MissionsiVeer";
    static constexpr std::string_view kChallengeTable = "ChallengeiVeer";
    static constexpr std::string_view kListLimit = "30";
    // The body of a post the server has stored; anything else means it has not.
    static constexpr std::string_view kStored = "Done";
    // The body of a list with no rows.
    static constexpr std::string_view kNoRows = "null";

    // The best score under the device's identifier: table, idUser, name, avatar, score, country, win,
    // lose, fail.
    static engine::HttpForm PostScore(std::string_view idUser);
    // World and multiplayer lists.
    static engine::HttpForm TopList();
    static engine::HttpForm CountryList();
    static engine::HttpForm Missions();
    static engine::HttpForm Challenge();

    // The stored country code ("CodeCountry", checked), or "Null" when there is none.
    static std::string StoredCountry();
    // A score as whole decimal text, rounded to the nearest integer with halves to even (2.5 → 2,
    // 3.5 → 4). A value that is not a number sends 0.
    static std::string ScoreText(float score);
};
