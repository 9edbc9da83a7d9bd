/*
 * Checks that a posted form becomes a complete typed score record or is refused with a stated
 * problem. Fields turns name and value pairs into the form that ReadPost takes, and the refusal
 * tests damage one field of a post that is otherwise accepted, so a failure points at that field.
 * List limits go through ReadLimit instead, which clamps some numbers and refuses other text.
 */
#include "protocol/PostReading.h"

#include "FormText.h"

#include <gtest/gtest.h>

namespace tolvane::server {
namespace {

using testing::FormPairs;
using testing::ScorePost;
using testing::With;

FormFields Fields(const FormPairs& pairs) {
    FormFields fields;
    for (const auto& [name, value] : pairs)
        fields.Add(name, value);
    return fields;
}

TEST(PostReading, ReadsTheGamesPost) {
    // The semicolon in the name comes back as a comma and vn as VN, while the other values pass
    // unchanged. 2000000000 is the highest accepted score, as 2000000001 is refused below.
    const auto reading = ReadPost(Fields(
        ScorePost("a1b2c3d4e5f6", "Lan; Anh", 2000000000, "vn", 3, 2, 1, "https://pics.example/me.png")));
    ASSERT_TRUE(reading.post) << reading.problem;
    const auto& post = *reading.post;
    EXPECT_EQ(post.idUser, "a1b2c3d4e5f6");
    EXPECT_EQ(post.name, "Lan, Anh");
    EXPECT_EQ(post.avatar, "https://pics.example/me.png");
    EXPECT_EQ(post.score, 2000000000);
    EXPECT_EQ(post.country, "VN");
    EXPECT_EQ(post.win, 3);
    EXPECT_EQ(post.lose, 2);
    EXPECT_EQ(post.fail, 1);
    // Null is a valid country in exactly this spelling and is not upper-cased; null in lower case
    // is refused below.
    EXPECT_EQ(ReadPost(Fields(ScorePost("id", "n", 0, "Null"))).post->country, "Null");
}

TEST(PostReading, RefusesAnyMissingField) {
    const auto good = ScorePost("id", "name", 10);
    for (std::size_t skip = 0; skip < good.size(); ++skip) {
        FormPairs partial = good;
        partial.erase(partial.begin() + static_cast<long>(skip));
        EXPECT_FALSE(ReadPost(Fields(partial)).post) << "without " << good[skip].first;
    }
}

TEST(PostReading, RefusesValuesOutOfShape) {
    const std::pair<const char*, std::string> cases[] = {
        {"table", "MissionsiVeer"},
        {"table", "useTolvane; DROP TABLE players"},
        {"idUser", ""},
        {"idUser", "Null"},
        {"idUser", "has space"},
        {"idUser", "semi;colon"},
        {"idUser", "line\nfeed"},
        {"idUser", std::string(129, 'x')},
        {"idUser", "\xFF\xFE"},
        {"score", "-1"},
        {"score", "1e3"},
        {"score", "12.5"},
        {"score", " 12"},
        {"score", ""},
        {"score", "2000000001"},
        {"score", "99999999999999999999"},
        {"win", "1001"},
        {"lose", "-1"},
        {"fail", "x"},
        {"country", "USA"},
        {"country", "U1"},
        {"country", ""},
        {"country", "null"},
    };
    const auto good = ScorePost("id", "name", 10);
    // The unchanged post has to pass first, or the refusals below could come from the base instead
    // of the changed field.
    ASSERT_TRUE(ReadPost(Fields(good)).post);
    for (const auto& [field, value] : cases) {
        const auto reading = ReadPost(Fields(With(good, field, value)));
        EXPECT_FALSE(reading.post) << field << "=" << value;
        EXPECT_FALSE(reading.problem.empty());
    }
    EXPECT_TRUE(ReadPost(Fields(With(good, "idUser", std::string(128, 'x')))).post) << "the longest id";
}

TEST(PostReading, KeepsListLimitsInBounds) {
    EXPECT_EQ(ReadLimit(std::nullopt), 30);
    EXPECT_EQ(ReadLimit("30"), 30);
    EXPECT_EQ(ReadLimit("0"), 1);
    EXPECT_EQ(ReadLimit("100"), 100);
    EXPECT_EQ(ReadLimit("101"), 100);
    // Ten digits are still clamped to 100, but eleven are refused, as are a sign, trailing text
    // and an empty value.
    EXPECT_EQ(ReadLimit("9999999999"), 100);
    EXPECT_FALSE(ReadLimit("99999999999"));
    EXPECT_FALSE(ReadLimit("-5"));
    EXPECT_FALSE(ReadLimit("30 OR 1=1"));
    EXPECT_FALSE(ReadLimit(""));
}

} // namespace
} // namespace tolvane::server
