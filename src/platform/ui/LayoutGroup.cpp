/*
 * Lays out a group's children in a row or column by writing sizes and anchored positions to their
 * RectTransforms. Arrange collects the usable children, can stretch them across the axis, can
 * resize the group along it, and then walks a cursor from the starting edge. Placing comes last
 * because it reads the rectangles the sizing steps leave behind.
 */
#include "platform/ui/LayoutGroup.h"

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWorld.h"

namespace engine {

LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other), axis(other.axis), spacing(other.spacing), padding(other.padding),
      childControlsSize(other.childControlsSize), fitContent(other.fitContent) {}

LayoutGroup::~LayoutGroup() { UiWorld::Leave(*this); }
void LayoutGroup::OnEnable() { UiWorld::Join(*this); }
void LayoutGroup::OnDisable() { UiWorld::Leave(*this); }

void LayoutGroup::Arrange() {
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (own == nullptr || !own->enabled()) return;

    std::vector<RectTransform*> items;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect != nullptr && rect->enabled()) items.push_back(rect);
    }

    const bool vertical = axis == LayoutAxis::Vertical;
    const int along = vertical ? 1 : 0;
    const int across = 1 - along;
    const float padStart = vertical ? padding.z : padding.x;
    const float padEnd = vertical ? padding.w : padding.y;
    const float padAcrossLow = vertical ? padding.x : padding.w;   // left, or bottom
    const float padAcrossHigh = vertical ? padding.y : padding.z;  // right, or top

    // Sizes across the axis first, then the group's own length, then the places, which depend on both.
    if (childControlsSize) {
        const float inner = own->size()[across] - padAcrossLow - padAcrossHigh;
        for (RectTransform* item : items) {
            glm::vec2 size = item->size();
            size[across] = inner;
            if (size != item->size()) item->setSize(size);
        }
    }

    if (fitContent) {
        float length = padStart + padEnd;
        // Spacing goes between items, not after the last: three items of 50 with spacing 10 and
        // padding 5 and 5 give 10 + 50 + 60 + 60 = 180.
        for (std::size_t i = 0; i < items.size(); ++i) length += items[i]->size()[along] + (i > 0 ? spacing : 0.0f);
        glm::vec2 size = own->size();
        size[along] = length;
        if (size != own->size()) own->setSize(size);
    }

    // Read after fitContent, since a new length moves the group's edges around its pivot.
    const UiRect area = own->rect();
    const float acrossMiddle = area.min[across] + padAcrossLow +
                               (area.size[across] - padAcrossLow - padAcrossHigh) * 0.5f;
    // Vertical lists run down from the top, horizontal ones right from the left.
    float cursor = vertical ? area.max().y - padStart : area.min.x + padStart;
    for (RectTransform* item : items) {
        const UiRect box = item->rect();
        glm::vec2 pivotAt{0.0f};
        if (vertical) {
            // The cursor marks the item's top edge. With the cursor at 100 and a box 40 high
            // pivoted at its centre, the pivot lands at 100 - 20 = 80; with spacing 10 the next
            // top edge is 50.
            pivotAt.y = cursor - box.max().y;
            cursor -= box.size.y + spacing;
        } else {
            pivotAt.x = cursor - box.min.x;
            cursor += box.size.x + spacing;
        }
        pivotAt[across] = acrossMiddle - box.center()[across];
        // The pivot was found in the group's space, while anchored positions count from the item's
        // anchor reference.
        item->setAnchoredPosition(pivotAt - item->AnchorReference());
    }
}

} // namespace engine
