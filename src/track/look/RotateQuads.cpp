/*
 * Adds a small turn each physics step, multiplied on the right so that it goes about the object's
 * own axis.
 */
#include "track/look/RotateQuads.h"

#include "platform/object/Transform.h"
#include "platform/object/World.h"

#include <glm/gtc/quaternion.hpp>

void RotateQuads::FixedUpdate() {
    const float degrees = speedRotate * world().clock().fixedDeltaTime();
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    transform().setLocalRotation(transform().localRotation() * turn);
}
