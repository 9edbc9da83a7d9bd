#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The root of everything a handle can point at: scene objects and their components.
// Objects are always owned by shared_ptr (a scene object by its parent or the world, a component by
// its scene object); the rest of the code reaches them through Handle<T>, which reads empty once the
// owner has released them.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object with the same name; ids and life state are never copied.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    std::uint64_t instanceId() const { return instanceId_; }

    // True from the moment destruction is requested until the object is released at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

protected:
    void markDestroyRequested() { destroyRequested_ = true; }
    friend class World;

private:
    std::string name_;
    std::uint64_t instanceId_;
    bool destroyRequested_ = false;
};

} // namespace engine
