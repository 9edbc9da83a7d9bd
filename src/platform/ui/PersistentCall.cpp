#include "platform/ui/PersistentCall.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/log/Log.h"

namespace engine {

bool PersistentCall::Invoke() const {
    Behaviour* behaviour = target.get();
    if (behaviour == nullptr) {
        if (!method.empty()) Log::Error("a binding to \"" + method + "\" has lost its target; nothing was called");
        return false;
    }
    World& world = behaviour->world();
    const MethodTable::Method* found = world.FindMethod(*behaviour, method);
    if (found == nullptr) return false;
    (*found)(*behaviour, argument);
    return true;
}

} // namespace engine
