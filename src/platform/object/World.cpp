/*
 * Owns the tree of scene objects and drives it frame by frame. Changes wait before they apply:
 * attached components sit in pendingWake_ while a build scope is open, enabled behaviours sit in
 * pendingStart_, and destroyed things are marked, queued and freed by ProcessDestroyed late in
 * Step. Wake and Sleep move a component in and out of the per-frame lists, and RefreshComponent
 * picks between them. Instantiate copies a template in a build scope and redirects its inner
 * handles before the copy wakes. As callbacks may re-enter the world, the queue loops run by index
 * or on a moved-out copy.
 */
#include "platform/object/World.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/object/TypeName.h"

namespace engine {

// Both schedulers take the clock, so clock_ must stay declared before them: members are built in
// declaration order.
World::World() : invokes_(clock_), routines_(clock_) {}

World::~World() {
    // Tear down without calling behaviours: the world itself is going away.
    pendingStart_.clear();
    pendingWake_.clear();
    // Frees the objects while the other members still exist. Left to member destruction, the
    // queues and frame lists declared after roots_ would go first.
    roots_.clear();
}

// --- objects -----------------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    // Moving the unique_ptr into a list changes the owner, not the object's address, so this
    // reference stays valid.
    GameObject& ref = *object;
    ++objectCount_;
    if (parent != nullptr) {
        ref.parent_ = parent;
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        // A child made under a parent that is being destroyed goes with it, just as one moved
        // there does.
        if (parent->destroyRequested()) ref.markDestroyRequested();
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return ref;
}

void World::OnAttached(Component& component) {
    if (buildDepth_ > 0) {
        pendingWake_.emplace_back(&component);
    } else {
        Wake(component);
    }
}

FrameList& World::ListOf(FrameCall call) {
    switch (call) {
    case kFixedUpdateCall:
        return frameLists_[0];
    case kUpdateCall:
        return frameLists_[1];
    case kLateUpdateCall:
        break;
    }
    return frameLists_[2];
}

std::size_t World::visitedCount(FrameCall call) const {
    // ListOf is not const, but the list is only read here.
    return const_cast<World*>(this)->ListOf(call).size();
}

// Brings a component as far as its state allows: Awake once, then OnEnable, then the frame lists
// and the Start queue. A callback may switch the component off, so the state is checked again
// after Awake and after OnEnable. A disabled component on an active object still gets its Awake.
void World::Wake(Component& component) {
    if (!component.gameObject().activeInHierarchy() || component.destroyRequested()) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    if (!component.isActiveAndEnabled() || component.enableCalled_) return;
    // Set before the call, so that if OnEnable disables the component, Sleep sees it as enabled
    // and runs OnDisable.
    component.enableCalled_ = true;
    component.OnEnable();
    Behaviour* behaviour = component.AsBehaviour();
    if (behaviour == nullptr || !component.enableCalled_) return; // OnEnable may have switched it off again
    const unsigned calls = component.frameCalls();
    for (FrameCall call : {kFixedUpdateCall, kUpdateCall, kLateUpdateCall})
        if ((calls & call) != 0) ListOf(call).Add(*behaviour);
    // startQueued_ keeps a behaviour that is switched off and on before its Start from being
    // queued twice.
    if (!behaviour->started_ && !behaviour->startQueued_) {
        behaviour->startQueued_ = true;
        pendingStart_.emplace_back(behaviour);
    }
}

void World::Sleep(Component& component) {
    // OnDisable is paired with OnEnable: a component whose OnEnable has not run, or that is
    // already asleep, gets no call.
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    if (Behaviour* behaviour = component.AsBehaviour()) {
        const unsigned calls = component.frameCalls();
        for (FrameCall call : {kFixedUpdateCall, kUpdateCall, kLateUpdateCall})
            if ((calls & call) != 0) ListOf(call).Remove(*behaviour);
    }
    component.OnDisable();
}

void World::RefreshComponent(Component& component) {
    if (component.isActiveAndEnabled()) {
        // Inside a build scope only components that were already woken react.
        if (buildDepth_ == 0 || component.awoken_) Wake(component);
    } else {
        Sleep(component);
    }
}

void World::RefreshComponents(GameObject& object) {
    // A snapshot: OnEnable or OnDisable may add components.
    for (Component* component : object.components().snapshot()) RefreshComponent(*component);
}

World::BuildScope::BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ == 0) world_.CloseBuildScope();
}

void World::CloseBuildScope() {
    // Waking may build more objects; those join the queue and are woken in this same pass.
    for (std::size_t i = 0; i < pendingWake_.size(); ++i) {
        // The handle is copied because waking can grow or clear the queue, which would leave a
        // reference dangling. It reads empty if the component has died meanwhile.
        Handle<Component> component = pendingWake_[i];
        if (component) Wake(*component);
    }
    pendingWake_.clear();
}

namespace {

// One object of a template, in pre-order, with the index of its parent in the same list.
struct TemplateNode {
    const GameObject* object;
    std::size_t parent; // npos for the template's root
};

std::vector<TemplateNode> ListTemplate(const GameObject& root) {
    std::vector<TemplateNode> nodes{{&root, std::string::npos}};
    // The list grows while it is walked, so it is indexed. Parents land before their children: a
    // root with A and B, and C under A, gives root, A, B, C with parents npos, 0, 0, 1.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const GameObject* child : nodes[i].object->children()) nodes.push_back({child, i});
    return nodes;
}

// Notes every handle made inside the copies of a template's components that points into the template,
// and points each at the matching object of the copy once everything is copied.
class CopyRemap final : public HandleCopyWatch {
public:
    // Collects the template's objects and components up front, so Noted can tell inner targets
    // from outer ones with one lookup.
    explicit CopyRemap(const std::vector<TemplateNode>& nodes) {
        for (const TemplateNode& node : nodes) {
            inside_.insert(node.object);
            for (const Component* component : node.object->components()) inside_.insert(component);
        }
    }
    void Map(const Object* from, Object* to) { map_[from] = to; }

    void Noted(HandleBase& handle) override {
        const Object* target = handle.object();
        if (target != nullptr && inside_.count(target) != 0) {
            pending_[&handle] = target;
        } else {
            // A handle noted earlier may since have been pointed outside the template; it must
            // then keep that target.
            pending_.erase(&handle);
        }
    }
    // The table is keyed by handle address, so a handle that dies must leave it, or Apply would
    // write to freed memory.
    void Gone(const HandleBase& handle) override { pending_.erase(const_cast<HandleBase*>(&handle)); }

    // Points the noted handles at the copy; a handle to a part that was not copied (being destroyed)
    // reads empty rather than pointing back into the template.
    void Apply() {
        for (auto& [handle, target] : pending_) {
            // Lookups wait until now because a handle can lead to a part copied later: a root
            // component pointing at a child is cloned before that child has a copy.
            auto it = map_.find(target);
            CopyScope::Retarget(*handle, it != map_.end() ? it->second : nullptr);
        }
        pending_.clear();
    }

private:
    std::unordered_set<const Object*> inside_;
    std::unordered_map<const Object*, Object*> map_;
    std::unordered_map<HandleBase*, const Object*> pending_;
};

} // namespace

GameObject& World::Instantiate(const GameObject& original, GameObject* parent, bool keepWorldPose) {
    // Declared first and so closed last: the copy wakes after its fields, handles and pose are
    // set, or later still if an outer scope is open.
    BuildScope scope(*this);
    // The template as it stands now: copying under one of its own descendants must not copy the copy.
    const std::vector<TemplateNode> nodes = ListTemplate(original);
    CopyRemap remap(nodes);
    std::vector<GameObject*> copies(nodes.size(), nullptr);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const GameObject& from = *nodes[i].object;
        // Parents precede children in the list, so the parent's copy already exists here.
        GameObject* under = nodes[i].parent == std::string::npos ? parent : copies[nodes[i].parent];
        GameObject& copy = CreateObject(from.name(), under);
        copies[i] = &copy;
        remap.Map(&from, &copy);
        copy.layer_ = from.layer_;
        copy.activeSelf_ = from.activeSelf_;
        // Set directly, without SetActive: the components are not attached yet, so there is
        // nothing to wake or put to sleep.
        copy.activeInHierarchy_ = from.activeSelf_ && (under == nullptr || under->activeInHierarchy_);
        copy.transform_.CopyLocalFrom(from.transform_);
        for (const Component* component : from.components()) {
            if (component->destroyRequested()) continue;
            std::unique_ptr<Component> cloned;
            {
                // The watch covers just the Clone call, so handles made by the rest of the copying
                // are not noted.
                CopyScope watching(remap);
                cloned = component->Clone();
            }
            const Component& made = *cloned;
            // A type that inherits Clone from its base yields a base object and loses its own
            // part. This is logged, and the copy is attached all the same.
            if (typeid(made) != typeid(*component))
                Log::Error(fmt::format("{} is copied as a {}: it needs ENGINE_CLONEABLE of its own",
                                       TypeName(typeid(*component)), TypeName(typeid(made))));
            remap.Map(component, cloned.get());
            copy.AttachComponent(std::move(cloned));
        }
    }
    remap.Apply();
    GameObject& root = *copies.front();
    root.setName(original.name() + "(Clone)");
    if (keepWorldPose) {
        // Position and rotation are matched in world space; scale stays the template's local one,
        // so a scaled parent still changes the copy's size.
        root.transform_.setPosition(original.transform_.position());
        root.transform_.setRotation(original.transform_.rotation());
    }
    return root;
}

// Marks the subtree without setting destroyedDirectly_. That difference lets UnmarkForDestroy
// spare what was going only because its parent was.
void World::MarkForDestroy(GameObject& object) {
    object.markDestroyRequested();
    for (Component* component : object.components()) component->markDestroyRequested();
    for (GameObject* child : object.children()) MarkForDestroy(*child);
}

void World::UnmarkForDestroy(GameObject& object) {
    if (object.destroyedDirectly_) return; // destroyed in its own right: it goes anyway
    object.destroyRequested_ = false;
    for (Component* component : object.components())
        if (!component->destroyedDirectly_) component->destroyRequested_ = false;
    for (GameObject* child : object.children()) UnmarkForDestroy(*child);
    // Wake turns away components marked for destruction, so any that became active meanwhile are
    // caught up here.
    RefreshComponents(object);
}

void World::OnReparented(GameObject& object) {
    const GameObject* parent = object.parentObject();
    const bool parentGoes = parent != nullptr && parent->destroyRequested();
    if (parentGoes && !object.destroyRequested()) {
        // Moved into something that is being destroyed: it goes with it.
        MarkForDestroy(object);
    } else if (!parentGoes && object.destroyRequested() && !object.destroyedDirectly_) {
        // Moved out of a destroyed parent before the end of the frame: it lives on.
        UnmarkForDestroy(object);
    }
}

void World::Destroy(GameObject& object) {
    if (object.destroyedDirectly_) return;
    // Set even if a parent's destruction already marked the object, so moving it out of that
    // parent no longer saves it.
    object.destroyedDirectly_ = true;
    MarkForDestroy(object);
    pendingDestroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroyedDirectly_) return;
    component.destroyedDirectly_ = true;
    component.markDestroyRequested();
    pendingDestroyComponents_.emplace_back(&component);
}

void World::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    // The handle does not keep the object alive; if it goes earlier, RunDueDestroys drops the
    // entry. A delay of 1.5 asked for at game time 10 falls due at 11.5.
    delayedDestroys_.push_back({Handle<GameObject>(&object), clock_.timePrecise() + delaySeconds});
}

void World::RunDueDestroys() {
    const double now = clock_.timePrecise();
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& entry) {
        GameObject* object = entry.object.get();
        if (object == nullptr) return true; // gone already
        if (entry.due > now) return false;
        // This marks and queues the object but frees nothing, and it leaves delayedDestroys_ alone
        // while erase_if is walking it.
        Destroy(*object);
        return true;
    });
}

void World::KeepOnSceneChange(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_ != nullptr) root = root->parent_;
    // The flag goes on the topmost ancestor because LoadSceneNow looks at roots alone.
    root->survivesSceneChange_ = true;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& root : roots_) {
        // An inactive root, or one being destroyed, is passed over with its whole subtree.
        if (!root->activeInHierarchy_ || root->destroyRequested()) continue;
        if (root->name() == name) return root.get();
        if (GameObject* found = root->FindDescendant(name); found && found->activeInHierarchy_) return found;
    }
    return nullptr;
}

// OnDisable comes before OnDestroy, and a component that was never awake gets neither. Timed work
// is cancelled last, so calls or routines started by those callbacks are dropped too.
void World::ReleaseComponent(Component& component) {
    Sleep(component);
    if (component.awoken_) component.OnDestroy();
    if (Behaviour* behaviour = component.AsBehaviour()) {
        invokes_.CancelAll(*behaviour);
        invokes_.Forget(*behaviour);
        routines_.StopAllOf(behaviour);
    }
}

void World::Release(GameObject& object) {
    // Children are released before their parent, so a parent's OnDestroy runs after those below
    // it.
    for (GameObject* child : object.children()) Release(*child);
    for (Component* component : object.components()) ReleaseComponent(*component);
    --objectCount_;
}

void World::ProcessDestroyed() {
    // Destroying may request more destruction (OnDestroy of a behaviour); loop until settled.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        // The queue is moved out so that requests made by the callbacks land in the emptied member
        // and are handled by the next round of the outer loop.
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& handle : components) {
            Component* component = handle.get();
            if (component == nullptr) continue;
            ReleaseComponent(*component);
            auto& list = component->gameObject().components_;
            // Erasing the owning pointer frees the component. It is then missing from its object's
            // list, so releasing that object later in the round does not call OnDestroy twice.
            list.erase(std::remove_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; }),
                       list.end());
        }
        auto objects = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        for (auto& handle : objects) {
            GameObject* object = handle.get();
            // An object queued along with its parent may already have been freed with it.
            if (object == nullptr) continue;
            Release(*object);
            auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
            siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [object](const auto& c) { return c.get() == object; }),
                           siblings.end());
        }
    }
}

// --- scenes ------------------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void World::LoadScene(std::string name) { pendingScene_ = std::move(name); }

void World::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::Error(fmt::format("no scene named \"{}\"", name));
        return;
    }
    for (GameObject* root : roots().snapshot())
        if (!root->survivesSceneChange_) Destroy(*root);
    // The old scene is gone before the builder runs, so its objects and the new ones do not meet.
    ProcessDestroyed();
    sceneName_ = name;
    Log::Info(fmt::format("scene \"{}\" loaded", name));
    // Opened after the old scene's teardown; when it closes, the new components wake with the
    // fields the builder gave them.
    BuildScope scope(*this);
    it->second(*this);
}

void World::ProcessSceneLoad() {
    if (pendingScene_.empty()) return;
    // Emptied before loading, so a LoadScene call made by the builder or an Awake is kept for a
    // later frame.
    const std::string name = std::exchange(pendingScene_, {});
    LoadSceneNow(name);
}

// --- calls by name -----------------------------------------------------------------------------------

const MethodTable& World::MethodsOf(Behaviour& behaviour) {
    // Keyed by the dynamic type: the first behaviour of a type declares the methods, and others of
    // that type share the table.
    auto& table = methodTables_[std::type_index(typeid(behaviour))];
    if (!table) {
        table = std::make_unique<MethodTable>();
        behaviour.DeclareMethods(*table);
    }
    return *table;
}

const MethodTable::Method* World::FindMethod(Behaviour& behaviour, std::string_view method) {
    const MethodTable::Method* found = MethodsOf(behaviour).Find(method);
    if (found == nullptr) ReportMissedCall(TypeName(typeid(behaviour)), method, "declares no such method");
    return found;
}

void World::ReportMissedCall(const std::string& receiver, std::string_view method, std::string_view why) {
    // The reason is part of the key, so the same call failing for another reason is logged again.
    if (!reportedMisses_.insert(fmt::format("{}.{}:{}", receiver, method, why)).second) return;
    Log::Error(fmt::format("call by name \"{}\" to {} reached nobody: {}", method, receiver, why));
}

// --- the frame ---------------------------------------------------------------------------------------

void World::AddSystem(WorldSystem& system) { systems_.push_back(&system); }

// Systems are held by plain pointer and not owned, so one must be removed before it is destroyed.
void World::RemoveSystem(WorldSystem& system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

void World::RunStarts() {
    // Start may enable further behaviours, which join the end of the queue and are started in this
    // same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* behaviour = pendingStart_[i].get();
        if (behaviour == nullptr) continue;
        behaviour->startQueued_ = false;
        if (behaviour->started_) continue;
        if (!behaviour->isActiveAndEnabled()) continue; // queued again when it is next enabled
        // Set before the call, so a behaviour that is switched off and on inside its own Start is
        // not queued again.
        behaviour->started_ = true;
        behaviour->Start();
    }
    pendingStart_.clear();
}

namespace {
// A member of a pass may have been switched off by an earlier call of the same pass.
template <class Call> auto Live(Call call) {
    return [call](Behaviour& b) {
        // The started check holds back a behaviour enabled in mid-pass: its first frame call waits
        // until RunStarts has given it Start.
        if (b.started() && b.isActiveAndEnabled()) call(b);
    };
}
} // namespace

void World::Step(float realSeconds) {
    clock_.BeginFrame(realSeconds);
    for (WorldSystem* system : systems_) system->BeginFrame(*this);
    RunStarts();

    while (clock_.BeginFixedStep()) {
        ListOf(kFixedUpdateCall).ForEach(Live([](Behaviour& b) { b.FixedUpdate(); }));
        for (WorldSystem* system : systems_) system->FixedStep(*this, clock_.fixedDeltaTime());
        clock_.EndFixedStep();
    }

    // Fixed steps may have enabled behaviours; without this second pass they would miss this
    // frame's Update.
    RunStarts();
    ListOf(kUpdateCall).ForEach(Live([](Behaviour& b) { b.Update(); }));
    invokes_.RunDue();
    routines_.RunDue();
    // Runs ahead of ProcessDestroyed, so what falls due now is freed in this same frame.
    RunDueDestroys();
    ListOf(kLateUpdateCall).ForEach(Live([](Behaviour& b) { b.LateUpdate(); }));

    ProcessDestroyed();
    // Comes after the destruction pass, so a scene requested from an OnDestroy there still loads
    // in this frame.
    ProcessSceneLoad();
    for (WorldSystem* system : systems_) system->EndFrame(*this);
}

} // namespace engine
