#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/object/Object.h"

namespace engine {

class HandleBase;

// Told of every handle made while a template is being copied (see World::Instantiate), so that the handles
// inside the copy that point into the template can be pointed at the copy afterwards.
class HandleCopyWatch {
public:
    virtual ~HandleCopyWatch() = default;
    virtual void Noted(HandleBase& handle) = 0;
    virtual void Gone(const HandleBase& handle) = 0;
};

// The untyped part of a handle. It holds the target's slot, never the target: it reads empty once the
// target is released, however many handles there are.
class HandleBase {
public:
    Object* object() const { return slot_ ? slot_->object : nullptr; }
    bool expired() const { return object() == nullptr; }

    HandleBase(const HandleBase& other) : slot_(other.slot_) { NoteCopy(); }
    HandleBase(HandleBase&& other) noexcept : slot_(std::move(other.slot_)) { NoteCopy(); }
    HandleBase& operator=(const HandleBase& other) {
        slot_ = other.slot_;
        NoteCopy();
        return *this;
    }
    HandleBase& operator=(HandleBase&& other) noexcept {
        slot_ = std::move(other.slot_);
        NoteCopy();
        return *this;
    }
    ~HandleBase() {
        if (copyWatch_ != nullptr) copyWatch_->Gone(*this);
    }

protected:
    HandleBase() = default;
    explicit HandleBase(Object* object) : slot_(object != nullptr ? object->slot() : nullptr) {}

private:
    friend class CopyScope;
    void NoteCopy() {
        if (copyWatch_ != nullptr) copyWatch_->Noted(*this);
    }
    void Retarget(Object* object) { slot_ = object != nullptr ? object->slot() : nullptr; }

    // Set only while a component of a template is being copied.
    static inline thread_local HandleCopyWatch* copyWatch_ = nullptr;

    std::shared_ptr<ObjectSlot> slot_;
};

// A non-owning reference to an object or component. It reads as empty (false, get() == nullptr) once
// its target has been released, so game code never holds a dangling pointer. A handle field of a
// component that points inside a template points inside the copy when the template is copied: handles
// need no listing.
template <class T> class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : HandleBase(target) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Handle(const Handle<U>& other) : HandleBase(other) {}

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

// While it lives, every handle made, copied or moved tells the watch (one scope at a time).
class CopyScope {
public:
    explicit CopyScope(HandleCopyWatch& watch) : previous_(HandleBase::copyWatch_) { HandleBase::copyWatch_ = &watch; }
    ~CopyScope() { HandleBase::copyWatch_ = previous_; }
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

    static void Retarget(HandleBase& handle, Object* target) { handle.Retarget(target); }

private:
    HandleCopyWatch* previous_;
};

} // namespace engine
