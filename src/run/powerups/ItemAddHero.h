#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Behaviour.h"

// Where a worn model goes on one character body: the bone it hangs on, its place and turn relative to
// that bone, and the factors on its own scale when it is fitted to the body.
struct SetupItemBody {
    std::string codeBody;    // the hero's codeBody, for instance "N01"
    std::string nameBoneAdd; // a descendant of the hero's object
    glm::vec3 localPoint{0.0f};
    glm::vec3 localAngle{0.0f}; // Euler degrees
    glm::vec3 localScale{1.0f};

    SetupItemBody() = default;
    SetupItemBody(std::string codeBodyIn, std::string nameBoneAddIn, glm::vec3 localPointIn, glm::vec3 localAngleIn,
                  glm::vec3 localScaleIn)
        : codeBody(std::move(codeBodyIn)), nameBoneAdd(std::move(nameBoneAddIn)), localPoint(localPointIn),
          localAngle(localAngleIn), localScale(localScaleIn) {}
};

// On a model the hero can wear (the shoes, the magnet, the jetpack, the hoverbike, a hoverboard): one
// setup per character body. Modules::SetModelUseItem wears a copy by the first matching entry.
class ItemAddHero final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(ItemAddHero)

    std::vector<SetupItemBody> setupItem;

    // The first entry for this body, or null.
    const SetupItemBody* SetupFor(const std::string& codeBody) const;
};
