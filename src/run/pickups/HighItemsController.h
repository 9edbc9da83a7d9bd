#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

// On the pool of other run objects (Modules::poolOthers, kept across scene loads): the sky coins and sky
// power-ups laid high above the lanes during a flight, and the three particle pools of the pick-ups.
// While the hero flies it lays runs of coins along one lane, far ahead on the newest track piece, with
// now and then a power-up or two beside them; once the flight is over it clears them, once.
class HighItemsController final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(HighItemsController)
    // Methods other code calls by name.
    static constexpr std::string_view kResetAllItemsMethod = "ResetAllItems";

    float heighItems = 27.0f;
    float farMaxItems = 50.0f;
    glm::vec2 rangeChange{15.0f, 30.0f};
    int percentItems = 5;
    std::vector<engine::Handle<engine::GameObject>> listCoins, listItems;
    // Particle pools: the coin reveal sparkle, the coin pick-up burst, the item pick-up burst.
    std::vector<engine::Handle<engine::GameObject>> listParCoins, listParEatCoins, listParEatItems;
    bool lockAllItem = true;
    int oldIndexCoins = 0;
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;
    int oldLane = 0;
    float distance = 5.0f;

    // Width of a lane: lane -1, 0, +1 lies at x = lane * kLaneWidth.
    static constexpr float kLaneWidth = 5.0f;

    // The controller on the pool of other run objects (Modules::poolOthers), or null.
    static HighItemsController* OfPool();

    // Hides every sky coin and sky item and puts it back on the pool.
    void ResetAllItems();
    // The reveal sparkle on a coin: the first idle sparkle is attached under parent and played.
    void PlayEffectCoin(engine::GameObject& parent);
    // The pick-up bursts at a point: the first idle burst of its pool is moved there and played.
    void PlayEffectEatCoins(const glm::vec3& pointShow);
    void PlayEffectEatItems(const glm::vec3& pointShow);

    void FixedUpdate() override;
    void DeclareMethods(engine::MethodTable& table) override;

private:
    // Shows a sky object at (x, heighItems, farMaxItems), arms it and puts it on the newest track piece.
    void Place(engine::GameObject& object, float x);
    // Lays the next coin when the last one has moved a coin's spacing closer; whether one was laid.
    bool LayCoin();
    // The sky power-ups beside the middle of a lane run.
    void LayItems();
    // Starts a lane run of a random length.
    void StartLaneRun();
    // Moves the coins to the next lane (the middle one after an edge lane, an edge lane after the middle).
    void EndLaneRun();
};
