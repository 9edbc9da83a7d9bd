#pragma once

#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Handle.h"
#include "platform/object/MethodArg.h"

namespace engine {

// A button's binding as a scene file would hold it: a method of a behaviour called by name, with an
// optional argument. Copying a template points the target at the copy's behaviour when it lies inside.
// A target that is gone, or a name it does not declare, is a logged miss (once per type and name).
struct PersistentCall {
    Handle<Behaviour> target;
    std::string method;
    MethodArg argument;

    // Calls it; false when there was nothing to call.
    bool Invoke() const;
};

} // namespace engine
