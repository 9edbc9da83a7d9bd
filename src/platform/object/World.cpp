#include "platform/object/World.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace engine {

World::World() : invokes_(clock_), routines_(clock_) {}

World::~World() {
    // Tear down without calling behaviours: the world itself is going away.
    pendingStart_.clear();
    pendingWake_.clear();
    behaviours_.clear();
    roots_.clear();
}

// --- objects -----------------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    ++objectCount_;
    if (parent != nullptr) {
        ref.parent_ = parent;
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return ref;
}

void World::OnAttached(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour == nullptr) return;
    behaviours_.push_back(behaviour);
    if (buildDepth_ > 0) {
        pendingWake_.emplace_back(behaviour);
    } else {
        Wake(*behaviour);
    }
}

void World::Wake(Behaviour& behaviour) {
    if (!behaviour.gameObject().activeInHierarchy() || behaviour.destroyRequested()) return;
    if (!behaviour.awoken_) {
        behaviour.awoken_ = true;
        behaviour.Awake();
    }
    if (behaviour.isActiveAndEnabled() && !behaviour.enableCalled_) {
        behaviour.enableCalled_ = true;
        behaviour.OnEnable();
        if (!behaviour.started_ && !behaviour.startQueued_) {
            behaviour.startQueued_ = true;
            pendingStart_.emplace_back(&behaviour);
        }
    }
}

void World::Sleep(Behaviour& behaviour) {
    if (!behaviour.enableCalled_) return;
    behaviour.enableCalled_ = false;
    behaviour.OnDisable();
}

void World::RefreshBehaviours(GameObject& object) {
    // Copy: OnEnable or OnDisable may add components.
    const auto components = object.components_;
    for (const auto& component : components) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (behaviour == nullptr) continue;
        if (behaviour->isActiveAndEnabled()) {
            // Inside a build scope only behaviours that were already woken react.
            if (buildDepth_ == 0 || behaviour->awoken_) Wake(*behaviour);
        } else {
            Sleep(*behaviour);
        }
    }
}

World::BuildScope::BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ == 0) world_.CloseBuildScope();
}

void World::CloseBuildScope() {
    // Waking may build more objects; those join the queue and are woken in this same pass.
    for (std::size_t i = 0; i < pendingWake_.size(); ++i) {
        Handle<Behaviour> behaviour = pendingWake_[i];
        if (behaviour) Wake(*behaviour);
    }
    pendingWake_.clear();
}

GameObject& World::CopyHierarchy(const GameObject& original, GameObject* parent,
                                 std::unordered_map<const Object*, Object*>& map) {
    GameObject& copy = CreateObject(original.name(), parent);
    map[&original] = &copy;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.activeInHierarchy_ = original.activeSelf_ && (parent == nullptr || parent->activeInHierarchy_);
    copy.transform_.CopyLocalFrom(original.transform_);
    for (const auto& component : original.components_) {
        if (component->destroyRequested()) continue;
        std::shared_ptr<Component> cloned = component->Clone();
        map[component.get()] = cloned.get();
        copy.Attach(std::move(cloned));
    }
    for (const auto& child : original.children_) CopyHierarchy(*child, &copy, map);
    return copy;
}

namespace {
class RemapVisitor final : public ReferenceVisitor {
public:
    explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}

protected:
    void Visit(HandleBase& handle) override {
        auto it = map_.find(handle.object());
        if (it != map_.end()) Retarget(handle, it->second);
    }

private:
    const std::unordered_map<const Object*, Object*>& map_;
};
} // namespace

GameObject& World::Instantiate(const GameObject& original, GameObject* parent, bool keepWorldPose) {
    BuildScope scope(*this);
    std::unordered_map<const Object*, Object*> map;
    GameObject& copy = CopyHierarchy(original, parent, map);
    copy.setName(original.name() + "(Clone)");
    if (keepWorldPose) {
        copy.transform_.setPosition(original.transform_.position());
        copy.transform_.setRotation(original.transform_.rotation());
    }
    RemapVisitor remap(map);
    for (const auto& [from, to] : map)
        if (auto* component = dynamic_cast<Component*>(to)) component->VisitReferences(remap);
    return copy;
}

void World::MarkForDestroy(GameObject& object) {
    object.markDestroyRequested();
    for (const auto& component : object.components_) component->markDestroyRequested();
    for (const auto& child : object.children_) MarkForDestroy(*child);
}

void World::Destroy(GameObject& object) {
    if (object.destroyRequested()) return;
    MarkForDestroy(object);
    pendingDestroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroyRequested()) return;
    component.markDestroyRequested();
    pendingDestroyComponents_.emplace_back(&component);
}

void World::KeepOnSceneChange(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_ != nullptr) root = root->parent_;
    root->survivesSceneChange_ = true;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& root : roots_) {
        if (!root->activeInHierarchy_ || root->destroyRequested()) continue;
        if (root->name() == name) return root.get();
        if (GameObject* found = root->FindDescendant(name); found && found->activeInHierarchy_) return found;
    }
    return nullptr;
}

void World::ReleaseComponent(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        Sleep(*behaviour);
        if (behaviour->awoken_) behaviour->OnDestroy();
        invokes_.CancelAll(*behaviour);
        invokes_.Forget(*behaviour);
        routines_.StopAllOf(behaviour);
        auto it = std::find(behaviours_.begin(), behaviours_.end(), behaviour);
        if (it != behaviours_.end()) *it = nullptr;
        behavioursRemoved_ = true;
    }
}

void World::Release(GameObject& object) {
    for (const auto& child : object.children_) Release(*child);
    for (const auto& component : object.components_) ReleaseComponent(*component);
    --objectCount_;
}

void World::ProcessDestroyed() {
    // Destroying may request more destruction (OnDestroy of a behaviour); loop until settled.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& handle : components) {
            Component* component = handle.get();
            if (component == nullptr) continue;
            ReleaseComponent(*component);
            auto& list = component->gameObject().components_;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [component](const auto& c) { return c.get() == component; }),
                       list.end());
        }
        auto objects = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        for (auto& handle : objects) {
            GameObject* object = handle.get();
            if (object == nullptr) continue;
            Release(*object);
            auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
            siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                          [object](const auto& c) { return c.get() == object; }),
                           siblings.end());
        }
    }
    if (behavioursRemoved_) {
        behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
        behavioursRemoved_ = false;
    }
}

// --- scenes ------------------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void World::LoadScene(std::string name) { pendingScene_ = std::move(name); }

void World::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::Error("no scene named \"" + name + "\"");
        return;
    }
    for (const auto& root : roots_)
        if (!root->survivesSceneChange_) Destroy(*root);
    ProcessDestroyed();
    sceneName_ = name;
    Log::Info("scene \"" + name + "\" loaded");
    BuildScope scope(*this);
    it->second(*this);
}

void World::ProcessSceneLoad() {
    if (pendingScene_.empty()) return;
    const std::string name = std::exchange(pendingScene_, {});
    LoadSceneNow(name);
}

// --- the frame ---------------------------------------------------------------------------------------

void World::AddSystem(WorldSystem& system) { systems_.push_back(&system); }

void World::RemoveSystem(WorldSystem& system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

const MethodTable& World::MethodsOf(Behaviour& behaviour) {
    auto& table = methodTables_[std::type_index(typeid(behaviour))];
    if (!table) {
        table = std::make_unique<MethodTable>();
        behaviour.DeclareMethods(*table);
    }
    return *table;
}

void World::RunStarts() {
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* behaviour = pendingStart_[i].get();
        if (behaviour == nullptr) continue;
        behaviour->startQueued_ = false;
        if (behaviour->started_) continue;
        if (!behaviour->isActiveAndEnabled()) continue; // queued again when it is next enabled
        behaviour->started_ = true;
        behaviour->Start();
    }
    pendingStart_.clear();
}

template <class Call> void World::ForEachLive(Call&& call) {
    // Behaviours added during the pass wait for the next one; removed ones are null until compaction.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour != nullptr && behaviour->started_ && behaviour->isActiveAndEnabled()) call(*behaviour);
    }
}

void World::Step(float realSeconds) {
    clock_.BeginFrame(realSeconds);
    for (WorldSystem* system : systems_) system->BeginFrame(*this);
    RunStarts();

    while (clock_.BeginFixedStep()) {
        ForEachLive([](Behaviour& b) { b.FixedUpdate(); });
        for (WorldSystem* system : systems_) system->FixedStep(*this, clock_.fixedDeltaTime());
        clock_.EndFixedStep();
    }

    RunStarts();
    ForEachLive([](Behaviour& b) { b.Update(); });
    invokes_.RunDue();
    routines_.RunDue();
    ForEachLive([](Behaviour& b) { b.LateUpdate(); });

    ProcessDestroyed();
    ProcessSceneLoad();
    for (WorldSystem* system : systems_) system->EndFrame(*this);
}

} // namespace engine
