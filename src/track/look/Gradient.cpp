#include "track/look/Gradient.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

void Gradient::OnEnable() {
    if (auto* label = gameObject().GetComponent<engine::Label>()) label->colorEffect = this;
}

void Gradient::OnDisable() {
    // Another effect may have taken the label over since: leave that one in place.
    auto* label = gameObject().GetComponent<engine::Label>();
    if (label != nullptr && label->colorEffect == this) label->colorEffect.reset();
}

void Gradient::ModifyMesh(const std::vector<glm::vec2>& positions, std::vector<glm::vec4>& colors) const {
    if (positions.empty() || colors.size() != positions.size()) return;
    const int axis = GradientType == Type::Vertical ? 1 : 0;
    const auto [low, high] = std::minmax_element(positions.begin(), positions.end(),
                                                 [axis](const glm::vec2& a, const glm::vec2& b) { return a[axis] < b[axis]; });
    const float smallest = (*low)[axis];
    const float span = (*high)[axis] - smallest;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A text with no height (or width) along the axis takes the bottom colour throughout.
        const float along = span > 0.0f ? (positions[i][axis] - smallest) / span : 0.0f;
        const float t = std::clamp(along - Offset, 0.0f, 1.0f);
        colors[i] = EndColor + (StartColor - EndColor) * t;
    }
}
