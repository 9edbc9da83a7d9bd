/*
 * Assembles the pick-up models from coloured boxes and balls. Both public functions open a build
 * scope, make a child named "Model" through ModelObject, let a shape function add its parts to it,
 * and return that child, so the caller can turn the look apart from the parent. Coordinates are
 * local to the model, with y up and the side towards the hero at negative z, which is where flat
 * signs are placed. Parts that meet overlap slightly or stand out a little, because faces of
 * different colours at the same depth would flicker.
 */
#include "scenes/tokens/PickupModels.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "scenes/shapes/Palette.h"
#include "scenes/shapes/Shapes.h"

namespace {

using glm::vec3;
using glm::vec4;

// The layer is copied from the parent at this moment, so a caller must set the parent's layer
// before it builds the model.
engine::GameObject& ModelObject(engine::World& world, engine::GameObject& parent) {
    engine::GameObject& model = world.CreateObject("Model", &parent);
    model.setLayer(parent.layer());
    return model;
}

// A flat disc facing the hero (a ball squashed along z), with a raised face.
void Disc(engine::GameObject& model, float across, const vec4& rim, const vec4& face) {
    // The face is narrower than the rim but deeper, 0.3 against 0.22, so it comes out through the
    // rim at front and back and the disc looks the same from both sides as it turns.
    AddBall(model, vec3(0.0f), {across, across, 0.22f}, rim);
    AddBall(model, vec3(0.0f), {across * 0.72f, across * 0.72f, 0.3f}, face);
}

void Key(engine::GameObject& m) {
    // Bow (a square ring), shaft and two teeth.
    AddBox(m, {0.0f, 0.42f, 0.0f}, {0.5f, 0.1f, 0.12f}, palette::keyBlue);
    // The two bars and two posts close a ring of 0.5 by 0.5: the posts reach from -0.03 to 0.47,
    // just the outer edges of the bars. The shaft below ends at -0.02, a hair inside the lower
    // bar.
    AddBox(m, {0.0f, 0.02f, 0.0f}, {0.5f, 0.1f, 0.12f}, palette::keyBlue);
    AddBox(m, {-0.2f, 0.22f, 0.0f}, {0.1f, 0.5f, 0.12f}, palette::keyBlue);
    AddBox(m, {0.2f, 0.22f, 0.0f}, {0.1f, 0.5f, 0.12f}, palette::keyBlue);
    AddBall(m, {0.0f, 0.22f, 0.0f}, {0.16f, 0.16f, 0.14f}, palette::keyLight);
    AddBox(m, {0.0f, -0.32f, 0.0f}, {0.12f, 0.6f, 0.12f}, palette::keyBlue);
    // Both teeth begin at x = 0.04, inside the shaft's edge at 0.06, and stick out to 0.20 and
    // 0.16.
    AddBox(m, {0.12f, -0.5f, 0.0f}, {0.16f, 0.08f, 0.12f}, palette::keyBlue);
    AddBox(m, {0.1f, -0.36f, 0.0f}, {0.12f, 0.08f, 0.12f}, palette::keyBlue);
}

void MysteryBox(engine::GameObject& m) {
    AddBox(m, vec3(0.0f), vec3(0.9f), palette::boxPurple);
    // At 0.94 against the box's 0.9, the bands stand out by 0.02 on each side. This one belts the
    // four walls; the next runs over the lid, front, bottom and back.
    AddBox(m, vec3(0.0f), {0.94f, 0.16f, 0.94f}, palette::boxBand);
    AddBox(m, vec3(0.0f), {0.16f, 0.94f, 0.94f}, palette::boxBand);
    AddBall(m, {0.0f, 0.5f, 0.0f}, {0.3f, 0.16f, 0.3f}, palette::boxBand); // the bow on the lid
}

void Shoes(engine::GameObject& m) {
    // Side is -1, then 1, and mirrors everything placed by x. Adding 0.15 × side to the stripe
    // puts it on the outer wall of each shoe, where it stands out by 0.03.
    for (int side = -1; side <= 1; side += 2) {
        const float x = 0.22f * static_cast<float>(side);
        AddBox(m, {x, -0.15f, 0.05f}, {0.28f, 0.22f, 0.6f}, palette::Rgb(0.2f, 0.85f, 0.45f));
        // The ankle is flush with the back of the shoe at z = -0.25, which leaves the toe pointing
        // along positive z.
        AddBox(m, {x, 0.05f, -0.12f}, {0.26f, 0.3f, 0.26f}, palette::Rgb(0.2f, 0.85f, 0.45f));
        AddBox(m, {x, -0.28f, 0.05f}, {0.3f, 0.06f, 0.64f}, palette::stripeWhite);
        AddBox(m, {x + 0.15f * static_cast<float>(side), -0.05f, 0.0f}, {0.04f, 0.2f, 0.36f},
               palette::stripeYellow);
    }
}

void Magnet(engine::GameObject& m) {
    // A horseshoe: two legs with silver tips, joined by a red bow.
    AddBox(m, {-0.25f, 0.0f, 0.0f}, {0.2f, 0.5f, 0.2f}, palette::stripeRed);
    AddBox(m, {0.25f, 0.0f, 0.0f}, {0.2f, 0.5f, 0.2f}, palette::stripeRed);
    // As wide as the outer edges of the legs, ±0.35, and sunk 0.03 into their tops, so the three
    // boxes read as one piece.
    AddBox(m, {0.0f, 0.32f, 0.0f}, {0.7f, 0.2f, 0.2f}, palette::stripeRed);
    AddBox(m, {-0.25f, -0.32f, 0.0f}, {0.2f, 0.16f, 0.2f}, palette::rail);
    AddBox(m, {0.25f, -0.32f, 0.0f}, {0.2f, 0.16f, 0.2f}, palette::rail);
}

void Jetpack(engine::GameObject& m) {
    for (int side = -1; side <= 1; side += 2) {
        const float x = 0.18f * static_cast<float>(side);
        AddBox(m, {x, 0.05f, 0.0f}, {0.26f, 0.7f, 0.26f}, palette::rail);
        AddBall(m, {x, 0.42f, 0.0f}, {0.26f, 0.2f, 0.26f}, palette::stripeRed);
        AddBall(m, {x, -0.38f, 0.0f}, {0.18f, 0.2f, 0.18f}, palette::lampGlow);
    }
    // The tanks leave a gap of 0.1 between them; this plate spans it and reaches into both, which
    // holds the pair together.
    AddBox(m, {0.0f, 0.05f, 0.1f}, {0.2f, 0.5f, 0.1f}, palette::trainGear);
}

void Trampoline(engine::GameObject& m) {
    AddBall(m, {0.0f, 0.1f, 0.0f}, {0.9f, 0.12f, 0.9f}, palette::trainBlue);
    AddBall(m, {0.0f, 0.12f, 0.0f}, {0.7f, 0.12f, 0.7f}, palette::trainStripe);
    for (int i = 0; i < 4; ++i) {
        // The lowest bit of i picks the side and the next bit the depth, one leg per corner: i = 2
        // stands at x = -0.3, z = 0.3.
        const float x = (i % 2 == 0 ? -0.3f : 0.3f);
        const float z = (i < 2 ? -0.3f : 0.3f);
        AddBox(m, {x, -0.18f, z}, {0.08f, 0.5f, 0.08f}, palette::trainGear);
    }
}

void Multiplier(engine::GameObject& m) {
    // A gold star-like badge with a white cross (the "times" sign).
    Disc(m, 0.9f, palette::stripeYellow, palette::coinFace);
    // The bars reach from z = -0.20 to -0.14 and the face's middle ends at -0.15, so the cross is
    // anchored in the badge and shows from the front only. The bars overlap in one plane, which is
    // harmless as they share a colour.
    AddBox(m, {0.0f, 0.0f, -0.17f}, {0.5f, 0.12f, 0.06f}, palette::stripeWhite);
    AddBox(m, {0.0f, 0.0f, -0.17f}, {0.12f, 0.5f, 0.06f}, palette::stripeWhite);
}

void Hoverboard(engine::GameObject& m) {
    AddBall(m, vec3(0.0f), {0.36f, 0.1f, 1.1f}, palette::graffitiPink);
    // The deck strip tops out at 0.075, above the rounded board's 0.05; without the lift the board
    // would swallow it.
    AddBox(m, {0.0f, 0.06f, 0.0f}, {0.2f, 0.03f, 0.8f}, palette::graffitiTeal);
    AddBall(m, {0.0f, -0.06f, 0.3f}, {0.12f, 0.06f, 0.12f}, palette::gateLight);
    AddBall(m, {0.0f, -0.06f, -0.3f}, {0.12f, 0.06f, 0.12f}, palette::gateLight);
}

void ScoreBooster(engine::GameObject& m) {
    AddBox(m, vec3(0.0f), {0.5f, 0.7f, 0.3f}, palette::trainGreen);
    // The body's front is at z = -0.15, so the sign is sunk 0.01 and stands out 0.03.
    AddBox(m, {0.0f, 0.0f, -0.16f}, {0.36f, 0.1f, 0.04f}, palette::stripeWhite);
    AddBox(m, {0.0f, 0.0f, -0.16f}, {0.1f, 0.36f, 0.04f}, palette::stripeWhite);
}

void HeadStart(engine::GameObject& m) {
    // An arrow pointing ahead.
    AddBox(m, {0.0f, -0.1f, 0.0f}, {0.2f, 0.5f, 0.2f}, palette::awning);
    // The head is a staircase: each bar is 0.12 high, sits 0.12 above the last and is 0.24
    // narrower, so both edges slope at 45 degrees up to the tip at y = 0.5.
    AddBox(m, {0.0f, 0.2f, 0.0f}, {0.6f, 0.12f, 0.2f}, palette::awning);
    AddBox(m, {0.0f, 0.32f, 0.0f}, {0.36f, 0.12f, 0.2f}, palette::awning);
    AddBox(m, {0.0f, 0.44f, 0.0f}, {0.12f, 0.12f, 0.2f}, palette::awning);
}

void Hoverbike(engine::GameObject& m) {
    AddBall(m, vec3(0.0f), {0.5f, 0.3f, 1.0f}, palette::trainYellow);
    AddBox(m, {0.0f, 0.25f, -0.3f}, {0.6f, 0.06f, 0.06f}, palette::trainGear);
    AddBall(m, {0.0f, -0.18f, 0.35f}, {0.3f, 0.12f, 0.3f}, palette::gateLight);
    AddBall(m, {0.0f, -0.18f, -0.35f}, {0.3f, 0.12f, 0.3f}, palette::gateLight);
}

void Balloon(engine::GameObject& m) {
    AddBall(m, {0.0f, 0.15f, 0.0f}, {0.7f, 0.8f, 0.7f}, palette::stripeRed);
    // Barely wider than the envelope but much flatter, so it comes through only within about 0.04
    // of the middle, as a thin stripe around it.
    AddBall(m, {0.0f, 0.15f, 0.0f}, {0.72f, 0.3f, 0.72f}, palette::stripeYellow);
    AddBox(m, {0.0f, -0.38f, 0.0f}, {0.25f, 0.18f, 0.25f}, palette::sleeper);
    AddBox(m, {0.0f, -0.27f, 0.0f}, {0.02f, 0.1f, 0.02f}, palette::trainGear);
}

} // namespace

engine::GameObject& BuildCoinModel(engine::World& world, engine::GameObject& parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& model = ModelObject(world, parent);
    Disc(model, 0.9f, palette::coinGold, palette::coinFace);
    return model;
}

engine::GameObject& BuildItemModel(engine::World& world, engine::GameObject& parent, TypeItems kind) {
    engine::World::BuildScope scope(world);
    engine::GameObject& model = ModelObject(world, parent);
    // A new kind needs a case here to get its own look. The default matters as well:
    // BuildMissionModels turns plain numbers into kinds and relies on getting a model for each.
    switch (kind) {
    case TypeItems::coin:
        Disc(model, 0.9f, palette::coinGold, palette::coinFace);
        break;
    case TypeItems::key:
        Key(model);
        break;
    case TypeItems::sneaker:
        Shoes(model);
        break;
    case TypeItems::magnet:
        Magnet(model);
        break;
    case TypeItems::jetpack:
        Jetpack(model);
        break;
    case TypeItems::trampoline:
        Trampoline(model);
        break;
    case TypeItems::xpoint:
        Multiplier(model);
        break;
    case TypeItems::hoverboard:
        Hoverboard(model);
        break;
    case TypeItems::scoreBooster:
        ScoreBooster(model);
        break;
    case TypeItems::headStart:
        HeadStart(model);
        break;
    case TypeItems::mysteryBox:
        MysteryBox(model);
        break;
    case TypeItems::hoverbike:
        Hoverbike(model);
        break;
    case TypeItems::balloon:
        Balloon(model);
        break;
    default:
        Disc(model, 0.9f, palette::tokenOrange, palette::tokenRing);
        break;
    }
    return model;
}
