// The interface drawn over the 3-D view in a real window: pictures at their place, blended, textured the
// right way up and clipped by a mask, read back as pixels.
#include "platform/image/Image.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/UiRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/draw/UiDrawList.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/TextMesh.h"
#include "platform/ui/UiWorld.h"
#include "platform/window/Window.h"
#include "TestWorld.h"

#include "Pixels.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Half the reference screen: the canvas is drawn at half scale.
constexpr int kWidth = 240;
constexpr int kHeight = 400;


class UiDrawTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }

    void SetUp() override {
        window_ = engine::Window::Open("interface test", kWidth, kHeight);
        if (!window_)
            GTEST_SKIP() << "no window could be opened here (no display and no offscreen GL driver)";
        renderer_.emplace(window_->gl(), window_->isGles());
        ui_renderer_.emplace(window_->gl(), window_->isGles());
        ASSERT_TRUE(renderer_->valid() && ui_renderer_->valid()) << "a shader did not build (see the log)";
        world_.input().SetScreenSize(window_->drawableSize());

        // The 3-D view: a camera over a wide green ground, so the interface has something under it.
        auto ground = std::make_shared<engine::Material>();
        ground->color = {0.2f, 0.7f, 0.2f, 1.0f};
        ground->unlit = true;
        ground->fogged = false;
        engine::GameObject& box = world_.world().CreateObject("Ground");
        box.transform().setPosition({0.0f, -0.5f, 50.0f});
        box.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
            part.mesh = engine::Mesh::UnitBox();
            part.material = ground;
            part.size = {400.0f, 1.0f, 200.0f};
        });
        engine::GameObject& camera = world_.world().CreateObject("MainCamera");
        camera.transform().setPosition({0.0f, 30.0f, 0.0f});
        camera.transform().setEulerAngles({89.0f, 0.0f, 0.0f}); // straight down: ground everywhere
        camera.AddComponent<engine::Camera>();

        canvas_ = &world_.world().CreateObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }

    void TearDown() override {
        ui_renderer_.reset();
        renderer_.reset();
        window_.reset();
    }

    // A picture pinned to the canvas's lower left corner: its lower left at `at`, in reference pixels.
    engine::Picture& Picture(glm::vec2 at, glm::vec2 size, glm::vec4 color,
                             engine::GameObject* parent = nullptr) {
        engine::GameObject& object =
            world_.world().CreateObject("Picture", parent != nullptr ? parent : canvas_);
        const glm::vec2 anchor = parent != nullptr ? glm::vec2(0.5f) : glm::vec2(0.0f);
        object.AddComponent<engine::RectTransform>([&](engine::RectTransform& rect) {
            rect.setAnchors(anchor, anchor);
            rect.setPivot(glm::vec2(0.0f));
            rect.setSizeDelta(size);
            rect.setAnchoredPosition(at);
        });
        return object.AddComponent<engine::Picture>([&](engine::Picture& picture) { picture.color = color; });
    }

    // A few frames (the first ones upload); the last one read back, rows from the top.
    engine::Image Frame() {
        engine::Image image;
        engine::UiWorld& ui = *engine::UiWorld::Find(world_.world());
        for (int frame = 0; frame < 3; ++frame) {
            world_.Frames(1);
            renderer_->Draw(*engine::RenderWorld::Find(world_.world()), nullptr, window_->drawableSize());
            engine::BuildUiDrawList(ui, list_);
            ui_renderer_->Draw(list_, window_->drawableSize());
            image = window_->ReadPixels();
            window_->Present();
        }
        return image;
    }

    // A pixel by screen position, (0, 0) at the lower left like the draw list.
    static Rgb At(const engine::Image& image, int x, int y) {
        const std::size_t row = static_cast<std::size_t>(image.height - 1 - y);
        const std::uint8_t* p =
            &image.rgba[(row * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }

    TestWorld world_;
    std::unique_ptr<engine::Window> window_;
    std::optional<engine::gl::Renderer> renderer_;
    std::optional<engine::gl::UiRenderer> ui_renderer_;
    engine::GameObject* canvas_ = nullptr;
    engine::UiDrawList list_;
};

TEST_F(UiDrawTest, PicturesAreDrawnOverThe3DViewWhereTheCanvasPutsThem) {
    const Rgb red{255, 0, 0};
    // 20, 20 to 140, 100 on the reference screen: 10, 10 to 70, 50 on this half-size window.
    Picture({20.0f, 20.0f}, {120.0f, 80.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    // Half-transparent white over the right half of the red one: straight alpha gives pink.
    Picture({80.0f, 20.0f}, {60.0f, 80.0f}, {1.0f, 1.0f, 1.0f, 0.5f});
    // A sprite of two texels, green over blue: the image's top row shows at the top.
    auto image = std::make_shared<engine::Image>();
    image->width = 1;
    image->height = 2;
    image->rgba = {0, 255, 0, 255, 0, 0, 255, 255};
    Picture({200.0f, 20.0f}, {80.0f, 160.0f}, glm::vec4(1.0f)).sprite.image = image;
    // A mask of 40 x 40 at the middle over a child four times its size.
    engine::GameObject& mask = world_.world().CreateObject("Mask", canvas_);
    mask.AddComponent<engine::RectTransform>([](engine::RectTransform& rect) {
        rect.setSizeDelta({40.0f, 40.0f});
        rect.setAnchoredPosition({0.0f, 100.0f});
    });
    mask.AddComponent<engine::RectMask>();
    Picture({-80.0f, -80.0f}, {160.0f, 160.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, &mask);

    const engine::Image frame = Frame();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    const Rgb ground = At(frame, kWidth - 5, kHeight - 5);
    EXPECT_GT(ground.g, ground.r + 60) << "the 3-D view's ground is under the interface";

    EXPECT_LE(Distance(At(frame, 20, 30), red), 3);
    EXPECT_LE(Distance(At(frame, 60, 30), {255, 128, 128}), 4) << "half white over red";
    EXPECT_LE(Distance(At(frame, 5, 30), ground), 3) << "left of the red picture";
    EXPECT_LE(Distance(At(frame, 20, 55), ground), 3) << "above the red picture";

    EXPECT_LE(Distance(At(frame, 120, 70), {0, 255, 0}), 3) << "the sprite's top";
    EXPECT_LE(Distance(At(frame, 120, 20), {0, 0, 255}), 3) << "the sprite's bottom";

    // The mask spans 110..130 by 240..260 on this window; its child, 80..160 by 210..290, shows only there.
    EXPECT_LE(Distance(At(frame, 120, 250), {255, 255, 0}), 3) << "inside the mask";
    EXPECT_LE(Distance(At(frame, 100, 250), ground), 3) << "clipped on the left";
    EXPECT_LE(Distance(At(frame, 120, 270), ground), 3) << "clipped above";
}

// A glyph page is coverage only: it scales the vertex colour's alpha. It goes to the GPU again when its
// revision grows, and only then.
TEST_F(UiDrawTest, GlyphPagesAreCoverageAndAreSentAgainWhenTheirRevisionGrows) {
    engine::text::AtlasPage page;
    page.width = 2;
    page.height = 1;
    page.alpha = {255, 0};
    page.revision = 1;
    // Two quads by hand, as a label's glyphs would come: one on each texel of the page, in red.
    engine::UiDrawList list;
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    for (int texel = 0; texel < 2; ++texel) {
        const float x = 20.0f + 60.0f * static_cast<float>(texel);
        const float u = (static_cast<float>(texel) + 0.5f) / 2.0f; // the texel's centre
        const auto first = static_cast<std::uint32_t>(list.vertices.size());
        for (const glm::vec2 corner :
             {glm::vec2(0.0f), glm::vec2(40.0f, 0.0f), glm::vec2(40.0f), glm::vec2(0.0f, 40.0f)})
            list.vertices.push_back({glm::vec2(x, 20.0f) + corner, {u, 0.5f}, red});
        list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    list.batches.push_back({nullptr, &page, 0, 12, false, glm::ivec4(0)});

    const auto draw = [&] {
        engine::Image image;
        for (int frame = 0; frame < 2; ++frame) {
            world_.Frames(1);
            renderer_->Draw(*engine::RenderWorld::Find(world_.world()), nullptr, window_->drawableSize());
            ui_renderer_->Draw(list, window_->drawableSize());
            image = window_->ReadPixels();
            window_->Present();
        }
        return image;
    };
    const engine::Image before = draw();
    const Rgb ground = At(before, kWidth - 5, kHeight - 5);
    EXPECT_LE(Distance(At(before, 40, 40), {255, 0, 0}), 3) << "full coverage: the glyph's colour";
    EXPECT_LE(Distance(At(before, 100, 40), ground), 3) << "no coverage: what lies under it";

    page.alpha = {0, 255}; // new glyphs, the same revision: the page on the GPU stays as it was
    EXPECT_LE(Distance(At(draw(), 100, 40), ground), 3);
    page.revision = 2;
    const engine::Image after = draw();
    EXPECT_LE(Distance(At(after, 40, 40), ground), 3);
    EXPECT_LE(Distance(At(after, 100, 40), {255, 0, 0}), 3);
}

} // namespace
