#pragma once

namespace engine {
class World;
}

class ListCharacterUse;

namespace tolvane {

// The object "ListCharacterUse", which survives scene loads, with the catalogues: the ten hoverboards
// (hidden templates under its child "Boards", after the generic board they are worn like) and the seven
// characters (hidden hero templates under "Heroes"), both in code order, each hero riding the board in use
// (Modules::codeSkisUse, else the first). On its first frame it hands both lists to the hub. Built once:
// a later call returns the catalogue that is already there.
ListCharacterUse& BuildListCharacterUse(engine::World& world);

} // namespace tolvane
