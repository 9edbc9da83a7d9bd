#pragma once

#include "core/Modules.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// A test world with a clean hub and, on request, the hub's pool of one-shot sound players.
class BehaviourTest : public ::testing::Test {
protected:
    ~BehaviourTest() override { Modules::RestoreInitialValues(); }

    static std::shared_ptr<const engine::AudioClip> MakeClip(std::string name, float seconds = 0.05f) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = std::move(name);
        clip->sampleRate = 1000;
        clip->samples.assign(static_cast<std::size_t>(seconds * 1000.0f), 0);
        return clip;
    }

    void MakeSoundPool(int players) {
        engine::GameObject& holder = world().CreateObject("Sounds");
        for (int i = 0; i < players; ++i)
            Modules::audioSource.emplace_back(
                &world().CreateObject("Player", &holder).AddComponent<engine::AudioSource>());
    }

    // The pool's player that is playing this clip now, or null.
    static engine::AudioSource* PlayingClip(const std::shared_ptr<const engine::AudioClip>& clip) {
        for (const auto& player : Modules::audioSource)
            if (player && player->isPlaying() && player->clip == clip) return player.get();
        return nullptr;
    }

    engine::World& world() { return test.world(); }

    TestWorld test;
};
