// The cast: seven runners on the one rig. Each differs in build (the torso, head and limbs), colours and a
// few primitives of its own on the bones; every one keeps to the world's bright, flat palette.
#include "scenes/characters/CharacterCast.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/hero/HeroController.h"
#include "run/powerups/CheckUseSkis.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/characters/CharacterSetup.h"
#include "scenes/shapes/Palette.h"

#include <initializer_list>

namespace {

using glm::vec3;
using glm::vec4;
using palette::Rgb;
using namespace rig_bones;

// Adds one part. Kept out of line: GCC 12 at -O3 misreads the inlined growth of the parts list as a write
// past its end (-Wstringop-overflow).
[[gnu::noinline]] void AddPart(CharacterLook& look, const LookPart& part) {
    look.parts.push_back(part);
}

// A part on both arms, legs or feet: `center` is given for the right side and mirrored for the left.
void Pair(CharacterLook& look, std::string_view left, std::string_view right, const vec3& center,
          const vec3& size, const vec4& color, bool ball = false) {
    AddPart(look, {left, {-center.x, center.y, center.z}, size, color, ball});
    AddPart(look, {right, center, size, color, ball});
}

// A band around the torso at height y (a stripe, a belt, the hem of a jacket).
void Band(CharacterLook& look, float y, float height, const vec4& color) {
    AddPart(look, 
        {kBody, {0.0f, y, 0.0f}, {look.torso.x + 0.02f, height, look.torso.z + 0.02f}, color});
}

// Soles under both shoes, a touch wider than the shoe.
void Soles(CharacterLook& look, const vec4& color) {
    Pair(look, kFootLeft, kFootRight, {0.0f, -look.foot.y + 0.025f, look.foot.z * 0.25f},
         {look.foot.x + 0.02f, 0.05f, look.foot.z + 0.02f}, color);
}

// Short sleeves in the shirt's colour over arms that show skin.
void ShortSleeves(CharacterLook& look, const vec4& color) {
    look.sleeves = look.skin;
    Pair(look, kArmLeft, kArmRight, {0.0f, -0.13f, 0.0f}, {look.limb + 0.05f, 0.26f, look.limb + 0.05f},
         color);
}

// 001: the starting runner in a blue tee with a white band, a red cap turned backwards.
CharacterLook Runner() {
    CharacterLook look = HeroLookDefault();
    const float h = look.head;
    Band(look, 0.62f, 0.12f, palette::stripeWhite);
    AddPart(look, 
        {kHead, {0.0f, h * 1.0f, -0.02f}, {h * 1.08f, h * 0.14f, h * 1.08f}, palette::stripeRed});
    AddPart(look, 
        {kHead, {0.0f, h * 0.92f, -h * 0.66f}, {h * 0.62f, 0.05f, h * 0.34f}, palette::stripeRed});
    Soles(look, palette::stripeWhite);
    return look;
}

// 002: slim, with an auburn ponytail, a pink top with short sleeves and a purple skirt over white socks.
CharacterLook Ponytail() {
    CharacterLook look;
    look.torso = {0.8f, 0.95f, 0.45f};
    look.head = 0.6f;
    look.limb = 0.22f;
    look.armLength = 0.76f;
    look.legLength = 0.86f;
    look.hand = 0.18f;
    look.foot = {0.26f, 0.16f, 0.38f};
    look.skin = Rgb(0.99f, 0.85f, 0.74f);
    look.shirt = palette::graffitiPink;
    look.trousers = look.skin; // bare legs under the skirt
    look.shoes = palette::stripeWhite;
    look.hair = Rgb(0.78f, 0.33f, 0.15f);
    const float h = look.head;
    ShortSleeves(look, look.shirt);
    AddPart(look, {kBody, {0.0f, -0.06f, 0.0f}, {0.94f, 0.38f, 0.58f}, Rgb(0.58f, 0.32f, 0.82f)});
    Pair(look, kLegLeft, kLegRight, {0.0f, -look.legLength + 0.14f, 0.0f}, {0.27f, 0.28f, 0.27f},
         palette::stripeWhite);
    AddPart(look, {kHead, {0.0f, h * 0.62f, -h * 0.48f}, {h * 1.04f, h * 0.56f, h * 0.1f}, look.hair});
    AddPart(look, {kHead, {0.0f, h * 0.84f, h * 0.46f}, {h * 1.04f, h * 0.14f, h * 0.12f}, look.hair});
    AddPart(look, 
        {kHead, {0.0f, h * 0.86f, -h * 0.6f}, {0.16f, 0.16f, 0.16f}, palette::stripeYellow, true});
    AddPart(look, {kHead, {0.0f, h * 0.5f, -h * 0.72f}, {0.17f, 0.5f, 0.17f}, look.hair, true});
    return look;
}

// 003: tall and lanky in a green hoodie with its hood down, khaki trousers and black trainers.
CharacterLook Hoodie() {
    CharacterLook look;
    look.torso = {0.86f, 1.1f, 0.5f};
    look.head = 0.6f;
    look.limb = 0.25f;
    look.armLength = 0.9f;
    look.legLength = 0.98f;
    look.foot = {0.32f, 0.18f, 0.46f};
    look.skin = Rgb(0.93f, 0.74f, 0.58f);
    look.shirt = Rgb(0.3f, 0.74f, 0.42f);
    look.trousers = Rgb(0.82f, 0.62f, 0.36f);
    look.shoes = palette::stripeBlack;
    look.hair = Rgb(0.12f, 0.1f, 0.1f);
    const vec4 darkGreen = Rgb(0.2f, 0.56f, 0.32f);
    look.backDepth = 0.16f; // the hood
    const float front = look.torso.z * 0.5f;
    AddPart(look, 
        {kBody, {0.0f, look.torso.y - 0.06f, -front - 0.07f}, {0.62f, 0.3f, 0.16f}, darkGreen});
    AddPart(look, {kBody, {0.0f, 0.3f, front + 0.01f}, {0.52f, 0.22f, 0.03f}, darkGreen});
    for (float side : {-1.0f, 1.0f})
        AddPart(look, {kBody,
                              {side * 0.1f, look.torso.y - 0.24f, front + 0.02f},
                              {0.04f, 0.3f, 0.03f},
                              palette::stripeWhite});
    Band(look, 0.06f, 0.12f, darkGreen);
    Soles(look, palette::stripeWhite);
    return look;
}

// 004: the small one, a big head under a blond bowl cut, a yellow raincoat, red boots and a big backpack.
CharacterLook Backpack() {
    CharacterLook look;
    look.torso = {0.8f, 0.85f, 0.5f};
    look.head = 0.72f;
    look.limb = 0.24f;
    look.armLength = 0.68f;
    look.legLength = 0.7f;
    look.hand = 0.19f;
    look.foot = {0.3f, 0.2f, 0.4f};
    look.skin = Rgb(0.98f, 0.8f, 0.66f);
    look.shirt = palette::trainYellow;
    look.trousers = Rgb(0.26f, 0.42f, 0.72f);
    look.shoes = palette::trainRed;
    look.hair = Rgb(0.96f, 0.8f, 0.42f);
    look.backDepth = 0.3f;
    const float h = look.head;
    const float back = look.torso.z * 0.5f;
    AddPart(look, {kHead, {0.0f, h * 0.7f, -h * 0.06f}, {h * 1.1f, h * 0.34f, h * 0.96f}, look.hair});
    AddPart(look, {kBody, {0.0f, 0.46f, -back - 0.15f}, {0.64f, 0.62f, 0.3f}, palette::tokenOrange});
    AddPart(look, {kBody, {0.0f, 0.32f, -back - 0.31f}, {0.42f, 0.24f, 0.04f}, palette::awning});
    for (float side : {-1.0f, 1.0f})
        AddPart(look, {kBody,
                              {side * 0.22f, 0.5f, back + 0.01f},
                              {0.08f, 0.66f, 0.03f},
                              palette::tokenOrange}); // straps
    Band(look, 0.04f, 0.1f, palette::stripeYellow);
    Pair(look, kLegLeft, kLegRight, {0.0f, -look.legLength + 0.12f, 0.0f}, {0.34f, 0.24f, 0.34f},
         palette::trainRed);
    return look;
}

// 005: broad and strong, a yellow hard hat, an orange vest with a reflective band, boots and a beard.
CharacterLook Builder() {
    CharacterLook look;
    look.torso = {1.1f, 1.0f, 0.6f};
    look.head = 0.64f;
    look.limb = 0.32f;
    look.armLength = 0.82f;
    look.legLength = 0.8f;
    look.hand = 0.24f;
    look.foot = {0.34f, 0.2f, 0.46f};
    look.skin = Rgb(0.74f, 0.52f, 0.38f);
    look.shirt = palette::stripeWhite;
    look.trousers = Rgb(0.22f, 0.3f, 0.48f);
    look.shoes = Rgb(0.46f, 0.3f, 0.18f);
    look.hair = Rgb(0.3f, 0.18f, 0.1f);
    look.hairTop = false; // under the hat
    const float h = look.head;
    ShortSleeves(look, look.shirt);
    AddPart(look, {kBody, {0.0f, 0.46f, 0.0f}, {1.12f, 0.88f, 0.62f}, palette::tokenOrange});
    Band(look, 0.34f, 0.09f, palette::laneLine);
    AddPart(look, 
        {kHead, {0.0f, h * 0.98f, 0.0f}, {h * 1.12f, h * 0.44f, h * 1.12f}, palette::stripeYellow, true});
    AddPart(look, {kHead, {0.0f, h * 0.9f, 0.0f}, {h * 1.3f, 0.05f, h * 1.3f}, palette::stripeYellow});
    AddPart(look, {kHead, {0.0f, h * 0.16f, h * 0.48f}, {h * 0.86f, h * 0.34f, 0.08f}, look.hair});
    Soles(look, palette::stripeBlack);
    return look;
}

// 006: a teal crest on a shaved head, a black jacket with a silver zip, red checked trousers, purple boots.
CharacterLook Crest() {
    CharacterLook look;
    look.torso = {0.88f, 1.0f, 0.48f};
    look.head = 0.6f;
    look.limb = 0.25f;
    look.armLength = 0.82f;
    look.legLength = 0.9f;
    look.foot = {0.3f, 0.22f, 0.44f};
    look.skin = Rgb(0.97f, 0.8f, 0.68f);
    look.shirt = Rgb(0.16f, 0.16f, 0.2f);
    look.trousers = Rgb(0.82f, 0.16f, 0.22f);
    look.shoes = Rgb(0.42f, 0.2f, 0.6f);
    look.hair = palette::graffitiTeal;
    look.hairTop = false;
    const float h = look.head;
    AddPart(look, {kHead, {0.0f, h * 1.12f, -0.02f}, {0.12f, h * 0.42f, h * 0.96f}, look.hair});
    AddPart(look, 
        {kBody, {0.0f, 0.5f, look.torso.z * 0.5f + 0.01f}, {0.04f, 0.92f, 0.03f}, palette::rail});
    AddPart(look, 
        {kBody, {0.0f, look.torso.y - 0.04f, 0.0f}, {0.7f, 0.1f, 0.56f}, palette::stripeBlack});
    for (float y : {-0.25f, -0.6f})
        Pair(look, kLegLeft, kLegRight, {0.0f, y, 0.0f}, {0.3f, 0.06f, 0.3f}, palette::stripeBlack);
    Pair(look, kArmLeft, kArmRight, {0.0f, -0.36f, 0.0f}, {0.27f, 0.05f, 0.27f}, palette::rail);
    return look;
}

// 007: long black hair, red headphones, a purple jacket with white stripes down the sleeves, mint shorts.
CharacterLook Headphones() {
    CharacterLook look;
    look.torso = {0.82f, 0.96f, 0.46f};
    look.head = 0.62f;
    look.limb = 0.23f;
    look.armLength = 0.78f;
    look.legLength = 0.88f;
    look.hand = 0.19f;
    look.foot = {0.28f, 0.17f, 0.4f};
    look.skin = Rgb(0.56f, 0.37f, 0.26f);
    look.shirt = Rgb(0.56f, 0.36f, 0.86f);
    look.trousers = Rgb(0.16f, 0.3f, 0.36f);
    look.shoes = palette::stripeYellow;
    look.hair = Rgb(0.1f, 0.08f, 0.09f);
    const float h = look.head;
    AddPart(look, {kHead, {0.0f, h * 0.46f, -h * 0.5f}, {h * 1.06f, h * 0.96f, h * 0.14f}, look.hair});
    AddPart(look, {kHead, {0.0f, h * 1.04f, 0.0f}, {h * 1.12f, 0.05f, 0.09f}, palette::stripeWhite});
    for (float side : {-1.0f, 1.0f})
        AddPart(look, 
            {kHead, {side * h * 0.54f, h * 0.55f, 0.0f}, {0.12f, 0.24f, 0.24f}, palette::stripeRed, true});
    Pair(look, kArmLeft, kArmRight, {look.limb * 0.5f, -look.armLength * 0.5f, 0.0f},
         {0.02f, look.armLength, 0.08f}, palette::stripeWhite);
    Pair(look, kLegLeft, kLegRight, {0.0f, -0.16f, 0.0f}, {0.29f, 0.32f, 0.29f}, palette::houseMint);
    Soles(look, palette::stripeWhite);
    return look;
}

const std::array<CharacterEntry, kCharacterCount> kCast{{
    {"001", "N01", 0, Runner},
    {"002", "N02", 2500, Ponytail},
    {"003", "N03", 4000, Hoodie},
    {"004", "N04", 6000, Backpack},
    {"005", "N05", 8000, Builder},
    {"006", "N06", 12000, Crest},
    {"007", "N07", 16000, Headphones},
}};

} // namespace

const std::array<CharacterEntry, kCharacterCount>& CharacterCast() {
    return kCast;
}

const CharacterEntry* FindCharacter(std::string_view idHero) {
    for (const CharacterEntry& entry : kCast)
        if (entry.idHero == idHero) return &entry;
    return nullptr;
}

HeroController& BuildHeroOf(engine::World& world, std::string_view idHero, engine::GameObject* skis,
                            engine::GameObject* parent) {
    const CharacterEntry* found = FindCharacter(idHero);
    const CharacterEntry& entry = found != nullptr ? *found : kCast.front();
    HeroController& hero = BuildHero(world, entry.look(), parent);
    hero.idHero = std::string(entry.idHero);
    hero.codeBody = std::string(entry.codeBody);
    hero.costHero = entry.costHero;
    hero.noteHero = static_cast<int>(&entry - kCast.data());
    hero.mySkis = skis;
    if (const auto* spare = hero.gameObject().GetComponent<CheckUseSkis>(); spare && spare->meshShowSkis)
        hero.listObjectHide.push_back(spare->meshShowSkis);
    return hero;
}
