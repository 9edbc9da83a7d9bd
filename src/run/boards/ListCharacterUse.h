#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class HeroController;
class SkisController;

// The catalogues of characters and hoverboards: one display model per character (each with its
// HeroController) and per hoverboard (each with its SkisController), in display order, which is also the
// order of their texts. Its object survives scene loads; on its first frame it hands both lists to the hub
// (Modules::listHeroUse, Modules::listSkisUse), where every page and the run look them up.
class ListCharacterUse final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(ListCharacterUse)

    std::vector<engine::Handle<engine::GameObject>> listHeroUse;
    std::vector<engine::Handle<engine::GameObject>> listSkisUse;

    void Awake() override;
    void Start() override;

    // The first character of the hub's list with this code, or null.
    static HeroController* FindHero(std::string_view idHero);
    // The first hoverboard of the hub's list with this code, or null.
    static engine::GameObject* FindSkis(std::string_view idSkis);
};
