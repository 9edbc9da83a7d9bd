/*
 * Turns Box2D contact begins into OnCollisionEnter2D and OnTriggerEnter2D calls on the behaviours.
 * During the step BeginContact copies what it needs into events_; Dispatch, run after the step,
 * goes through them and calls Notify for each side in turn. The boxes are held as handles and
 * checked again before each side, since an earlier call may have destroyed or disabled either of
 * them.
 */
#include "platform/physics2d/detail/Contacts2D.h"

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/detail/Physics2DImpl.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <box2d/b2_contact.h>
#include <utility>

namespace engine::detail {

namespace {
BoxCollider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<BoxCollider2D*>(fixture.GetUserData().pointer);
}
} // namespace

void Contacts2D::BeginContact(b2Contact* contact) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    Event event;
    event.a = ColliderOf(*fixtureA);
    event.b = ColliderOf(*fixtureB);
    // One sensor is enough to make the pair a trigger event, which carries no point or normal.
    event.trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    if (!event.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const int count = contact->GetManifold()->pointCount;
        b2Vec2 sum(0.0f, 0.0f);
        for (int i = 0; i < count; ++i)
            sum += manifold.points[i];
        // Two boxes can touch at two points, and the event keeps their average: x at 1.0 and 1.4 m
        // gives 1.2 m, or 120 units.
        if (count > 0) event.point = ToUnits((1.0f / static_cast<float>(count)) * sum);
        event.normal = {manifold.normal.x, manifold.normal.y};
    }
    // Read now, before the solver acts on this contact; after the step they would already include
    // the bounce.
    event.velocityA = ToUnits(fixtureA->GetBody()->GetLinearVelocity());
    event.velocityB = ToUnits(fixtureB->GetBody()->GetLinearVelocity());
    events_.push_back(event);
}

void Contacts2D::Notify(BoxCollider2D& self, BoxCollider2D& other, const Event& event, bool selfIsA) {
    Collision2D collision;
    if (!event.trigger) {
        collision.collider = &other;
        collision.gameObject = &other.gameObject();
        collision.rigidbody = other.attachedRigidbody();
        collision.thisCollider = &self;
        collision.point = event.point;
        // Box2D's normal points from A to B; the receiver wants it pointing at itself.
        collision.normal = selfIsA ? -event.normal : event.normal;
        // With A moving at 300 and B at 100 units/s along x, A is told 200 and B is told -200.
        collision.relativeVelocity =
            selfIsA ? event.velocityA - event.velocityB : event.velocityB - event.velocityA;
    }
    // A snapshot: a call may add or remove components.
    for (Component* component : self.gameObject().components().snapshot()) {
        Behaviour* behaviour = component->AsBehaviour();
        if (behaviour == nullptr || behaviour->destroyRequested() || !behaviour->isActiveAndEnabled())
            continue;
        if (event.trigger)
            behaviour->OnTriggerEnter2D(other);
        else
            behaviour->OnCollisionEnter2D(collision);
        // What the call did may have taken either box away.
        if (!self.isActiveAndEnabled() || !other.isActiveAndEnabled()) return;
    }
}

void Contacts2D::Dispatch() {
    // The list is moved out first, so whatever a handler causes to happen to events_ cannot
    // disturb this loop.
    const std::vector<Event> events = std::exchange(events_, {});
    for (const Event& event : events) {
        for (bool aFirst : {true, false}) {
            BoxCollider2D* self = aFirst ? event.a.get() : event.b.get();
            BoxCollider2D* other = aFirst ? event.b.get() : event.a.get();
            if (self == nullptr || other == nullptr || !self->isActiveAndEnabled() ||
                !other->isActiveAndEnabled())
                continue;
            Notify(*self, *other, event, aFirst);
        }
    }
}

} // namespace engine::detail
