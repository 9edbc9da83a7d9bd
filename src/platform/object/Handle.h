#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/object/Object.h"

namespace engine {

// The untyped part of a handle. Template copies rewrite handles through this interface.
class HandleBase {
public:
    Object* object() const { return ref_.expired() ? nullptr : object_; }
    bool expired() const { return ref_.expired(); }

protected:
    HandleBase() = default;
    explicit HandleBase(Object* object) {
        if (object != nullptr) {
            ref_ = object->weak_from_this();
            object_ = ref_.expired() ? nullptr : object;
        }
    }
    void retarget(Object* object) { *this = HandleBase(object); }

    std::weak_ptr<Object> ref_;
    Object* object_ = nullptr;

    friend class ReferenceVisitor;
};

// A non-owning reference to an object or component. It reads as empty (false, get() == nullptr) once
// its target has been destroyed, so game code never holds a dangling pointer.
template <class T> class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : HandleBase(target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : HandleBase(static_cast<T*>(other.get())) {}

    T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "handles point at engine objects");
        return static_cast<T*>(object());
    }
    T* operator->() const {
        T* target = get();
        assert(target != nullptr && "dereferencing an empty handle");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() { *this = Handle(); }

    template <class U> bool operator==(const Handle<U>& other) const { return object() == other.object(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }
};

// Handle of a more derived type when the target is one; empty otherwise.
template <class To, class From> Handle<To> HandleCast(const Handle<From>& from) {
    return Handle<To>(dynamic_cast<To*>(from.get()));
}

} // namespace engine
