#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "platform/object/MethodArg.h"

namespace engine {

class Behaviour;

// The methods a behaviour type offers to deferred calls and calls by name. Each type fills its table once,
// in Behaviour::DeclareMethods; a derived type first lets its base declare its own.
class MethodTable {
public:
    using Method = std::function<void(Behaviour&, const MethodArg&)>;

    template <class C> void Add(std::string_view name, void (C::*method)()) {
        methods_[std::string(name)] = [method](Behaviour& self, const MethodArg&) {
            (static_cast<C&>(self).*method)();
        };
    }

    template <class C, class A> void Add(std::string_view name, void (C::*method)(A)) {
        using Plain = std::remove_cvref_t<A>;
        methods_[std::string(name)] = [method](Behaviour& self, const MethodArg& arg) {
            (static_cast<C&>(self).*method)(Convert<Plain>(arg));
        };
    }

    const Method* Find(std::string_view name) const {
        auto it = methods_.find(std::string(name));
        return it == methods_.end() ? nullptr : &it->second;
    }

private:
    // An argument of another type (or none) is converted the way a scripting layer would: numbers
    // between each other, anything else gives the type's default.
    template <class T> static T Convert(const MethodArg& arg) {
        if (const T* exact = std::get_if<T>(&arg)) return *exact;
        if constexpr (std::is_arithmetic_v<T>) {
            if (const int* i = std::get_if<int>(&arg)) return static_cast<T>(*i);
            if (const float* f = std::get_if<float>(&arg)) return static_cast<T>(*f);
            if (const bool* b = std::get_if<bool>(&arg)) return static_cast<T>(*b);
        }
        return T{};
    }

    std::unordered_map<std::string, Method> methods_;
};

} // namespace engine
