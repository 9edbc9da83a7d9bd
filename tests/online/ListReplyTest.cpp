// Cutting list replies: what a row needs to be kept.
#include "online/protocol/ListReply.h"

#include <gtest/gtest.h>

namespace {

TEST(ListReplyTest, ARowNeedsThreeFieldsAndAWholeScoreThatFitsAnInt) {
    struct Case {
        const char* row;
        bool kept;
        int score;
    };
    const Case cases[] = {
        {"Lê Văn;http://a/b.png;120", true, 120},
        {"Ana;Null;0", true, 0},
        {"Ana;Null;2147483647", true, 2147483647},
        {"Ana;Null;7;12;extra", true, 7},
        {"Ana;Null;2147483648", false, 0},
        {"Ana;Null;2.5", false, 0},
        {"Ana;Null;-3", false, 0},
        {"Ana;Null;+3", false, 0},
        {"Ana;Null; 3", false, 0},
        {"Ana;Null;", false, 0},
        {"Ana;Null", false, 0},
        {"null", false, 0},
    };
    for (const Case& c : cases) {
        // Behind a good row, so a skipped one still shows it took its place.
        const auto rows = CutListReply(std::string("Top;Null;999\n") + c.row + "\nLast;Null;1");
        ASSERT_EQ(rows.size(), c.kept ? 3u : 2u) << c.row;
        EXPECT_EQ(rows.back().index, 2) << c.row;
        if (c.kept) {
            EXPECT_EQ(rows[1].score, c.score) << c.row;
        }
    }
}

TEST(ListReplyTest, FieldsAreKeptAsSent) {
    const auto rows = CutListReply("Lê Văn;http://a/b.png;0120");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Lê Văn");
    EXPECT_EQ(rows[0].avatar, "http://a/b.png");
    EXPECT_EQ(rows[0].scoreText, "0120"); // the boards show it as written
    EXPECT_EQ(rows[0].score, 120);
    EXPECT_TRUE(CutListReply("\n\n").empty());
}

} // namespace
