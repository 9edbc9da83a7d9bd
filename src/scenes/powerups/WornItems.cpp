// The worn models of the power-ups and the flight's speed streaks. Every model is made at the size of its
// pick-up token, with its origin where it meets the body (the ankle, the palm, the middle of the back, the
// soles); each body's setup places it on its bone and fits it to that body's proportions.
#include "scenes/powerups/WornItems.h"

#include "core/GameLayers.h"
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/particles/ParticleSystem.h"
#include "run/pickups/MagnetController.h"
#include "run/powerups/ItemAddHero.h"
#include "run/powerups/PlaySparksSkis.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/shapes/Palette.h"
#include "scenes/shapes/Shapes.h"

#include <glm/gtc/quaternion.hpp>
#include <initializer_list>
#include <string>

namespace tolvane {

namespace {

using glm::vec3;
using glm::vec4;

// The bodies, one per character of the cast. A new body adds a row to every table below.
constexpr const char* kBody01 = "N01"; // the starting runner
constexpr const char* kBody02 = "N02"; // slim, small feet and hands
constexpr const char* kBody03 = "N03"; // tall and lanky, a hood on its back
constexpr const char* kBody04 = "N04"; // small, with a backpack on its back
constexpr const char* kBody05 = "N05"; // broad and strong, a vest over the torso
constexpr const char* kBody06 = "N06"; // high boots
constexpr const char* kBody07 = "N07"; // slim, long-legged

// How far the coin catchers reach. The magnet pulls from all around it; the shoes and the board only
// sweep up what the hero passes over, so a search around the feet needs to reach no further than a jump.
constexpr float kMagnetRadius = 10.0f;
constexpr float kSweepRadius = 8.0f;

// The power shoes' colours, the token's green with a white sole and golden wings.
constexpr vec4 kShoeGreen = palette::Rgb(0.2f, 0.85f, 0.45f);
constexpr vec4 kShoeToe = palette::Rgb(0.12f, 0.62f, 0.34f);

struct Fit {
    const char* body;
    std::string_view bone;
    vec3 point;
    vec3 angle; // Euler degrees
    vec3 scale; // factors on the model's own scale
};

void AddSetups(engine::GameObject& model, std::initializer_list<Fit> fits) {
    auto& wearable = model.AddComponent<ItemAddHero>();
    for (const Fit& fit : fits)
        wearable.setupItem.emplace_back(fit.body, std::string(fit.bone), fit.point, fit.angle, fit.scale);
}

void AddCatcher(engine::GameObject& model, TypeMagnet kind, float radius) {
    auto& catcher = model.AddComponent<MagnetController>();
    catcher.typeMagnet = kind;
    catcher.radiusMagnet = radius;
}

// A hidden template on the hero's layer.
engine::GameObject& Template(engine::World& world, engine::GameObject& parent, const char* name) {
    engine::GameObject& model = world.CreateObject(name, &parent);
    model.setLayer(GameLayers::kHero);
    model.SetActive(false);
    return model;
}

// --- the looks -------------------------------------------------------------------------------------------

// One power shoe around the ankle, toes ahead (+z); side -1 is the left shoe, whose wing is on the left.
void ShoeLook(engine::GameObject& m, float side) {
    AddBox(m, {0.0f, -0.09f, 0.1f}, {0.28f, 0.2f, 0.46f}, kShoeGreen);                       // the upper
    AddBall(m, {0.0f, -0.12f, 0.3f}, {0.26f, 0.14f, 0.16f}, kShoeToe);                       // the toe cap
    AddBox(m, {0.0f, -0.2f, 0.11f}, {0.3f, 0.06f, 0.5f}, palette::stripeWhite);              // the sole
    AddBox(m, {0.0f, 0.04f, -0.06f}, {0.24f, 0.1f, 0.22f}, palette::stripeWhite);            // the collar
    AddBox(m, {0.15f * side, -0.04f, -0.02f}, {0.04f, 0.12f, 0.26f}, palette::stripeYellow); // the wing
    AddBox(m, {0.16f * side, 0.02f, -0.1f}, {0.04f, 0.1f, 0.14f}, palette::stripeYellow);
}

// The horseshoe magnet, held by its bow at the origin, legs and silver tips pointing down (-y).
void MagnetLook(engine::GameObject& m) {
    AddBox(m, {0.0f, 0.0f, 0.0f}, {0.7f, 0.2f, 0.2f}, palette::stripeRed);
    AddBox(m, {-0.25f, -0.3f, 0.0f}, {0.2f, 0.5f, 0.2f}, palette::stripeRed);
    AddBox(m, {0.25f, -0.3f, 0.0f}, {0.2f, 0.5f, 0.2f}, palette::stripeRed);
    AddBox(m, {-0.25f, -0.62f, 0.0f}, {0.2f, 0.16f, 0.2f}, palette::rail);
    AddBox(m, {0.25f, -0.62f, 0.0f}, {0.2f, 0.16f, 0.2f}, palette::rail);
    AddBall(m, {0.0f, 0.0f, -0.11f}, {0.16f, 0.12f, 0.04f}, palette::stripeWhite); // a glint on the bow
}

// Two silver tanks with red caps and glowing nozzles, their straps (+z) against the wearer's back.
void JetpackLook(engine::GameObject& m) {
    for (float side : {-1.0f, 1.0f}) {
        const float x = 0.18f * side;
        AddBox(m, {x, 0.0f, 0.0f}, {0.26f, 0.7f, 0.26f}, palette::rail);
        AddBall(m, {x, 0.38f, 0.0f}, {0.26f, 0.2f, 0.26f}, palette::stripeRed);
        AddBox(m, {x, -0.4f, 0.0f}, {0.18f, 0.12f, 0.18f}, palette::trainGear);
        AddBall(m, {x, -0.5f, 0.0f}, {0.16f, 0.14f, 0.16f}, palette::lampGlow);
        AddBox(m, {x, 0.08f, 0.14f}, {0.08f, 0.56f, 0.04f}, palette::trainGear); // a strap
    }
    AddBox(m, {0.0f, 0.05f, 0.06f}, {0.16f, 0.46f, 0.14f}, palette::trainGear);
    AddBox(m, {0.0f, 0.18f, -0.14f}, {0.12f, 0.12f, 0.04f}, palette::stripeYellow); // a badge
}

// The hoverboard: a pink deck with a teal stripe and two glowing pads, its top at the origin.
void BoardLook(engine::GameObject& m) {
    AddBall(m, {0.0f, -0.05f, 0.0f}, {0.36f, 0.1f, 1.1f}, palette::graffitiPink);
    AddBox(m, {0.0f, 0.0f, 0.0f}, {0.2f, 0.03f, 0.8f}, palette::graffitiTeal);
    AddBall(m, {0.0f, -0.11f, 0.3f}, {0.12f, 0.06f, 0.12f}, palette::gateLight);
    AddBall(m, {0.0f, -0.11f, -0.3f}, {0.12f, 0.06f, 0.12f}, palette::gateLight);
}

// The hoverbike: a yellow hull, its seat at the origin, a handlebar ahead and two hover pads below.
void HoverbikeLook(engine::GameObject& m) {
    AddBall(m, {0.0f, -0.15f, 0.0f}, {0.5f, 0.3f, 1.0f}, palette::trainYellow);
    AddBox(m, {0.0f, 0.0f, -0.12f}, {0.26f, 0.06f, 0.36f}, palette::trainGear); // the seat
    AddBox(m, {0.0f, 0.08f, 0.34f}, {0.06f, 0.3f, 0.06f}, palette::trainGear);  // the post
    AddBox(m, {0.0f, 0.24f, 0.34f}, {0.6f, 0.05f, 0.05f}, palette::trainGear);  // the handlebar
    AddBall(m, {0.0f, -0.06f, 0.46f}, {0.16f, 0.1f, 0.06f}, palette::headLight);
    AddBall(m, {0.0f, -0.32f, 0.32f}, {0.3f, 0.1f, 0.3f}, palette::gateLight);
    AddBall(m, {0.0f, -0.32f, -0.32f}, {0.3f, 0.1f, 0.3f}, palette::gateLight);
    AddBox(m, {0.0f, -0.1f, -0.5f}, {0.3f, 0.1f, 0.06f}, palette::stripeRed); // the tail light
}

// --- the effects ----------------------------------------------------------------------------------------

// The sparks of one edge of the board: a quick spray thrown up and out to that side, falling back.
engine::GameObject& EdgeSparks(engine::World& world, engine::GameObject& board, const char* name,
                               float side) {
    engine::GameObject& sparks = world.CreateObject(name, &board);
    sparks.setLayer(board.layer());
    sparks.transform().setLocalPosition({0.19f * side, -0.04f, -0.25f});
    sparks.transform().setLocalEulerAngles({-20.0f, 0.0f, -50.0f * side}); // up, out to its side and back
    auto& system = sparks.AddComponent<engine::ParticleSystem>();
    system.duration = 0.25f;
    system.loop = false;
    system.playOnEnable = false;
    system.burst = 12;
    system.rate = 24.0f;
    system.maxParticles = 24;
    system.shape = engine::EmitShape::Cone;
    system.coneAngle = 30.0f;
    system.gravity = {0.0f, -12.0f, 0.0f};
    system.lifetimeMin = 0.15f;
    system.lifetimeMax = 0.35f;
    system.speedMin = 3.0f;
    system.speedMax = 6.0f;
    system.sizeMin = 0.05f;
    system.sizeMax = 0.1f;
    system.sizeEndScale = 0.2f;
    system.colorStart = {1.0f, 0.95f, 0.55f, 1.0f};
    system.colorEnd = {1.0f, 0.45f, 0.1f, 0.0f};
    return sparks;
}

// One layer of streaks, flying from ahead of the hero back past it.
void StreakLayer(engine::World& world, engine::GameObject& root, const char* name, float rate, float size,
                 const vec4& color) {
    engine::GameObject& layer = world.CreateObject(name, &root);
    layer.transform().setLocalPosition({0.0f, 1.2f, 14.0f});
    layer.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f}); // the cone's axis (+y) turned back along -z
    auto& system = layer.AddComponent<engine::ParticleSystem>();
    system.duration = 1.0f;
    system.loop = true;
    system.playOnEnable = false;
    system.burst = 0;
    system.rate = rate;
    system.maxParticles = static_cast<int>(rate);
    system.shape = engine::EmitShape::Cone;
    system.coneAngle = 22.0f;
    system.radius = 0.5f;
    system.gravity = vec3(0.0f);
    system.worldSpace = false; // the streaks follow the hero from lane to lane
    system.lifetimeMin = 0.4f;
    system.lifetimeMax = 0.6f;
    system.speedMin = 30.0f;
    system.speedMax = 40.0f;
    system.sizeMin = size * 0.6f;
    system.sizeMax = size;
    system.sizeEndScale = 0.4f;
    system.colorStart = color;
    system.colorEnd = {color.r, color.g, color.b, 0.0f};
}

} // namespace

void BuildWornItems(engine::World& world, engine::GameObject& parent) {
    using namespace rig_bones;
    engine::World::BuildScope scope(world);

    // Both shoes sweep: each search starts at its own shoe, so either one alone still does the work on a
    // body that wears only one; a coin already pulled is not taken twice.
    const vec3 shoeFit{1.15f, 1.0f, 0.95f};
    engine::GameObject& shoeLeft = Template(world, parent, "ItemShoeLeft");
    ShoeLook(shoeLeft, -1.0f);
    AddSetups(shoeLeft,
              {{kBody01, kFootLeft, {0.0f, 0.02f, 0.0f}, {0.0f, -4.0f, 0.0f}, shoeFit},
               {kBody02, kFootLeft, {0.0f, 0.018f, 0.0f}, {0.0f, -4.0f, 0.0f}, {0.997f, 0.889f, 0.86f}},
               {kBody03, kFootLeft, {0.0f, 0.02f, 0.0f}, {0.0f, -4.0f, 0.0f}, {1.227f, 1.0f, 1.04f}},
               {kBody04, kFootLeft, {0.0f, 0.022f, 0.0f}, {0.0f, -4.0f, 0.0f}, {1.15f, 1.111f, 0.905f}},
               {kBody05, kFootLeft, {0.0f, 0.022f, 0.0f}, {0.0f, -4.0f, 0.0f}, {1.303f, 1.111f, 1.04f}},
               {kBody06, kFootLeft, {0.0f, 0.024f, 0.0f}, {0.0f, -4.0f, 0.0f}, {1.15f, 1.222f, 0.995f}},
               {kBody07, kFootLeft, {0.0f, 0.019f, 0.0f}, {0.0f, -4.0f, 0.0f}, {1.073f, 0.944f, 0.905f}}});
    AddCatcher(shoeLeft, TypeMagnet::sneaker, kSweepRadius);
    Modules::itemShoeLeft = &shoeLeft;

    engine::GameObject& shoeRight = Template(world, parent, "ItemShoeRight");
    ShoeLook(shoeRight, 1.0f);
    AddSetups(shoeRight,
              {{kBody01, kFootRight, {0.0f, 0.02f, 0.0f}, {0.0f, 4.0f, 0.0f}, shoeFit},
               {kBody02, kFootRight, {0.0f, 0.018f, 0.0f}, {0.0f, 4.0f, 0.0f}, {0.997f, 0.889f, 0.86f}},
               {kBody03, kFootRight, {0.0f, 0.02f, 0.0f}, {0.0f, 4.0f, 0.0f}, {1.227f, 1.0f, 1.04f}},
               {kBody04, kFootRight, {0.0f, 0.022f, 0.0f}, {0.0f, 4.0f, 0.0f}, {1.15f, 1.111f, 0.905f}},
               {kBody05, kFootRight, {0.0f, 0.022f, 0.0f}, {0.0f, 4.0f, 0.0f}, {1.303f, 1.111f, 1.04f}},
               {kBody06, kFootRight, {0.0f, 0.024f, 0.0f}, {0.0f, 4.0f, 0.0f}, {1.15f, 1.222f, 0.995f}},
               {kBody07, kFootRight, {0.0f, 0.019f, 0.0f}, {0.0f, 4.0f, 0.0f}, {1.073f, 0.944f, 0.905f}}});
    AddCatcher(shoeRight, TypeMagnet::sneaker, kSweepRadius);
    Modules::itemShoeRight = &shoeRight;

    // In the right hand, by its bow, tips down the arm and tilted a little ahead.
    engine::GameObject& magnet = Template(world, parent, "ItemMagnet");
    MagnetLook(magnet);
    AddSetups(magnet,
              {{kBody01, kHandRight, {0.0f, -0.12f, 0.04f}, {-15.0f, 0.0f, 0.0f}, vec3(0.55f)},
               {kBody02, kHandRight, {0.0f, -0.108f, 0.04f}, {-15.0f, 0.0f, 0.0f}, vec3(0.495f)},
               {kBody03, kHandRight, {0.0f, -0.12f, 0.04f}, {-15.0f, 0.0f, 0.0f}, vec3(0.55f)},
               {kBody04, kHandRight, {0.0f, -0.114f, 0.04f}, {-15.0f, 0.0f, 0.0f}, vec3(0.522f)},
               {kBody05, kHandRight, {0.0f, -0.144f, 0.04f}, {-15.0f, 0.0f, 0.0f}, vec3(0.66f)},
               {kBody06, kHandRight, {0.0f, -0.12f, 0.04f}, {-15.0f, 0.0f, 0.0f}, vec3(0.55f)},
               {kBody07, kHandRight, {0.0f, -0.114f, 0.04f}, {-15.0f, 0.0f, 0.0f}, vec3(0.522f)}});
    AddCatcher(magnet, TypeMagnet::magnet, kMagnetRadius);
    Modules::itemMagnet = &magnet;

    // On the back, over the spare board, between the shoulder blades.
    engine::GameObject& jetpack = Template(world, parent, "ItemRocket");
    JetpackLook(jetpack);
    AddSetups(jetpack,
              {{kBody01, kBody, {0.0f, 0.52f, -0.5f}, {8.0f, 0.0f, 0.0f}, vec3(0.9f)},
               {kBody02, kBody, {0.0f, 0.494f, -0.475f}, {8.0f, 0.0f, 0.0f}, vec3(0.8f)},
               {kBody03, kBody, {0.0f, 0.572f, -0.66f}, {8.0f, 0.0f, 0.0f}, vec3(0.86f)},
               {kBody04, kBody, {0.0f, 0.442f, -0.8f}, {8.0f, 0.0f, 0.0f}, vec3(0.8f)},
               {kBody05, kBody, {0.0f, 0.52f, -0.56f}, {8.0f, 0.0f, 0.0f}, vec3(1.1f)},
               {kBody06, kBody, {0.0f, 0.52f, -0.49f}, {8.0f, 0.0f, 0.0f}, vec3(0.88f)},
               {kBody07, kBody, {0.0f, 0.499f, -0.48f}, {8.0f, 0.0f, 0.0f}, vec3(0.82f)}});
    Modules::itemRocket = &jetpack;

    // Under the feet, its seat just below the soles.
    engine::GameObject& hoverbike = Template(world, parent, "ItemCable");
    HoverbikeLook(hoverbike);
    AddSetups(hoverbike,
              {{kBody01, kCableBone, {0.0f, -0.05f, 0.1f}, {0.0f, 0.0f, 0.0f}, vec3(1.8f)},
               {kBody02, kCableBone, {0.0f, -0.05f, 0.1f}, {0.0f, 0.0f, 0.0f}, vec3(1.746f)},
               {kBody03, kCableBone, {0.0f, -0.05f, 0.1f}, {0.0f, 0.0f, 0.0f}, vec3(1.943f)},
               {kBody04, kCableBone, {0.0f, -0.05f, 0.1f}, {0.0f, 0.0f, 0.0f}, vec3(1.678f)},
               {kBody05, kCableBone, {0.0f, -0.05f, 0.1f}, {0.0f, 0.0f, 0.0f}, vec3(1.793f)},
               {kBody06, kCableBone, {0.0f, -0.05f, 0.1f}, {0.0f, 0.0f, 0.0f}, vec3(1.848f)},
               {kBody07, kCableBone, {0.0f, -0.05f, 0.1f}, {0.0f, 0.0f, 0.0f}, vec3(1.786f)}});
    Modules::itemCable = &hoverbike;
}

engine::GameObject& BuildWornHoverboard(engine::World& world, engine::GameObject& parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& board = Template(world, parent, "ItemSkis");
    BoardLook(board);
    // Flat under the soles, a touch longer and thinner on the body than the token.
    AddSetups(
        board,
        {{kBody01, rig_bones::kSkisBone, {0.0f, 0.04f, 0.05f}, {0.0f, 0.0f, 0.0f}, {1.5f, 1.2f, 1.5f}},
         {kBody02, rig_bones::kSkisBone, {0.0f, 0.04f, 0.05f}, {0.0f, 0.0f, 0.0f}, {1.417f, 1.2f, 1.455f}},
         {kBody03, rig_bones::kSkisBone, {0.0f, 0.04f, 0.05f}, {0.0f, 0.0f, 0.0f}, {1.467f, 1.2f, 1.619f}},
         {kBody04, rig_bones::kSkisBone, {0.0f, 0.04f, 0.05f}, {0.0f, 0.0f, 0.0f}, {1.417f, 1.2f, 1.398f}},
         {kBody05, rig_bones::kSkisBone, {0.0f, 0.04f, 0.05f}, {0.0f, 0.0f, 0.0f}, {1.667f, 1.2f, 1.494f}},
         {kBody06, rig_bones::kSkisBone, {0.0f, 0.04f, 0.05f}, {0.0f, 0.0f, 0.0f}, {1.483f, 1.2f, 1.54f}},
         {kBody07, rig_bones::kSkisBone, {0.0f, 0.04f, 0.05f}, {0.0f, 0.0f, 0.0f}, {1.433f, 1.2f, 1.489f}}});
    AddCatcher(board, TypeMagnet::hoverboard, kSweepRadius);
    auto& sparks = board.AddComponent<PlaySparksSkis>();
    sparks.parLeft = &EdgeSparks(world, board, "SparksLeft", -1.0f);
    sparks.parRight = &EdgeSparks(world, board, "SparksRight", 1.0f);
    return board;
}

engine::GameObject& BuildSpareBoard(engine::World& world, engine::GameObject& bone) {
    engine::World::BuildScope scope(world);
    engine::GameObject& spare = world.CreateObject("SpareBoard", &bone);
    spare.setLayer(bone.layer());
    BoardLook(spare);
    // Slung across the back: stood on end, its deck outwards, leaning to the left shoulder; the jetpack
    // straps on over it.
    spare.transform().setLocalPosition({0.0f, 0.5f, -0.36f});
    spare.transform().setLocalRotation(glm::angleAxis(glm::radians(25.0f), vec3(0.0f, 0.0f, 1.0f)) *
                                       glm::angleAxis(glm::radians(-90.0f), vec3(1.0f, 0.0f, 0.0f)));
    spare.transform().setLocalScale(vec3(1.3f));
    spare.SetActive(false);
    return spare;
}

engine::GameObject& BuildSpeedStreaks(engine::World& world, engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = world.CreateObject("ParSpeedFly", parent);
    StreakLayer(world, root, "Streaks", 70.0f, 0.12f, {1.0f, 1.0f, 1.0f, 0.7f});
    StreakLayer(world, root, "Glints", 20.0f, 0.2f, {0.55f, 0.9f, 1.0f, 0.8f});
    return root;
}

} // namespace tolvane
