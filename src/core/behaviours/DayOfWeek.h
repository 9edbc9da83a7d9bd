#pragma once

#include <string>

// One day of the local-reminder plan, as the scene fills it in: the day, whether a reminder goes out on
// it and at what time of day.
struct DayOfWeek {
    std::string dayName;
    bool alowRemind = false;
    std::string time;
};
