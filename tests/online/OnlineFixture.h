#pragma once

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/audio/AudioOutput.h"
#include "platform/device/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/routine/Routine.h"
#include "platform/store/MemorySettingsStore.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <string>
#include <thread>

// A device whose identifier the test sets.
class TestDevice final : public engine::DeviceServices {
public:
    std::string identifier = "dev-0001";

    std::string UniqueIdentifier() override { return identifier; }
    engine::SystemLanguage systemLanguage() const override { return engine::SystemLanguage::English; }
    engine::LocalDateTime Now() const override { return {2024, 3, 14, 9, 0, 0}; }
    void OpenUrl(const std::string&) override {}
    void Quit() override {}
    bool quitRequested() const override { return false; }
};

// Owns the routines a test starts, as a page or a loader would.
class RoutineHost final : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(RoutineHost)
};

// A headless world with the HTTP client added as a system, a memory store, a test device and the hub
// at its initial values, stepped with fixed frame times by a HeadlessRunner.
class OnlineTest : public ::testing::Test {
protected:
    OnlineTest()
        : scope_(engine::EngineServices{&world, &store, &device, &audio, http.get(), &random, nullptr}) {
        Modules::RestoreInitialValues();
        world.AddSystem(*http);
        host = &world.CreateObject("Host").AddComponent<RoutineHost>();
    }
    ~OnlineTest() override {
        CloseHttp();
        Modules::RestoreInitialValues();
    }

    // Closes the client and its kept-alive connections; a test's own servers call this before they stop,
    // or they would sit out the keep-alive time of every open connection.
    void CloseHttp() {
        if (!http) return;
        world.RemoveSystem(*http);
        http.reset();
    }

    void Start(engine::Routine routine) { host->StartRoutine(std::move(routine)); }

    // Steps frames until the condition holds; false when it still does not after 10 s of real time.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            runner.Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return true;
    }

    double GameTime() const { return world.clock().timePrecise(); }

    void StoreCountry(std::string_view code) { SaveLoadData::SaveData("CodeCountry", code, true); }

    engine::World world;
    engine::MemorySettingsStore store;
    TestDevice device;
    engine::NullAudioOutput audio;
    std::unique_ptr<engine::HttpClient> http = std::make_unique<engine::HttpClient>();
    engine::Random random{11};
    engine::HeadlessRunner runner{world};
    RoutineHost* host = nullptr;

private:
    engine::Engine::Scope scope_;
};

// A cpp-httplib server on a free loopback port for replies the score server never gives.
class ReplyServer {
public:
    ReplyServer() {
        server_.set_tcp_nodelay(true);
        server_.new_task_queue = [] { return new httplib::ThreadPool(4); };
    }
    ~ReplyServer() { Stop(); }
    // Stops serving and waits for the handlers: fixtures whose handlers use their own state call this
    // before that state goes.
    void Stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    httplib::Server& server() { return server_; }
    // Returns once the server accepts: a stop that came before it did would be lost (the server only
    // shuts its socket while it runs), and the listening thread would wait for ever.
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};
