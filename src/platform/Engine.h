#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class World;
class SettingsStore;
class DeviceServices;
class AudioOutput;
class HttpClient;
class Random;
class AppConfig;
class Input;

// The services an application (or a test) installs.
struct EngineServices {
    World* world = nullptr;
    SettingsStore* store = nullptr;
    DeviceServices* device = nullptr;
    AudioOutput* audio = nullptr;
    HttpClient* http = nullptr;
    Random* random = nullptr;
    AppConfig* config = nullptr;
    Input* input = nullptr;
};

// The engine's few services, reachable from the game's static code (the state hub). The application
// installs them at start-up; tests install their own with Engine::Scope.
class Engine {
public:
    using Services = EngineServices;

    // A service that was never installed is a fault of the program's set-up: the accessor says which
    // one rather than following a null pointer.
    static World& world() { return Installed(current_.world, "world"); }
    static SettingsStore& store() { return Installed(current_.store, "settings store"); }
    static DeviceServices& device() { return Installed(current_.device, "device services"); }
    static AudioOutput& audio() { return Installed(current_.audio, "audio output"); }
    static HttpClient& http() { return Installed(current_.http, "HTTP client"); }
    static Random& random() { return Installed(current_.random, "random source"); }
    static AppConfig& config() { return Installed(current_.config, "settings"); }
    static Input& input() { return Installed(current_.input, "input"); }
    static const Services& services() { return current_; }

    // Installs services for its lifetime and puts the previous ones back afterwards.
    class Scope {
    public:
        explicit Scope(const Services& services) : previous_(current_) { current_ = services; }
        ~Scope() { current_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Services previous_;
    };

private:
    template <class T> static T& Installed(T* service, const char* what) {
        if (service == nullptr) throw std::logic_error(std::string("no ") + what + " is installed");
        return *service;
    }
    static inline Services current_{};
};

} // namespace engine
