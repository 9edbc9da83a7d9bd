/*
 * Hands the character and hoverboard lists to Modules and finds entries there by code; the static
 * finders need no instance but depend on Start having filled those lists.
 */
#include "run/boards/ListCharacterUse.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/boards/SkisController.h"
#include "run/hero/HeroController.h"

void ListCharacterUse::Awake() {
    world().KeepOnSceneChange(gameObject());
}

void ListCharacterUse::Start() {
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
}

// Empty handles and objects without a HeroController are skipped, not treated as the end.
HeroController* ListCharacterUse::FindHero(std::string_view idHero) {
    for (const auto& object : Modules::listHeroUse)
        if (object)
            if (auto* hero = object->GetComponent<HeroController>(); hero && hero->idHero == idHero)
                return hero;
    return nullptr;
}

// Returns the object itself, where FindHero returns the component.
engine::GameObject* ListCharacterUse::FindSkis(std::string_view idSkis) {
    for (const auto& object : Modules::listSkisUse)
        if (object)
            if (const auto* skis = object->GetComponent<SkisController>(); skis && skis->idSkis == idSkis)
                return object.get();
    return nullptr;
}
