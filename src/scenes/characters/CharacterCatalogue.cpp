/*
 * Builds the hidden hoverboard and hero templates once per world and picks the pair in use from
 * the codes held in Modules. Boards come before heroes, because each hero is handed its board
 * while it is being built. The builder and HeroInUse both look the board up through SkisInUse, so
 * they fall back to the same one.
 */
#include "scenes/characters/CharacterCatalogue.h"

#include "core/GameLayers.h"
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/boards/ListCharacterUse.h"
#include "run/boards/SkisController.h"
#include "run/hero/HeroController.h"
#include "scenes/boards/Hoverboards.h"
#include "scenes/characters/CharacterCast.h"
#include "scenes/powerups/WornItems.h"

namespace tolvane {

namespace {

constexpr const char* kCatalogueName = "ListCharacterUse";

engine::GameObject& Holder(engine::World& world, engine::GameObject& parent, const char* name) {
    engine::GameObject& holder = world.CreateObject(name, &parent);
    holder.setLayer(GameLayers::kHero);
    // Templates parented here are hidden through their inactive holder.
    holder.SetActive(false);
    return holder;
}

// Null entries and objects without a SkisController are passed over. If no code matches, the front
// entry is returned, or null when the list is empty.
engine::GameObject* SkisInUse(const ListCharacterUse& catalogue) {
    for (const auto& board : catalogue.listSkisUse)
        if (const auto* skis = board ? board->GetComponent<SkisController>() : nullptr;
            skis && skis->idSkis == Modules::codeSkisUse)
            return board.get();
    return catalogue.listSkisUse.empty() ? nullptr : catalogue.listSkisUse.front().get();
}

} // namespace

ListCharacterUse& BuildListCharacterUse(engine::World& world) {
    if (engine::GameObject* existing = world.Find(kCatalogueName))
        if (auto* catalogue = existing->GetComponent<ListCharacterUse>()) return *catalogue;

    engine::World::BuildScope scope(world);
    engine::GameObject& root = world.CreateObject(kCatalogueName);
    auto& catalogue = root.AddComponent<ListCharacterUse>();

    engine::GameObject& boards = Holder(world, root, "Boards");
    const engine::GameObject& generic = BuildWornHoverboard(world, boards);
    for (std::size_t i = 0; i < kHoverboardCount; ++i)
        catalogue.listSkisUse.emplace_back(&BuildHoverboard(world, i, boards, generic));
    engine::GameObject* inUse = SkisInUse(catalogue);

    engine::GameObject& heroes = Holder(world, root, "Heroes");
    for (const CharacterEntry& entry : CharacterCast())
        catalogue.listHeroUse.emplace_back(&BuildHeroOf(world, entry.idHero, inUse, &heroes).gameObject());
    return catalogue;
}

HeroController* HeroInUse(ListCharacterUse& catalogue) {
    HeroController* chosen = nullptr;
    for (const auto& object : catalogue.listHeroUse) {
        auto* hero = object ? object->GetComponent<HeroController>() : nullptr;
        if (hero == nullptr) continue;
        if (chosen == nullptr) chosen = hero; // the first, unless the code names another
        if (hero->idHero == Modules::codeHeroUse) {
            chosen = hero;
            break;
        }
    }
    // The code in use may have changed since the heroes were built, so the board is looked up
    // again. This writes to the template itself, so later copies of that hero get this board too.
    if (chosen != nullptr) chosen->mySkis = SkisInUse(catalogue);
    return chosen;
}

} // namespace tolvane
