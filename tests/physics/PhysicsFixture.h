/*
 * Shared ground for the physics tests: a world with physics attached, helpers that build boxes in
 * it and a behaviour that records contact calls. A test creates objects, advances time with Steps
 * and then reads transforms, queries or log entries.
 */
#pragma once

#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

// Writes down every contact and trigger call its object receives.
struct ContactLog : Behaviour {
    ENGINE_CLONEABLE(ContactLog)
    struct Entry {
        std::string kind; // "enter", "exit", "trigger"
        // Empty when the other object no longer exists; otherObjectId then still tells which one
        // it was.
        std::string other;
        // Filled for "enter" only.
        std::vector<ContactPoint> contacts;
        glm::vec3 relativeVelocity{0.0f};
        // Stays 0 for "trigger".
        std::uint64_t otherObjectId = 0;
    };
    // In the order the calls arrive. Names are stored as strings, so an entry stays readable after
    // the other object is destroyed.
    std::vector<Entry> entries;

    void OnCollisionEnter(const Collision& c) override {
        entries.push_back({"enter", c.gameObject ? c.gameObject->name() : "", c.contacts, c.relativeVelocity,
                           c.otherObjectId});
    }
    void OnCollisionExit(const Collision& c) override {
        entries.push_back({"exit", c.gameObject ? c.gameObject->name() : "", {}, {}, c.otherObjectId});
    }
    void OnTriggerEnter(Collider& other) override {
        entries.push_back({"trigger", other.gameObject().name(), {}, {}, 0});
    }

    // An empty name matches every entry of the kind, so entries of destroyed objects cannot be
    // counted on their own.
    int Count(const std::string& kind, const std::string& other = {}) const {
        int n = 0;
        for (const auto& e : entries)
            if (e.kind == kind && (other.empty() || e.other == other)) ++n;
        return n;
    }
};

// A headless world with physics, stepped in whole fixed steps.
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    World world;
    // Must stay below world: it is built from it and, being declared later, is destroyed before
    // it.
    PhysicsWorld physics{world};

    // 50 steps make one simulated second.
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(kStep);
    }

    GameObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                    GameObject* parent = nullptr) {
        // The size goes into the collider and the scale is left alone. Without a body here or on a
        // parent, the box is static.
        GameObject& object = world.CreateObject(name, parent);
        object.transform().setPosition(position);
        object.AddComponent<BoxCollider>().setSize(size);
        return object;
    }
    // A ground slab whose top face is at y = 0.
    GameObject& Ground(const std::string& name = "Ground", float width = 20.0f) {
        return Box(name, {0.0f, -0.5f, 0.0f}, {width, 1.0f, width});
    }
    Rigidbody& Body(GameObject& object) { return object.AddComponent<Rigidbody>(); }
};

} // namespace physics_test
