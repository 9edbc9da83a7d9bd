#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"

// The kinds of coin catchers, named after the worn model that carries one.
enum class TypeMagnet : int {
    magnet = 0,     // the coin magnet: pulls every coin around it
    sneaker = 1,    // the power shoes: sweep up the coins the hero passes over
    hoverboard = 2, // the hoverboard: the same as the shoes
};

// On a worn model (the magnet, the shoes, the board): at most ten times a second it looks for the coins
// within radiusMagnet of itself and starts pulling the ones its kind may catch (SetupCoins).
class MagnetController final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(MagnetController)

    // Game time between two searches.
    static constexpr float kSearchInterval = 0.1f;
    // How far to the side of the hero the shoes and the board still sweep a coin up.
    static constexpr float kSweepHalfWidth = 0.5f;

    float radiusMagnet = 10.0f; // search radius around this behaviour's own position
    float speedMove = 0.1f;     // distance a caught coin travels per physics step
    float radiusEnd = 0.1f;     // distance at which a caught coin counts as collected
    TypeMagnet typeMagnet = TypeMagnet::magnet;

    // Starts pulling coinSet towards objectFollow with this magnet's speed and end radius.
    void SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow) const;
    float oldTime() const { return oldTime_; }

    void FixedUpdate() override;

private:
    // Whether this kind searches now: the shoes give way to the magnet, the board to both.
    bool MaySearch() const;
    void Catch(engine::GameObject& coin);

    float oldTime_ = 0.0f; // game time of the last search
};
