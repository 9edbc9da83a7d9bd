// Reading mission and challenge records as the score server sends them.
#include "missions/TaskRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(TaskRecordsTest, AMissionRecordIsSixFieldsWithWholeNumbers) {
    const auto record = MissionRecord::Parse("M02;Keys;1;3;1;2");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->text, "M02;Keys;1;3;1;2");
    EXPECT_EQ(record->indexItem, 1);
    EXPECT_EQ(record->totalItem, 3);
    EXPECT_EQ(record->indexBonus, 1);
    EXPECT_EQ(record->totalBonus, 2);

    const char* refused[] = {
        "",                     // no reply
        "null",                 // no task today
        "M02;Keys;1;3;1",       // five fields
        "M02;Keys;1;3;1;2;",    // seven
        "M02;Keys;1;3;1;2\n",   // a line feed cannot be stored
        "M02;Keys;x;3;1;2",     // kind is not a number
        "M02;Keys;1;3;1;-2",    // nor is a signed amount
        "M02;Keys;1;;1;2",      // an empty count
        "M02;Clés;1;3;1;2",     // a letter the checked store cannot keep
        "M02;Two keys;1;3;1;2", // nor a blank
        "M02;Keys;1;3;1;99999999999",
    };
    for (const char* text : refused)
        EXPECT_FALSE(MissionRecord::Parse(text)) << '"' << text << '"';
}

TEST(TaskRecordsTest, AChallengeRecordIsFiveFieldsWithAWordAndAnAmountRange) {
    const auto record = ChallengeRecord::Parse("C01;Word;RUN;0;5,6");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->letters, (std::vector<std::string>{"R", "U", "N"}));
    EXPECT_EQ(record->indexBonus, 0);
    EXPECT_EQ(record->minBonus, 5);
    EXPECT_EQ(record->maxBonus, 6);

    const char* refused[] = {
        "",
        "null",
        "C01;Word;RUN;0",       // four fields
        "C01;Word;RUN;0;5,6;x", // six
        "C01;Word;;0;5,6",      // no letters to collect
        "C01;Word;RUN;0;5",     // no upper end
        "C01;Word;RUN;0;5,6,7", // too many ends
        "C01;Word;RUN;0;6,6",   // a range with no number in it
        "C01;Word;RUN;0;9,3",
        "C01;Word;RUN;a;5,6",
        "C01;Word;RÜN;0;5,6",
    };
    for (const char* text : refused)
        EXPECT_FALSE(ChallengeRecord::Parse(text)) << '"' << text << '"';
}

} // namespace
