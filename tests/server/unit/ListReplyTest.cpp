/*
 * Checks the text FormatList builds from rows: semicolons between fields, line feeds between rows,
 * "null" for no rows, and inside a field semicolons turned to commas and line breaks dropped.
 */
#include "protocol/ListReply.h"

#include <gtest/gtest.h>
#include <vector>

namespace tolvane::server {
namespace {

TEST(ListReply, JoinsRowsWithLineFeedsAndSaysNullForNone) {
    EXPECT_EQ(FormatList({}), "null");
    const std::vector<ListRow> rows = {{"Ann", "https://p/a.png", 900}, {"Bo", "Null", 0}};
    EXPECT_EQ(FormatList(rows), "Ann;https://p/a.png;900\nBo;Null;0");
}

TEST(ListReply, ARowWrittenByOtherMeansStillCannotSplit) {
    const std::vector<ListRow> rows = {{"a;b\nc", "x\r;y", 5}, {"Next", "Null", 4}};
    EXPECT_EQ(FormatList(rows), "a,bc;x,y;5\nNext;Null;4");
}

} // namespace
} // namespace tolvane::server
