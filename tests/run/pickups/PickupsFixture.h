#pragma once

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Label.h"
#include "run/hero/HeroController.h"
#include "run/pickups/HighItemsController.h"
#include "run/pickups/ItemInformation.h"
#include "run/pickups/PlayParticle.h"
#include "TestWorld.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A headless run for the pick-ups: the hub at its initial values with the guide done and the run under
// way, and builders for pick-ups (a one-unit trigger box with visible parts as children), labels and
// the pool of other run objects with its particle pools.
class PickupsTest : public ::testing::Test {
protected:
    PickupsTest() {
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
    }
    ~PickupsTest() override { Modules::RestoreInitialValues(); }

    engine::World& world() { return tw.world(); }

    // A pick-up of the given kind at a world position, with `parts` visible children, not yet armed.
    ItemInformation& Item(TypeItems kind, const glm::vec3& at, int parts = 1,
                          engine::GameObject* parent = nullptr) {
        engine::World::BuildScope build(world());
        engine::GameObject& object = world().CreateObject("Item", parent);
        object.transform().setPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.setIsTrigger(true);
        for (int i = 0; i < parts; ++i)
            world().CreateObject("Part" + std::to_string(i), &object);
        auto& item = object.AddComponent<ItemInformation>();
        item.typeItem = kind;
        return item;
    }
    // Armed in place, as its track piece would.
    ItemInformation& Armed(TypeItems kind, const glm::vec3& at, int parts = 1) {
        ItemInformation& item = Item(kind, at, parts);
        item.CallStart();
        return item;
    }

    engine::Label& LabelObject(const std::string& name, engine::GameObject* parent = nullptr) {
        return world().CreateObject(name, parent).AddComponent<engine::Label>();
    }

    // The pool of other run objects, registered in the hub, with `size` objects in each particle pool:
    // a sparkle is a particle system; a burst is a PlayParticle over one particle system.
    HighItemsController& Effects(int size = 2) {
        engine::World::BuildScope build(world());
        engine::GameObject& pool = world().CreateObject("PoolOthers");
        auto& effects = pool.AddComponent<HighItemsController>();
        for (int i = 0; i < size; ++i) {
            engine::GameObject& sparkle = world().CreateObject("Sparkle" + std::to_string(i), &pool);
            sparkle.AddComponent<engine::ParticleSystem>();
            effects.listParCoins.emplace_back(&sparkle);
            effects.listParEatCoins.emplace_back(&Burst("EatCoin" + std::to_string(i), pool));
            effects.listParEatItems.emplace_back(&Burst("EatItem" + std::to_string(i), pool));
        }
        Modules::poolOthers = &pool;
        return effects;
    }

    static bool Playing(const engine::Handle<engine::GameObject>& burst) {
        return burst->GetComponent<PlayParticle>()->IsPlay();
    }
    static bool Live(const ItemInformation& item) {
        return item.gameObject().activeSelf() && item.startNow();
    }
    static bool PartsShown(const ItemInformation& item) {
        for (const engine::GameObject* part : item.gameObject().children())
            if (!part->activeSelf()) return false;
        return true;
    }
    // The text of a plus label's "TextXPoint", or "(none)".
    static std::string PlusText(const engine::GameObject& plus) {
        const engine::GameObject* text = plus.FindChild("TextXPoint");
        const auto* label = text != nullptr ? text->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->text : "(none)";
    }
    // Enough frames for at least one physics step.
    void Step() { tw.Frames(2); }

    TestWorld tw;

private:
    engine::GameObject& Burst(const std::string& name, engine::GameObject& pool) {
        engine::GameObject& burst = world().CreateObject(name, &pool);
        burst.AddComponent<PlayParticle>();
        world().CreateObject("Particles", &burst).AddComponent<engine::ParticleSystem>();
        return burst;
    }
};

// The same with the hero standing on the ground in the middle lane, the run started, and its ceiling
// watch stopped (it would give the hoverbike permission back under the open sky).
class HeroPickupTest : public PickupsTest {
protected:
    HeroPickupTest() : hero(tw.AddHero()) {
        tw.AddGround(-50.0f, 200.0f);
        tw.StartRun();
        tw.Settle();
        hero.CancelInvoke(HeroController::kCheckCeintBlockMethod);
    }

    // The hero's body is around (0, 1, 0): a pick-up there is touched at the next physics step.
    static constexpr glm::vec3 kAtHero{0.0f, 1.0f, 0.0f};

    HeroController& hero;
};
