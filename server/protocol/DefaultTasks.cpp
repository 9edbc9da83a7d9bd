#include "protocol/DefaultTasks.h"

#include <array>

namespace tolvane::server {

namespace {

// id;label;pick-up look;count;reward kind;amount
// Looks: 0 coin, 1 key, 2 power shoes, 3 magnet, 4 jetpack, 5 trampoline, 6 multiplier, 7 hoverboard,
// 8 score booster, 9 head start, 10 mystery box, 11 hoverbike, 12 balloon.
// Rewards: 0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters.
const std::array<std::string, 14> kMissions = {
    "M01;Coins;0;25;0;1000", "M02;Keys;1;3;1;2",         "M03;Shoes;2;5;0;1500",  "M04;Magnets;3;6;2;1",
    "M05;Jetpacks;4;4;1;3",  "M06;Springs;5;5;0;2000",   "M07;Doubles;6;6;4;1",   "M08;Boards;7;5;2;2",
    "M09;Boosters;8;4;3;1",  "M10;HeadStarts;9;4;4;2",   "M11;Boxes;10;3;0;3000", "M12;Bikes;11;4;1;2",
    "M13;Balloons;12;3;3;2", "M14;CoinRush;0;40;0;2500",
};

// id;label;WORD;reward kind;min,max (the amount is drawn from min to max - 1)
const std::array<std::string, 14> kChallenges = {
    "C01;Word;RUN;0;500,1001", "C02;Word;DASH;1;1,3",        "C03;Word;JUMP;0;800,1501",
    "C04;Word;ROLL;2;1,3",     "C05;Word;COINS;0;1000,2001", "C06;Word;MAGNET;3;1,3",
    "C07;Word;SWIPE;1;2,4",    "C08;Word;HOVER;4;1,3",       "C09;Word;TRACK;0;1200,2501",
    "C10;Word;JETPACK;2;2,4",  "C11;Word;SPEED;1;2,5",       "C12;Word;BOARD;0;1500,3001",
    "C13;Word;ESCAPE;3;2,4",   "C14;Word;TOLVANE;4;2,4",
};

} // namespace

std::span<const std::string> DefaultMissions() {
    return kMissions;
}
std::span<const std::string> DefaultChallenges() {
    return kChallenges;
}

} // namespace tolvane::server
