#pragma once

// Contact begin events of the 2-D physics world: Box2D reports them in the middle of its step, when its
// world is locked; they are written down then and handed to the behaviours once the step is over.

#include "platform/object/Handle.h"
#include "platform/physics2d/BoxCollider2D.h"

#include <box2d/b2_world_callbacks.h>
#include <glm/glm.hpp>
#include <vector>

namespace engine::detail {

class Contacts2D final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    // Calls OnCollisionEnter2D / OnTriggerEnter2D on both sides of every contact that began.
    void Dispatch();
    void Clear() { events_.clear(); }

private:
    struct Event {
        Handle<BoxCollider2D> a;
        Handle<BoxCollider2D> b;
        bool trigger = false;
        glm::vec2 point{0.0f};
        glm::vec2 normal{0.0f, 1.0f}; // from a towards b
        glm::vec2 velocityA{0.0f};
        glm::vec2 velocityB{0.0f};
    };
    static void Notify(BoxCollider2D& self, BoxCollider2D& other, const Event& event, bool selfIsA);

    std::vector<Event> events_;
};

} // namespace engine::detail
