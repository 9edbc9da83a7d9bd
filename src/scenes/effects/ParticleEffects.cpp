/*
 * Builds the run's particle effects in code and fills the pick-up pools with them. Each system
 * starts from OneShot, which fixes the burst-only, non-looping behaviour, and the builder then
 * sets its shape, forces, lifetime, speed, size and colours. The coin and item bursts carry a
 * PlayParticle on their root, while the reborn ring and the splinters have a plain root that only
 * groups their systems. FillPickupParticlePools builds the three pools under the controller's
 * object and moves them into its lists.
 */
#include "scenes/effects/ParticleEffects.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/particles/ParticleSystem.h"
#include "run/pickups/HighItemsController.h"
#include "run/pickups/PlayParticle.h"

#include <fmt/format.h>
#include <glm/vec4.hpp>
#include <string>
#include <utility>

namespace tolvane {

namespace {

using engine::EmitShape;
using engine::ParticleSystem;

// The effects' palette: warm coin gold, a white glint, the power-up cyan and pink, the continue's blue,
// board wood and street dust.
constexpr glm::vec4 kGold{1.0f, 0.84f, 0.2f, 1.0f};
// The end colours have alpha 0, so a particle fades out over its life instead of vanishing at full
// strength. kItemPink is such an end colour too, although its name does not say so.
constexpr glm::vec4 kGoldFaded{1.0f, 0.6f, 0.1f, 0.0f};
constexpr glm::vec4 kGlint{1.0f, 1.0f, 0.9f, 1.0f};
constexpr glm::vec4 kGlintFaded{1.0f, 0.95f, 0.6f, 0.0f};
constexpr glm::vec4 kItemCyan{0.35f, 0.95f, 1.0f, 1.0f};
constexpr glm::vec4 kItemPink{1.0f, 0.4f, 0.85f, 0.0f};
constexpr glm::vec4 kRebornBlue{0.55f, 0.85f, 1.0f, 1.0f};
constexpr glm::vec4 kRebornFaded{0.9f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 kWood{0.85f, 0.5f, 0.2f, 1.0f};
constexpr glm::vec4 kWoodFaded{0.55f, 0.3f, 0.12f, 0.0f};
constexpr glm::vec4 kDust{0.8f, 0.78f, 0.72f, 0.7f};
constexpr glm::vec4 kDustFaded{0.8f, 0.78f, 0.72f, 0.0f};

constexpr glm::vec3 kNoGravity{0.0f};
constexpr glm::vec3 kLightFall{0.0f, -3.0f, 0.0f};
// A splinter thrown straight up at 5 units per second peaks after 5 / 14 = 0.36 s. The splinters
// live at least 0.6 s, so the fall is seen as well as the rise.
constexpr glm::vec3 kFullFall{0.0f, -14.0f, 0.0f};
constexpr float kSplintersForwardTilt = 30.0f; // degrees

// A one-shot system: emits its burst on Play and nothing on enable.
ParticleSystem& OneShot(engine::GameObject& object, float duration, int burst) {
    auto& system = object.AddComponent<ParticleSystem>();
    system.duration = duration;
    system.loop = false;
    system.playOnEnable = false;
    system.burst = burst;
    system.rate = 0.0f;
    // The cap equals the burst, so the whole burst fits and no room is kept for more. With the
    // rate at 0 nothing else is emitted, and a caller that changes the burst moves both together.
    system.maxParticles = burst;
    return system;
}

void Colors(ParticleSystem& system, const glm::vec4& start, const glm::vec4& end) {
    system.colorStart = start;
    system.colorEnd = end;
}

void Lifetime(ParticleSystem& system, float shortest, float longest) {
    system.lifetimeMin = shortest;
    system.lifetimeMax = longest;
}

void Speed(ParticleSystem& system, float slowest, float fastest) {
    system.speedMin = slowest;
    system.speedMax = fastest;
}

// The sizes are absolute, while endScale is a factor on them: 0 shrinks a particle to nothing, and
// a value above 1 makes it grow.
void Size(ParticleSystem& system, float smallest, float largest, float endScale) {
    system.sizeMin = smallest;
    system.sizeMax = largest;
    system.sizeEndScale = endScale;
}

engine::GameObject& EffectObject(engine::World& world, std::string name, engine::GameObject* parent) {
    return world.CreateObject(std::move(name), parent);
}

// A burst root: PlayParticle with its sound; the systems go on children.
engine::GameObject& BurstRoot(engine::World& world, const char* name,
                              std::shared_ptr<const engine::AudioClip> sound, engine::GameObject* parent) {
    engine::GameObject& root = EffectObject(world, name, parent);
    // The clip is shared: each burst holds its own pointer to the same sound, so a pool of bursts
    // does not multiply the audio data.
    root.AddComponent<PlayParticle>().audioPlay = std::move(sound);
    return root;
}

} // namespace

engine::GameObject& BuildRevealSparkle(engine::World& world, engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& sparkle = EffectObject(world, "ParCoin", parent);
    ParticleSystem& system = OneShot(sparkle, 0.4f, 14);
    system.shape = EmitShape::Sphere;
    system.radius = 0.7f;
    system.worldSpace = false; // it rides along on its coin
    system.gravity = kNoGravity;
    Lifetime(system, 0.25f, 0.55f);
    Speed(system, 0.3f, 1.2f);
    Size(system, 0.12f, 0.28f, 0.0f);
    Colors(system, kGlint, kGlintFaded);
    return sparkle;
}

engine::GameObject& BuildCoinBurst(engine::World& world, std::shared_ptr<const engine::AudioClip> sound,
                                   engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = BurstRoot(world, "ParEatCoin", std::move(sound), parent);

    // The flakes are the body of the burst: they fly out fast, then drag and a light gravity slow
    // them and pull them down. The glints below barely move and are gone after 0.3 s at most, so
    // they read as a flash at the centre.
    ParticleSystem& flakes = OneShot(EffectObject(world, "Flakes", &root), 0.5f, 16);
    flakes.shape = EmitShape::Hemisphere;
    flakes.radius = 0.2f;
    flakes.gravity = kLightFall;
    flakes.drag = 1.5f;
    Lifetime(flakes, 0.35f, 0.6f);
    Speed(flakes, 2.5f, 5.0f);
    Size(flakes, 0.15f, 0.3f, 0.3f);
    Colors(flakes, kGold, kGoldFaded);

    ParticleSystem& glints = OneShot(EffectObject(world, "Glints", &root), 0.3f, 8);
    glints.shape = EmitShape::Sphere;
    glints.gravity = kNoGravity;
    Lifetime(glints, 0.15f, 0.3f);
    Speed(glints, 0.5f, 1.5f);
    Size(glints, 0.3f, 0.5f, 0.0f);
    Colors(glints, kGlint, kGlintFaded);
    return root;
}

engine::GameObject& BuildItemBurst(engine::World& world, std::shared_ptr<const engine::AudioClip> sound,
                                   engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = BurstRoot(world, "ParEatItem", std::move(sound), parent);

    ParticleSystem& ring = OneShot(EffectObject(world, "Ring", &root), 0.6f, 32);
    ring.shape = EmitShape::Ring;
    ring.radius = 0.4f;
    ring.gravity = kNoGravity;
    ring.drag = 2.0f;
    Lifetime(ring, 0.4f, 0.5f);
    // The narrow speed range keeps the particles close together, so they read as one expanding
    // ring. A wide range, such as the 3 to 6 of the stars below, would smear it into a disc.
    Speed(ring, 5.0f, 6.0f);
    Size(ring, 0.25f, 0.35f, 0.2f);
    Colors(ring, kItemCyan, kItemPink);

    ParticleSystem& stars = OneShot(EffectObject(world, "Stars", &root), 0.6f, 20);
    stars.shape = EmitShape::Cone;
    stars.coneAngle = 40.0f;
    stars.gravity = kLightFall;
    Lifetime(stars, 0.4f, 0.7f);
    Speed(stars, 3.0f, 6.0f);
    Size(stars, 0.15f, 0.3f, 0.0f);
    Colors(stars, kGlint, kItemPink);
    return root;
}

PickupParticlePools BuildPickupParticlePools(engine::World& world, engine::GameObject& holder,
                                             const PickupBurstSounds& sounds, const PickupPoolSizes& sizes) {
    // This scope stays open around the builders, which each open their own, so all three pools are
    // built within one outer scope.
    engine::World::BuildScope scope(world);
    auto fill = [](int count, auto build) {
        std::vector<engine::Handle<engine::GameObject>> pool;
        // A count of zero or less gives an empty pool.
        for (int i = 0; i < count; ++i) {
            engine::GameObject& effect = build();
            // The builder gives every effect of a pool the same name, so the index is added here:
            // the first sparkle turns from \"ParCoin\" into \"ParCoin0\".
            effect.setName(fmt::format("{}{}", effect.name(), i));
            pool.push_back(effect.handle());
        }
        return pool;
    };
    PickupParticlePools pools;
    // The return type is spelled out because a lambda without one would drop the reference and try
    // to return the GameObject by value; the handle must come from the object that the world
    // holds.
    pools.sparkles =
        fill(sizes.sparkles, [&]() -> engine::GameObject& { return BuildRevealSparkle(world, &holder); });
    pools.coinBursts = fill(sizes.coinBursts, [&]() -> engine::GameObject& {
        return BuildCoinBurst(world, sounds.coin, &holder);
    });
    pools.itemBursts = fill(sizes.itemBursts, [&]() -> engine::GameObject& {
        return BuildItemBurst(world, sounds.item, &holder);
    });
    return pools;
}

void FillPickupParticlePools(engine::World& world, HighItemsController& controller,
                             const PickupBurstSounds& sounds, const PickupPoolSizes& sizes) {
    PickupParticlePools pools = BuildPickupParticlePools(world, controller.gameObject(), sounds, sizes);
    controller.listParCoins = std::move(pools.sparkles);
    controller.listParEatCoins = std::move(pools.coinBursts);
    controller.listParEatItems = std::move(pools.itemBursts);
}

engine::GameObject& BuildRebornRing(engine::World& world, engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = EffectObject(world, "ParReborn", parent);

    ParticleSystem& ring = OneShot(EffectObject(world, "Ring", &root), 0.8f, 72);
    ring.shape = EmitShape::Ring;
    ring.radius = 0.6f;
    ring.gravity = kNoGravity;
    ring.drag = 1.2f;
    Lifetime(ring, 0.7f, 0.8f);
    // At 9 to 10 units per second for 0.7 to 0.8 s a particle would cover 6.3 to 8 units without
    // drag, so the drag of 1.2 brings the real reach below that. Change speed, lifetime and drag
    // together to keep the size of the wave.
    Speed(ring, 9.0f, 10.0f);
    Size(ring, 0.45f, 0.6f, 0.3f);
    Colors(ring, kRebornBlue, kRebornFaded);

    // A second, slower ring just behind the first gives the wave some depth.
    ParticleSystem& inner = OneShot(EffectObject(world, "InnerRing", &root), 0.8f, 48);
    inner.shape = EmitShape::Ring;
    inner.radius = 0.3f;
    inner.gravity = kNoGravity;
    inner.drag = 1.5f;
    // Slower and shorter lived than the outer ring: at most 6 × 0.7 = 4.2 units before drag, from
    // half the starting radius, so it stays inside the first wave.
    Lifetime(inner, 0.5f, 0.7f);
    Speed(inner, 5.0f, 6.0f);
    Size(inner, 0.3f, 0.45f, 0.2f);
    Colors(inner, kGlint, kRebornFaded);

    ParticleSystem& sparks = OneShot(EffectObject(world, "Sparks", &root), 1.0f, 30);
    sparks.shape = EmitShape::Cone;
    sparks.coneAngle = 20.0f;
    sparks.radius = 0.4f;
    sparks.gravity = {0.0f, -2.0f, 0.0f};
    Lifetime(sparks, 0.6f, 1.0f);
    Speed(sparks, 4.0f, 8.0f);
    Size(sparks, 0.1f, 0.25f, 0.0f);
    Colors(sparks, kGlint, kRebornFaded);
    return root;
}

engine::GameObject& BuildSkisSplinters(engine::World& world, engine::GameObject* parent) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = EffectObject(world, "ParSkisCollider", parent);

    engine::GameObject& thrown = EffectObject(world, "Splinters", &root);
    // Only this child is tilted, so the dust beside it under the same root keeps its upright
    // hemisphere. Turning the up axis by 30 degrees gives about (0, 0.87, 0.5), still more up than
    // ahead.
    thrown.transform().setLocalEulerAngles({kSplintersForwardTilt, 0.0f, 0.0f}); // the cone leans ahead (+z)
    ParticleSystem& splinters = OneShot(thrown, 0.9f, 36);
    splinters.shape = EmitShape::Cone;
    splinters.coneAngle = 55.0f;
    splinters.radius = 0.3f;
    splinters.gravity = kFullFall;
    Lifetime(splinters, 0.6f, 0.9f);
    Speed(splinters, 5.0f, 10.0f);
    Size(splinters, 0.15f, 0.35f, 0.7f);
    Colors(splinters, kWood, kWoodFaded);

    ParticleSystem& dust = OneShot(EffectObject(world, "Dust", &root), 0.8f, 18);
    dust.shape = EmitShape::Hemisphere;
    dust.radius = 0.5f;
    dust.gravity = kNoGravity;
    dust.drag = 2.5f;
    Lifetime(dust, 0.5f, 0.8f);
    Speed(dust, 1.0f, 2.5f);
    // The dust doubles in size while its colour loses only alpha, so it spreads and thins out like
    // a cloud; the splinters above shrink to 0.7 instead.
    Size(dust, 0.5f, 0.8f, 2.0f);
    Colors(dust, kDust, kDustFaded);
    return root;
}

} // namespace tolvane
