// The models challenge and mission tokens take when they are armed.
#include "scenes/tokens/TokenModels.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "TestWorld.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <vector>

namespace {

// What a model looks like: each part's shape, centre, size and colour, in order.
using Look = std::vector<std::tuple<int, float, float, float, float, float, float, float, float, float>>;
// Flattens the model into values that compare exactly and have an order, which lets a std::set
// tell models apart. The first value is 1 for the unit ball and 0 for any other mesh. The order of
// the parts counts too: the same parts listed differently make another look.
Look LookOf(const engine::GameObject& object) {
    Look look;
    for (const engine::MeshRenderer* p : object.GetComponentsInChildren<engine::MeshRenderer>(true))
        look.emplace_back(p->mesh == engine::Mesh::UnitBall() ? 1 : 0, p->offset.x, p->offset.y, p->offset.z,
                          p->size.x, p->size.y, p->size.z, p->material->color.r, p->material->color.g,
                          p->material->color.b);
    return look;
}

class TokenModels : public ::testing::Test {
protected:
    TokenModels() : holder(world.world().CreateObject("Tokens")) { holder.SetActive(false); }
    // Declared before holder, whose initialiser creates an object in this world.
    TestWorld world;
    engine::GameObject& holder;
};

TEST_F(TokenModels, EveryLetterFromAToZHasAModelOfItsOwn) {
    const std::vector<ListChallengeClass> letters = BuildChallengeLetters(world.world(), holder);
    ASSERT_EQ(letters.size(), 26u);
    // The set drops duplicates, so two letters with equal looks would leave 25 entries against 26
    // letters.
    std::set<Look> looks;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Index 0 must be "A" and index 25 "Z", so the list has to be in alphabetical order.
        const std::string letter(1, static_cast<char>('A' + static_cast<int>(i)));
        EXPECT_EQ(letters[i].value, letter);
        ASSERT_TRUE(letters[i].model);
        const engine::GameObject& model = *letters[i].model;
        EXPECT_EQ(model.name(), "Letter_" + letter);
        EXPECT_EQ(model.parentObject(), &holder);
        // Shown wherever a token copies it; the holder keeps the original out of sight.
        EXPECT_TRUE(model.activeSelf());
        EXPECT_FALSE(model.activeInHierarchy());
        const Look look = LookOf(model);
        EXPECT_GE(look.size(), 3u) << letter;
        looks.insert(look);
    }
    EXPECT_EQ(looks.size(), letters.size()) << "two letters look the same";
}

TEST_F(TokenModels, ACopyUnderAnArmedTokenShows) {
    const std::vector<ListChallengeClass> letters = BuildChallengeLetters(world.world(), holder);
    // The token has no parent and is left active, unlike the holder, so the copy is visible only
    // if the original's own active flag was on and came across with it.
    engine::GameObject& token = world.world().CreateObject("ChallengeToken");
    engine::GameObject& copy = world.world().Instantiate(*letters.front().model, &token);
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(LookOf(copy), LookOf(*letters.front().model));
}

TEST_F(TokenModels, EveryMissionKindHasAModelAndABadge) {
    // The score server's mission kinds are the pick-ups 0 (coins) to 12 (balloons).
    const std::vector<ListMissionsClass> missions = BuildMissionModels(world.world(), holder);
    ASSERT_EQ(missions.size(), static_cast<std::size_t>(kMissionKinds));
    std::set<Look> looks;
    for (const ListMissionsClass& mission : missions) {
        ASSERT_TRUE(mission.model);
        const engine::GameObject* item = mission.model->FindChild("Model");
        ASSERT_NE(item, nullptr) << mission.model->name();
        // Only the "Model" child is compared, so two kinds cannot pass as different merely through
        // something else placed beside the pick-up.
        looks.insert(LookOf(*item));
        EXPECT_TRUE(mission.model->activeSelf());
        ASSERT_TRUE(mission.icon.image);
        const engine::Image& image = *mission.icon.image;
        // Four bytes per pixel. This is an ASSERT because the alpha lookups below index into the
        // buffer and rely on its size.
        ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width * image.height * 4));
        EXPECT_EQ(mission.icon.rect.z, static_cast<float>(image.width));
        // Alpha is the fourth byte of a pixel, with rows stored one after another: in an image 64
        // wide, pixel (32, 32) has its alpha at (32 * 64 + 32) * 4 + 3 = 8323.
        const auto alpha = [&](int x, int y) {
            return image.rgba[static_cast<std::size_t>((y * image.width + x) * 4 + 3)];
        };
        EXPECT_EQ(alpha(0, 0), 0) << "a round badge leaves its corners clear";
        EXPECT_EQ(alpha(image.width / 2, image.height / 2), 255);
    }
    EXPECT_EQ(looks.size(), missions.size()) << "two mission kinds show the same pick-up";
}

} // namespace
