/*
 * Draws the main page's icons in code and packs them into one atlas image. Each drawing function
 * hands its canvas a formula that combines simple shapes around the point (32, 32), with y running
 * downwards. BuildMainPageSprites walks one table twice: first to draw every icon into its cell,
 * then to cut a sprite from that same cell. The shapes are all white, so the colour given to a
 * picture decides how an icon looks on screen.
 */
#include "scenes/main/MainPageSprites.h"

#include "scenes/icons/IconCanvas.h"

#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <memory>

namespace tolvane {

namespace {

using glm::vec2;
using glm::vec4;
using icons::Box;
using icons::Circle;
using icons::IconCanvas;
using icons::Ring;
using icons::Segment;
using icons::Subtract;
using icons::Triangle;
using icons::Union;

constexpr vec4 kWhite{1.0f};
constexpr vec2 kMiddle{32.0f, 32.0f};
// Five by four gives 20 cells, of which the table fills 18. A table longer than 20 needs more
// rows, since index 20 would land on row 4 and the last row is 3.
constexpr int kColumns = 5;
constexpr int kRows = 4;

void Gear(IconCanvas& c) {
    c.Fill(
        [](vec2 p) {
            float d = Circle(p, kMiddle, 16.0f);
            // Eight teeth, one every 45 degrees, each a thick line from the middle so that it is
            // joined to the disc.
            for (int i = 0; i < 8; ++i) {
                const float a = glm::radians(45.0f * static_cast<float>(i));
                const vec2 tip = kMiddle + vec2(std::cos(a), std::sin(a)) * 20.0f;
                d = Union(d, Segment(p, kMiddle, tip, 4.5f));
            }
            // The hole is cut last, because the teeth start at the middle and would fill it again.
            return Subtract(d, Circle(p, kMiddle, 7.0f));
        },
        kWhite);
}

void Pause(IconCanvas& c) {
    c.Fill([](vec2 p) { return Union(Box(p, {23, 32}, {5, 16}, 2), Box(p, {41, 32}, {5, 16}, 2)); }, kWhite);
}

void Trophy(IconCanvas& c) {
    c.Fill(
        [](vec2 p) {
            // The box removes the circle above y = 14; the next one, from y = 12 to 24, gives the
            // cup a flat rim and straight sides.
            float cup = Subtract(Circle(p, {32, 22}, 15.0f), Box(p, {32, 2}, {20, 12}));
            cup = Union(cup, Box(p, {32, 18}, {15, 6}));
            cup = Union(cup, Ring(p, {16, 24}, 6.0f, 2.0f));
            cup = Union(cup, Ring(p, {48, 24}, 6.0f, 2.0f));
            cup = Union(cup, Box(p, {32, 42}, {3, 6}));
            return Union(cup, Box(p, {32, 50}, {11, 3}, 1.5f));
        },
        kWhite);
}

void Shirt(IconCanvas& c) {
    c.Fill(
        [](vec2 p) {
            const float body = Box(p, {32, 36}, {12, 16}, 2);
            const float sleeves = Union(Segment(p, {22, 16}, {10, 28}, 5), Segment(p, {42, 16}, {54, 28}, 5));
            const float shoulders = Box(p, {32, 18}, {14, 4}, 2);
            return Subtract(Union(Union(body, sleeves), shoulders), Circle(p, {32, 13}, 6));
        },
        kWhite);
}

void Cart(IconCanvas& c) {
    c.Fill(
        [](vec2 p) {
            float d = Segment(p, {8, 14}, {16, 14}, 2.5f);
            d = Union(d, Triangle(p, {15, 20}, {54, 20}, {47, 38}));
            // Fills in the basket's lower left, which the triangle's slanted edge leaves empty,
            // down to y = 38; the wheels start at 43.5 and so stay separate.
            d = Union(d, Box(p, {31, 33}, {15, 5}));
            d = Union(d, Circle(p, {24, 48}, 4.5f));
            return Union(d, Circle(p, {44, 48}, 4.5f));
        },
        kWhite);
}

void Globe(IconCanvas& c) {
    c.Fill(
        [](vec2 p) {
            float d = Ring(p, kMiddle, 20.0f, 2.5f);
            d = Union(d, Segment(p, {12, 32}, {52, 32}, 2.0f));
            d = Union(d, Segment(p, {32, 12}, {32, 52}, 2.0f));
            // At 10 units from the middle a circle of radius 20 is about 17.3 wide to each side,
            // so these lines of 16 to each side end at the rim.
            d = Union(d, Segment(p, {16, 22}, {48, 22}, 1.8f));
            d = Union(d, Segment(p, {16, 42}, {48, 42}, 1.8f));
            // The meridian's curve: a ring cut to its middle band.
            const float meridian = Ring(p, kMiddle, 10.0f, 1.8f);
            return Union(d, icons::Intersect(meridian, Box(p, kMiddle, {10.5f, 21.0f})));
        },
        kWhite);
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. The first is at -90
// degrees, which is straight up as y runs downwards: for centre (32, 34) and radius 23 it is (32,
// 11).
float StarShape(vec2 p, vec2 centre, float outer, float inner) {
    std::array<vec2, 10> corners{};
    for (int i = 0; i < 10; ++i) {
        const float a = glm::radians(-90.0f + 36.0f * static_cast<float>(i));
        const float r = i % 2 == 0 ? outer : inner;
        corners[static_cast<std::size_t>(i)] = centre + vec2(std::cos(a), std::sin(a)) * r;
    }
    return icons::Polygon(p, corners);
}

void Star(IconCanvas& c) {
    // The centre is 2 units below the cell's middle because the two lower points reach only to
    // about y = 52.6, while the top one is at 11; this evens out the margins.
    c.Fill([](vec2 p) { return StarShape(p, {32, 34}, 23.0f, 10.0f); }, kWhite);
}

void Share(IconCanvas& c) {
    c.Fill(
        [](vec2 p) {
            float d = Union(Circle(p, {44, 16}, 7), Circle(p, {44, 48}, 7));
            d = Union(d, Circle(p, {18, 32}, 7));
            d = Union(d, Segment(p, {18, 32}, {44, 16}, 2.5f));
            return Union(d, Segment(p, {18, 32}, {44, 48}, 2.5f));
        },
        kWhite);
}

void Envelope(IconCanvas& c) {
    c.Fill(
        [](vec2 p) {
            const float body = Box(p, kMiddle, {20, 14}, 3);
            const float flap =
                Union(Segment(p, {14, 20}, {32, 34}, 2.5f), Segment(p, {50, 20}, {32, 34}, 2.5f));
            // The flap's V is cut out of the body, since in a single colour lines drawn over it
            // would not show.
            return Subtract(body, flap);
        },
        kWhite);
}

void Arrow(IconCanvas& c) {
    // Points left, the guide's first swipe; the guide turns it for the others.
    c.Fill(
        [](vec2 p) {
            // The shaft starts at x = 26 and the head ends at x = 28, so the two overlap and leave
            // no seam.
            return Union(Box(p, {40, 32}, {14, 6}), Triangle(p, {28, 14}, {6, 32}, {28, 50}));
        },
        kWhite);
}

void Play(IconCanvas& c) {
    c.Fill([](vec2 p) { return Triangle(p, {20, 12}, {52, 32}, {20, 52}); }, kWhite);
}

void Plus(IconCanvas& c) {
    c.Fill([](vec2 p) { return Union(Box(p, kMiddle, {18, 6}, 2), Box(p, kMiddle, {6, 18}, 2)); }, kWhite);
}

void Cross(IconCanvas& c) {
    c.Fill([](vec2 p) { return Union(Segment(p, {18, 18}, {46, 46}, 5), Segment(p, {46, 18}, {18, 46}, 5)); },
           kWhite);
}

// A house: the roof a triangle over a square body with a door cut out of it (rows run downwards).
void Home(IconCanvas& c) {
    c.Fill(
        [](vec2 p) {
            const float roof = Triangle(p, {8, 32}, {32, 10}, {56, 32});
            const float body = Box(p, {32, 40}, {16, 13});
            const float door = Box(p, {32, 48}, {5, 8});
            // The door reaches y = 56, past the body's floor at 53, so the opening runs right
            // through the bottom edge.
            return Subtract(Union(roof, body), door);
        },
        kWhite);
}

// A film camera: a body with a lens cut out and the viewfinder's wedge at its right.
void Camera(IconCanvas& c) {
    c.Fill(
        [](vec2 p) {
            const float body = Subtract(Box(p, {27, 32}, {17, 13}, 3), Circle(p, {27, 32}, 6));
            // The wedge's tip is at x = 44, exactly the body's right edge, so moving either one
            // alone opens a gap or an overlap.
            return Union(body, Triangle(p, {44, 32}, {56, 21}, {56, 43}));
        },
        kWhite);
}

} // namespace

// The position in the table decides the cell: the cart, at index 7, goes to column 2 of row 1.
// Both loops must therefore count in the same way, or a sprite would show another icon. A sprite
// field without a row in the table is neither drawn nor assigned here.
MainPageSprites BuildMainPageSprites() {
    constexpr int cell = MainPageSprites::kCellSize;
    auto image = std::make_shared<engine::Image>(icons::BlankAtlas(kColumns, kRows, cell));
    struct Slot {
        engine::Sprite MainPageSprites::*sprite;
        // A plain function pointer, so the lambdas in the table cannot capture anything; they use
        // only the constants above.
        void (*draw)(IconCanvas&);
    };
    const Slot slots[] = {
        {&MainPageSprites::panel,
         [](IconCanvas& c) {
             c.Fill([](vec2 p) { return Box(p, kMiddle, {30, 30}, 14); }, kWhite);
         }},
        {&MainPageSprites::disc,
         [](IconCanvas& c) { c.Fill([](vec2 p) { return Circle(p, kMiddle, 30.5f); }, kWhite); }},
        {&MainPageSprites::ring,
         [](IconCanvas& c) { c.Fill([](vec2 p) { return Ring(p, kMiddle, 28.0f, 2.5f); }, kWhite); }},
        {&MainPageSprites::gear, Gear},
        {&MainPageSprites::pause, Pause},
        {&MainPageSprites::trophy, Trophy},
        {&MainPageSprites::shirt, Shirt},
        {&MainPageSprites::cart, Cart},
        {&MainPageSprites::globe, Globe},
        {&MainPageSprites::star, Star},
        {&MainPageSprites::share, Share},
        {&MainPageSprites::envelope, Envelope},
        {&MainPageSprites::arrow, Arrow},
        {&MainPageSprites::play, Play},
        {&MainPageSprites::plus, Plus},
        {&MainPageSprites::cross, Cross},
        {&MainPageSprites::home, Home},
        {&MainPageSprites::camera, Camera},
    };
    int index = 0;
    for (const Slot& slot : slots) {
        IconCanvas canvas(*image, index % kColumns, index / kColumns, cell);
        slot.draw(canvas);
        ++index;
    }
    // A read-only pointer to the same image, taken once the drawing is done; the pixels are not
    // copied.
    const std::shared_ptr<const engine::Image> atlas = image;
    MainPageSprites sprites;
    index = 0;
    for (const Slot& slot : slots) {
        sprites.*slot.sprite = icons::CellSprite(atlas, index % kColumns, index / kColumns, cell);
        ++index;
    }
    // The panel's rounded corners keep their size when it stretches.
    constexpr float kCorner = 20.0f;
    // Set after the loop, which assigns whole sprites and would overwrite a border given earlier.
    sprites.panel.border = glm::vec4(kCorner);
    return sprites;
}

} // namespace tolvane
