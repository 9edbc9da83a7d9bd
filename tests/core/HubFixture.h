#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/Engine.h"
#include "platform/audio/AudioOutput.h"
#include "platform/device/DeviceServices.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/store/MemorySettingsStore.h"

// A device whose identifier, language and calendar the test sets.
class FakeDevice final : public engine::DeviceServices {
public:
    std::string identifier = "a1B2c3D4e5";
    engine::SystemLanguage language = engine::SystemLanguage::English;
    engine::LocalDateTime now{2024, 3, 14, 9, 26, 53};

    std::string UniqueIdentifier() override { return identifier; }
    engine::SystemLanguage systemLanguage() const override { return language; }
    engine::LocalDateTime Now() const override { return now; }
    void OpenUrl(const std::string&) override {}
    void Quit() override {}
    bool quitRequested() const override { return false; }
};

// A headless world with a memory store, a fake device and silent audio installed as the engine's
// services, and a hub back at its initial values before and after every test.
class HubTest : public ::testing::Test {
protected:
    HubTest() : scope_(engine::EngineServices{&world, &store, &device, &audio, nullptr, &random, nullptr}) {
        Modules::RestoreInitialValues();
    }
    ~HubTest() override { Modules::RestoreInitialValues(); }

    // Values as the game writes them: the plain text and its check copy under the current key.
    void StoreChecked(std::string_view key, std::string_view value) { SaveLoadData::SaveData(key, value, true); }
    std::string StoredPlain(std::string_view key) const { return store.GetString(key, "<absent>"); }

    // Steps the world by whole frames of frameSeconds until seconds have passed.
    void Advance(float seconds, float frameSeconds = 0.01f) {
        const int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(frameSeconds);
    }

    engine::World world;
    engine::MemorySettingsStore store;
    FakeDevice device;
    engine::NullAudioOutput audio;
    engine::Random random{7};

private:
    engine::Engine::Scope scope_;
};
