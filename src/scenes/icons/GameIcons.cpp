/*
 * Paints one icon per pick-up kind and a placeholder avatar into a single atlas image, then hands
 * out sprites that point into it. BuildGameIcons gives each cell an IconCanvas and calls that
 * cell's draw function. The draw functions pass lambdas that return a signed distance for a point,
 * negative inside the shape, which Fill and FillOutlined turn into colour. Coordinates are laid
 * out around (32, 32) with y growing downwards. Later fills cover earlier ones, so the order of
 * the calls is the stacking order.
 */
#include "scenes/icons/GameIcons.h"

#include "scenes/icons/IconCanvas.h"

#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace tolvane {

namespace {

using glm::vec2;
using glm::vec4;
using icons::Box;
using icons::Circle;
using icons::Distance;
using icons::IconCanvas;
using icons::Intersect;
using icons::Polygon;
using icons::Ring;
using icons::Segment;
using icons::Subtract;
using icons::Triangle;
using icons::Turned;
using icons::Union;

// A bright, friendly palette with one dark ink for every outline.
constexpr vec4 kInk{0.13f, 0.15f, 0.28f, 1.0f};
constexpr vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Partly transparent, so a highlight lets the colour beneath show through.
constexpr vec4 kShine{1.0f, 1.0f, 1.0f, 0.65f};
constexpr vec4 kGold{1.0f, 0.8f, 0.15f, 1.0f};
constexpr vec4 kDeepGold{0.88f, 0.58f, 0.05f, 1.0f};
constexpr vec4 kSky{0.35f, 0.75f, 1.0f, 1.0f};
constexpr vec4 kRed{0.95f, 0.26f, 0.3f, 1.0f};
constexpr vec4 kSilver{0.82f, 0.85f, 0.9f, 1.0f};
constexpr vec4 kOrange{1.0f, 0.55f, 0.15f, 1.0f};
constexpr vec4 kYellow{1.0f, 0.9f, 0.3f, 1.0f};
constexpr vec4 kGreen{0.3f, 0.85f, 0.4f, 1.0f};
constexpr vec4 kPink{0.95f, 0.35f, 0.7f, 1.0f};
constexpr vec4 kPurple{0.6f, 0.36f, 0.92f, 1.0f};
constexpr vec4 kDeepPurple{0.45f, 0.24f, 0.75f, 1.0f};
constexpr vec4 kTeal{0.15f, 0.75f, 0.7f, 1.0f};
constexpr vec4 kBrown{0.6f, 0.38f, 0.2f, 1.0f};
constexpr vec4 kAsphalt{0.33f, 0.35f, 0.42f, 1.0f};
constexpr vec4 kStone{0.62f, 0.64f, 0.7f, 1.0f};
constexpr vec4 kShadow{0.05f, 0.05f, 0.12f, 1.0f};
constexpr vec4 kDaylight{1.0f, 0.95f, 0.6f, 1.0f};
constexpr vec4 kAvatarBack{0.72f, 0.8f, 0.92f, 1.0f};
constexpr vec4 kAvatarFigure{0.95f, 0.97f, 1.0f, 1.0f};

// The outline of the main shapes. Small parts pass thinner values of 1.2 to 2, since this width
// would swallow them.
constexpr float kOutline = 2.5f;
constexpr vec2 kMiddle{32.0f, 32.0f};

void DrawCoin(IconCanvas& c) {
    c.FillOutlined([](vec2 p) { return Circle(p, kMiddle, 24.0f); }, kGold, kInk, kOutline);
    c.Fill([](vec2 p) { return Ring(p, kMiddle, 16.5f, 2.0f); }, kDeepGold);
    c.Fill([](vec2 p) { return Box(p, kMiddle, {3.0f, 9.0f}, 2.5f); }, kDeepGold);
    c.Fill([](vec2 p) { return Circle(p, {23.0f, 21.0f}, 4.0f); }, kShine);
}

void DrawKey(IconCanvas& c) {
    auto key = [](vec2 p) {
        // The bow is a ring of radius 9 with a half width of 4.5. The shaft runs down the diagonal
        // from it, and both teeth leave the shaft at a right angle, each offset by (7, -7).
        Distance d = Ring(p, {21.0f, 21.0f}, 9.0f, 4.5f);
        d = Union(d, Segment(p, {28.0f, 28.0f}, {51.0f, 51.0f}, 4.0f));
        d = Union(d, Segment(p, {41.0f, 41.0f}, {48.0f, 34.0f}, 3.5f));
        d = Union(d, Segment(p, {48.0f, 48.0f}, {55.0f, 41.0f}, 3.5f));
        return d;
    };
    c.FillOutlined(key, kSky, kInk, kOutline);
    c.Fill([](vec2 p) { return Circle(p, {17.0f, 15.0f}, 2.5f); }, kShine);
}

void DrawShoe(IconCanvas& c) {
    auto upper = [](vec2 p) {
        return Union(Box(p, {25.0f, 33.0f}, {13.0f, 12.0f}, 7.0f),
                     Box(p, {40.0f, 39.0f}, {15.0f, 7.0f}, 6.0f));
    };
    auto sole = [](vec2 p) { return Box(p, {32.0f, 48.0f}, {24.0f, 4.5f}, 4.0f); };
    // The upper and the sole are outlined as one union, so no ink line runs between them. The sole
    // is then painted again in white without an outline, on top of the red.
    c.FillOutlined([&](vec2 p) { return Union(upper(p), sole(p)); }, kRed, kInk, kOutline);
    c.Fill(sole, kWhite);
    for (float x : {28.0f, 35.0f, 42.0f})
        c.Fill([x](vec2 p) { return Segment(p, {x - 3.0f, 33.0f}, {x + 1.0f, 37.0f}, 1.4f); }, kWhite);
    // Speed lines: these shoes are fast.
    for (const auto& [y, from] : {std::pair{26.0f, 5.0f}, {33.0f, 2.0f}, {40.0f, 5.0f}})
        c.FillOutlined(
            [y = y, from = from](vec2 p) {
                // Each line is 4 units long and ends at x 9, 6 or 9, short of the shoe's back at x
                // 12. The middle one starts further left, which staggers them.
                return Segment(p, {from, y}, {from + 4.0f, y}, 1.6f);
            },
            kWhite, kInk, 1.2f);
}

void DrawMagnet(IconCanvas& c) {
    auto body = [](vec2 p) {
        // p.y - 28 is negative above y 28, so the intersection keeps only the upper half of the
        // ring. The arms start at that height and sit at x 32 ± 15 with the ring's half width of
        // 6, so they continue the arch without a step.
        const Distance arch = Intersect(Ring(p, {32.0f, 28.0f}, 15.0f, 6.0f), p.y - 28.0f);
        return Union(arch,
                     Union(Box(p, {17.0f, 40.0f}, {6.0f, 12.0f}), Box(p, {47.0f, 40.0f}, {6.0f, 12.0f})));
    };
    c.FillOutlined(body, kRed, kInk, kOutline);
    // The tips cover y 43 to 52, the last 9 units of the arms, and are as wide as them; move them
    // along if the arms change.
    for (float x : {17.0f, 47.0f})
        c.Fill([x](vec2 p) { return Box(p, {x, 47.5f}, {6.0f, 4.5f}); }, kSilver);
    c.Fill([](vec2 p) { return Intersect(Ring(p, {32.0f, 28.0f}, 15.0f, 1.5f), p.y - 22.0f); }, kShine);
}

void DrawRocket(IconCanvas& c) {
    // The flames come first so that the body hides their flat top edge: they start at y 47 and the
    // body reaches down to 48.
    c.Fill([](vec2 p) { return Triangle(p, {24.0f, 47.0f}, {40.0f, 47.0f}, {32.0f, 62.0f}); }, kOrange);
    c.Fill([](vec2 p) { return Triangle(p, {28.0f, 47.0f}, {36.0f, 47.0f}, {32.0f, 56.0f}); }, kYellow);
    auto fins = [](vec2 p) {
        return Union(Triangle(p, {25.0f, 34.0f}, {25.0f, 48.0f}, {13.0f, 52.0f}),
                     Triangle(p, {39.0f, 34.0f}, {39.0f, 48.0f}, {51.0f, 52.0f}));
    };
    auto body = [](vec2 p) {
        // The nose's base lies at y 25, below the top of the box at 20, and is as wide as the box,
        // so it covers most of the rounding of the upper corners.
        return Union(Box(p, {32.0f, 34.0f}, {9.0f, 14.0f}, 6.0f),
                     Triangle(p, {23.0f, 25.0f}, {41.0f, 25.0f}, {32.0f, 4.0f}));
    };
    c.FillOutlined([&](vec2 p) { return Union(fins(p), body(p)); }, kRed, kInk, kOutline);
    c.Fill([](vec2 p) { return Box(p, {32.0f, 36.0f}, {7.0f, 11.0f}, 5.0f); }, kSilver);
    c.FillOutlined([](vec2 p) { return Circle(p, {32.0f, 30.0f}, 4.5f); }, kSky, kInk, 1.5f);
}

void DrawSpring(IconCanvas& c) {
    auto coil = [](vec2 p) {
        // A huge distance is the neutral start for a union: the first segment replaces it,
        // whatever the point.
        Distance d = 1e9f;
        const std::array<vec2, 6> zig{vec2{20.0f, 48.0f}, {44.0f, 42.0f}, {20.0f, 36.0f},
                                      {44.0f, 30.0f},     {20.0f, 24.0f}, {44.0f, 18.0f}};
        for (std::size_t i = 0; i + 1 < zig.size(); ++i)
            d = Union(d, Segment(p, zig[i], zig[i + 1], 3.0f));
        return d;
    };
    // The coil is drawn before the plates, which cover its ends: the top plate reaches down to y
    // 17.5 and the coil's last point is at 18 with a radius of 3.
    c.FillOutlined(coil, kSilver, kInk, kOutline);
    c.FillOutlined(
        [](vec2 p) {
            return Box(p, {32.0f, 13.0f}, {20.0f, 4.5f}, 3.0f);
        },
        kGreen, kInk, kOutline);
    c.FillOutlined(
        [](vec2 p) {
            return Box(p, {32.0f, 53.0f}, {20.0f, 4.5f}, 3.0f);
        },
        kAsphalt, kInk, kOutline);
}

void DrawMultiplier(IconCanvas& c) {
    c.FillOutlined([](vec2 p) { return Circle(p, kMiddle, 27.0f); }, kOrange, kInk, kOutline);
    c.Text("x2", {32.0f, 30.0f}, 4.6f, kWhite, kInk);
}

void DrawBoard(IconCanvas& c) {
    // The sample point is turned about the pivot instead of the box, so the box can be described
    // level and still appears slanted. A corner radius equal to the half height of 9 gives the
    // board round ends.
    auto board = [](vec2 p) { return Box(Turned(p, kMiddle, -30.0f), kMiddle, {27.0f, 9.0f}, 9.0f); };
    // The glow goes under the board and is centred 8 units lower, so it shows as a light along the
    // lower side.
    c.Fill(
        [](vec2 p) {
            return Box(Turned(p, {32.0f, 40.0f}, -30.0f), {32.0f, 40.0f}, {24.0f, 6.0f}, 6.0f);
        },
        {0.35f, 0.95f, 1.0f, 0.45f});
    c.FillOutlined(board, kPink, kInk, kOutline);
    c.Fill([](vec2 p) { return Box(Turned(p, kMiddle, -30.0f), kMiddle, {21.0f, 2.5f}, 2.5f); }, kYellow);
}

// A five-pointed star around the middle.
Distance Star(vec2 p, float outer, float inner) {
    std::array<vec2, 10> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The ten corners are 36 degrees apart and start at -90, which points up because y grows
        // downwards. Even corners take the outer radius and odd ones the inner: with 28 and 13,
        // corner 0 is (32, 4) and corner 1 lies 13 units from the middle.
        const float angle = glm::radians(-90.0f + 36.0f * static_cast<float>(i));
        const float r = i % 2 == 0 ? outer : inner;
        corners[i] = kMiddle + vec2(std::cos(angle), std::sin(angle)) * r;
    }
    return Polygon(p, corners);
}

void DrawScoreBooster(IconCanvas& c) {
    // Adding to the sample point moves the shape the other way, so (0, -2) lowers the star by 2
    // units and its top corner lands at y 6.
    c.FillOutlined([](vec2 p) { return Star(p + vec2(0.0f, -2.0f), 28.0f, 13.0f); }, kYellow, kInk, kOutline);
    c.Text("+", {32.0f, 33.0f}, 2.6f, kOrange, kInk);
}

void DrawHeadStart(IconCanvas& c) {
    auto chevrons = [](vec2 p) {
        Distance d = 1e9f;
        // Each pass draws one arrowhead with its peak at y - 14 and its feet at y + 2: peaks at 14
        // and 30, feet at 30 and 46.
        for (float y : {28.0f, 44.0f}) {
            d = Union(d, Segment(p, {16.0f, y + 2.0f}, {32.0f, y - 14.0f}, 5.5f));
            d = Union(d, Segment(p, {32.0f, y - 14.0f}, {48.0f, y + 2.0f}, 5.5f));
        }
        return d;
    };
    c.FillOutlined(chevrons, kGreen, kInk, kOutline);
}

void DrawMysteryBox(IconCanvas& c) {
    c.FillOutlined(
        [](vec2 p) {
            return Box(p, {32.0f, 39.0f}, {20.0f, 17.0f}, 3.0f);
        },
        kPurple, kInk, kOutline);
    c.FillOutlined(
        [](vec2 p) {
            return Box(p, {32.0f, 19.0f}, {23.0f, 6.0f}, 3.0f);
        },
        kDeepPurple, kInk, kOutline);
    c.Text("?", {32.0f, 39.0f}, 3.4f, kYellow, kInk);
}

void DrawHoverbike(IconCanvas& c) {
    // The wheels are drawn first, so the frame overlaps their upper parts.
    for (float x : {17.0f, 47.0f})
        c.FillOutlined([x](vec2 p) { return Ring(p, {x, 45.0f}, 8.0f, 3.0f); }, kAsphalt, kInk, 1.5f);
    const std::array<vec2, 5> frame{
        vec2{14.0f, 36.0f}, {28.0f, 26.0f}, {52.0f, 30.0f}, {47.0f, 40.0f}, {22.0f, 41.0f}};
    auto body = [&](vec2 p) {
        // The steering column ends at (49, 16), on the line of the handlebar drawn last; move the
        // two together.
        return Union(Polygon(p, frame), Segment(p, {45.0f, 30.0f}, {49.0f, 16.0f}, 2.5f));
    };
    c.FillOutlined(body, kOrange, kInk, kOutline);
    c.Fill([](vec2 p) { return Box(p, {27.0f, 25.0f}, {7.0f, 2.5f}, 2.0f); }, kInk);
    c.Fill([](vec2 p) { return Segment(p, {44.0f, 16.0f}, {53.0f, 16.0f}, 2.0f); }, kInk);
}

void DrawBalloon(IconCanvas& c) {
    // The ropes go first because both ends are to be hidden: they start at y 38 inside the
    // envelope and end at 50, below the basket's top edge at 48.5. The factor x mirrors one rope
    // into two that converge downwards.
    for (float x : {-1.0f, 1.0f})
        c.Fill(
            [x](vec2 p) {
                return Segment(p, {32.0f + x * 9.0f, 38.0f}, {32.0f + x * 4.5f, 50.0f}, 1.0f);
            },
            kInk);
    c.FillOutlined([](vec2 p) { return Box(p, {32.0f, 53.5f}, {6.5f, 5.0f}, 1.5f); }, kBrown, kInk, 2.0f);
    auto envelope = [](vec2 p) {
        return Union(Circle(p, {32.0f, 23.0f}, 18.0f),
                     Triangle(p, {19.0f, 34.0f}, {45.0f, 34.0f}, {32.0f, 45.0f}));
    };
    c.FillOutlined(envelope, kRed, kInk, kOutline);
    // abs(p.x - 32) - 5 is negative between x 27 and 37. Intersecting that band with the envelope
    // makes a stripe that follows the balloon's outline.
    c.Fill([&](vec2 p) { return Intersect(envelope(p), std::abs(p.x - 32.0f) - 5.0f); }, kYellow);
    c.Fill([](vec2 p) { return Circle(p, {24.0f, 15.0f}, 3.5f); }, kShine);
}

void DrawMissionToken(IconCanvas& c) {
    c.FillOutlined([](vec2 p) { return Circle(p, kMiddle, 26.0f); }, kTeal, kInk, kOutline);
    auto tick = [](vec2 p) {
        // Both strokes share the point (28, 42), so they join without a gap.
        return Union(Segment(p, {19.0f, 33.0f}, {28.0f, 42.0f}, 4.5f),
                     Segment(p, {28.0f, 42.0f}, {45.0f, 22.0f}, 4.5f));
    };
    c.FillOutlined(tick, kWhite, kInk, 1.5f);
}

void DrawChallengeLetter(IconCanvas& c) {
    c.FillOutlined([](vec2 p) { return Box(p, kMiddle, {24.0f, 24.0f}, 7.0f); }, kYellow, kInk, kOutline);
    c.Text("A", {32.0f, 32.0f}, 5.5f, kRed, kInk);
}

void DrawGate(IconCanvas& c) {
    auto gate = [](vec2 p) {
        // The posts reach up to y 18 and the beam down to 20. The overlap of 2 units joins them
        // into one outline.
        Distance d =
            Union(Box(p, {15.0f, 38.0f}, {5.0f, 20.0f}, 1.5f), Box(p, {49.0f, 38.0f}, {5.0f, 20.0f}, 1.5f));
        return Union(d, Box(p, {32.0f, 15.0f}, {24.0f, 5.0f}, 2.0f));
    };
    c.FillOutlined(gate, kSky, kInk, kOutline);
    c.Fill([](vec2 p) { return Box(p, {32.0f, 15.0f}, {18.0f, 1.5f}); }, kWhite);
}

void DrawBonusRoad(IconCanvas& c) {
    // The road is 16 units wide at the top and 52 at the bottom, which gives the perspective. The
    // dashes below follow it, growing in half width from 1.2 to 2.6 and in half height from 3 to
    // 6.5.
    const std::array<vec2, 4> road{vec2{24.0f, 6.0f}, {40.0f, 6.0f}, {58.0f, 58.0f}, {6.0f, 58.0f}};
    c.FillOutlined([&](vec2 p) { return Polygon(p, road); }, kAsphalt, kInk, kOutline);
    for (const auto& [y, half] : {std::pair{14.0f, 1.2f}, {29.0f, 1.8f}, {48.0f, 2.6f}})
        c.Fill([y = y, half = half](vec2 p) { return Box(p, {32.0f, y}, {half, half * 2.5f}, 0.8f); }, kGold);
    // The offset moves the star from the middle to (46, 14), in the upper right corner.
    c.FillOutlined([](vec2 p) { return Star(p + vec2(-14.0f, 18.0f), 9.0f, 4.0f); }, kYellow, kInk, 1.5f);
}

void DrawGiftBox(IconCanvas& c) {
    // The two loops of the bow reach down to y 18 and the lid starts at 16.5, so drawing them
    // first tucks their lower edge behind it.
    for (float x : {-1.0f, 1.0f})
        c.FillOutlined(
            [x](vec2 p) {
                return Circle(p, {32.0f + x * 7.0f, 12.0f}, 6.0f);
            },
            kYellow, kInk, 2.0f);
    c.FillOutlined([](vec2 p) { return Box(p, {32.0f, 41.0f}, {20.0f, 16.0f}, 2.5f); }, kRed, kInk, kOutline);
    c.FillOutlined([](vec2 p) { return Box(p, {32.0f, 22.0f}, {23.0f, 5.5f}, 2.5f); }, kRed, kInk, kOutline);
    // The ribbon is last and spans y 17 to 57, so it crosses both the lid and the box.
    c.Fill([](vec2 p) { return Box(p, {32.0f, 37.0f}, {4.0f, 20.0f}); }, kYellow);
}

// A tunnel mouth: a stone arch with what is seen through it.
void DrawTunnel(IconCanvas& c, const vec4& inside) {
    auto arch = [](vec2 p, float inset) {
        // The inset narrows the box and the circle but leaves the box's half height alone. At
        // inset 9 the opening is 32 wide and still reaches the ground at y 59, so stone frames it
        // at the sides and the top only.
        return Union(Box(p, {32.0f, 46.0f}, vec2(25.0f - inset, 13.0f)),
                     Circle(p, {32.0f, 33.0f}, 25.0f - inset));
    };
    c.FillOutlined([&](vec2 p) { return arch(p, 0.0f); }, kStone, kInk, kOutline);
    c.Fill([&](vec2 p) { return Intersect(arch(p, 9.0f), p.y - 59.0f); }, inside);
    for (float x : {14.0f, 50.0f})
        c.Fill([x](vec2 p) { return Box(p, {x, 38.0f}, {2.0f, 1.0f}); }, kInk);
}

void DrawTunnelStart(IconCanvas& c) {
    DrawTunnel(c, kShadow);
    c.Fill([](vec2 p) { return Triangle(p, {26.0f, 42.0f}, {38.0f, 42.0f}, {32.0f, 30.0f}); }, kOrange);
}

void DrawTunnelEnd(IconCanvas& c) {
    DrawTunnel(c, kDaylight);
    c.Fill([](vec2 p) { return Circle(p, {32.0f, 40.0f}, 6.0f); }, kWhite);
}

void DrawAvatarNull(IconCanvas& c) {
    auto back = [](vec2 p) { return Circle(p, kMiddle, 28.0f); };
    c.FillOutlined(back, kAvatarBack, kInk, kOutline);
    // The shoulders are a circle centred at y 64, below the disc; intersecting it with the same
    // disc as the background stops them at the avatar's round edge.
    c.Fill([&](vec2 p) { return Intersect(back(p), Circle(p, {32.0f, 64.0f}, 22.0f)); }, kAvatarFigure);
    c.Fill([](vec2 p) { return Circle(p, {32.0f, 26.0f}, 11.0f); }, kAvatarFigure);
}

using Draw = void (*)(IconCanvas&);

// One glyph per pick-up kind, in the kinds' order.
constexpr std::array<Draw, kTypeItemsCount> kKindGlyphs{
    DrawCoin,            // coin
    DrawKey,             // key
    DrawShoe,            // sneaker
    DrawMagnet,          // magnet
    DrawRocket,          // jetpack
    DrawSpring,          // trampoline
    DrawMultiplier,      // xpoint
    DrawBoard,           // hoverboard
    DrawScoreBooster,    // scoreBooster
    DrawHeadStart,       // headStart
    DrawMysteryBox,      // mysteryBox
    DrawHoverbike,       // hoverbike
    DrawBalloon,         // balloon
    DrawMissionToken,    // missions
    DrawChallengeLetter, // challenge
    DrawGate,            // nextGate
    DrawBonusRoad,       // roadBonus
    DrawGiftBox,         // boxBonus
    DrawTunnelStart,     // startTunner
    DrawTunnelEnd,       // endTunner
};

constexpr int kColumns = 8;

} // namespace

GameIcons BuildGameIcons() {
    constexpr int kCells = kTypeItemsCount + 1; // the kinds and the placeholder avatar
    // Rounds up, so a partly filled last row still gets its space: 21 cells in 8 columns give (21
    // + 7) / 8 = 3 rows.
    constexpr int rows = (kCells + kColumns - 1) / kColumns;
    auto atlas = std::make_shared<engine::Image>(icons::BlankAtlas(kColumns, rows, GameIcons::kCellSize));
    for (int cell = 0; cell < kCells; ++cell) {
        IconCanvas canvas(*atlas, cell % kColumns, cell / kColumns, GameIcons::kCellSize);
        if (cell < kTypeItemsCount) {
            // The cell number is also the kind's value, so the glyph table must follow the order
            // of TypeItems. A new kind needs its entry at the same position: a table with too few
            // entries still compiles and ends in null pointers.
            kKindGlyphs[static_cast<std::size_t>(cell)](canvas);
        } else {
            DrawAvatarNull(canvas);
        }
    }

    GameIcons icons;
    icons.atlas = atlas;
    auto sprite = [&](int cell) {
        // The variable icons does not hide the namespace here, because a name in front of :: is
        // looked up without regard to variables. The column and row must be worked out as in the
        // painting loop, or the sprites would show other cells.
        return icons::CellSprite(icons.atlas, cell % kColumns, cell / kColumns, GameIcons::kCellSize);
    };
    // One sprite per kind, pushed in ascending order, so the position in byKind equals the kind's
    // value. This list is filled before the first use of Of below.
    for (int kind = 0; kind < kTypeItemsCount; ++kind)
        icons.byKind.push_back(sprite(kind));
    for (TypeItems kind : kTimerPanelIconKinds)
        icons.listIconItem.push_back(icons.Of(kind));
    for (TypeItems kind : kRewardIconKinds)
        icons.listIconBonus.push_back(icons.Of(kind));
    icons.iconHeadStart = icons.Of(TypeItems::headStart);
    icons.iconScoreBooster = icons.Of(TypeItems::scoreBooster);
    // The avatar takes the cell after the last kind, so it has a sprite of its own and no entry in
    // byKind.
    icons.iconAvatarNull = sprite(kTypeItemsCount);
    return icons;
}

} // namespace tolvane
