// What there is to draw: the renderers, cameras and the world bend that register with the render world as
// they are switched on and off, and the shared meshes and materials of their copies.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

namespace {

// Compares addresses, not contents, so a copy with the same mesh, material and size never passes
// for its original.
bool Listed(const engine::RenderWorld& render, const engine::MeshRenderer& renderer) {
    const auto& list = render.renderers();
    return std::find(list.begin(), list.end(), &renderer) != list.end();
}

TEST(RenderWorldTest, RenderersJoinWhenShownLeaveWhenHiddenAndCopiesShareTheirAssets) {
    engine::World world;
    engine::GameObject& early = world.CreateObject("Early");
    // Must exist before the render world is built: this renderer can't announce itself to
    // something that isn't there yet, so the constructor has to find it in the scene.
    auto& before = early.AddComponent<engine::MeshRenderer>();
    engine::RenderWorld render(world);
    EXPECT_TRUE(Listed(render, before)) << "what the scene held already is taken in";

    engine::GameObject& wall = world.CreateObject("Wall");
    auto& part = wall.AddComponent<engine::MeshRenderer>();
    part.mesh = engine::Mesh::UnitBox();
    part.material = std::make_shared<engine::Material>();
    part.size = {3.0f, 2.0f, 1.0f};
    EXPECT_TRUE(Listed(render, part));

    engine::GameObject& copy = world.Instantiate(wall);
    auto* copied = copy.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(Listed(render, *copied));
    // Mesh and material are compared as pointers: the copy refers to the same objects and has no
    // duplicates of its own. The size below is compared by value.
    EXPECT_EQ(copied->mesh, part.mesh);
    EXPECT_EQ(copied->material, part.material) << "a material changed once changes every copy";
    EXPECT_EQ(copied->size, part.size);

    // Three renderers are listed here. Removing one may reorder the list, so the checks ask only
    // who is in it, never at which position.
    wall.SetActive(false);
    EXPECT_FALSE(Listed(render, part));
    EXPECT_TRUE(Listed(render, *copied)) << "swap and pop keeps the others";
    EXPECT_TRUE(Listed(render, before));
    wall.SetActive(true);
    EXPECT_TRUE(Listed(render, part));
    // Switches off the component alone while its object stays active; above, the whole object was
    // switched off. Either one must take the renderer off the list.
    copied->setEnabled(false);
    EXPECT_FALSE(Listed(render, *copied));
    world.Destroy(wall);
    // The count is read only after a step has followed the destroy. Wall is gone and the copy is
    // disabled, so of the three only the early renderer remains.
    world.Step(0.016f);
    EXPECT_EQ(render.renderers().size(), 1u);
}

TEST(RenderWorldTest, CamerasDrawByDepthAndTheBendIsGoneWhenSwitchedOff) {
    engine::World world;
    engine::RenderWorld render(world);
    auto& overlay = world.CreateObject("Overlay").AddComponent<engine::Camera>();
    // Depth is set after the camera has been added, so the order can't rest on the value it had
    // when it joined. The overlay is also created first: depths 5 and -1 must come out as -1, 5,
    // which creation order would not give.
    overlay.depth = 5;
    auto& main = world.CreateObject("Main").AddComponent<engine::Camera>();
    main.depth = -1;
    ASSERT_EQ(render.cameras().size(), 2u);
    EXPECT_EQ(render.cameras()[0], &main);
    EXPECT_EQ(render.cameras()[1], &overlay);

    EXPECT_EQ(render.curvedWorld(), nullptr) << "no bend: the world is drawn straight";
    engine::GameObject& kit = world.CreateObject("Curved");
    auto& bend = kit.AddComponent<engine::CurvedWorld>();
    EXPECT_EQ(render.curvedWorld(), &bend);
    // Hiding the object must clear the pointer too, or drawing would go on using a bend that is
    // switched off.
    kit.SetActive(false);
    EXPECT_EQ(render.curvedWorld(), nullptr);
}

TEST(RenderWorldTest, ThePrimitivesAreClosedAndOneUnitAcross) {
    for (const auto& mesh : {engine::Mesh::UnitBox(), engine::Mesh::UnitBall()}) {
        // Stops here on an empty mesh, because zero indices would pass both the multiple-of-three
        // check and the range check below.
        ASSERT_FALSE(mesh->indices.empty());
        EXPECT_EQ(mesh->indices.size() % 3, 0u);
        // The bounds start inside out, so the first vertex replaces both of them whatever its
        // position.
        glm::vec3 low(1e9f), high(-1e9f);
        for (const engine::MeshVertex& vertex : mesh->vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        EXPECT_NEAR(high.x - low.x, 1.0f, 1e-4f);
        EXPECT_NEAR(high.y - low.y, 1.0f, 1e-4f);
        EXPECT_NEAR(high.z - low.z, 1.0f, 1e-4f);
        // An index equal to the vertex count is already one past the end, hence strictly less.
        for (std::uint32_t index : mesh->indices) EXPECT_LT(index, mesh->vertices.size());
    }
    EXPECT_EQ(engine::Mesh::UnitBox(), engine::Mesh::UnitBox()) << "one shared box";
}

} // namespace
