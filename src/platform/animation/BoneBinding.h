#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/object/Handle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

// Finds the bones a clip names under an animated object (remembering them) and blends the poses of
// one or more clips into their local transforms.
class BoneBinding {
public:
    BoneBinding() = default;
    // A copy finds its bones anew under its own object.
    BoneBinding(const BoneBinding&) {}
    BoneBinding& operator=(const BoneBinding&) {
        bones_.clear();
        return *this;
    }

    // The bone of a track under root, or null when there is none.
    GameObject* Resolve(GameObject& root, const std::string& bone);

    // Poses are blended by weight: call Begin, Add for each contributing clip, then Apply.
    void Begin();
    void Add(GameObject& root, const AnimationClip& clip, float clipTime, float weight);
    void Apply();

private:
    struct Pending {
        GameObject* bone = nullptr;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        float scaleWeight = 0.0f;
    };
    std::unordered_map<std::string, Handle<GameObject>> bones_;
    std::vector<Pending> pending_;
};

} // namespace engine
