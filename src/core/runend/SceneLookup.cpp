/*
 * Searches the object tree for the first object with a behaviour that declares a given method. The
 * world overload runs the object overload on each root in turn, and FindPursuer narrows the search
 * to the main page before trying the world. Null means that nothing answers, so callers must check
 * the result.
 */
#include "core/runend/SceneLookup.h"

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace scene_lookup {

namespace {

bool Answers(engine::GameObject& object, std::string_view method) {
    for (engine::Behaviour* behaviour : object.GetComponents<engine::Behaviour>())
        if (object.world().MethodsOf(*behaviour).Find(method) != nullptr) return true;
    return false;
}

} // namespace

engine::GameObject* FindAnswering(engine::GameObject& root, std::string_view method) {
    // An object is tested before its children, so a parent wins over a descendant that declares
    // the same method.
    if (Answers(root, method)) return &root;
    for (const auto& child : root.children())
        if (engine::GameObject* found = FindAnswering(*child, method)) return found;
    return nullptr;
}

engine::GameObject* FindAnswering(engine::World& world, std::string_view method) {
    for (const auto& root : world.roots())
        if (engine::GameObject* found = FindAnswering(*root, method)) return found;
    return nullptr;
}

} // namespace scene_lookup

#include "core/Modules.h"

namespace scene_lookup {

engine::GameObject* FindPursuer(engine::World& world) {
    // The pursuer is recognised only by this method name; another object declaring it earlier in
    // the search order would be taken instead.
    constexpr std::string_view kPursuerMethod = "SetNearFarPoint";
    if (engine::GameObject* page = Modules::containMainGame.get())
        if (engine::GameObject* found = FindAnswering(*page, kPursuerMethod)) return found;
    return FindAnswering(world, kPursuerMethod);
}

} // namespace scene_lookup
