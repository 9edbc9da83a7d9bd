/*
 * Builds two sets of display models under a holder object: the 26 letters and one token per
 * mission kind. A letter is read from its text grid by LetterParts and paired with its
 * one-character string. A token combines a bead ring, a backing disc and the model from
 * BuildItemModel, and is paired with a small picture that Badge paints in the colour from
 * KindColour. Both lists keep a fixed order, A to Z and by kind number, and hold pointers to the
 * world's objects.
 */
#include "scenes/tokens/TokenModels.h"

#include "platform/image/Image.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/pickups/TypeItems.h"
#include "scenes/shapes/Palette.h"
#include "scenes/shapes/Shapes.h"
#include "scenes/tokens/PickupModels.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <string_view>

namespace {

using glm::vec3;
using glm::vec4;

// The letters on a 5 × 7 grid, top row first. Each run of marks in a row becomes one box.
constexpr int kGlyphColumns = 5;
// LetterParts reads exactly 7 rows of 5 characters without checking their length, so a row shorter
// than 5 would be read past its end.
constexpr int kGlyphRows = 7;
using Glyph = std::array<std::string_view, kGlyphRows>;
// The position in the table decides the letter: BuildChallengeLetters names entry i 'A' + i, so
// the order must stay alphabetical.
constexpr std::array<Glyph, 26> kGlyphs = {{
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}, // A
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}, // B
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}, // C
    {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}, // D
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}, // E
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}, // F
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}, // G
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}, // H
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}, // I
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}, // J
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}, // K
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}, // L
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}, // M
    {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}, // N
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}, // O
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}, // P
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}, // Q
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}, // R
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."}, // S
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}, // T
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}, // U
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}, // V
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}, // W
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}, // X
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}, // Y
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}, // Z
}};

// A letter stands 1.4 tall, about the hero's chest to above its head when it floats at pick-up height.
constexpr float kCell = 0.2f;
// The letter reaches 0.125 back from its middle and the disc behind it begins at z = 0.16. A depth
// above 0.32 would run into the disc.
constexpr float kLetterDepth = 0.25f;

void LetterParts(engine::GameObject& letter, const Glyph& glyph) {
    // The grid is centred on the object's origin: the left edge is at -0.5 and the top at 0.7.
    const float left = -0.5f * static_cast<float>(kGlyphColumns) * kCell;
    const float top = 0.5f * static_cast<float>(kGlyphRows) * kCell;
    for (int row = 0; row < kGlyphRows; ++row) {
        const std::string_view line = glyph[static_cast<std::size_t>(row)];
        int column = 0;
        while (column < kGlyphColumns) {
            if (line[static_cast<std::size_t>(column)] != '#') {
                ++column;
                continue;
            }
            // The run covers columns column to end - 1. The top row of A, ".###.", has column 1
            // and end 4: one box 0.6 wide at x = -0.5 + 0.2 + 0.3 = 0 and y = 0.7 - 0.1 = 0.6.
            // Joining runs makes 12 boxes of that letter's 18 marks.
            int end = column;
            while (end < kGlyphColumns && line[static_cast<std::size_t>(end)] == '#')
                ++end;
            const float width = static_cast<float>(end - column) * kCell;
            const float x = left + static_cast<float>(column) * kCell + 0.5f * width;
            const float y = top - (static_cast<float>(row) + 0.5f) * kCell;
            AddBox(letter, {x, y, 0.0f}, {width, kCell, kLetterDepth}, palette::tokenOrange);
            // Goes on after the run; without this the same run would be found again and the loop
            // would not end.
            column = end;
        }
    }
    // A pale disc behind the letter so it reads against any background.
    AddBall(letter, {0.0f, 0.0f, 0.2f}, {1.7f, 1.9f, 0.08f}, palette::tokenRing);
}

// The main colour of each mission kind's picture.
vec4 KindColour(TypeItems kind) {
    // The colours are chosen by hand to go with the models in PickupModels.cpp, and the sneaker's
    // green is the same set of numbers as in Shoes. Recolouring a model there does not change its
    // badge.
    switch (kind) {
    case TypeItems::coin:
        return palette::coinGold;
    case TypeItems::key:
        return palette::keyBlue;
    case TypeItems::sneaker:
        return palette::Rgb(0.2f, 0.85f, 0.45f);
    case TypeItems::magnet:
        return palette::stripeRed;
    case TypeItems::jetpack:
        return palette::rail;
    case TypeItems::trampoline:
        return palette::trainBlue;
    case TypeItems::xpoint:
        return palette::stripeYellow;
    case TypeItems::hoverboard:
        return palette::graffitiPink;
    case TypeItems::scoreBooster:
        return palette::trainGreen;
    case TypeItems::headStart:
        return palette::awning;
    case TypeItems::mysteryBox:
        return palette::boxPurple;
    case TypeItems::hoverbike:
        return palette::trainYellow;
    case TypeItems::balloon:
        return palette::trainRed;
    default:
        return palette::tokenOrange;
    }
}

// A 32 × 32 round badge: the kind's colour inside a white ring, transparent outside.
engine::Sprite Badge(const vec4& colour) {
    constexpr int kSize = 32;
    auto image = std::make_shared<engine::Image>();
    image->width = kSize;
    image->height = kSize;
    image->rgba.resize(static_cast<std::size_t>(kSize * kSize * 4));
    // Expects values from 0 to 1, which become 0 to 255, rounded; anything outside would not fit
    // the byte.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 255.0f)); };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measured from the pixel's centre to the image's centre, which lies between pixels 15
            // and 16, so the badge is symmetric: pixel 0 gives -15.5 and pixel 31 gives 15.5.
            const float dx = static_cast<float>(x) + 0.5f - 0.5f * kSize;
            const float dy = static_cast<float>(y) + 0.5f - 0.5f * kSize;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Starts fully transparent and stays so beyond the ring. The ring is 3 pixels wide,
            // and the outermost rows and columns stay empty: their nearest centres are about 15.51
            // away, just over the limit of 15.5.
            vec4 c{0.0f};
            if (r <= 12.5f)
                c = colour;
            else if (r <= 15.5f)
                c = palette::tokenRing;
            // Rows follow each other with four bytes a pixel: x = 5, y = 2 starts at byte (2 × 32
            // + 5) × 4 = 276.
            std::uint8_t* px = &image->rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            px[0] = channel(c.r);
            px[1] = channel(c.g);
            px[2] = channel(c.b);
            px[3] = channel(c.a);
        }
    }
    engine::Sprite sprite;
    sprite.image = std::move(image);
    // The sprite covers the whole image, measured in pixels.
    sprite.rect = {0.0f, 0.0f, static_cast<float>(kSize), static_cast<float>(kSize)};
    return sprite;
}

} // namespace

std::vector<ListChallengeClass> BuildChallengeLetters(engine::World& world, engine::GameObject& holder) {
    engine::World::BuildScope scope(world);
    std::vector<ListChallengeClass> letters;
    letters.reserve(kGlyphs.size());
    for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
        // A string of a single character: i = 2 gives "C" and an object called "Letter_C".
        const std::string value(1, static_cast<char>('A' + static_cast<int>(i)));
        engine::GameObject& letter = world.CreateObject(fmt::format("Letter_{}", value), &holder);
        LetterParts(letter, kGlyphs[i]);
        letters.emplace_back(value, &letter);
    }
    return letters;
}

std::vector<ListMissionsClass> BuildMissionModels(engine::World& world, engine::GameObject& holder) {
    engine::World::BuildScope scope(world);
    std::vector<ListMissionsClass> missions;
    missions.reserve(kMissionKinds);
    for (int k = 0; k < kMissionKinds; ++k) {
        // The loop number is the kind's enum value, so entry k of the result belongs to kind k.
        // Renumbering TypeItems changes which kinds get a token here and what their objects are
        // called.
        const auto kind = static_cast<TypeItems>(k);
        engine::GameObject& token = world.CreateObject(fmt::format("Mission_{}", k), &holder);
        // An open ring of eight beads around the pick-up's model.
        for (int bead = 0; bead < 8; ++bead) {
            // An eighth of a turn per bead, in radians: bead 0 sits at the right, bead 2 at the
            // top. Neighbours are about 0.57 apart and 0.24 across, which leaves the gaps between
            // them.
            const float a = static_cast<float>(bead) * 0.785398f;
            AddBall(token, {0.75f * std::cos(a), 0.75f * std::sin(a), 0.0f}, vec3(0.24f),
                    palette::tokenOrange);
        }
        // Reaches out to 0.7, just short of the bead centres at 0.75, so the beads frame its edge.
        AddBall(token, {0.0f, 0.0f, 0.25f}, {1.4f, 1.4f, 0.06f}, palette::tokenRing);
        // The returned model is not needed, as it is already a child of the token and comes along
        // with it.
        BuildItemModel(world, token, kind);
        missions.emplace_back(Badge(KindColour(kind)), &token);
    }
    return missions;
}
