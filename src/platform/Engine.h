#pragma once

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

    static World& world() { return *current_.world; }
    static SettingsStore& store() { return *current_.store; }
    static DeviceServices& device() { return *current_.device; }
    static AudioOutput& audio() { return *current_.audio; }
    static HttpClient& http() { return *current_.http; }
    static Random& random() { return *current_.random; }
    static AppConfig& config() { return *current_.config; }
    static Input& input() { return *current_.input; }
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
    static inline Services current_{};
};

} // namespace engine
