#pragma once

#include "platform/animation/Animator.h"

#include "core/ListTemplates.h"
#include "core/Modules.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// The value a field is listed with in Modules.h, as a value of the field's type.
#define HUB_INITIAL_VALUE(type, ...) ([]() -> type { return __VA_ARGS__; }())

// Makes a value other than a field's initial value, and compares two values of a field's type, so a test
// can walk the field lists of Modules.h and covers a field as soon as it is listed. A field of a new type
// fails to compile here until its type gets an Other.
class HubFieldValues {
public:
    explicit HubFieldValues(engine::World& world) : world_(world) {}

    bool Other(bool initial) { return !initial; }
    StatusGame Other(StatusGame initial) {
        return initial == StatusGame::over ? StatusGame::play : StatusGame::over;
    }
    template <class T>
    requires std::is_arithmetic_v<T> T Other(T initial) { return initial + 1; }
    std::string Other(const std::string& initial) { return initial + '~'; }
    engine::Sprite Other(engine::Sprite initial) {
        initial.rect.x += 1.0f;
        return initial;
    }
    Modules::Clip Other(const Modules::Clip&) { return std::make_shared<const engine::AudioClip>(); }
    template <class T> engine::Handle<T> Other(const engine::Handle<T>&) { return &Target<T>(); }
    template <class T> std::vector<T> Other(std::vector<T> initial) {
        initial.push_back(Element<T>());
        return initial;
    }

    template <class T> static bool Same(const T& a, const T& b) { return a == b; }
    static bool Same(const engine::Sprite& a, const engine::Sprite& b) {
        return a.image == b.image && a.rect == b.rect && a.pivot == b.pivot;
    }
    static bool Same(const ListMissionsClass& a, const ListMissionsClass& b) {
        return Same(a.icon, b.icon) && a.model == b.model;
    }
    static bool Same(const ListChallengeClass& a, const ListChallengeClass& b) {
        return a.value == b.value && a.model == b.model;
    }
    template <class T> static bool Same(const std::vector<T>& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const T& x, const T& y) { return Same(x, y); });
    }

private:
    // A live object, or a component on one, for a handle to point at.
    template <class T> T& Target() {
        engine::GameObject& object = world_.CreateObject("FieldTarget");
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return object;
        else if constexpr (std::is_same_v<T, engine::Behaviour>)
            return object.AddComponent<engine::Animator>();
        else
            return object.AddComponent<T>();
    }

    // One more element for a list: any element changes its length.
    template <class T> T Element() {
        if constexpr (std::is_default_constructible_v<T>)
            return T{};
        else
            return T{{}, {}}; // the two template records: a picture or a letter, and a model
    }

    engine::World& world_;
};
