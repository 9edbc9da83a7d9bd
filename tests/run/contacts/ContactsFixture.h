/*
 * Builds the small world that the contact tests run in and gives them helpers to advance time and
 * stage contacts. The constructor resets the shared hub, creates the scene, stores handles to it
 * in the hub, sets the game to play and restarts the hero; the destructor resets the hub again,
 * because its values outlive a single test. Probes replace the pursuer, the bonus-road extension
 * and the results page and log their calls as strings. A test can touch an object directly through
 * the contact handler or step the world and let the physics report the contact.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/store/MemorySettingsStore.h"
#include "run/contacts/BarrierController.h"
#include "run/contacts/BarrierInformation.h"
#include "run/contacts/HeroContacts.h"
#include "run/contacts/MessageSaveMe.h"
#include "run/hero/HeroController.h"
#include "run/hero/HeroExtension.h"
#include "run/powerups/PanelShowUseItem.h"

// Records what the hero hands over to the bonus road.
class ExtensionProbe final : public engine::Behaviour, public HeroExtension {
public:
    ENGINE_CLONEABLE(ExtensionProbe)
    std::vector<std::string> calls;
    void SetDownBonusRoad(int typeDown) override { calls.push_back("SetDownBonusRoad" + std::to_string(typeDown)); }
};

// Stands in for the pursuer, answering by name.
class PursuerProbe final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(PursuerProbe)
    std::vector<std::string> calls;
    // The argument is written into the text, so a test can compare the name, value and order of
    // calls with one list of strings.
    void SetNearFarPoint(bool newPointX) { calls.push_back(newPointX ? "SetNearFarPoint(true)" : "SetNearFarPoint(false)"); }
    void ReStart(bool firstStart) { calls.push_back(firstStart ? "ReStart(true)" : "ReStart(false)"); }
    // Registers the methods under the names callers use, after the base class has added its own.
    void DeclareMethods(engine::MethodTable& table) override {
        Behaviour::DeclareMethods(table);
        table.Add("SetNearFarPoint", &PursuerProbe::SetNearFarPoint);
        table.Add("ReStart", &PursuerProbe::ReStart);
    }
};

// Stands in for a page or a pick-up started by name.
class StartProbe final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(StartProbe)
    std::vector<std::string> calls;
    void CallStart() { calls.push_back("CallStart"); }
    void DeclareMethods(engine::MethodTable& table) override {
        Behaviour::DeclareMethods(table);
        table.Add("CallStart", &StartProbe::CallStart);
    }
};

// A headless run: ground, a hero (body, collision box two units tall, clip player with the crash and
// wall clips, contact handling, an extension probe), a pursuer, the continue box, the cracked glass and
// a results page, with the hub at its initial values and the run under way.
class ContactsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kHeroY = 1.0f; // the box's bottom rests on the ground at y = 0

    // Members are initialised in declaration order, so the world, store, audio and random source
    // exist before scope_ receives their addresses.
    ContactsTest()
        : physics(world), scope_(engine::EngineServices{&world, &store, nullptr, &audio, nullptr, &random, nullptr}) {
        Modules::RestoreInitialValues();
        // The guide holds back obstacles and makes stumbles harmless, so it is off unless a test
        // turns it on.
        Modules::gameGuide = "NO";
        {
            engine::World::BuildScope build(world);
            engine::GameObject& ground = world.CreateObject("Ground");
            ground.setLayer("KRV-Terrain");
            // One unit thick and centred at -0.5, so its top is at y = 0.
            ground.transform().setPosition({0.0f, -0.5f, 0.0f});
            ground.AddComponent<engine::BoxCollider>().setSize({40.0f, 1.0f, 400.0f});

            heroObject = &world.CreateObject("Hero");
            heroObject->setLayer("KRV-Hero");
            heroObject->transform().setPosition({0.0f, kHeroY, 0.0f});
            auto& body = heroObject->AddComponent<engine::Rigidbody>();
            body.setFreezeRotation(true);
            engine::GameObject& box = world.CreateObject("Collider", heroObject);
            // The scale belongs to the child object, so contact points in its space run from -0.5
            // to 0.5 on each axis, though the box is two units tall: a local y of -0.45 is 0.9
            // below the middle, at world y 0.1.
            box.transform().setLocalScale({1.0f, 2.0f, 1.0f});
            box.AddComponent<engine::BoxCollider>();
            auto& clips = heroObject->AddComponent<engine::Animation>();
            hero = &heroObject->AddComponent<HeroController>();
            hero->myCollider = box.handle();
            hero->aniHero = &clips;
            int clipNumber = 0;
            // Each slot gets its own half-second clip with a distinct name, so the crash and wall
            // animations can be told apart.
            for (auto* clip : {&hero->aniDieFront, &hero->aniDieBack, &hero->aniDieBackScene, &hero->aniDieCatch,
                               &hero->aniLeftSkisWall, &hero->aniRightSkisWall, &hero->aniRunNormal})
                *clip = std::make_shared<engine::AnimationClip>("clip" + std::to_string(clipNumber++), 0.5f);
            contacts = &heroObject->AddComponent<HeroContacts>();
            extension = &heroObject->AddComponent<ExtensionProbe>();

            pursuer = &world.CreateObject("Pursuer").AddComponent<PursuerProbe>();

            engine::GameObject& saveMe = world.CreateObject("MesSaveMeBox");
            saveMeBox = &saveMe.AddComponent<MessageSaveMe>();
            // The box, the cracked glass and the results page start inactive, so a test that finds
            // one active knows the run opened it.
            saveMe.SetActive(false);
            engine::GameObject& crack = world.CreateObject("PanelCrackGlass");
            crack.SetActive(false);
            engine::GameObject& results = world.CreateObject("ContainAchievement");
            resultsPage = &world.CreateObject("MainCamera", &results).AddComponent<StartProbe>();
            results.SetActive(false);

            Modules::mainCharacter = heroObject->handle();
            Modules::mesSaveMeBox = saveMe.handle();
            Modules::panelCrackGlass = crack.handle();
            Modules::containAchievement = results.handle();
        }
        Modules::bonusFirst = 1;
        Modules::statusGame = StatusGame::play;
        world.Step(kFrame);
        hero->ReStart();
    }
    // The body runs before the members are destroyed, so the hub lets go of its handles while the
    // world still exists.
    ~ContactsTest() override { Modules::RestoreInitialValues(); }

    void Seconds(float seconds) {
        // Rounds to the nearest whole frame: 1.1 s becomes 66 frames. Plain truncation could lose
        // one when the division lands just under a whole number.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    // A hoverboard's timer panel with a long count ahead of it, in a container of the in-run display.
    PanelShowUseItem& BoardPanel() {
        engine::GameObject& container = world.CreateObject("ContainMesItems");
        Modules::containMesItems = container.handle();
        auto& panel = world.CreateObject("Panel", &container).AddComponent<PanelShowUseItem>();
        panel.codeItemNow = TypeItems::hoverboard;
        // A count this long does not run out during a test, so a panel that closes was closed by
        // the code under test.
        panel.timeUseItem = {100.0f, 100.0f};
        panel.handleContent = false;
        world.Step(kFrame);
        return panel;
    }

    // An obstacle: a one-unit box at the given place, carrying the obstacle information.
    BarrierInformation& Barrier(const glm::vec3& at, TypeBarrier type = TypeBarrier::normal) {
        engine::GameObject& object = world.CreateObject("Barrier" + std::to_string(world.objectCount()));
        object.setLayer("KRV-Barrier");
        object.transform().setPosition(at);
        object.AddComponent<engine::BoxCollider>();
        auto& info = object.AddComponent<BarrierInformation>();
        info.typeBarrier = type;
        return info;
    }

    // The hero's body touches `other` at a point given in the collision box's own space.
    engine::Collision ContactAt(engine::GameObject& other, const glm::vec3& boxLocalPoint) const {
        engine::Collision collision;
        collision.gameObject = &other;
        collision.collider = other.GetComponent<engine::BoxCollider>();
        collision.otherObjectId = other.instanceId();
        engine::ContactPoint point;
        point.point = hero->myCollider->transform().TransformPoint(boxLocalPoint);
        collision.contacts.push_back(point);
        return collision;
    }
    void Touch(engine::GameObject& other, const glm::vec3& boxLocalPoint) {
        // Calls the handler directly, without physics, so the object need not be near the hero:
        // its position matters only to the classification. Many tests are struck by a barrier
        // placed three units ahead.
        contacts->OnCollisionEnter(ContactAt(other, boxLocalPoint));
    }
    // Head-on: the middle of the box's face.
    void TouchFront(engine::GameObject& other) { Touch(other, {0.0f, 0.0f, 0.5f}); }
    void TouchLeft(engine::GameObject& other) { Touch(other, {-0.5f, 0.0f, 0.0f}); }

    bool BoxShown() const { return Modules::mesSaveMeBox->activeSelf() && saveMeBox->mesShow; }

    engine::World world;
    engine::PhysicsWorld physics;
    engine::MemorySettingsStore store;
    engine::NullAudioOutput audio;
    // A fixed seed gives each test the same random sequence.
    engine::Random random{3};
    // These pointers own nothing; the objects belong to the world and are valid only while it
    // keeps them.
    engine::GameObject* heroObject = nullptr;
    HeroController* hero = nullptr;
    HeroContacts* contacts = nullptr;
    ExtensionProbe* extension = nullptr;
    PursuerProbe* pursuer = nullptr;
    MessageSaveMe* saveMeBox = nullptr;
    StartProbe* resultsPage = nullptr;

private:
    // Declared last, so it is destroyed first and the engine gives up the services while they are
    // still alive.
    engine::Engine::Scope scope_;
};
