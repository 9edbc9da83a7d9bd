#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// The one place a handle looks its target up. An object owns its slot's only strong reference for its
// life and clears the slot when it goes, so every handle to it reads empty from then on, whoever else
// still holds a handle.
struct ObjectSlot {
    Object* object = nullptr;
};

// The root of everything a handle can point at: scene objects and their components.
// A scene object is owned by its parent or by the world, a component by its scene object (always through
// unique_ptr); the rest of the code reaches them through Handle<T>.
class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object with the same name; ids, slots and life state are never copied.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    std::uint64_t instanceId() const { return instanceId_; }

    // True from the moment destruction is requested until the object is released at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

    const std::shared_ptr<ObjectSlot>& slot() const { return slot_; }

protected:
    void markDestroyRequested() { destroyRequested_ = true; }
    friend class World;

private:
    std::string name_;
    std::uint64_t instanceId_;
    std::shared_ptr<ObjectSlot> slot_;
    bool destroyRequested_ = false;
    bool destroyedDirectly_ = false; // Destroy named this object itself, not a parent of it
};

} // namespace engine
