/*
 * Keeps a graphic listed with the UiWorld while it is enabled; a copy starts with default ui_ and
 * listIndex_.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/UiWorld.h"

namespace engine {

Graphic::Graphic(const Graphic& other) : Component(other), color(other.color), raycastTarget(other.raycastTarget) {}
Graphic::~Graphic() { UiWorld::Leave(*this); }
void Graphic::OnEnable() { UiWorld::Join(*this); }
void Graphic::OnDisable() { UiWorld::Leave(*this); }

} // namespace engine
