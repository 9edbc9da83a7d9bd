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
    holder.SetActive(false);
    return holder;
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
    engine::GameObject* inUse = nullptr;
    for (std::size_t i = 0; i < kHoverboardCount; ++i) {
        engine::GameObject& board = BuildHoverboard(world, i, boards, generic);
        catalogue.listSkisUse.emplace_back(&board);
        if (board.GetComponent<SkisController>()->idSkis == Modules::codeSkisUse) inUse = &board;
    }
    if (inUse == nullptr) inUse = catalogue.listSkisUse.front().get();

    engine::GameObject& heroes = Holder(world, root, "Heroes");
    for (const CharacterEntry& entry : CharacterCast())
        catalogue.listHeroUse.emplace_back(&BuildHeroOf(world, entry.idHero, inUse, &heroes).gameObject());
    return catalogue;
}

} // namespace tolvane
