#pragma once

#include "platform/object/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class World;
struct AudioClip;
} // namespace engine

class HighItemsController;

namespace tolvane {

// The run's particle effects, as a scene file would hold them. Every effect is idle when built (nothing
// plays on enable) and ends by itself: none of them loops.

// How many of each pick-up effect a pool holds: enough for a quick run of coins, since a busy pool skips
// the effect.
inline constexpr int kRevealSparklePoolSize = 10;
inline constexpr int kCoinBurstPoolSize = 6;
inline constexpr int kItemBurstPoolSize = 3;

// The sparkle of a coin that comes into view: one particle system on the object itself, simulated in the
// object's own space so that it travels with the coin it is attached to.
engine::GameObject& BuildRevealSparkle(engine::World& world, engine::GameObject* parent = nullptr);
// The golden burst of a collected coin: a PlayParticle with the sound, its particle systems on its direct
// children.
engine::GameObject& BuildCoinBurst(engine::World& world, std::shared_ptr<const engine::AudioClip> sound,
                                   engine::GameObject* parent = nullptr);
// The bright burst of a collected power-up or other item, built the same way.
engine::GameObject& BuildItemBurst(engine::World& world, std::shared_ptr<const engine::AudioClip> sound,
                                   engine::GameObject* parent = nullptr);

// The sounds of the two pick-up bursts.
struct PickupBurstSounds {
    std::shared_ptr<const engine::AudioClip> coin;
    std::shared_ptr<const engine::AudioClip> item;
};

// How many effects each particle pool of the pick-ups holds.
struct PickupPoolSizes {
    int sparkles = kRevealSparklePoolSize;
    int coinBursts = kCoinBurstPoolSize;
    int itemBursts = kItemBurstPoolSize;
};

// The three particle pools of the pick-ups, in the order the controller takes from them.
struct PickupParticlePools {
    std::vector<engine::Handle<engine::GameObject>> sparkles, coinBursts, itemBursts;
};

// Builds the three pools as children of holder (the pool of other run objects, so they stay with it
// across scene loads); the effects are named "ParCoin0", "ParEatCoin0", "ParEatItem0" and so on.
PickupParticlePools BuildPickupParticlePools(engine::World& world, engine::GameObject& holder,
                                             const PickupBurstSounds& sounds,
                                             const PickupPoolSizes& sizes = {});
// Builds them under the controller's own object and lists them in its listParCoins, listParEatCoins and
// listParEatItems, replacing what the lists held.
void FillPickupParticlePools(engine::World& world, HighItemsController& controller,
                             const PickupBurstSounds& sounds, const PickupPoolSizes& sizes = {});

// The ring of a continue (`parReborn`): a ring of light sweeping outwards along the ground and sparks
// rising from the hero's feet. Place it at the hero's feet.
engine::GameObject& BuildRebornRing(engine::World& world, engine::GameObject* parent = nullptr);
// The splinters of a hoverboard that breaks under the hero (`parSkisCollider`): board splinters thrown
// forwards and up, falling back, in a puff of dust.
engine::GameObject& BuildSkisSplinters(engine::World& world, engine::GameObject* parent = nullptr);

} // namespace tolvane
