// The registry of the 2-D physics world: which objects have a Box2D body, which boxes are fixtures of
// it, and the settings carried over from the components.

#include "platform/physics2d/detail/Physics2DImpl.h"

#include "platform/object/GameObject.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <box2d/b2_contact.h>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

namespace {
// Box2D cannot make a box with no area; a box this small still behaves.
constexpr float kMinimumHalfExtent = 0.001f; // metres

b2BodyType Box2DType(const Rigidbody2D* body) {
    if (body == nullptr) return b2_staticBody;
    switch (body->bodyType()) {
    case BodyType2D::Dynamic:
        return b2_dynamicBody;
    case BodyType2D::Kinematic:
        return b2_kinematicBody;
    case BodyType2D::Static:
        break;
    }
    return b2_staticBody;
}
} // namespace

// The angle is that of the object's x axis seen in the xy plane: a quarter turn takes (1, 0) to
// (0, 1), and atan2 gives pi/2.
Pose2D PoseOf(const GameObject& object) {
    const Transform& transform = object.transform();
    const glm::vec3 position = transform.position();
    const glm::vec3 right = transform.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return {ToMetres(glm::vec2(position)), std::atan2(right.y, right.x)};
}

glm::vec2 PlanarScaleOf(const GameObject& object) {
    return glm::abs(glm::vec2(object.transform().lossyScale()));
}

Physics2DImpl::Physics2DImpl() {
    world.SetContactListener(&contacts);
}

Physics2DImpl::~Physics2DImpl() {
    DetachAll();
}

// Cuts the components loose from the registry, leaving velocity and sleep state on each
// Rigidbody2D for a later world. Both ~PhysicsWorld2D and the destructor above call it; the second
// run finds no records. The Box2D bodies are left to the b2World's own destructor.
void Physics2DImpl::DetachAll() {
    for (auto& record : records) {
        if (Rigidbody2D* body = record->rigidbody) {
            if (record->body != nullptr) {
                body->velocity_ = ToUnits(record->body->GetLinearVelocity());
                body->angularVelocity_ = record->body->GetAngularVelocity();
                body->sleeping_ = !record->body->IsAwake();
            }
            body->physics_ = nullptr;
            body->record_ = nullptr;
        }
        for (Fixture2D& slot : record->fixtures) {
            slot.collider->physics_ = nullptr;
            slot.collider->record_ = nullptr;
        }
    }
    contacts.Clear();
    records.clear();
    byObject.clear();
    colliderCount = 0;
}

// Finds or creates the one record shared by an object's Rigidbody2D and boxes, so these may
// register in either order. The body starts static until ApplyBodySettings gives it another type.
// Each record is allocated on its own, so raw pointers to it stay valid when the vector grows or
// is reordered.
BodyRecord2D& Physics2DImpl::RecordFor(GameObject& object) {
    if (auto found = byObject.find(&object); found != byObject.end()) return *found->second;
    auto record = std::make_unique<BodyRecord2D>();
    record->object = &object;
    record->index = records.size();
    const Pose2D pose = PoseOf(object);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = pose.position;
    def.angle = pose.angle;
    record->body = world.CreateBody(&def);
    record->body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(record.get());
    // Marks the current pose and scale as taken in, so Sync skips this body until the transform
    // changes.
    record->syncedVersion = object.transform().version();
    record->syncedScale = PlanarScaleOf(object);
    record->shownPosition = pose.position;
    record->shownAngle = pose.angle;
    BodyRecord2D& added = *record;
    byObject.emplace(&object, &added);
    records.push_back(std::move(record));
    return added;
}

// Frees the record once neither a Rigidbody2D nor a box uses it. The last record fills the gap:
// with five records, dropping index 1 moves record 4 there and sets its index to 1. The dropped
// record is destroyed on the way, so its index is copied first.
void Physics2DImpl::DropIfEmpty(BodyRecord2D& record) {
    if (record.rigidbody != nullptr || !record.fixtures.empty()) return;
    world.DestroyBody(record.body);
    byObject.erase(record.object);
    const std::size_t index = record.index;
    if (index + 1 != records.size()) {
        records[index] = std::move(records.back());
        records[index]->index = index;
    }
    records.pop_back();
}

void Physics2DImpl::Add(Rigidbody2D& component) {
    BodyRecord2D& record = RecordFor(component.gameObject());
    record.rigidbody = &component;
    component.record_ = &record;
    // The type has to be set first: a new record's body is static, and Box2D ignores velocities
    // given to a static body.
    ApplyBodySettings(record);
    if (component.bodyType_ != BodyType2D::Static) {
        record.body->SetLinearVelocity(ToMetres(component.velocity_));
        record.body->SetAngularVelocity(component.freezeRotation_ ? 0.0f : component.angularVelocity_);
        // Comes last, because setting a nonzero velocity wakes the body.
        record.body->SetAwake(!component.sleeping_);
    }
}

void Physics2DImpl::Remove(Rigidbody2D& component) {
    BodyRecord2D* record = component.record_;
    if (record == nullptr) return;
    // Saved before ApplyBodySettings can turn the body static, at which point Box2D zeroes its
    // motion; Add hands these values back when the component is enabled again.
    component.velocity_ = ToUnits(record->body->GetLinearVelocity());
    component.angularVelocity_ = record->body->GetAngularVelocity();
    component.sleeping_ = !record->body->IsAwake();
    component.record_ = nullptr;
    record->rigidbody = nullptr;
    // Drops a pending sweep, which Step would otherwise finish on a body that no longer has a
    // Rigidbody2D.
    record->driven = false;
    if (!record->fixtures.empty()) {
        // The boxes stay as static shapes where the object is.
        ApplyBodySettings(*record);
        return;
    }
    DropIfEmpty(*record);
}

void Physics2DImpl::Add(BoxCollider2D& collider) {
    BodyRecord2D& record = RecordFor(collider.gameObject());
    collider.record_ = &record;
    record.fixtures.push_back({&collider, nullptr});
    BuildFixture(record, record.fixtures.back());
    ++colliderCount;
    ApplyMass(record);
}

void Physics2DImpl::Remove(BoxCollider2D& collider) {
    BodyRecord2D* record = collider.record_;
    if (record == nullptr) return;
    auto& fixtures = record->fixtures;
    const auto found = std::find_if(fixtures.begin(), fixtures.end(),
                                    [&](const Fixture2D& slot) { return slot.collider == &collider; });
    if (found != fixtures.end()) {
        record->body->DestroyFixture(found->fixture);
        fixtures.erase(found);
        --colliderCount;
    }
    collider.record_ = nullptr;
    if (fixtures.empty() && record->rigidbody == nullptr) {
        DropIfEmpty(*record);
        return;
    }
    ApplyMass(*record);
}

namespace {
// Half the box in metres as Box2D builds it. Box2D rounds a box with a skin of b2_polygonRadius; the core
// is made that much smaller so the surface lies where the size says and stacked panels sit flush rather
// than a unit or so apart.
glm::vec2 CoreHalf(const BoxCollider2D& collider, const glm::vec2& scale) {
    const glm::vec2 half = glm::abs(collider.size() * scale) * 0.5f * kMetresPerUnit - b2_polygonRadius;
    // A side thinner than two skins would go negative: with Box2D's default radius of 0.01 m, 1
    // unit gives 0.005 - 0.01 = -0.005 m, raised to 0.001 m.
    return glm::max(half, glm::vec2(kMinimumHalfExtent));
}
} // namespace

float Physics2DImpl::CoreDensity(const BoxCollider2D& collider, const glm::vec2& scale) {
    const glm::vec2 core = CoreHalf(collider, scale);
    const glm::vec2 full = glm::max(glm::abs(collider.size() * scale) * 0.5f * kMetresPerUnit, core);
    return collider.density() * (full.x * full.y) / (core.x * core.y);
}

// Replaces the slot's fixture with one built from the collider's settings and the last synced
// scale. Box2D recomputes the body's mass as fixtures come and go, which loses a mass set by
// ApplyMass, so that has to run again afterwards.
void Physics2DImpl::BuildFixture(BodyRecord2D& record, Fixture2D& slot) {
    if (slot.fixture != nullptr) record.body->DestroyFixture(slot.fixture);
    const BoxCollider2D& collider = *slot.collider;
    const glm::vec2 scale = record.syncedScale;
    const glm::vec2 half = CoreHalf(collider, scale);
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, ToMetres(collider.offset() * scale), 0.0f);
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = collider.friction();
    def.restitution = collider.restitution();
    def.density = CoreDensity(collider, scale);
    def.isSensor = collider.isTrigger();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(slot.collider);
    slot.fixture = record.body->CreateFixture(&def);
}

void Physics2DImpl::RebuildFixtures(BodyRecord2D& record) {
    for (Fixture2D& slot : record.fixtures)
        BuildFixture(record, slot);
    ApplyMass(record);
}

// Edits the live fixture, so its contacts survive. SetDensity does not touch the body's mass;
// ApplyMass below recomputes it.
void Physics2DImpl::ApplyMaterial(const BoxCollider2D& collider) {
    BodyRecord2D* record = collider.record_;
    if (record == nullptr) return;
    for (Fixture2D& slot : record->fixtures) {
        if (slot.collider != &collider) continue;
        slot.fixture->SetFriction(collider.friction());
        slot.fixture->SetRestitution(collider.restitution());
        slot.fixture->SetDensity(CoreDensity(collider, record->syncedScale));
        slot.fixture->SetSensor(collider.isTrigger());
    }
    // Box2D keeps the mixed friction and restitution in each contact; new values reach new contacts only.
    for (b2ContactEdge* edge = record->body->GetContactList(); edge != nullptr; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
    ApplyMass(*record);
    record->body->SetAwake(true);
}

void Physics2DImpl::ApplyBodySettings(BodyRecord2D& record) {
    b2Body& body = *record.body;
    const Rigidbody2D* component = record.rigidbody;
    const b2BodyType type = Box2DType(component);
    if (body.GetType() != type) body.SetType(type);
    body.SetGravityScale(component ? component->gravityScale() : 1.0f);
    body.SetLinearDamping(component ? component->drag() : 0.0f);
    body.SetFixedRotation(component ? component->freezeRotation() : false);
    // Last, because SetType and SetFixedRotation make Box2D recompute the mass from the fixtures.
    ApplyMass(record);
}

// Lets Box2D derive the mass from the fixtures, then overrides it for a dynamic body without
// useAutoMass. Inertia scales with mass: if the boxes give 2 kg and an inertia of 0.5 and 6 kg is
// wanted, the inertia becomes 1.5. With no boxes, or only zero densities, there is nothing to
// scale, so the mass sits at the body's origin with no inertia.
void Physics2DImpl::ApplyMass(BodyRecord2D& record) {
    b2Body& body = *record.body;
    body.ResetMassData();
    const Rigidbody2D* component = record.rigidbody;
    if (component == nullptr || body.GetType() != b2_dynamicBody || component->useAutoMass()) return;
    b2MassData data;
    body.GetMassData(&data);
    // Keep the spread of the mass (centre, inertia) that the boxes give, at the mass asked for.
    const float wanted = component->mass_;
    if (data.mass > 0.0f) {
        data.I *= wanted / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = wanted;
    body.SetMassData(&data);
}

// Takes in transforms whose version changed since the last look. With seconds at 0, as from
// SyncTransforms, there is no step to sweep across, so kinematic bodies are teleported like the
// others.
void Physics2DImpl::Sync(float seconds) {
    for (auto& owned : records) {
        BodyRecord2D& record = *owned;
        const Transform& transform = record.object->transform();
        const std::uint64_t version = transform.version();
        if (version == record.syncedVersion) continue;
        record.syncedVersion = version;
        const glm::vec2 scale = PlanarScaleOf(*record.object);
        if (scale != record.syncedScale) {
            record.syncedScale = scale;
            RebuildFixtures(record);
        }
        const Pose2D pose = PoseOf(*record.object);
        b2Body& body = *record.body;
        if (body.GetType() == b2_kinematicBody && seconds > 0.0f) {
            // Sweep there during the step so whatever is in the way is pushed, not overlapped.
            if (!record.driven) {
                // The sweep overwrites the velocity, so the body's own is kept for Step to
                // restore.
                record.ownVelocity = body.GetLinearVelocity();
                record.ownAngularVelocity = body.GetAngularVelocity();
            }
            record.driven = true;
            record.drivenTarget = pose.position;
            record.drivenAngle = pose.angle;
            const b2Vec2 delta = pose.position - body.GetPosition();
            // Covering 0.5 m in a step of 0.02 s takes 25 m/s.
            body.SetLinearVelocity((1.0f / seconds) * delta);
            // The shorter way round.
            const float turn = std::remainder(pose.angle - body.GetAngle(), 2.0f * b2_pi);
            body.SetAngularVelocity(turn / seconds);
            continue;
        }
        body.SetTransform(pose.position, pose.angle);
        record.shownPosition = pose.position;
        record.shownAngle = pose.angle;
        if (body.GetType() == b2_dynamicBody) body.SetAwake(true);
    }
}

// The order matters: transforms go in before the simulation and poses come out after it. Handlers
// run last, when Box2D's world is unlocked and the loop over records is done, so they may add or
// remove bodies.
void Physics2DImpl::Step(float seconds) {
    Sync(seconds);
    constexpr int kVelocityIterations = 8;
    constexpr int kPositionIterations = 3;
    world.Step(seconds, kVelocityIterations, kPositionIterations);
    for (auto& owned : records) {
        BodyRecord2D& record = *owned;
        if (record.driven) {
            record.driven = false;
            // Box2D limits how far a body moves in one step, so the target is set outright in case
            // the sweep fell short.
            record.body->SetTransform(record.drivenTarget, record.drivenAngle);
            record.body->SetLinearVelocity(record.ownVelocity);
            record.body->SetAngularVelocity(record.ownAngularVelocity);
        }
        // A body that fell asleep in this step still moved in it.
        if (record.body->GetType() != b2_staticBody) WriteBack(record);
    }
    contacts.Dispatch();
}

void Physics2DImpl::WriteBack(BodyRecord2D& record) {
    const b2Vec2 position = record.body->GetPosition();
    const float angle = record.body->GetAngle();
    // A resting body is not written, so its transform's version stays as it was.
    if (position == record.shownPosition && angle == record.shownAngle) return;
    Transform& transform = record.object->transform();
    const glm::vec2 units = ToUnits(position);
    transform.setPosition({units.x, units.y, transform.position().z});
    // An unturned body keeps any tilt about x or y; once it turns, the rotation becomes a pure
    // turn about z.
    if (angle != record.shownAngle) transform.setRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    record.shownPosition = position;
    record.shownAngle = angle;
    // Remembers the version this write produced; otherwise the next Sync would take it for a move
    // by game code and set the body's transform again.
    record.syncedVersion = transform.version();
}

} // namespace engine::detail
