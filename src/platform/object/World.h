#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/MethodTable.h"
#include "platform/object/WorldSystem.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/time/GameClock.h"
#include "platform/time/InvokeScheduler.h"

namespace engine {

// The scene graph and the frame loop. One frame, in order:
//   input (systems' BeginFrame); as many fixed steps as game time owes, each: FixedUpdate of every
//   behaviour, then the systems' FixedStep (physics, then its contact and trigger calls); Update; the
//   deferred calls and routines that are due; LateUpdate; destruction; a pending scene load; drawing
//   (systems' EndFrame).
class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameClock& clock() { return clock_; }
    const GameClock& clock() const { return clock_; }

    // --- objects -------------------------------------------------------------------------------
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Copies a template with its hierarchy and components. Handles inside the copy that pointed into the
    // template point at the matching part of the copy; the copy's root is named "<name>(Clone)". Under a
    // parent the copy keeps the template's local position, rotation and scale (a row copied into a list,
    // a piece into a pool); with keepWorldPose it stands where the template stands instead.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr, bool keepWorldPose = false);
    // Destruction happens at the end of the frame; handles read empty from then on.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps a root object (and its hierarchy) alive across scene loads.
    void KeepOnSceneChange(GameObject& object);

    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // First active object with this name anywhere in the scene (depth-first over the roots).
    GameObject* Find(std::string_view name) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_)
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    // While a build scope is open, new behaviours are not woken: Awake and OnEnable run when the
    // outermost scope closes, after the builder has configured their fields (as a scene file would).
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // --- scenes --------------------------------------------------------------------------------
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Loads at the end of the current frame: every object not kept across scene changes is destroyed,
    // then the scene's builder runs.
    void LoadScene(std::string name);
    // Loads at once (used before the first frame).
    void LoadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    // --- the frame -----------------------------------------------------------------------------
    void Step(float realSeconds);
    void AddSystem(WorldSystem& system);
    void RemoveSystem(WorldSystem& system);
    // The first added system of type T, or null (how components reach the physics world, say).
    template <class T> T* FindSystem() const {
        for (WorldSystem* system : systems_)
            if (auto* typed = dynamic_cast<T*>(system)) return typed;
        return nullptr;
    }

    InvokeScheduler& invokes() { return invokes_; }
    RoutineScheduler& routines() { return routines_; }
    const MethodTable& MethodsOf(Behaviour& behaviour);

    std::size_t behaviourCount() const { return behaviours_.size(); }
    std::size_t objectCount() const { return objectCount_; }

private:
    friend class GameObject;
    friend class Behaviour;

    void OnAttached(Component& component);
    void Wake(Behaviour& behaviour);
    void Sleep(Behaviour& behaviour);
    void RefreshBehaviours(GameObject& object);
    void RunStarts();
    template <class Call> void ForEachLive(Call&& call);
    void MarkForDestroy(GameObject& object);
    void ProcessDestroyed();
    void Release(GameObject& object);
    void ReleaseComponent(Component& component);
    void ProcessSceneLoad();
    void CloseBuildScope();
    GameObject& CopyHierarchy(const GameObject& original, GameObject* parent,
                              std::unordered_map<const Object*, Object*>& map);

    GameClock clock_;
    InvokeScheduler invokes_;
    RoutineScheduler routines_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Handle<Behaviour>> pendingStart_;
    std::vector<Handle<Behaviour>> pendingWake_;
    std::vector<Handle<GameObject>> pendingDestroyObjects_;
    std::vector<Handle<Component>> pendingDestroyComponents_;
    std::vector<WorldSystem*> systems_;
    std::unordered_map<std::type_index, std::unique_ptr<MethodTable>> methodTables_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    int buildDepth_ = 0;
    std::size_t objectCount_ = 0;
    bool behavioursRemoved_ = false;
};

} // namespace engine
