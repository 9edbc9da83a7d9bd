#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/audio/AudioOutput.h"
#include "platform/device/DeviceServices.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/store/MemorySettingsStore.h"

// A device with a fixed identifier, language and date, so saved progress loads the same every run.
class FixedDevice final : public engine::DeviceServices {
public:
    std::string UniqueIdentifier() override { return "d3V1c3x9"; }
    engine::SystemLanguage systemLanguage() const override { return engine::SystemLanguage::English; }
    engine::LocalDateTime Now() const override { return {2025, 6, 1, 12, 0, 0}; }
    void OpenUrl(const std::string&) override {}
    void Quit() override {}
    bool quitRequested() const override { return false; }
};

// Stand-ins that answer by name and count the calls: a page, the advert controller and the main page.
class CallLog {
public:
    std::vector<std::string> calls;
    std::vector<int> intArgs;
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
};

class PageProbe final : public engine::Behaviour, public CallLog {
public:
    ENGINE_CLONEABLE(PageProbe)
    void CallStart() { calls.push_back("CallStart"); }
    void DeclareMethods(engine::MethodTable& table) override {
        Behaviour::DeclareMethods(table);
        table.Add("CallStart", &PageProbe::CallStart);
    }
};

class AdvertProbe final : public engine::Behaviour, public CallLog {
public:
    ENGINE_CLONEABLE(AdvertProbe)
    void ShowInterstitial() { calls.push_back("ShowInterstitial"); }
    void DeclareMethods(engine::MethodTable& table) override {
        Behaviour::DeclareMethods(table);
        table.Add("ShowInterstitial", &AdvertProbe::ShowInterstitial);
    }
};

class MainPageProbe final : public engine::Behaviour, public CallLog {
public:
    ENGINE_CLONEABLE(MainPageProbe)
    void UpdateNeedKeys(int total) {
        calls.push_back("UpdateNeedKeys");
        intArgs.push_back(total);
    }
    void UpdateKeys() { calls.push_back("UpdateKeys"); }
    void DeclareMethods(engine::MethodTable& table) override {
        Behaviour::DeclareMethods(table);
        table.Add("UpdateNeedKeys", &MainPageProbe::UpdateNeedKeys);
        table.Add("UpdateKeys", &MainPageProbe::UpdateKeys);
    }
};

// A world with a memory store and silent audio as the engine's services, the hub at its initial values,
// and the four page containers, each with a "MainCamera" child whose page counts its starts.
class RunEndTest : public ::testing::Test {
protected:
    RunEndTest() : scope_(engine::EngineServices{&world, &store, &device, &audio, nullptr, &random, nullptr}) {
        Modules::RestoreInitialValues();
        Modules::containMainGame = MakePage("ContainMainGame", mainPage);
        Modules::containHighScore = MakePage("ContainHighScore", highScorePage);
        Modules::containOpenBox = MakePage("ContainOpenBox", openBoxPage);
        Modules::containAchievement = MakePage("ContainAchievement", resultsPage);
        for (auto* page : {&Modules::containHighScore, &Modules::containOpenBox, &Modules::containAchievement})
            (*page)->SetActive(false);
    }
    ~RunEndTest() override { Modules::RestoreInitialValues(); }

    engine::Handle<engine::GameObject> MakePage(const std::string& name, PageProbe*& page) {
        engine::GameObject& container = world.CreateObject(name);
        page = &world.CreateObject("MainCamera", &container).AddComponent<PageProbe>();
        return container.handle();
    }

    // Which page was opened: the one started by name whose container is shown.
    std::string OpenedPage() const {
        std::string opened;
        const std::pair<const char*, PageProbe*> pages[] = {
            {"highScore", highScorePage}, {"openBox", openBoxPage}, {"results", resultsPage}};
        for (const auto& [name, page] : pages)
            if (page->Count("CallStart") > 0 && page->gameObject().activeInHierarchy()) opened += name;
        return opened;
    }

    engine::World world;
    engine::MemorySettingsStore store;
    FixedDevice device;
    engine::NullAudioOutput audio;
    engine::Random random{11};
    PageProbe* mainPage = nullptr;
    PageProbe* highScorePage = nullptr;
    PageProbe* openBoxPage = nullptr;
    PageProbe* resultsPage = nullptr;

private:
    engine::Engine::Scope scope_;
};
