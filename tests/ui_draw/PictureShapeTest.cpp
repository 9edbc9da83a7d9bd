// Where pictures land on the screen and what part of their rectangle they cover.
#include "DrawFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace {

struct CornerCase {
    glm::ivec2 screen;
    float scale; // screen pixels per reference pixel, worked out by hand for the default match of 0.5
};

class CornerTest : public testing::TestWithParam<CornerCase> {};

// Pinned to the top left corner, 10 in and 20 down: the same reference offsets scaled to any screen.
TEST_P(CornerTest, APictureInTheTopLeftCornerStaysThere) {
    const CornerCase c = GetParam();
    DrawFixture f;
    f.SetScreen(c.screen);
    f.Element("Corner", {0.0f, 1.0f}, {0.0f, 1.0f}, {100.0f, 50.0f}, {10.0f, -20.0f})
        .AddComponent<engine::Picture>();
    const engine::UiDrawList& list = f.Build();
    ASSERT_EQ(list.graphics, 1u);
    ASSERT_EQ(list.vertices.size(), 4u);
    const DrawFixture::Box box = f.Bounds();
    const float s = c.scale;
    const float top = static_cast<float>(c.screen.y);
    EXPECT_NEAR(box.min.x, 10.0f * s, 0.01f);
    EXPECT_NEAR(box.max.x, 110.0f * s, 0.01f);
    EXPECT_NEAR(box.max.y, top - 20.0f * s, 0.01f);
    EXPECT_NEAR(box.min.y, top - 70.0f * s, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CornerTest,
                         testing::Values(CornerCase{{480, 800}, 1.0f},
                                         CornerCase{{1080, 1920},
                                                    std::sqrt(1080.0f / 480.0f * 1920.0f / 800.0f)}));

TEST(PictureShapeTest, TurnedAndScaledTransformsTurnAndScaleTheQuad) {
    DrawFixture f;
    engine::Picture& picture = f.Picture({100.0f, 20.0f}, {50.0f, 0.0f});
    picture.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    picture.transform().setLocalScale({2.0f, 1.0f, 1.0f});
    f.Build();
    const DrawFixture::Box box = f.Bounds();
    // 200 x 20 after the scale, standing upright after the turn, around (240 + 50, 400).
    EXPECT_NEAR(box.max.x - box.min.x, 20.0f, 0.01f);
    EXPECT_NEAR(box.max.y - box.min.y, 200.0f, 0.01f);
    EXPECT_NEAR((box.min.x + box.max.x) * 0.5f, 290.0f, 0.01f);
    EXPECT_NEAR((box.min.y + box.max.y) * 0.5f, 400.0f, 0.01f);
}

struct FillCase {
    engine::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float covered;      // of the rectangle's area
    glm::vec2 centroid; // of what is covered, relative to the rectangle's centre in its half sizes (-1..1)
};

void PrintTo(const FillCase& c, std::ostream* out) {
    *out << "method " << static_cast<int>(c.method) << ", origin " << c.origin
         << (c.clockwise ? ", clockwise" : "") << ", amount " << c.amount;
}

class FillTest : public testing::TestWithParam<FillCase> {};

// A 200 x 100 rectangle at the middle of the 480 x 800 screen: what a fill shows, summed over its
// triangles, and where.
TEST_P(FillTest, AFillCoversItsShareFromItsOrigin) {
    const FillCase c = GetParam();
    DrawFixture f;
    engine::Picture& picture = f.Picture({200.0f, 100.0f});
    picture.type = engine::PictureType::Filled;
    picture.fillMethod = c.method;
    picture.fillOrigin = c.origin;
    picture.fillClockwise = c.clockwise;
    picture.fillAmount = c.amount;
    f.Build();
    glm::vec2 centroid{0.0f};
    const float area = f.Area(&centroid);
    EXPECT_NEAR(area, c.covered * 200.0f * 100.0f, 1.0f);
    EXPECT_EQ(f.list.graphics, c.covered > 0.0f ? 1u : 0u);
    if (c.covered > 0.0f) {
        const glm::vec2 relative = (centroid - glm::vec2(240.0f, 400.0f)) / glm::vec2(100.0f, 50.0f);
        EXPECT_NEAR(relative.x, c.centroid.x, 0.01f);
        EXPECT_NEAR(relative.y, c.centroid.y, 0.01f);
    }
}

using engine::FillMethod;
// Centroids in half sizes: a bar's share is a strip from its end; a radial quarter from the bottom,
// clockwise, is the lower left quarter, centred at half its size from the middle.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    testing::Values(FillCase{FillMethod::Horizontal, 0, true, 0.0f, 0.0f, {}},
                    FillCase{FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {-0.75f, 0.0f}},
                    FillCase{FillMethod::Horizontal, 0, true, 0.5f, 0.5f, {-0.5f, 0.0f}},
                    FillCase{FillMethod::Horizontal, 0, true, 1.0f, 1.0f, {0.0f, 0.0f}},
                    FillCase{FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {0.75f, 0.0f}},
                    FillCase{FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0.0f, 0.5f}},
                    FillCase{FillMethod::Radial360, 0, true, 0.0f, 0.0f, {}},
                    FillCase{FillMethod::Radial360, 0, true, 0.25f, 0.25f, {-0.5f, -0.5f}},
                    FillCase{FillMethod::Radial360, 0, true, 0.5f, 0.5f, {-0.5f, 0.0f}},
                    FillCase{FillMethod::Radial360, 0, false, 0.5f, 0.5f, {0.5f, 0.0f}},
                    FillCase{FillMethod::Radial360, 2, true, 0.25f, 0.25f, {0.5f, 0.5f}},
                    // An eighth from the bottom, clockwise: the triangle centre, bottom middle,
                    // bottom left corner.
                    FillCase{FillMethod::Radial360, 0, true, 0.125f, 0.125f, {-1.0f / 3.0f, -2.0f / 3.0f}},
                    FillCase{FillMethod::Radial360, 1, true, 1.0f, 1.0f, {0.0f, 0.0f}}));

// The sliced picture's corners keep the sprite's border size; a rectangle narrower than both borders
// shares its width between them.
TEST(PictureShapeTest, ASlicedPictureKeepsItsBorders) {
    struct Case {
        glm::vec2 size;
        std::set<float> xs, ys; // the cuts, from the rectangle's lower left corner
    };
    const Case cases[] = {
        {{200.0f, 60.0f}, {0.0f, 10.0f, 190.0f, 200.0f}, {0.0f, 4.0f, 54.0f, 60.0f}},
        {{12.0f, 60.0f}, {0.0f, 6.0f, 12.0f}, {0.0f, 4.0f, 54.0f, 60.0f}},
    };
    for (const Case& c : cases) {
        DrawFixture f;
        engine::Picture& picture = f.Picture(c.size);
        picture.type = engine::PictureType::Sliced;
        picture.sprite.image = DrawFixture::Blank(40, 20);
        picture.sprite.rect = {0.0f, 0.0f, 40.0f, 20.0f};
        picture.sprite.border = {10.0f, 4.0f, 10.0f, 6.0f}; // left, bottom, right, top
        f.Build();
        const glm::vec2 origin = glm::vec2(240.0f, 400.0f) - c.size * 0.5f;
        std::set<float> xs, ys;
        for (const engine::UiVertex& v : f.list.vertices) {
            xs.insert(std::round((v.position.x - origin.x) * 100.0f) / 100.0f);
            ys.insert(std::round((v.position.y - origin.y) * 100.0f) / 100.0f);
        }
        EXPECT_EQ(xs, c.xs) << "width " << c.size.x;
        EXPECT_EQ(ys, c.ys) << "width " << c.size.x;
        EXPECT_EQ(f.list.indices.size() / 6, (c.xs.size() - 1) * (c.ys.size() - 1)) << "one quad per piece";
        // The lower left piece shows the sprite's lower left border, texels from the image's bottom rows.
        const engine::UiVertex& corner = f.list.vertices[0];
        EXPECT_FLOAT_EQ(corner.uv.x, 0.0f);
        EXPECT_FLOAT_EQ(corner.uv.y, 1.0f);
        const engine::UiVertex& inner = f.list.vertices[2];
        EXPECT_FLOAT_EQ(inner.uv.x, 10.0f / 40.0f);
        EXPECT_FLOAT_EQ(inner.uv.y, 1.0f - 4.0f / 20.0f);
    }
}

// A square icon in a wide slot keeps its shape, centred; the sprite's rectangle picks its texels.
TEST(PictureShapeTest, PreserveAspectFitsTheSpriteAndTheSpriteRectPicksItsTexels) {
    DrawFixture f;
    engine::Picture& picture = f.Picture({200.0f, 100.0f});
    picture.sprite.image = DrawFixture::Blank(64, 32);
    picture.sprite.rect = {32.0f, 0.0f, 32.0f, 32.0f}; // the right half
    picture.preserveAspect = true;
    f.Build();
    const DrawFixture::Box box = f.Bounds();
    EXPECT_NEAR(box.min.x, 190.0f, 0.01f);
    EXPECT_NEAR(box.max.x, 290.0f, 0.01f);
    EXPECT_NEAR(box.min.y, 350.0f, 0.01f);
    EXPECT_NEAR(box.max.y, 450.0f, 0.01f);
    // Lower left corner: u at the half, v at the image's bottom row (rows run from the top).
    EXPECT_EQ(f.list.vertices[0].uv, glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(f.list.vertices[2].uv, glm::vec2(1.0f, 0.0f));
}

} // namespace
