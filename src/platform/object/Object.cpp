#include "platform/object/Object.h"

namespace engine {

namespace {
std::uint64_t NextInstanceId() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

Object::Object() : instanceId_(NextInstanceId()) {}

Object::Object(std::string name) : name_(std::move(name)), instanceId_(NextInstanceId()) {}

Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name_(other.name_), instanceId_(NextInstanceId()) {}

} // namespace engine
