#pragma once

#include "scenes/characters/CharacterLook.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {
class GameObject;
class World;
} // namespace engine

class HeroController;

// One character of the cast: its code, the body its worn models are fitted to, its price in coins and its
// look. The wardrobe lists the cast in this order, which is also the order of the characters' texts.
struct CharacterEntry {
    std::string_view idHero;
    std::string_view codeBody;
    int costHero;
    CharacterLook (*look)();
};

inline constexpr std::size_t kCharacterCount = 7;

// The seven characters in code order ("001" … "007"); the first is free, each next one dearer.
const std::array<CharacterEntry, kCharacterCount>& CharacterCast();
// The character with this code, or null.
const CharacterEntry* FindCharacter(std::string_view idHero);

// A playable hero of the character with this code (the first character when no character has it): its
// look, its identity (idHero, codeBody, costHero, noteHero = its place in the cast) and mySkis, the board
// it rides (may be null). The spare board on its back is the one part hidden while it rides a board.
HeroController& BuildHeroOf(engine::World& world, std::string_view idHero, engine::GameObject* skis,
                            engine::GameObject* parent = nullptr);
