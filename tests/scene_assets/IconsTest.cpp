/*
 * Draws the icon atlas once and compares the sprites cut from it by their pixels and rectangles.
 * Pixels copies a sprite's cell out of the atlas, and OpaqueShare and DifferentShare reduce such
 * copies to fractions that the tests hold against limits. The remaining tests check that the lists
 * and single icons refer to the cells of the right kinds, and that a second drawing gives the same
 * bytes.
 */
#include "scenes/icons/GameIcons.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using tolvane::GameIcons;

// The RGBA bytes of a sprite's rectangle, rows from the top.
std::vector<std::uint8_t> Pixels(const engine::Sprite& sprite) {
    const engine::Image& image = *sprite.image;
    const int x0 = static_cast<int>(sprite.rect.x);
    const int w = static_cast<int>(sprite.rect.z);
    const int h = static_cast<int>(sprite.rect.w);
    // In an image 256 high, a cell with y = 192 and h = 64 starts at row 256 - 192 - 64 = 0, the
    // topmost one.
    const int top =
        image.height - static_cast<int>(sprite.rect.y) - h; // the rectangle counts y from the bottom
    std::vector<std::uint8_t> pixels;
    for (int y = top; y < top + h; ++y) {
        const auto row = image.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * image.width + x0) * 4;
        pixels.insert(pixels.end(), row, row + static_cast<std::ptrdiff_t>(w) * 4);
    }
    return pixels;
}

// Every fourth byte, from index 3 on, is an alpha value. The list must hold at least one pixel,
// since its pixel count is the divisor.
double OpaqueShare(const std::vector<std::uint8_t>& rgba) {
    std::size_t opaque = 0;
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] > 128) ++opaque;
    return static_cast<double>(opaque) / static_cast<double>(rgba.size() / 4);
}

// Both lists must have the same size, because b is read at a's indices.
double DifferentShare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t different = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        int delta = 0;
        for (std::size_t c = 0; c < 4; ++c)
            delta += std::abs(int(a[i + c]) - int(b[i + c]));
        // The differences of all four channels are summed first: 20 in each of three colours makes
        // 60 and does not count, 21 in each makes 63 and does.
        if (delta > 60) ++different;
    }
    return static_cast<double>(different) / static_cast<double>(a.size() / 4);
}

class IconsTest : public ::testing::Test {
protected:
    // Drawn once for the whole suite.
    static const GameIcons& icons() {
        // Built on the first call and kept until the program ends, so references to it stay valid
        // across tests.
        static const GameIcons built = tolvane::BuildGameIcons();
        return built;
    }

    // Every distinct picture: one per pick-up kind and the placeholder avatar.
    static std::vector<engine::Sprite> All() {
        // Works on a copy, so adding the avatar leaves the shared list as it was. The avatar comes
        // last, which makes it the highest index in failure messages.
        std::vector<engine::Sprite> all = icons().byKind;
        all.push_back(icons().iconAvatarNull);
        return all;
    }
};

} // namespace

TEST_F(IconsTest, EveryIconIsAFilledCellOfTheOneSharedAtlas) {
    ASSERT_EQ(icons().byKind.size(), static_cast<std::size_t>(kTypeItemsCount));
    for (const engine::Sprite& sprite : All()) {
        ASSERT_EQ(sprite.image, icons().atlas) << "one picture for all";
        EXPECT_EQ(sprite.rect.z, GameIcons::kCellSize);
        EXPECT_EQ(sprite.rect.w, GameIcons::kCellSize);
        const std::vector<std::uint8_t> pixels = Pixels(sprite);
        const double share = OpaqueShare(pixels);
        // The lower limit rejects an empty or nearly empty cell, the upper one a cell painted over
        // completely.
        EXPECT_GT(share, 0.2) << "at " << sprite.rect.x << "," << sprite.rect.y;
        EXPECT_LT(share, 0.95);
        // A transparent corner: neighbouring cells do not bleed into each other when drawn filtered.
        EXPECT_EQ(pixels[3], 0);
    }
    // The first cell is the coin, in the atlas's top-left corner.
    const engine::Sprite& coin = icons().Of(TypeItems::coin);
    EXPECT_EQ(coin.rect.x, 0.0f);
    // With y counted from the bottom, the top row of cells starts one cell height below the
    // image's upper edge.
    EXPECT_EQ(coin.rect.y, static_cast<float>(icons().atlas->height - GameIcons::kCellSize));
}

TEST_F(IconsTest, NoTwoIconsLookAlike) {
    const std::vector<engine::Sprite> all = All();
    std::vector<std::vector<std::uint8_t>> pixels;
    for (const engine::Sprite& sprite : all)
        pixels.push_back(Pixels(sprite));
    // Starting j after i compares each pair once and no icon with itself.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        for (std::size_t j = i + 1; j < pixels.size(); ++j)
            EXPECT_GT(DifferentShare(pixels[i], pixels[j]), 0.08) << "icons " << i << " and " << j;
}

TEST_F(IconsTest, TheListsHoldTheKindsTheirUsersIndexBy) {
    // The rectangle has to be compared too: all icons share one atlas, so the image alone would
    // make any two of them equal.
    auto same = [](const engine::Sprite& a, const engine::Sprite& b) {
        return a.image == b.image && a.rect == b.rect;
    };
    ASSERT_EQ(icons().listIconItem.size(), 6u);
    const TypeItems panels[] = {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet,
                                TypeItems::jetpack,    TypeItems::xpoint,  TypeItems::hoverbike};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(same(icons().listIconItem[i], icons().Of(panels[i]))) << i;

    ASSERT_EQ(icons().listIconBonus.size(), 5u);
    const TypeItems rewards[] = {TypeItems::coin, TypeItems::key, TypeItems::hoverboard, TypeItems::headStart,
                                 TypeItems::scoreBooster};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(same(icons().listIconBonus[i], icons().Of(rewards[i]))) << i;

    EXPECT_TRUE(same(icons().iconHeadStart, icons().Of(TypeItems::headStart)));
    EXPECT_TRUE(same(icons().iconScoreBooster, icons().Of(TypeItems::scoreBooster)));
    for (const engine::Sprite& kind : icons().byKind)
        EXPECT_FALSE(same(kind, icons().iconAvatarNull));
}

TEST_F(IconsTest, TheDrawingIsTheSameEveryTime) {
    // Compares a fresh drawing with the cached one, byte for byte.
    EXPECT_EQ(tolvane::BuildGameIcons().atlas->rgba, icons().atlas->rgba);
}
