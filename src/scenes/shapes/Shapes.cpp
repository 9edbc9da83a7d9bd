#include "scenes/shapes/Shapes.h"

#include "platform/object/GameObject.h"

namespace {

ShapePart& Add(engine::GameObject& object, ShapePart::Shape shape, const glm::vec3& center,
               const glm::vec3& size, const glm::vec4& color) {
    return object.AddComponent<ShapePart>([&](ShapePart& part) {
        part.shape = shape;
        part.center = center;
        part.size = size;
        part.color = color;
    });
}

} // namespace

ShapePart& AddBox(engine::GameObject& object, const glm::vec3& center, const glm::vec3& size,
                  const glm::vec4& color) {
    return Add(object, ShapePart::Shape::Box, center, size, color);
}

ShapePart& AddBall(engine::GameObject& object, const glm::vec3& center, const glm::vec3& size,
                   const glm::vec4& color) {
    return Add(object, ShapePart::Shape::Ball, center, size, color);
}
