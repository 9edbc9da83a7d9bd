#include "scenes/lang/LanguageFlags.h"

#include "lang/AllLanguages.h"
#include "scenes/icons/IconCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <memory>
#include <vector>

namespace tolvane {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
using icons::Box;
using icons::Circle;
using icons::Distance;
using icons::Intersect;
using icons::Ring;
using icons::Segment;
using icons::Union;

constexpr float kW = static_cast<float>(LanguageFlags::kFlagWidth);
constexpr float kH = static_cast<float>(LanguageFlags::kFlagHeight);
constexpr vec2 kCentre{kW * 0.5f, kH * 0.5f};
constexpr float kCorner = 5.0f;    // the rounding of a flag's corners
constexpr float kEdgeWidth = 1.5f; // the darker line along a flag's edge
constexpr vec4 kEdge{0.04f, 0.05f, 0.1f, 0.5f};
constexpr float kFar = 1e9f; // the distance of a shape that covers nothing

// The flags' own colours.
constexpr vec3 kWhite{1.0f, 1.0f, 1.0f};
constexpr vec3 kBlack{0.0f, 0.0f, 0.0f};
constexpr vec3 kUkBlue{0.0f, 0.13f, 0.41f};
constexpr vec3 kUkRed{0.78f, 0.06f, 0.18f};
constexpr vec3 kRuBlue{0.0f, 0.22f, 0.65f};
constexpr vec3 kRuRed{0.84f, 0.17f, 0.12f};
constexpr vec3 kFrBlue{0.0f, 0.14f, 0.58f};
constexpr vec3 kFrRed{0.93f, 0.16f, 0.22f};
constexpr vec3 kDeRed{0.87f, 0.0f, 0.0f};
constexpr vec3 kDeGold{1.0f, 0.81f, 0.0f};
constexpr vec3 kEsRed{0.67f, 0.08f, 0.11f};
constexpr vec3 kEsYellow{0.95f, 0.75f, 0.0f};
constexpr vec3 kPtGreen{0.0f, 0.4f, 0.0f};
constexpr vec3 kPtRed{1.0f, 0.0f, 0.0f};
constexpr vec3 kPtYellow{1.0f, 0.87f, 0.0f};
constexpr vec3 kPtBlue{0.0f, 0.2f, 0.6f};
constexpr vec3 kSaGreen{0.0f, 0.42f, 0.21f};
constexpr vec3 kJpRed{0.74f, 0.0f, 0.18f};
constexpr vec3 kKrRed{0.8f, 0.18f, 0.23f};
constexpr vec3 kKrBlue{0.0f, 0.28f, 0.63f};
constexpr vec3 kCnRed{0.93f, 0.11f, 0.15f};
constexpr vec3 kCnYellow{1.0f, 1.0f, 0.0f};
constexpr vec3 kVnRed{0.85f, 0.15f, 0.11f};
constexpr vec3 kVnYellow{1.0f, 1.0f, 0.0f};

float Coverage(Distance d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Negative below the line y = at (rows count downwards), positive above it.
Distance Below(vec2 p, float at) {
    return at - p.y;
}
Distance RightOf(vec2 p, float at) {
    return at - p.x;
}
// The band of rows from top to bottom.
Distance Rows(vec2 p, float top, float bottom) {
    return Intersect(top - p.y, p.y - bottom);
}
Distance Columns(vec2 p, float left, float right) {
    return Intersect(left - p.x, p.x - right);
}

// A five-pointed star of the given outer radius, one point turned by `degrees` from straight up.
Distance Star(vec2 p, vec2 centre, float radius, float degrees = 0.0f) {
    constexpr float kInner = 0.382f; // the inner corners of a regular star
    std::array<vec2, 10> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float a = glm::radians(degrees + 36.0f * static_cast<float>(i));
        const float r = i % 2 == 0 ? radius : radius * kInner;
        corners[i] = centre + vec2(std::sin(a), -std::cos(a)) * r;
    }
    return icons::Polygon(p, corners);
}

// A polyline drawn with a round pen.
Distance Stroke(vec2 p, std::initializer_list<vec2> points, float halfWidth) {
    Distance d = kFar;
    for (auto at = points.begin(); at + 1 < points.end(); ++at)
        d = Union(d, Segment(p, at[0], at[1], halfWidth));
    return d;
}

// One flag being drawn: an opaque picture built layer by layer, each shape laid over the last with smooth
// edges, then cut to the rounded outline, edged and written into its place in the atlas.
class FlagCanvas {
public:
    using Shape = std::function<Distance(vec2)>;

    FlagCanvas() : rgb_(static_cast<std::size_t>(LanguageFlags::kFlagWidth * LanguageFlags::kFlagHeight)) {}

    void Fill(const Shape& shape, const vec3& color) {
        ForEach([&](vec2 p, vec3& px) { px = glm::mix(px, color, Coverage(shape(p))); });
    }
    void Field(const vec3& color) {
        ForEach([&](vec2, vec3& px) { px = color; });
    }

    void WriteTo(engine::Image& image, int left, int top) {
        auto outline = [](vec2 p) { return Box(p, kCentre, kCentre, kCorner); };
        ForEach([&](vec2 p, vec3& px) {
            const Distance d = outline(p);
            px = glm::mix(px, vec3(kEdge), kEdge.a * Coverage(-d - kEdgeWidth));
            const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
            const std::size_t at =
                (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(image.width) +
                 static_cast<std::size_t>(left + x)) *
                4;
            for (int c = 0; c < 3; ++c)
                image.rgba[at + static_cast<std::size_t>(c)] = Byte(px[c]);
            image.rgba[at + 3] = Byte(Coverage(d));
        });
    }

private:
    static std::uint8_t Byte(float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    }

    template <class Visit> void ForEach(Visit&& visit) {
        for (int y = 0; y < LanguageFlags::kFlagHeight; ++y)
            for (int x = 0; x < LanguageFlags::kFlagWidth; ++x)
                visit(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f),
                      rgb_[static_cast<std::size_t>(y * LanguageFlags::kFlagWidth + x)]);
    }

    std::vector<vec3> rgb_;
};

void Bands(FlagCanvas& c, const vec3& top, const vec3& middle, const vec3& bottom) {
    c.Field(top);
    c.Fill([](vec2 p) { return Below(p, kH / 3.0f); }, middle);
    c.Fill([](vec2 p) { return Below(p, kH * 2.0f / 3.0f); }, bottom);
}

void Stripes(FlagCanvas& c, const vec3& left, const vec3& middle, const vec3& right) {
    c.Field(left);
    c.Fill([](vec2 p) { return RightOf(p, kW / 3.0f); }, middle);
    c.Fill([](vec2 p) { return RightOf(p, kW * 2.0f / 3.0f); }, right);
}

// The blue field, the white saltires with the red ones set off-centre (the broad white above the red
// next to the staff), and the white-bordered red cross.
void English(FlagCanvas& c) {
    constexpr float kUnit = kH / 30.0f;
    c.Field(kUkBlue);
    const std::array<vec2, 4> corners{vec2(0.0f, 0.0f), vec2(kW, 0.0f), vec2(kW, kH), vec2(0.0f, kH)};
    c.Fill(
        [&](vec2 p) {
            const vec2 reach = glm::normalize(corners[2] - corners[0]) * 8.0f;
            const vec2 reachOther = glm::normalize(corners[3] - corners[1]) * 8.0f;
            return Union(Segment(p, corners[0] - reach, corners[2] + reach, 3.0f * kUnit),
                         Segment(p, corners[1] - reachOther, corners[3] + reachOther, 3.0f * kUnit));
        },
        kWhite);
    c.Fill(
        [&](vec2 p) {
            Distance d = kFar;
            for (const vec2 corner : corners) {
                const vec2 along = glm::normalize(corner - kCentre);
                // Each arm's red is moved a unit towards the arm that follows it counter-clockwise.
                const vec2 off = vec2(along.y, -along.x) * kUnit;
                const vec2 quarter = (kCentre + corner) * 0.5f;
                d = Union(d, Intersect(Segment(p, kCentre + off, corner + along * 8.0f + off, kUnit),
                                       Box(p, quarter, kCentre * 0.5f)));
            }
            return d;
        },
        kUkRed);
    c.Fill(
        [](vec2 p) {
            return Union(Rows(p, kCentre.y - 5.0f * kUnit, kCentre.y + 5.0f * kUnit),
                         Columns(p, kCentre.x - 5.0f * kUnit, kCentre.x + 5.0f * kUnit));
        },
        kWhite);
    c.Fill(
        [](vec2 p) {
            return Union(Rows(p, kCentre.y - 3.0f * kUnit, kCentre.y + 3.0f * kUnit),
                         Columns(p, kCentre.x - 3.0f * kUnit, kCentre.x + 3.0f * kUnit));
        },
        kUkRed);
}

void Russian(FlagCanvas& c) {
    Bands(c, kWhite, kRuBlue, kRuRed);
}

void French(FlagCanvas& c) {
    Stripes(c, kFrBlue, kWhite, kFrRed);
}

void German(FlagCanvas& c) {
    Bands(c, kBlack, kDeRed, kDeGold);
}

void Spanish(FlagCanvas& c) {
    c.Field(kEsRed);
    c.Fill([](vec2 p) { return Rows(p, kH * 0.25f, kH * 0.75f); }, kEsYellow);
}

// Green at the staff (two fifths), red beyond, and on the border the yellow armillary sphere behind a
// white-edged red shield.
void Portuguese(FlagCanvas& c) {
    const vec2 sphere{kW * 0.4f, kH * 0.5f};
    constexpr float kRadius = 16.0f;
    c.Field(kPtGreen);
    c.Fill([](vec2 p) { return RightOf(p, kW * 0.4f); }, kPtRed);
    c.Fill(
        [&](vec2 p) {
            Distance d = Ring(p, sphere, kRadius - 1.5f, 1.6f);
            // The bands of the sphere: the equator, the tilted band and the meridian.
            d = Union(d, Intersect(Rows(p, sphere.y - 1.2f, sphere.y + 1.2f), Circle(p, sphere, kRadius)));
            d = Union(d, Intersect(Ring(p, sphere + vec2(0.0f, -kRadius * 1.1f), kRadius * 1.5f, 1.2f),
                                   Circle(p, sphere, kRadius)));
            d = Union(d, Intersect(Columns(p, sphere.x - 1.2f, sphere.x + 1.2f), Circle(p, sphere, kRadius)));
            return d;
        },
        kPtYellow);
    auto shield = [&](vec2 p, float grow) {
        const vec2 half{6.0f + grow, 4.0f + grow};
        return Union(Box(p, sphere + vec2(0.0f, -3.0f), half), Circle(p, sphere + vec2(0.0f, 1.0f), half.x));
    };
    c.Fill([&](vec2 p) { return shield(p, 1.4f); }, kWhite);
    c.Fill([&](vec2 p) { return shield(p, 0.0f); }, kPtRed);
    c.Fill([&](vec2 p) { return shield(p, -3.2f); }, kWhite);
    c.Fill(
        [&](vec2 p) {
            Distance d = Circle(p, sphere + vec2(0.0f, -1.5f), 0.9f);
            for (const vec2 off : {vec2(-1.8f, 0.0f), vec2(1.8f, 0.0f), vec2(0.0f, -1.8f), vec2(0.0f, 1.8f)})
                d = Union(d, Circle(p, sphere + vec2(0.0f, -1.5f) + off, 0.9f));
            return d;
        },
        kPtBlue);
}

// The green field with an inscription suggested by flowing white strokes (no real script), and the
// sword under it, its hilt towards the fly.
void Arabic(FlagCanvas& c) {
    c.Field(kSaGreen);
    constexpr float kPen = 1.1f;
    constexpr float kBase = kH * 0.44f;
    c.Fill(
        [](vec2 p) {
            // The line the strokes stand on, gently waving.
            Distance d = kFar;
            constexpr int kSteps = 24;
            vec2 last{kW * 0.2f, kBase};
            for (int i = 1; i <= kSteps; ++i) {
                const float x = kW * 0.2f + kW * 0.6f * static_cast<float>(i) / kSteps;
                const vec2 next{x, kBase + 1.6f * std::sin(x * 0.33f)};
                d = Union(d, Segment(p, last, next, kPen));
                last = next;
            }
            // Upright stems of differing height, some with a hook at the top.
            for (const vec2 stem : {vec2(0.26f, 0.2f), vec2(0.35f, 0.25f), vec2(0.41f, 0.18f),
                                    vec2(0.55f, 0.22f), vec2(0.63f, 0.27f), vec2(0.72f, 0.19f)})
                d = Union(d,
                          Segment(p, vec2(kW * stem.x, kBase), vec2(kW * stem.x + 1.5f, kH * stem.y), kPen));
            d = Union(d, Stroke(p, {vec2(kW * 0.41f + 1.5f, kH * 0.18f), vec2(kW * 0.41f + 4.5f, kH * 0.21f)},
                                kPen));
            d = Union(d, Stroke(p, {vec2(kW * 0.72f + 1.5f, kH * 0.19f), vec2(kW * 0.72f - 2.0f, kH * 0.23f)},
                                kPen));
            // Open loops resting on the line and a few dots above it.
            d = Union(d,
                      Intersect(Ring(p, vec2(kW * 0.3f, kBase - 3.0f), 3.0f, kPen), Below(p, kBase - 5.0f)));
            d = Union(
                d, Intersect(Ring(p, vec2(kW * 0.48f, kBase - 2.5f), 3.2f, kPen), -Below(p, kBase - 3.0f)));
            d = Union(d, Ring(p, vec2(kW * 0.67f, kBase - 3.0f), 2.4f, kPen));
            for (const vec2 dot :
                 {vec2(0.31f, 0.27f), vec2(0.49f, 0.3f), vec2(0.59f, 0.31f), vec2(0.68f, 0.55f)})
                d = Union(d, Circle(p, vec2(kW * dot.x, kH * dot.y), 1.2f));
            return d;
        },
        kWhite);
    constexpr float kSword = kH * 0.7f;
    c.Fill(
        [](vec2 p) {
            Distance d = Stroke(
                p, {vec2(kW * 0.17f, kSword - 4.0f), vec2(kW * 0.2f, kSword), vec2(kW * 0.72f, kSword)},
                1.2f);
            d = Union(d, Segment(p, vec2(kW * 0.72f, kSword - 3.5f), vec2(kW * 0.72f, kSword + 3.5f), 1.2f));
            d = Union(d, Segment(p, vec2(kW * 0.72f, kSword), vec2(kW * 0.79f, kSword), 1.7f));
            return Union(d, Circle(p, vec2(kW * 0.8f, kSword), 2.2f));
        },
        kWhite);
}

void Japanese(FlagCanvas& c) {
    c.Field(kWhite);
    c.Fill([](vec2 p) { return Circle(p, kCentre, kH * 0.3f); }, kJpRed);
}

// White with the red-over-blue circle turned along the diagonal and the four trigrams at the corners:
// three whole bars at the staff's top, three broken ones opposite, the mixed two at the other corners.
void Korean(FlagCanvas& c) {
    constexpr float kRadius = kH * 0.25f;
    c.Field(kWhite);
    const vec2 axis = glm::normalize(vec2(kW, kH));
    const vec2 up{axis.y, -axis.x};
    auto local = [&](vec2 p) { return vec2(glm::dot(p - kCentre, axis), glm::dot(p - kCentre, up)); };
    c.Fill([&](vec2 p) { return Circle(p, kCentre, kRadius); }, kKrBlue);
    c.Fill([&](vec2 p) { return Intersect(Circle(p, kCentre, kRadius), -local(p).y); }, kKrRed);
    c.Fill([&](vec2 p) { return Circle(local(p), vec2(-kRadius * 0.5f, 0.0f), kRadius * 0.5f); }, kKrRed);
    c.Fill([&](vec2 p) { return Circle(local(p), vec2(kRadius * 0.5f, 0.0f), kRadius * 0.5f); }, kKrBlue);

    constexpr float kBarHalfLength = 8.0f, kBarHalfWidth = 1.5f, kBarGap = 1.6f, kBreak = 1.3f;
    constexpr float kDistance = kRadius + kH / 8.0f + kBarHalfWidth * 3.0f + kBarGap;
    struct Trigram {
        vec2 corner;
        std::array<bool, 3> broken;
    };
    const std::array<Trigram, 4> trigrams{
        Trigram{vec2(0.0f, 0.0f), {false, false, false}}, Trigram{vec2(kW, 0.0f), {true, false, true}},
        Trigram{vec2(0.0f, kH), {false, true, false}}, Trigram{vec2(kW, kH), {true, true, true}}};
    c.Fill(
        [&](vec2 p) {
            Distance d = kFar;
            for (const Trigram& trigram : trigrams) {
                const vec2 out = glm::normalize(trigram.corner - kCentre);
                const vec2 across{out.y, -out.x};
                const vec2 q = p - (kCentre + out * kDistance);
                const vec2 at{glm::dot(q, across), glm::dot(q, out)};
                for (int bar = 0; bar < 3; ++bar) {
                    const float offset = static_cast<float>(bar - 1) * (2.0f * kBarHalfWidth + kBarGap);
                    Distance b = Box(at, vec2(0.0f, offset), vec2(kBarHalfLength, kBarHalfWidth));
                    if (trigram.broken[static_cast<std::size_t>(bar)])
                        b = Intersect(b, kBreak - std::abs(at.x));
                    d = Union(d, b);
                }
            }
            return d;
        },
        kBlack);
}

// Red with one large yellow star near the staff's top and four small ones in an arc, each pointing at it.
void Chinese(FlagCanvas& c) {
    constexpr float kUnit = kH / 20.0f;
    const vec2 big{5.0f * kUnit, 5.0f * kUnit};
    c.Field(kCnRed);
    c.Fill(
        [&](vec2 p) {
            Distance d = Star(p, big, 3.0f * kUnit);
            for (const vec2 grid : {vec2(10, 2), vec2(12, 4), vec2(12, 7), vec2(10, 9)}) {
                const vec2 small = grid * kUnit;
                const vec2 toBig = big - small;
                const float degrees = glm::degrees(std::atan2(toBig.x, -toBig.y));
                d = Union(d, Star(p, small, 1.15f * kUnit, degrees));
            }
            return d;
        },
        kCnYellow);
}

void Vietnamese(FlagCanvas& c) {
    c.Field(kVnRed);
    c.Fill([](vec2 p) { return Star(p, kCentre + vec2(0.0f, 1.0f), kH * 0.33f); }, kVnYellow);
}

} // namespace

std::vector<engine::Sprite> BuildLanguageFlags() {
    using Draw = void (*)(FlagCanvas&);
    // In the language tables' order: EN RU FR DE ES PT SA JP KR CN VN.
    constexpr std::array<Draw, AllLanguages::kLanguageCount> kDraw{
        English, Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean, Chinese, Vietnamese};
    static_assert(LanguageFlags::kColumns * LanguageFlags::kRows >= AllLanguages::kLanguageCount);
    constexpr int kCellWidth = LanguageFlags::kFlagWidth + 2 * LanguageFlags::kGutter;
    constexpr int kCellHeight = LanguageFlags::kFlagHeight + 2 * LanguageFlags::kGutter;

    auto atlas = std::make_shared<engine::Image>();
    atlas->width = LanguageFlags::kColumns * kCellWidth;
    atlas->height = LanguageFlags::kRows * kCellHeight;
    atlas->rgba.assign(static_cast<std::size_t>(atlas->width) * static_cast<std::size_t>(atlas->height) * 4,
                       0);

    std::vector<engine::Sprite> flags;
    for (int i = 0; i < AllLanguages::kLanguageCount; ++i) {
        FlagCanvas canvas;
        kDraw[static_cast<std::size_t>(i)](canvas);
        const int left = (i % LanguageFlags::kColumns) * kCellWidth + LanguageFlags::kGutter;
        const int top = (i / LanguageFlags::kColumns) * kCellHeight + LanguageFlags::kGutter;
        canvas.WriteTo(*atlas, left, top);

        engine::Sprite sprite;
        // Sprite rectangles count y from the image's bottom edge.
        sprite.rect = {static_cast<float>(left),
                       static_cast<float>(atlas->height - top - LanguageFlags::kFlagHeight), kW, kH};
        sprite.pivot = {0.5f, 0.5f};
        flags.push_back(std::move(sprite));
    }
    const std::shared_ptr<const engine::Image> image = std::move(atlas);
    for (engine::Sprite& flag : flags)
        flag.image = image;
    return flags;
}

} // namespace tolvane
