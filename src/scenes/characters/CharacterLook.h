#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>
#include <vector>

// One extra primitive of a character's look (hair, a cap, a skirt, a backpack, a stripe), on one of the
// rig's bones, in that bone's own space: its origin is the bone's joint.
struct LookPart {
    std::string_view bone;
    glm::vec3 center{0.0f};
    glm::vec3 size{0.1f};
    glm::vec4 color{1.0f};
    bool ball = false;
};

// The proportions and colours of a character built from primitives. Every character shares the rig's
// bone names and clips; only these values differ, so a new character is a new CharacterLook.
struct CharacterLook {
    // Sizes in world units: torso (width, height, depth), head edge, limb thickness and lengths.
    glm::vec3 torso{0.9f, 1.0f, 0.5f};
    float head = 0.62f;
    float limb = 0.26f;
    float armLength = 0.8f;
    float legLength = 0.85f;
    float hand = 0.2f;
    glm::vec3 foot{0.3f, 0.18f, 0.42f};

    glm::vec4 skin{0.96f, 0.78f, 0.62f, 1.0f};
    glm::vec4 shirt{0.13f, 0.55f, 0.95f, 1.0f};
    glm::vec4 trousers{0.2f, 0.22f, 0.35f, 1.0f};
    glm::vec4 shoes{0.95f, 0.3f, 0.2f, 1.0f};
    glm::vec4 hair{0.32f, 0.2f, 0.12f, 1.0f};
    // The hair over the top of the head; off for a shaved head (a crest or a cap among the parts instead).
    bool hairTop = true;
    // The arms' colour when it is not the shirt's (short sleeves show skin, a jacket its own colour).
    std::optional<glm::vec4> sleeves;
    // How far things worn on the back (a backpack) stand out behind the torso: the spare board and the
    // jetpack go on behind them.
    float backDepth = 0.0f;
    // Hair, caps, skirts, backpacks, stripes: the primitives that make the character its own.
    std::vector<LookPart> parts;

    // Feet to the hip joint: the legs plus the feet.
    float HipHeight() const { return legLength + foot.y; }
    float Height() const { return HipHeight() + torso.y + head; }
};

// The starting runner.
CharacterLook HeroLookDefault();
// The pursuer: taller and broader, in a guard's dark uniform.
CharacterLook PursuerLook();
