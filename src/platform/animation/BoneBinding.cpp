/*
 * Gathers the weighted samples of one or more clips per bone, then writes the blended result to
 * the bones' local transforms. Add resolves each track's bone and mixes into pending_, and Apply
 * writes the list out and empties it. The list holds plain pointers, so the bones must stay alive
 * from Add to Apply.
 */
#include "platform/animation/BoneBinding.h"

#include "platform/object/GameObject.h"

#include <algorithm>

namespace engine {

GameObject* BoneBinding::Resolve(GameObject& root, const std::string& bone) {
    if (bone.empty()) return &root;
    auto it = bones_.find(bone);
    // A handle whose object is gone gives null, and the bone is then searched for again.
    if (it != bones_.end())
        if (GameObject* found = it->second.get()) return found;
    // A name with a slash is looked up as a path from the root, a plain name among all
    // descendants.
    GameObject* found =
        bone.find('/') != std::string::npos ? root.FindChild(bone) : root.FindDescendant(bone);
    // A missing bone is looked for again next time: it may be added later (a worn item, say).
    if (found != nullptr) bones_[bone] = Handle<GameObject>(found);
    return found;
}

void BoneBinding::Begin() {
    pending_.clear();
}

void BoneBinding::Add(GameObject& root, const AnimationClip& clip, float clipTime, float weight) {
    if (weight <= 0.0f) return;
    for (const BoneTrack& track : clip.tracks()) {
        GameObject* bone = Resolve(root, track.bone);
        if (bone == nullptr) continue;
        // Tracks for the same bone, from one clip or several, share one entry; that is what blends
        // them.
        auto it = std::find_if(pending_.begin(), pending_.end(),
                               [bone](const Pending& p) { return p.bone == bone; });
        if (it == pending_.end()) {
            pending_.push_back(Pending{bone});
            // push_back may move the storage, so the iterator is taken anew.
            it = pending_.end() - 1;
        }
        Pending& pose = *it;
        // Blending by running weight: each clip moves the pose towards its sample by its share.
        if (!track.position.empty()) {
            // The first clip gets share 1 and replaces the starting value. With weights 0.25 and
            // then 0.75, the second share is 0.75 / 1.0, so the result holds a quarter of the
            // first sample and three quarters of the second.
            const float share = weight / (pose.positionWeight + weight);
            pose.position = glm::mix(pose.position, AnimationClip::Sample(track.position, clipTime), share);
            pose.positionWeight += weight;
        }
        if (!track.rotation.empty()) {
            const float share = weight / (pose.rotationWeight + weight);
            pose.rotation = glm::slerp(pose.rotation, AnimationClip::Sample(track.rotation, clipTime), share);
            pose.rotationWeight += weight;
        }
        if (!track.scale.empty()) {
            const float share = weight / (pose.scaleWeight + weight);
            pose.scale = glm::mix(pose.scale, AnimationClip::Sample(track.scale, clipTime), share);
            pose.scaleWeight += weight;
        }
    }
}

void BoneBinding::Apply() {
    for (const Pending& pose : pending_) {
        Transform& transform = pose.bone->transform();
        // A channel that no track fed has weight 0 and keeps the bone's present value.
        if (pose.positionWeight > 0.0f) transform.setLocalPosition(pose.position);
        if (pose.rotationWeight > 0.0f) transform.setLocalRotation(glm::normalize(pose.rotation));
        if (pose.scaleWeight > 0.0f) transform.setLocalScale(pose.scale);
    }
    pending_.clear();
}

} // namespace engine
