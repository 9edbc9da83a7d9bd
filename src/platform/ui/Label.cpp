#include "platform/ui/Label.h"

#include "platform/ui/text/TextMesh.h"

namespace engine {

Label::Label() {
    raycastTarget = false; // a label over a button lets the press through to it
}

Label::Label(const Label& other)
    : Graphic(other), text(other.text), font(other.font), fontSize(other.fontSize), alignment(other.alignment),
      wrap(other.wrap), richText(other.richText), lineSpacing(other.lineSpacing), colorEffect(other.colorEffect) {}

Label::~Label() = default;

} // namespace engine
