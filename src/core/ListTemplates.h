#pragma once

#include <string>
#include <utility>

#include "platform/image/Image.h"
#include "platform/object/Handle.h"

namespace engine {
class GameObject;
}

// One mission kind: the picture shown for it and the pick-up model placed on the track.
class ListMissionsClass {
public:
    ListMissionsClass(engine::Sprite icon, engine::Handle<engine::GameObject> model)
        : icon(std::move(icon)), model(std::move(model)) {}

    engine::Sprite icon;
    engine::Handle<engine::GameObject> model;
};

// One letter that challenge words may use, and the pick-up model that shows it.
class ListChallengeClass {
public:
    ListChallengeClass(std::string value, engine::Handle<engine::GameObject> model)
        : value(std::move(value)), model(std::move(model)) {}

    std::string value;
    engine::Handle<engine::GameObject> model;
};
