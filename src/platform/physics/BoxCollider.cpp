/*
 * Each setter stores its value first, then marks the shape for rebuilding by physics.
 */
#include "platform/physics/BoxCollider.h"

namespace engine {

void BoxCollider::setCenter(const glm::vec3& center) {
    center_ = center;
    MarkShapeChanged();
}

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    MarkShapeChanged();
}

} // namespace engine
