/*
 * Keeps local position, rotation and scale as the source of truth and works out the world matrix
 * and world rotation from them on demand. Setters go through MarkDirty, which invalidates the
 * whole subtree; the next read of localToWorld rebuilds the chain from the topmost dirty ancestor
 * down. World setters convert their value into the parent's space and then use the local setters,
 * so caches, versions and watchers are served in one place.
 */
#include "platform/object/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/GameObject.h"

namespace engine {

namespace {
// One counter serves all transforms, so two changes do not share a version number, even on
// different objects.
std::uint64_t& VersionClock() {
    static std::uint64_t clock = 0;
    return clock;
}
float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which the next line turns into 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped;
}
} // namespace

glm::quat EulerDegreesToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so roll is applied, then pitch, then yaw.
    // QuatToEulerDegrees relies on this order.
    return qy * qx * qz;
}

glm::vec3 QuatToEulerDegrees(const glm::quat& q) {
    // Inverse of y * x * z: pitch from the rotated forward's height, then yaw and roll.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking almost straight up or down, yaw and roll turn about the same axis, so roll is
        // set to 0 and yaw takes both: pitch 90, yaw 30, roll 10 reads back as 90, 20, 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Transform::~Transform() {
    if (watcher_ != nullptr) watcher_->OnTransformGone(*this);
}

// Runs in full even if the cache is already dirty, so the version grows and the watcher hears of
// repeated changes too.
void Transform::MarkDirty() {
    dirty_ = true;
    version_ = ++VersionClock();
    if (watcher_ != nullptr) watcher_->OnTransformChanged(*this, TransformWatcher::Change::Moved);
    for (const auto& child : owner_->children()) child->transform().MarkDirty();
}

void Transform::NotifyParentChanged() {
    if (watcher_ != nullptr) watcher_->OnTransformChanged(*this, TransformWatcher::Change::Parent);
    for (const auto& child : owner_->children()) child->transform().NotifyParentChanged();
}

void Transform::NotifyLayerChanged() {
    if (watcher_ != nullptr) watcher_->OnTransformChanged(*this, TransformWatcher::Change::Layer);
}

void Transform::setLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkDirty();
}
void Transform::setLocalRotation(const glm::quat& rotation) {
    localRotation_ = rotation;
    MarkDirty();
}
void Transform::setLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEulerDegrees(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(EulerDegreesToQuat(degrees)); }
glm::vec3 Transform::eulerAngles() const { return QuatToEulerDegrees(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(EulerDegreesToQuat(degrees)); }

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        GameObject* parent = owner_->parentObject();
        if (parent != nullptr) {
            const Transform& above = parent->transform();
            localToWorld_ = above.localToWorld() * local; // brings the parent's rotation up to date too
            // Multiplying quaternions, rather than extracting the rotation from the matrix, keeps
            // scale out of the result.
            rotation_ = above.rotation_ * localRotation_;
        } else {
            localToWorld_ = local;
            rotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return localToWorld_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

void Transform::setPosition(const glm::vec3& position) {
    GameObject* parent = owner_->parentObject();
    // With an unrotated parent at x = 10 and scale 2, world x = 16 becomes local x = 3. The
    // parent's matrix must be invertible, so no axis may be scaled to zero.
    setLocalPosition(parent ? parent->transform().InverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
    localToWorld(); // the world rotation is kept with the world matrix
    return rotation_;
}

void Transform::setRotation(const glm::quat& rotation) {
    GameObject* parent = owner_->parentObject();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * rotation : rotation);
}

glm::vec3 Transform::lossyScale() const {
    GameObject* parent = owner_->parentObject();
    // Multiplies the scales per axis up the parent chain and ignores rotation between levels.
    return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}
// Applies rotation alone: a direction keeps its length and is unaffected by position and scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

std::uint64_t Transform::version() const {
    localToWorld(); // bring the cache up to date first
    return version_;
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    MarkDirty();
}

} // namespace engine
