/*
 * Gives each object, copies included, its own instance id and slot, and empties the slot on
 * destruction so that handles stop finding it.
 */
#include "platform/object/Object.h"

namespace engine {

namespace {
// Ids start at 1 and rise with creation, which FrameList relies on for its order.
std::uint64_t NextInstanceId() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

Object::Object() : instanceId_(NextInstanceId()), slot_(std::make_shared<ObjectSlot>(ObjectSlot{this})) {}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(NextInstanceId()), slot_(std::make_shared<ObjectSlot>(ObjectSlot{this})) {}

Object::Object(const Object& other)
    : name_(other.name_), instanceId_(NextInstanceId()), slot_(std::make_shared<ObjectSlot>(ObjectSlot{this})) {}

Object::~Object() { slot_->object = nullptr; }

} // namespace engine
