#include <string>
#include <utility>

#include "platform/ui/text/FontFinder.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/TextMesh.h"

namespace engine::text {

namespace {

std::size_t shapeCount = 0;

// The label's vertex-colour effect over the quads' corners (BL, BR, TR, TL of each quad, in order).
void ApplyEffect(const Label& label, TextMesh& mesh) {
    if (mesh.quads.empty() || label.colorEffect.get() == nullptr) return;
    std::vector<glm::vec2> positions;
    std::vector<glm::vec4> colors;
    positions.reserve(mesh.quads.size() * 4);
    colors.reserve(mesh.quads.size() * 4);
    for (const GlyphQuad& quad : mesh.quads) {
        positions.insert(positions.end(), {quad.min, {quad.max.x, quad.min.y}, quad.max, {quad.min.x, quad.max.y}});
        colors.insert(colors.end(), std::begin(quad.colors), std::end(quad.colors));
    }
    label.ApplyColorEffect(positions, colors);
    if (colors.size() != positions.size()) return; // an effect that resized the list changes nothing
    for (std::size_t i = 0; i < mesh.quads.size(); ++i)
        for (std::size_t corner = 0; corner < 4; ++corner) mesh.quads[i].colors[corner] = colors[i * 4 + corner];
}

} // namespace

std::shared_ptr<const TextMesh> LabelMesh(const Label& label, glm::vec2 box, float pixelScale) {
    LayoutKey key;
    key.font = label.font != nullptr ? label.font.get() : DefaultFont().get();
    key.fontSize = label.fontSize;
    key.pixelScale = pixelScale;
    key.box = box;
    key.alignment = label.alignment;
    key.wrap = label.wrap;
    key.richText = label.richText;
    key.lineSpacing = label.lineSpacing;
    key.color = label.color;

    std::shared_ptr<const TextMesh>& kept = LabelCacheAccess::Mesh(label);
    std::unique_ptr<LayoutKey>& keptKey = LabelCacheAccess::Key(label);
    // The text is compared before it is copied: an unchanged label costs no allocation.
    if (kept != nullptr && keptKey != nullptr && keptKey->text == label.text) {
        std::string keptText = std::move(keptKey->text);
        const bool same = key == *keptKey; // both texts empty for the comparison
        keptKey->text = std::move(keptText);
        if (same) return kept;
    }
    key.text = label.text;

    ++shapeCount;
    auto mesh = std::make_shared<TextMesh>(LayOut(key));
    ApplyEffect(label, *mesh);
    kept = std::move(mesh);
    if (keptKey == nullptr) keptKey = std::make_unique<LayoutKey>();
    *keptKey = std::move(key);
    return kept;
}

std::size_t ShapeCount() { return shapeCount; }

} // namespace engine::text
