#pragma once

#include <vector>

#include "platform/object/Handle.h"

namespace engine {

// Walks the handles a component holds. A component lists its reference fields in VisitReferences;
// copying a template uses this to point references that led inside the template at the copy.
class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;

    template <class T> void operator()(Handle<T>& handle) { Visit(handle); }
    template <class T> void operator()(std::vector<Handle<T>>& handles) {
        for (auto& handle : handles) Visit(handle);
    }

protected:
    // Called once per handle; may retarget it.
    virtual void Visit(HandleBase& handle) = 0;
    static void Retarget(HandleBase& handle, Object* target) { handle.retarget(target); }
};

} // namespace engine
