// The renderer in a real window: a small scene of ground, boxes, fog and sky is drawn and its pixels read
// back. With no DISPLAY the window opens through SDL's offscreen driver, which needs no X server.
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/window/Window.h"
#include "TestWorld.h"

#include <algorithm>
#include <cmath>
#include "Pixels.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 400;


Rgb ToRgb(const glm::vec4& color) {
    return {static_cast<int>(std::lround(color.r * 255.0f)), static_cast<int>(std::lround(color.g * 255.0f)),
            static_cast<int>(std::lround(color.b * 255.0f))};
}

std::shared_ptr<engine::Material> Plain(const glm::vec4& color) {
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    return material;
}

class WindowDrawTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }

    void SetUp() override {
        window_ = engine::Window::Open("window test", kWidth, kHeight);
        if (!window_)
            GTEST_SKIP() << "no window could be opened here (no display and no offscreen GL driver)";
        renderer_.emplace(window_->gl(), window_->isGles());
        ASSERT_TRUE(renderer_->valid()) << "the renderer's shaders did not build (see the log)";
        render_ = engine::RenderWorld::Find(world_.world());
        ASSERT_NE(render_, nullptr);
    }

    void TearDown() override {
        renderer_.reset();
        window_.reset();
    }

    engine::GameObject& Box(const glm::vec3& centre, const glm::vec3& size,
                            std::shared_ptr<engine::Material> material) {
        engine::GameObject& object = world_.world().CreateObject("Box");
        object.transform().setPosition(centre);
        object.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& part) {
            part.mesh = engine::Mesh::UnitBox();
            part.material = std::move(material);
            part.size = size;
        });
        return object;
    }

    // A camera at eye height over the track's start, looking along it (+z), pitched down by `pitch` degrees.
    engine::Camera& AddCamera(float height, float pitch) {
        engine::GameObject& object = world_.world().CreateObject("MainCamera");
        object.transform().setPosition({0.0f, height, 0.0f});
        object.transform().setEulerAngles({pitch, 0.0f, 0.0f});
        return object.AddComponent<engine::Camera>([](engine::Camera& camera) { camera.farClip = 300.0f; });
    }

    // Draws a few frames (the first ones upload the meshes) and reads the last one back, rows from the top.
    engine::Image Frame() {
        engine::Image image;
        for (int frame = 0; frame < 3; ++frame) {
            world_.Frames(1);
            renderer_->Draw(*render_, &world_.particles(), window_->drawableSize());
            image = window_->ReadPixels();
            window_->Present();
        }
        return image;
    }

    static Rgb At(const engine::Image& image, int x, int y) {
        const std::uint8_t* p =
            &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                         static_cast<std::size_t>(x)) *
                        4];
        return {p[0], p[1], p[2]};
    }

    TestWorld world_;
    std::unique_ptr<engine::Window> window_;
    std::optional<engine::gl::Renderer> renderer_;
    engine::RenderWorld* render_ = nullptr;
};

// Ground to the far clip, three coloured boxes ahead, fog and a deep blue sky.
TEST_F(WindowDrawTest, AFoggedLitSceneUnderTheSky) {
    engine::RenderSettings& settings = render_->settings();
    settings.fogStart = 20.0f;
    settings.fogEnd = 80.0f;
    settings.sky = Plain({0.1f, 0.2f, 0.7f, 1.0f});
    const glm::vec4 ground(0.35f, 0.6f, 0.3f, 1.0f);
    Box({0.0f, -0.5f, 150.0f}, {400.0f, 1.0f, 320.0f}, Plain(ground));
    Box({0.0f, 1.0f, 8.0f}, {2.0f, 2.0f, 2.0f}, Plain({0.9f, 0.1f, 0.1f, 1.0f}));
    Box({-3.0f, 0.75f, 16.0f}, {1.5f, 1.5f, 1.5f}, Plain({1.0f, 0.85f, 0.1f, 1.0f}));
    Box({3.0f, 0.75f, 16.0f}, {1.5f, 1.5f, 1.5f}, Plain({0.2f, 0.4f, 1.0f, 1.0f}));
    AddCamera(2.0f, 0.0f);
    const engine::Image image = Frame();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    std::set<int> colours;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) {
            const Rgb c = At(image, x, y);
            colours.insert((c.r << 16) | (c.g << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 20u) << "the frame is nearly one colour";

    const Rgb fog = ToRgb(settings.fogColor);
    const int horizon = kHeight / 2; // the camera looks level
    // Just below the horizon the ground lies far beyond the fog's end; just above it the sky meets the fog.
    // (The boxes stand in the middle and around a quarter of the way in from either side.)
    for (int x : {10, 20, kWidth - 20, kWidth - 10}) {
        EXPECT_LE(Distance(At(image, x, horizon + 4), fog), 9) << "ground at the horizon, column " << x;
        EXPECT_LE(Distance(At(image, x, horizon - 2), fog), 12) << "sky at the horizon, column " << x;
    }
    // High up, the sky's own colour; near the bottom, the ground in the clear, lit from above.
    const Rgb top = At(image, kWidth / 2, 1);
    EXPECT_LT(Distance(top, ToRgb(settings.sky->color)), Distance(top, fog));
    const Rgb near = At(image, kWidth / 2, kHeight - 2);
    EXPECT_GT(near.g, near.r);
    EXPECT_GT(near.g, near.b);
    EXPECT_GT(Distance(near, fog), 120);
    // The red box straight ahead, lit but red.
    const Rgb box = At(image, kWidth / 2, horizon + 10);
    EXPECT_GT(box.r, 120);
    EXPECT_LT(box.g, 60);
    EXPECT_LT(box.b, 60);
}

// A narrow dark track, unfogged, to the far clip: for each row, where its middle is and how far up it goes.
struct TrackShape {
    std::vector<float> middles; // from the bottom row up
    int topRow = 0;
};

TrackShape ShapeOf(const engine::Image& image, Rgb background) {
    TrackShape shape;
    shape.topRow = image.height;
    for (int y = image.height - 1; y >= 0; --y) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p =
                &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                             static_cast<std::size_t>(x)) *
                            4];
            if (Distance({p[0], p[1], p[2]}, background) < 60) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) break;
        shape.middles.push_back(0.5f * static_cast<float>(first + last));
        shape.topRow = y;
    }
    return shape;
}

TEST_F(WindowDrawTest, TheBendCurvesTheTrackOnlyWhileItIsOn) {
    render_->settings().fog = false;
    // In pieces, as the game lays its track: the bend moves corners, and a piece's sides stay straight.
    const auto asphalt = Plain({0.15f, 0.15f, 0.2f, 1.0f});
    for (float z = 0.0f; z < 300.0f; z += 5.0f)
        Box({0.0f, -0.5f, z + 2.5f}, {4.0f, 1.0f, 5.0f}, asphalt);
    AddCamera(3.0f, 8.0f);
    engine::GameObject& kit = world_.world().CreateObject("Curved");
    auto& curved = kit.AddComponent<engine::CurvedWorld>();
    curved.setEnabled(false);
    const Rgb background = ToRgb(render_->settings().fogColor);

    const auto straightest = [](const TrackShape& shape) {
        float most = 0.0f;
        for (float middle : shape.middles)
            most = std::max(most, std::abs(middle - shape.middles.front()));
        return most;
    };

    const TrackShape straight = ShapeOf(Frame(), background);
    ASSERT_GT(straight.middles.size(), 100u) << "the track should reach far up the view";
    EXPECT_LE(straightest(straight), 1.5f) << "with no bend the track runs straight up the middle";

    curved.xBend = 0.003f;
    curved.setEnabled(true);
    const TrackShape aside = ShapeOf(Frame(), background);
    ASSERT_GT(aside.middles.size(), 50u);
    EXPECT_GT(straightest(aside), 20.0f) << "the far track should swing aside";
    // Quadratic with distance: the near rows stay where they were.
    EXPECT_NEAR(aside.middles.front(), straight.middles.front(), 1.5f);

    curved.xBend = 0.0f;
    curved.yBend = 0.003f;
    const TrackShape down = ShapeOf(Frame(), background);
    EXPECT_GT(down.topRow, straight.topRow + 10) << "bent down, the track's far end sinks in the view";

    curved.setEnabled(false);
    const TrackShape again = ShapeOf(Frame(), background);
    EXPECT_LE(straightest(again), 1.5f);
    EXPECT_EQ(again.topRow, straight.topRow) << "switched off, the world is drawn straight again";
}

// A camera sees only the layers of its mask, and the sky's absence leaves the fog colour behind.
TEST_F(WindowDrawTest, TheCullingMaskHidesOtherLayers) {
    engine::GameObject& box = Box({0.0f, 2.0f, 6.0f}, {3.0f, 3.0f, 1.0f}, Plain({0.9f, 0.1f, 0.1f, 1.0f}));
    box.setLayer("KRV-Night");
    engine::Camera& camera = AddCamera(2.0f, 0.0f);
    const Rgb fog = ToRgb(render_->settings().fogColor);

    EXPECT_GT(Distance(At(Frame(), kWidth / 2, kHeight / 2), fog), 150);
    camera.cullingMask = ~engine::Layers::Mask("KRV-Night");
    EXPECT_LE(Distance(At(Frame(), kWidth / 2, kHeight / 2), fog), 3);
    EXPECT_EQ(renderer_->stats().instances, 0u);
}

} // namespace
