#include "lang/selection/AutoScaleUILabel.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <cstddef>
#include <string_view>

namespace {
// Code points of UTF-8 text: every byte that does not continue a sequence starts a character. Counted
// in place, since this runs every frame.
std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    return count;
}
} // namespace

void AutoScaleUILabel::Awake() {
    myText = gameObject().GetComponent<engine::Label>();
    const engine::RectTransform* own = gameObject().GetComponent<engine::RectTransform>();
    const engine::RectTransform* back = background.get();
    if (own != nullptr && back != nullptr) deltaWidth = back->size().x - own->size().x;
}

void AutoScaleUILabel::Update() {
    const engine::Label* label = myText.get();
    engine::RectTransform* back = background.get();
    if (label == nullptr || back == nullptr) return;
    // Characters, not bytes: a Cyrillic or Japanese name is as wide per letter as a Latin one.
    const auto characters = static_cast<float>(CountCharacters(label->text));
    const float width = widthStart + characters * widthPerUnit;
    const glm::vec2 backSize = back->size();
    // Only a new width is written, so an unchanged label costs no layout.
    if (backSize.x == width) return;
    back->setSize({width, backSize.y});
    if (auto* own = gameObject().GetComponent<engine::RectTransform>())
        own->setSize({width - deltaWidth, backSize.y});
}
