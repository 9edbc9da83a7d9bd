#include "run/pickups/MoveToMagnet.h"

#include "core/Modules.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Label.h"
#include "run/pickups/HighItemsController.h"
#include "run/pickups/ItemInformation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kAlongTrack{0.0f, 0.0f, 1.0f};

// The rotation whose forward axis (+z) points along direction (not zero).
glm::quat Facing(const glm::vec3& direction) {
    const glm::vec3 towards = glm::normalize(direction);
    // Straight up or down the usual up axis says nothing about the roll: take the track's axis instead.
    const glm::vec3 up = std::abs(glm::dot(towards, kUp)) > 0.999f ? kAlongTrack : kUp;
    return glm::quatLookAtLH(towards, up);
}

} // namespace

void MoveToMagnet::Awake() {
    engine::GameObject& coin = gameObject();
    oldParent = coin.parent();
    oldLocalPosition_ = transform().localPosition();
    oldLocalRotation_ = transform().localRotation();
    coin.SetParent(nullptr, true);
    SetCollidersEnabled(false);
}

void MoveToMagnet::SetCollidersEnabled(bool enabled) {
    for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>())
        collider->setEnabled(enabled);
}

void MoveToMagnet::FixedUpdate() {
    if (ended_) return;
    const engine::GameObject* target = myMagnet.get();
    if (target == nullptr || Modules::statusGame == StatusGame::over) {
        DestroyMe(); // not counted: the coin is simply gone
        return;
    }
    engine::Transform& coin = transform();
    const glm::vec3 toTarget = target->transform().position() - coin.position();
    const float distance = glm::length(toTarget);
    if (distance <= radiusEnd) {
        Collect();
        return;
    }
    coin.setRotation(Facing(toTarget));
    // Never past the target: a step longer than what is left would swing the coin to and fro.
    coin.Translate(coin.forward() * std::min(speedMove, distance));
}

void MoveToMagnet::Collect() {
    if (HighItemsController* effects = HighItemsController::OfPool())
        effects->PlayEffectEatCoins(transform().position());
    Modules::coinPlayer += 1;
    if (engine::Label* text = Modules::textCoinPlay.get()) text->text = std::to_string(Modules::coinPlayer);
    DestroyMe();
}

void MoveToMagnet::DestroyMe() {
    if (ended_) return;
    ended_ = true;
    engine::GameObject& coin = gameObject();
    coin.SetParent(oldParent.get(), false);
    coin.transform().setLocalPosition(oldLocalPosition_);
    coin.transform().setLocalRotation(oldLocalRotation_);
    world().Destroy(*this);
    SetCollidersEnabled(true);
    if (auto* item = coin.GetComponent<ItemInformation>()) item->ResetItem();
    coin.SetActive(false);
}
