#pragma once

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <gtest/gtest.h>
#include <string>

namespace physics2d_test {

using namespace engine;

// A headless world with 2-D physics, stepped in whole fixed steps, in interface units.
class Physics2DTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    World world;
    PhysicsWorld2D physics{world};

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kStep);
    }

    // A box with no body: a static shape at its transform.
    GameObject& Box(const std::string& name, const glm::vec2& position, const glm::vec2& size) {
        GameObject& object = world.CreateObject(name);
        object.transform().setPosition({position, 0.0f});
        object.AddComponent<BoxCollider2D>().setSize(size);
        return object;
    }
    // A box with a body of the given kind.
    Rigidbody2D& Panel(const std::string& name, const glm::vec2& position,
                       const glm::vec2& size = {200.0f, 80.0f}, BodyType2D type = BodyType2D::Dynamic) {
        Rigidbody2D& body = Box(name, position, size).AddComponent<Rigidbody2D>();
        body.setBodyType(type);
        return body;
    }
    // A floor across the reference screen whose top is at y = 0.
    GameObject& Floor() { return Box("Floor", {240.0f, -50.0f}, {480.0f, 100.0f}); }

    static glm::vec2 At(const Component& component) { return glm::vec2(component.transform().position()); }
};

} // namespace physics2d_test
