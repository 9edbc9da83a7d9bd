/*
 * Watches a signal lamp built by the scene code and checks the order and length of its light
 * phases. Build makes the lamp and must come first, as the other helpers read the pointers it
 * fills in. Now turns the renderer's current material into a colour, and Watch steps the world
 * frame by frame, recording each change of that colour. The tests compare the recorded sequences
 * for lamps with and without yellow, and for one that has been through the pool.
 */
#include "track/look/ChangeLightFence.h"

#include "platform/object/GameObject.h"
#include "platform/object/Pool.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/look/WorldLook.h"
#include "TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

enum class Light { red, green, yellow, other };

// The scene's signal lamp, watched frame by frame: the colours it shows and how long each lasts.
class ChangeLightFenceTest : public ::testing::Test {
protected:
    void Build(bool withYellow) {
        engine::GameObject& lamp =
            tolvane::BuildSignalLamp(world.world(), nullptr, {9.0f, 0.0f, 20.0f}, withYellow);
        light = lamp.FindChild("Light");
        ASSERT_NE(light, nullptr);
        fence = light->GetComponent<ChangeLightFence>();
        renderer = light->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(fence, nullptr);
        ASSERT_NE(renderer, nullptr);
        // A lamp without yellow is recognised by its null yellow material, so the pointer must be
        // null exactly when no yellow was asked for.
        ASSERT_EQ(withYellow, fence->lightYellow != nullptr);
    }

    Light Now() const {
        const auto& material = renderer->material;
        if (material == fence->lightRed) return Light::red;
        if (material == fence->lightGreen) return Light::green;
        // The extra test for a material matters on lamps without yellow: there lightYellow is
        // null, and a renderer with no material would otherwise count as yellow.
        if (material == fence->lightYellow && material) return Light::yellow;
        return Light::other;
    }

    // Runs until `count` changes were seen; each phase's length goes to `lengths`.
    std::vector<Light> Watch(int count, std::vector<float>* lengths = nullptr) {
        // The colour showing at the call is the first entry, so count changes give count + 1
        // entries but only count lengths. The first length runs from the call, and is a whole
        // phase only if Watch starts together with that phase.
        std::vector<Light> seen{Now()};
        float since = world.world().clock().time();
        // The frame limit ends the loop if the lamp stops changing: 900 frames for each change
        // asked for, so 6300 for Watch(7). The result is then shorter than expected and the
        // comparison fails.
        for (long frame = 0; frame < 60L * 15 * count && static_cast<int>(seen.size()) <= count; ++frame) {
            world.Frames(1);
            if (Now() == seen.back()) continue;
            seen.push_back(Now());
            const float now = world.world().clock().time();
            if (lengths != nullptr) lengths->push_back(now - since);
            since = now;
        }
        return seen;
    }

    TestWorld world{11};
    engine::GameObject* light = nullptr;
    ChangeLightFence* fence = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(ChangeLightFenceTest, CyclesRedGreenYellowWithPhasesOfFiveToTenSeconds) {
    Build(true);
    std::vector<float> lengths;
    const std::vector<Light> seen = Watch(7, &lengths);
    EXPECT_EQ(seen, (std::vector<Light>{Light::red, Light::green, Light::yellow, Light::red, Light::green,
                                        Light::yellow, Light::red, Light::green}));
    ASSERT_EQ(lengths.size(), 7u);
    for (float length : lengths) {
        // Changes are noticed only after a whole frame, so a measured length can be slightly off
        // the drawn one; the 0.02 allows for that.
        EXPECT_GE(length, 5.0f - 0.02f);
        EXPECT_LE(length, 10.0f + 0.02f);
    }
    EXPECT_NE(lengths[0], lengths[1]) << "each phase draws its own length";
}

TEST_F(ChangeLightFenceTest, WithoutYellowItAlternatesRedAndGreen) {
    Build(false);
    EXPECT_EQ(Watch(5), (std::vector<Light>{Light::red, Light::green, Light::red, Light::green, Light::red,
                                            Light::green}));
}

TEST_F(ChangeLightFenceTest, ALampLaidAgainFromThePoolCarriesOn) {
    Build(true);
    ASSERT_EQ(Watch(1).back(), Light::green);
    engine::GameObject& lamp = *light->parentObject();
    engine::Despawn(lamp); // back to the pool: its calls are cancelled
    // Thirty seconds is three times the longest phase, so a colour change still pending would have
    // shown by now.
    world.Seconds(30.0);
    lamp.SetActive(true); // laid again
    ASSERT_EQ(Now(), Light::green);
    EXPECT_EQ(Watch(2), (std::vector<Light>{Light::green, Light::yellow, Light::red}));
}

} // namespace
