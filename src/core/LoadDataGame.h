#pragma once

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"

// The start-up loader: counts the launch, starts the free-reward timers on the very first start, loads
// saved progress into the hub and hands it the opponent loader. Runs once, when its object is created
// (Awake): a scene sets listResources inside a World::BuildScope, before the behaviour wakes.
class LoadDataGame final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(LoadDataGame)

    static constexpr int maxTotalUseGame = 1000; // launches are counted up to here

    // The scene object carrying the opponent loader.
    engine::Handle<engine::GameObject> listResources;

    void Awake() override;
};
