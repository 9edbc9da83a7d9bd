/*
 * Resolves a stored target and method name at call time and runs the method with the saved
 * argument, reporting a lost target instead of calling.
 */
#include "platform/ui/PersistentCall.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/log/Log.h"

namespace engine {

bool PersistentCall::Invoke() const {
    Behaviour* behaviour = target.get();
    if (behaviour == nullptr) {
        // With neither target nor method name the binding counts as unset, so nothing is logged.
        if (method.empty()) return false;
        // Logged once per method name, through the world when there is one.
        if (World* world = Engine::services().world) world->ReportMissedCall("a binding", method, "its target is gone");
        else Log::Error("a binding to \"" + method + "\" has lost its target; nothing was called");
        return false;
    }
    World& world = behaviour->world();
    const MethodTable::Method* found = world.FindMethod(*behaviour, method);
    if (found == nullptr) return false;
    (*found)(*behaviour, argument);
    return true;
}

} // namespace engine
