// The language flags: eleven pictures drawn into one atlas, each recognisable by its colours, handed to
// the language tables once the game has loaded.
#include "scenes/lang/LanguageFlags.h"

#include "HeadlessGame.h"
#include "lang/AllLanguages.h"
#include "platform/image/WritePng.h"
#include "scenes/main/MainGameScene.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using tolvane::LanguageFlags;

enum Lang { EN, RU, FR, DE, ES, PT, SA, JP, KR, CN, VN };

struct Rgba {
    int r, g, b, a;
};

// The pixel of a flag at (u, v): fractions of its width from the left and of its height from the top.
Rgba At(const engine::Sprite& flag, float u, float v) {
    const engine::Image& image = *flag.image;
    const int x = static_cast<int>(flag.rect.x + u * flag.rect.z);
    // Sprite rectangles count y from the image's bottom edge; the image's rows run from the top.
    const int top = image.height - static_cast<int>(flag.rect.y + flag.rect.w);
    const int y = top + static_cast<int>(v * flag.rect.w);
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
        4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

float Luminance(const Rgba& c) {
    return 0.2126f * static_cast<float>(c.r) + 0.7152f * static_cast<float>(c.g) +
           0.0722f * static_cast<float>(c.b);
}

const std::vector<engine::Sprite>& Flags() {
    static const std::vector<engine::Sprite> flags = tolvane::BuildLanguageFlags();
    return flags;
}

// With TOLVANE_FLAGS_PNG set to a folder, the atlas is saved there to be looked at: as drawn, and three
// times larger over a white card.
void SaveForViewing(const engine::Image& atlas) {
    const char* folder = std::getenv("TOLVANE_FLAGS_PNG");
    if (folder == nullptr) return;
    constexpr int kScale = 3;
    engine::Image card{atlas.width * kScale, atlas.height * kScale, {}};
    card.rgba.resize(static_cast<std::size_t>(card.width * card.height) * 4);
    for (int y = 0; y < card.height; ++y)
        for (int x = 0; x < card.width; ++x) {
            const std::uint8_t* from =
                &atlas.rgba[static_cast<std::size_t>((y / kScale) * atlas.width + x / kScale) * 4];
            std::uint8_t* to = &card.rgba[static_cast<std::size_t>(y * card.width + x) * 4];
            for (int c = 0; c < 3; ++c)
                to[c] = static_cast<std::uint8_t>((from[c] * from[3] + 255 * (255 - from[3])) / 255);
            to[3] = 255;
        }
    EXPECT_TRUE(engine::WritePng(atlas, std::filesystem::path(folder) / "flags.png"));
    EXPECT_TRUE(engine::WritePng(card, std::filesystem::path(folder) / "flags-on-white.png"));
}

} // namespace

TEST(LanguageFlagsTest, ElevenFlagsAreSeparateRoundedCellsOfOneAtlas) {
    const std::vector<engine::Sprite>& flags = Flags();
    ASSERT_EQ(flags.size(), static_cast<std::size_t>(AllLanguages::kLanguageCount));
    const auto& atlas = flags[0].image;
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->rgba.size(), static_cast<std::size_t>(atlas->width * atlas->height) * 4);
    SaveForViewing(*atlas);

    for (std::size_t i = 0; i < flags.size(); ++i) {
        const engine::Sprite& flag = flags[i];
        SCOPED_TRACE("flag " + std::to_string(i));
        EXPECT_EQ(flag.image, atlas) << "one picture for all";
        EXPECT_EQ(flag.rect.z, LanguageFlags::kFlagWidth);
        EXPECT_EQ(flag.rect.w, LanguageFlags::kFlagHeight);
        EXPECT_GE(flag.rect.x, 0.0f);
        EXPECT_GE(flag.rect.y, 0.0f);
        EXPECT_LE(flag.rect.x + flag.rect.z, static_cast<float>(atlas->width));
        EXPECT_LE(flag.rect.y + flag.rect.w, static_cast<float>(atlas->height));
        for (std::size_t j = 0; j < i; ++j) {
            const glm::vec4 a = flag.rect, b = flags[j].rect;
            const bool apart = a.x + a.z <= b.x || b.x + b.z <= a.x || a.y + a.w <= b.y || b.y + b.w <= a.y;
            EXPECT_TRUE(apart) << "overlaps flag " << j;
        }
        // Rounded corners, an opaque body, and an edge darker than just inside it.
        EXPECT_LT(At(flag, 0.0f, 0.0f).a, 128);
        EXPECT_LT(At(flag, 0.999f, 0.999f).a, 128);
        const Rgba edge = At(flag, 0.0f, 0.5f), inside = At(flag, 0.06f, 0.5f);
        EXPECT_EQ(edge.a, 255);
        EXPECT_EQ(inside.a, 255);
        EXPECT_LT(Luminance(edge), Luminance(inside) - 10.0f);
    }
}

TEST(LanguageFlagsTest, EachFlagShowsItsOwnColoursWhereTheyBelong) {
    constexpr Rgba kWhite{255, 255, 255, 255}, kRed{220, 30, 35, 255}, kBlue{0, 40, 150, 255},
        kNavy{0, 33, 105, 255}, kBlack{0, 0, 0, 255}, kGold{255, 206, 0, 255}, kYellow{255, 235, 0, 255},
        kGreen{0, 104, 30, 255};
    struct Point {
        Lang lang;
        float u, v;
        Rgba expected;
        int tolerance;
    };
    const std::array<Point, 34> points{{
        {EN, 0.5f, 0.5f, kRed, 40},      // the red cross
        {EN, 0.5f, 0.06f, kRed, 40},     // its upright at the top
        {EN, 0.59f, 0.08f, kWhite, 10},  // the cross's white border
        {EN, 0.3f, 0.1f, kNavy, 30},     // the field between saltire and cross
        {EN, 0.14f, 0.086f, kWhite, 40}, // the broad white above the red next to the staff
        {EN, 0.11f, 0.15f, kRed, 60},    // the saltire's red, moved down next to the staff
        {RU, 0.5f, 0.15f, kWhite, 10},
        {RU, 0.5f, 0.5f, kBlue, 40},
        {RU, 0.5f, 0.85f, kRed, 40},
        {FR, 0.15f, 0.5f, kBlue, 40},
        {FR, 0.5f, 0.5f, kWhite, 10},
        {FR, 0.85f, 0.5f, kRed, 40},
        {DE, 0.5f, 0.15f, kBlack, 10},
        {DE, 0.5f, 0.5f, kRed, 40},
        {DE, 0.5f, 0.85f, kGold, 40},
        {ES, 0.5f, 0.1f, kRed, 60},
        {ES, 0.5f, 0.5f, kGold, 50}, // the yellow band is twice as high as each red one
        {ES, 0.5f, 0.3f, kGold, 50},
        {ES, 0.5f, 0.9f, kRed, 60},
        {PT, 0.15f, 0.2f, kGreen, 40},
        {PT, 0.85f, 0.2f, kRed, 40},
        {PT, 0.4f, 0.5f - 15.0f / 64.0f, kYellow, 50}, // the sphere's rim on the border
        {SA, 0.1f, 0.15f, kGreen, 40},
        {SA, 0.45f, 0.7f, kWhite, 30}, // the sword's blade
        {JP, 0.5f, 0.5f, kRed, 60},
        {JP, 0.1f, 0.15f, kWhite, 10},
        {KR, 0.5f, 0.35f, kRed, 50},    // the circle's upper half
        {KR, 0.5f, 0.65f, kBlue, 50},   // its lower half
        {KR, 0.24f, 0.24f, kBlack, 40}, // the whole bars at the staff's top
        {KR, 0.5f, 0.08f, kWhite, 10},
        {CN, 16.5f / 96.0f, 16.5f / 64.0f, kYellow, 40}, // the large star
        {CN, 0.8f, 0.8f, kRed, 40},
        {VN, 0.5f, 0.52f, kYellow, 40},
        {VN, 0.1f, 0.15f, kRed, 40},
    }};
    for (const Point& point : points) {
        const Rgba got = At(Flags()[point.lang], point.u, point.v);
        SCOPED_TRACE("flag " + std::to_string(point.lang) + " at " + std::to_string(point.u) + ", " +
                     std::to_string(point.v) + ": " + std::to_string(got.r) + " " + std::to_string(got.g) +
                     " " + std::to_string(got.b));
        EXPECT_NEAR(got.r, point.expected.r, point.tolerance);
        EXPECT_NEAR(got.g, point.expected.g, point.tolerance);
        EXPECT_NEAR(got.b, point.expected.b, point.tolerance);
        EXPECT_EQ(got.a, 255);
    }
}

TEST(LanguageFlagsTest, TheLoadedGameGivesTheLanguageTablesTheirFlags) {
    HeadlessGame game;
    for (int frame = 0; frame < 600 && game.world().sceneName() != kMainSceneName; ++frame)
        game.Frame();
    ASSERT_EQ(game.world().sceneName(), kMainSceneName);

    const std::vector<engine::Sprite>& flags = AllLanguages::listIconLang;
    ASSERT_EQ(flags.size(), static_cast<std::size_t>(AllLanguages::kLanguageCount));
    for (const engine::Sprite& flag : flags)
        EXPECT_EQ(flag.image, flags[0].image);
    ASSERT_NE(flags[0].image, nullptr);
    // In the tables' order: the Japanese flag is white with its red disc in the middle.
    const Rgba corner = At(flags[JP], 0.1f, 0.15f), middle = At(flags[JP], 0.5f, 0.5f);
    EXPECT_GT(corner.g, 240);
    EXPECT_GT(middle.r, 150);
    EXPECT_LT(middle.g, 40);
}
