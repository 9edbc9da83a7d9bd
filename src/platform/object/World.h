#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/FrameList.h"
#include "platform/object/GameObject.h"
#include "platform/object/MethodTable.h"
#include "platform/object/PointerView.h"
#include "platform/object/WorldSystem.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/time/GameClock.h"
#include "platform/time/InvokeScheduler.h"

namespace engine {

// The scene graph and the frame loop. One frame, in order (Step implements it line for line):
//   1. input and network polling (systems' BeginFrame);
//   2. Start of the behaviours enabled since the last frame;
//   3. as many fixed steps as game time owes, each: FixedUpdate of the behaviours that have one, then
//      the systems' FixedStep (physics, then its contact and trigger calls);
//   4. Start of behaviours enabled during the steps; Update of the behaviours that have one;
//   5. the deferred calls and routines that are due, then the delayed destructions that are due;
//   6. LateUpdate of the behaviours that have one;
//   7. destruction of what was destroyed during the frame;
//   8. a pending scene load;
//   9. drawing (systems' EndFrame).
// Only enabled behaviours on active objects whose type overrides a call are visited by its pass.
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
    // a piece into a pool); with keepWorldPose it stands where the template stands instead. The parent may
    // lie inside the template: the copy is of the template as it stood before copying.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr, bool keepWorldPose = false);
    // Destruction happens at the end of the frame; handles read empty from then on. An object moved out
    // of a destroyed parent before then lives on.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Destroys the object once delaySeconds of game time have passed (frozen at time scale 0), whether
    // it is active or not then; 0 or less is Destroy now. A label that lives for a moment, say.
    void Destroy(GameObject& object, float delaySeconds);
    // Keeps a root object (and its hierarchy) alive across scene loads.
    void KeepOnSceneChange(GameObject& object);

    PointerView<GameObject> roots() const { return PointerView<GameObject>(roots_); }
    // First active object with this name anywhere in the scene (depth-first over the roots).
    GameObject* Find(std::string_view name) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_)
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    // While a build scope is open, new components are not woken: Awake and OnEnable run when the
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
    // The behaviour's method of that name; a miss is logged once per behaviour type and name.
    const MethodTable::Method* FindMethod(Behaviour& behaviour, std::string_view method);
    // Logs once per key (a receiver's kind and a method name) that a call by name reached nobody.
    void ReportMissedCall(const std::string& receiver, std::string_view method, std::string_view why);

    // Behaviours visited by each pass (for tests and benchmarks).
    std::size_t visitedCount(FrameCall call) const;
    std::size_t objectCount() const { return objectCount_; }

private:
    friend class GameObject;
    friend class Component;

    void OnAttached(Component& component);
    void Wake(Component& component);
    void Sleep(Component& component);
    void RefreshComponents(GameObject& object);
    void RefreshComponent(Component& component);
    void RunStarts();
    FrameList& ListOf(FrameCall call);
    void MarkForDestroy(GameObject& object);
    void UnmarkForDestroy(GameObject& object);
    void OnReparented(GameObject& object);
    void ProcessDestroyed();
    void RunDueDestroys();
    void Release(GameObject& object);
    void ReleaseComponent(Component& component);
    void ProcessSceneLoad();
    void CloseBuildScope();

    GameClock clock_;
    InvokeScheduler invokes_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    FrameList frameLists_[kFrameCallKinds];
    std::vector<Handle<Behaviour>> pendingStart_;
    std::vector<Handle<Component>> pendingWake_;
    std::vector<Handle<GameObject>> pendingDestroyObjects_;
    std::vector<Handle<Component>> pendingDestroyComponents_;
    struct DelayedDestroy {
        Handle<GameObject> object;
        double due; // game time
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<WorldSystem*> systems_;
    std::unordered_map<std::type_index, std::unique_ptr<MethodTable>> methodTables_;
    std::set<std::string, std::less<>> reportedMisses_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    int buildDepth_ = 0;
    std::size_t objectCount_ = 0;
};

} // namespace engine
