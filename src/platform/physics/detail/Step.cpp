/*
 * Advances the simulation by one step and carries the resulting poses back to the transforms. Step
 * syncs first, saves each body's pose and velocity, simulates, writes back the non-kinematic
 * bodies and then handles contacts. ShowBlended uses the same write-back to show interpolated
 * bodies between steps.
 */
#include "platform/object/GameObject.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/PhysicsImpl.h"
#include "platform/physics/Rigidbody.h"

namespace engine::detail {

void PhysicsImpl::Step(float seconds, bool lastStepOfFrame, float blend) {
    // Must come first: it builds missing Bullet bodies, which the loop below dereferences
    // unchecked.
    Sync();
    for (auto& record : bodies) {
        btRigidBody& body = *record->body;
        Rigidbody& rigidbody = *record->rigidbody;
        const btTransform& pose = body.getWorldTransform();
        record->previousPosition = ToGlm(pose.getOrigin());
        record->previousRotation = ToGlm(pose.getRotation());
        record->velocityBeforeStep = ToGlm(body.getLinearVelocity());
        // Force is acceleration divided by inverse mass: 3 at mass 2 gives 3 / 0.5 = 6. A
        // kinematic body has inverse mass 0, so it is left out.
        if (rigidbody.pendingAcceleration_ != glm::vec3(0.0f) && !rigidbody.isKinematic()) {
            body.applyCentralForce(ToBt(rigidbody.pendingAcceleration_ / body.getInvMass()));
            body.activate(true);
        }
        // Cleared for kinematic bodies too, so nothing carries over into a later step.
        rigidbody.pendingAcceleration_ = glm::vec3(0.0f);
    }
    // One step of exactly this length: the world's clock already cuts frames into fixed steps.
    dynamics.stepSimulation(seconds, 0);
    for (auto& record : bodies) {
        if (record->rigidbody->isKinematic()) {
            // Its velocity is only known after the step that moved it.
            record->velocityBeforeStep = ToGlm(record->body->getLinearVelocity());
            continue;
        }
        WriteBack(*record, lastStepOfFrame && record->rigidbody->interpolate(), blend);
    }
    contacts.Gather(*this);
    contacts.Dispatch();
}

void PhysicsImpl::WriteBack(BodyRecord& record, bool showBlend, float blend) {
    const btTransform& pose = record.body->getWorldTransform();
    glm::vec3 position = ToGlm(pose.getOrigin());
    glm::quat rotation = ToGlm(pose.getRotation());
    if (showBlend) {
        // A height going from 1 to 2 shows as 1.25 at blend 0.25; the Bullet body itself stays at
        // 2.
        position = glm::mix(record.previousPosition, position, blend);
        rotation = glm::slerp(record.previousRotation, rotation, blend);
    }
    Transform& transform = record.rigidbody->transform();
    // The version check matters: a transform changed since the last write is written again even if
    // the pose is the same.
    if (transform.version() == record.writtenVersion && position == record.shownPosition &&
        rotation == record.shownRotation)
        return; // at rest: leave the transform (and everything below it) untouched
    record.shownPosition = position;
    record.shownRotation = rotation;
    transform.setPosition(position);
    if (!record.rigidbody->freezeRotation() || rotation != record.writtenRotation)
        transform.setRotation(rotation);
    // Read back what the transform holds, so that only game code's later moves count as moves.
    record.writtenPosition = transform.position();
    record.writtenRotation = transform.rotation();
    record.writtenVersion = transform.version();
}

bool PhysicsImpl::AnyInterpolated() const {
    for (const auto& record : bodies)
        if (record->rigidbody->interpolate() && !record->rigidbody->isKinematic()) return true;
    return false;
}

void PhysicsImpl::ShowBlended(float blend) {
    for (auto& record : bodies) {
        if (!record->rigidbody->interpolate() || record->rigidbody->isKinematic()) continue;
        // Applies game code's moves to the body first, or the write-back would overwrite them.
        SyncBody(*record);
        if (record->body) WriteBack(*record, true, blend);
    }
}

} // namespace engine::detail
