/*
 * Turns a look's proportions and colours into a tree of named bones with boxes and balls hung on
 * them. BuildCharacterRig works outwards from the hips: Bone places a joint relative to its
 * parent, then Part adds a shape in that joint's space, so a parent must exist before its
 * children. Extra parts come after the limbs because they find their bone by name. The look
 * functions supply data alone, so one builder serves hero and pursuer.
 */
#include "scenes/characters/CharacterRig.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "scenes/shapes/Shapes.h"

#include <string>

namespace {

// The layer is read from the parent once, at creation, so the root needs its layer before the rig
// is built for it to pass down to hands and feet.
engine::GameObject& Bone(engine::World& world, engine::GameObject& parent, std::string_view name,
                         const glm::vec3& joint) {
    engine::GameObject& bone = world.CreateObject(std::string(name), &parent);
    bone.transform().setLocalPosition(joint);
    bone.setLayer(parent.layer());
    return bone;
}

enum class Primitive { box, ball };

constexpr glm::vec4 kEyes{0.12f, 0.1f, 0.14f, 1.0f};

void Part(engine::GameObject& bone, const glm::vec3& center, const glm::vec3& size, const glm::vec4& color,
          Primitive shape = Primitive::box) {
    if (shape == Primitive::ball)
        AddBall(bone, center, size, color);
    else
        AddBox(bone, center, size, color);
}

} // namespace

CharacterLook HeroLookDefault() {
    return CharacterLook{};
}

// Fields not set here keep their defaults, such as the foot height of 0.18. The hips are then at
// 0.95 + 0.18 = 1.13 and the full height is 1.13 + 1.1 + 0.66 = 2.89, against 2.65 for the hero.
CharacterLook PursuerLook() {
    CharacterLook look;
    look.torso = {1.05f, 1.1f, 0.6f};
    look.head = 0.66f;
    look.limb = 0.3f;
    look.armLength = 0.88f;
    look.legLength = 0.95f;
    look.skin = {0.85f, 0.66f, 0.5f, 1.0f};
    look.shirt = {0.12f, 0.16f, 0.3f, 1.0f};
    look.trousers = {0.1f, 0.1f, 0.16f, 1.0f};
    look.shoes = {0.08f, 0.08f, 0.08f, 1.0f};
    look.hair = {0.1f, 0.12f, 0.25f, 1.0f}; // the cap
    return look;
}

void BuildCharacterRig(engine::World& world, engine::GameObject& root, const CharacterLook& look) {
    using namespace rig_bones;
    const float hip = look.HipHeight();
    const float halfWidth = look.torso.x * 0.5f;

    engine::GameObject& body = Bone(world, root, kBody, {0.0f, hip, 0.0f});
    Part(body, {0.0f, look.torso.y * 0.5f, 0.0f}, look.torso, look.shirt);

    engine::GameObject& head = Bone(world, body, kHead, {0.0f, look.torso.y, 0.0f});
    Part(head, {0.0f, look.head * 0.5f, 0.0f}, glm::vec3(look.head), look.skin);
    // The slab is slightly wider than the head and rises 2% above it, so their surfaces do not
    // coincide. Moved back by 0.04, its front stops near 0.28 on the default head, behind the face
    // at 0.31.
    if (look.hairTop)
        Part(head, {0.0f, look.head * 0.92f, -0.04f},
             {look.head * 1.04f, look.head * 0.2f, look.head * 1.04f}, look.hair);
    // The eyes, on the face (+z), a little above the middle.
    for (float side : {-1.0f, 1.0f})
        Part(head, {side * look.head * 0.2f, look.head * 0.56f, look.head * 0.5f},
             {look.head * 0.12f, look.head * 0.16f, 0.03f}, kEyes);

    const float shoulder = look.torso.y * 0.92f;
    const glm::vec3 armSize{look.limb, look.armLength, look.limb};
    for (int side = -1; side <= 1; side += 2) {
        const bool left = side < 0;
        // Half a limb outside the torso, so the arm's inner side just touches it: by default the
        // joint is at 0.45 + 0.13 = 0.58.
        engine::GameObject& arm =
            Bone(world, body, left ? kArmLeft : kArmRight,
                 {static_cast<float>(side) * (halfWidth + look.limb * 0.5f), shoulder, 0.0f});
        Part(arm, {0.0f, -look.armLength * 0.5f, 0.0f}, armSize, look.sleeves.value_or(look.shirt));
        engine::GameObject& hand =
            Bone(world, arm, left ? kHandLeft : kHandRight, {0.0f, -look.armLength, 0.0f});
        Part(hand, {0.0f, -look.hand * 0.5f, 0.0f}, glm::vec3(look.hand), look.skin, Primitive::ball);

        engine::GameObject& leg = Bone(world, body, left ? kLegLeft : kLegRight,
                                       {static_cast<float>(side) * look.torso.x * 0.25f, 0.0f, 0.0f});
        Part(leg, {0.0f, -look.legLength * 0.5f, 0.0f}, {look.limb * 1.1f, look.legLength, look.limb * 1.1f},
             look.trousers);
        engine::GameObject& foot =
            Bone(world, leg, left ? kFootLeft : kFootRight, {0.0f, -look.legLength, 0.0f});
        // The sole lands on the root's origin: 1.03 - 0.85 - 0.18 = 0. The forward shift leaves
        // more toe than heel, 0.315 against 0.105 by default.
        Part(foot, {0.0f, -look.foot.y * 0.5f, look.foot.z * 0.25f}, look.foot, look.shoes);
    }

    // A part whose bone is not found is skipped silently. The two bare bones are created after
    // this loop, so parts cannot name them.
    for (const LookPart& part : look.parts)
        if (engine::GameObject* bone = root.FindDescendant(part.bone))
            Part(*bone, part.center, part.size, part.color, part.ball ? Primitive::ball : Primitive::box);

    // Where the worn board and the hoverbike go: level with the feet, outside the animated limbs.
    Bone(world, root, kSkisBone, glm::vec3(0.0f));
    Bone(world, root, kCableBone, glm::vec3(0.0f));
}
