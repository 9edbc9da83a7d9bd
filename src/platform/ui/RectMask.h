#pragma once

#include "platform/object/Component.h"

namespace engine {

// Clips what lies under its object to its rectangle: drawing, and pointer hits (a scroll list's viewport).
class RectMask final : public Component {
public:
    ENGINE_CLONEABLE(RectMask)
};

} // namespace engine
