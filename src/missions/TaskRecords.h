#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A mission as the score server sends it: id;label;kind;count;reward kind;reward amount. The first two
// fields only take part in comparing a whole record with the one completed last.
struct MissionRecord {
    static constexpr std::size_t kFieldCount = 6;

    std::string text;   // the record as received, which is what the game stores
    int indexItem = 0;  // mission kind: the picture and pick-up model of Modules::listMissions
    int totalItem = 0;  // pick-ups to collect in one run
    int indexBonus = 0; // reward kind: 0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters
    int totalBonus = 0; // reward amount

    // The record, or nothing when the text is not one: "null", empty, not exactly six fields, a number
    // field that is not whole decimal digits, or a character the checked store cannot keep.
    static std::optional<MissionRecord> Parse(std::string_view text);
};

// A challenge as the score server sends it: id;label;WORD;reward kind;min,max.
struct ChallengeRecord {
    static constexpr std::size_t kFieldCount = 5;

    std::string text;
    std::vector<std::string> letters; // the word, one letter to collect per entry, in order
    int indexBonus = 0;
    // The amount is drawn at every run reset from minBonus up to, not including, maxBonus.
    int minBonus = 0;
    int maxBonus = 0;

    // The record, or nothing when the text is not one: "null", empty, not exactly five fields, an empty
    // word, a reward kind or range that is not whole decimal digits, a range that holds no number
    // (max not above min), or a character the checked store cannot keep.
    static std::optional<ChallengeRecord> Parse(std::string_view text);
};

// True when every character of the record survives the checked store (digits, Latin letters, ";" "-"
// "." "," "/"): anything else would make the saved record read as absent at the next start.
bool IsStorableRecord(std::string_view text);
