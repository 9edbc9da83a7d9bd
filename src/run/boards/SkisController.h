#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

#include <string>

namespace engine {
class GameObject;
}

// On each hoverboard of the catalogue: who it is in the wardrobe. The model it sits on is what a hero
// wears as its mySkis. Plain data: nothing to do per frame.
class SkisController final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(SkisController)

    std::string idSkis = "001";                  // the board's three-digit code
    int costSkis = 10000;                        // its price in coins
    int noteSkis = 0;                            // the place of its description among the boards' texts
    engine::Handle<engine::GameObject> iconSale; // a sale badge; none shows no badge
};
