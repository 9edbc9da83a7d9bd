#include "run/pickups/MagnetController.h"

#include "core/Modules.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "run/pickups/ItemInformation.h"
#include "run/pickups/MoveToMagnet.h"

#include <cmath>

namespace {

// A coin the magnets may take: on the track or in the sky, not pulled yet, and shown (its parts wait
// hidden until the hero comes near, and a hidden coin cannot be taken).
bool Catchable(const engine::GameObject& object) {
    const auto* item = object.GetComponent<ItemInformation>();
    if (item == nullptr || item->typeItem != TypeItems::coin) return false;
    if (object.GetComponent<MoveToMagnet>() != nullptr) return false;
    return object.childCount() > 0 && object.child(0)->activeSelf();
}

} // namespace

void MagnetController::SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow) const {
    const float speed = speedMove;
    const float end = radiusEnd;
    coinSet.AddComponent<MoveToMagnet>([&](MoveToMagnet& pull) {
        pull.myMagnet = objectFollow.handle();
        pull.speedMove = speed;
        pull.radiusEnd = end;
    });
}

bool MagnetController::MaySearch() const {
    switch (typeMagnet) {
    case TypeMagnet::magnet:
        return true;
    case TypeMagnet::sneaker:
        return !Modules::useMagnet;
    case TypeMagnet::hoverboard:
        return !Modules::useMagnet && !Modules::usePower;
    }
    return false;
}

void MagnetController::FixedUpdate() {
    const float now = world().clock().time();
    if (now - oldTime_ < kSearchInterval) return;
    oldTime_ = now;
    if (!MaySearch()) return;
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(world());
    if (physics == nullptr) return;
    for (engine::Collider* collider : physics->OverlapSphere(transform().position(), radiusMagnet)) {
        // A coin with two colliders is met twice; the second time it is already being pulled.
        engine::GameObject& coin = collider->gameObject();
        if (Catchable(coin)) Catch(coin);
    }
}

void MagnetController::Catch(engine::GameObject& coin) {
    if (typeMagnet == TypeMagnet::magnet) {
        SetupCoins(coin, gameObject());
        return;
    }
    // The shoes and the board take only what the hero has just run over: a coin level with it, below
    // it and behind it. A coin ahead is left for the hero to run into.
    engine::GameObject* hero = Modules::mainCharacter.get();
    if (hero == nullptr) return;
    const glm::vec3 heroAt = hero->transform().position();
    const glm::vec3 coinAt = coin.transform().position();
    if (std::abs(heroAt.x - coinAt.x) > kSweepHalfWidth || heroAt.y <= coinAt.y || heroAt.z <= coinAt.z)
        return;
    SetupCoins(coin, *hero);
}
