#pragma once

namespace engine {
class World;
}

class HeroController;
class ListCharacterUse;

namespace tolvane {

// The object "ListCharacterUse", which survives scene loads, with the catalogues: the ten hoverboards
// (hidden templates under its child "Boards", after the generic board they are worn like) and the seven
// characters (hidden hero templates under "Heroes"), both in code order, each hero riding the board in use
// (Modules::codeSkisUse, else the first). On its first frame it hands both lists to the hub. Built once:
// a later call returns the catalogue that is already there.
ListCharacterUse& BuildListCharacterUse(engine::World& world);

// The hero template of the character in use (Modules::codeHeroUse; the first character for a code no
// character has), its mySkis set to the board in use (Modules::codeSkisUse; else the first board): what a
// run copies its runner from (null for an empty catalogue). Looks in the catalogue's own lists, so it serves
// before their first frame.
HeroController* HeroInUse(ListCharacterUse& catalogue);

} // namespace tolvane
