#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;

// Hears of changes to one transform without polling its version: a move of it or of an ancestor, a new
// parent for it or an ancestor, a new layer for its object, and the transform's end. A transform has at
// most one watcher; the watcher is told of every change and keeps its own note of what it already knows.
class TransformWatcher {
public:
    enum class Change { Moved, Parent, Layer };
    virtual void OnTransformChanged(Transform& transform, Change change) = 0;
    virtual void OnTransformGone(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

// Position, rotation and scale of a scene object relative to its parent. World values are derived
// lazily and cached; any change marks the object and its descendants dirty.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& position);
    void setLocalRotation(const glm::quat& rotation);
    void setLocalScale(const glm::vec3& scale);

    // Euler angles in degrees, applied in the order z, x, y (roll, pitch, yaw).
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void setRotation(const glm::quat& rotation);
    glm::vec3 lossyScale() const;

    void Translate(const glm::vec3& worldOffset) { setPosition(position() + worldOffset); }

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    // Grows on every change of this transform or of an ancestor: lets colliders and renderers notice moves.
    std::uint64_t version() const;

    void CopyLocalFrom(const Transform& other);

    TransformWatcher* watcher() const { return watcher_; }
    void setWatcher(TransformWatcher* watcher) { watcher_ = watcher; }

private:
    friend class GameObject;
    void MarkDirty();
    // For GameObject: a new parent (told to this transform and every one below it), a new layer.
    void NotifyParentChanged();
    void NotifyLayerChanged();

    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f}; // the world rotation, brought up to date with it
    mutable bool dirty_ = true;
    std::uint64_t version_ = 0;
    TransformWatcher* watcher_ = nullptr;
};

glm::quat EulerDegreesToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEulerDegrees(const glm::quat& rotation);

} // namespace engine
