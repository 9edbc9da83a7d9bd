/*
 * Keeps a copy of the fakeShadow template on the ground below pointRaycast. Each Update on a
 * visible page casts a ray straight down: a hit places the copy, while a miss or the bonus effect
 * hides it. The copy is made at the first hit and held in shadowShow, which the other methods
 * share.
 */
#include "track/look/ShadowFixed.h"

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/PhysicsWorld.h"

#include <glm/gtc/quaternion.hpp>

namespace {

bool Shown(const engine::Handle<engine::GameObject>& page) {
    return page && page->activeInHierarchy();
}

} // namespace

void ShadowFixed::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kRemoveShadowMethod, &ShadowFixed::RemoveShadow);
    table.Add(kSetActiveShadowMethod, &ShadowFixed::SetActiveShadow);
}

void ShadowFixed::Update() {
    const bool onHighScore = Shown(Modules::containHighScore);
    if (!Shown(Modules::containMainGame) && !onHighScore) return;
    if (Modules::statusGame == StatusGame::bonusEffect) {
        Hide();
        return;
    }
    engine::GameObject* from = pointRaycast.get();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(world());
    // With no point or physics world, a copy already made stays as it was.
    if (from == nullptr || physics == nullptr) return;

    hit = {};
    if (!physics->Raycast(from->transform().position(), {0.0f, -1.0f, 0.0f}, hit, kRayLength, colliderAllow,
                          engine::QueryTriggers::Ignore)) {
        Hide();
        return;
    }
    engine::GameObject* copy = shadowShow.get();
    if (copy == nullptr) {
        const engine::GameObject* original = fakeShadow.get();
        if (original == nullptr) return;
        copy = &world().Instantiate(*original);
        copy->transform().setPosition(hit.point);
        copy->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // The parent is chosen once, when the copy is made; the high score page wins if both are
        // shown.
        engine::GameObject* page = (onHighScore ? Modules::containHighScore : Modules::containMainGame).get();
        copy->SetParent(page, true);
        copy->SetActive(true); // the template may be kept switched off
        shadowShow = copy;
    } else if (!copy->activeSelf()) {
        copy->SetActive(true);
    }
    copy->transform().setPosition(hit.point + glm::vec3(0.0f, kLift, 0.0f));
}

void ShadowFixed::OnDestroy() {
    // The copy hangs under a page, not under this object, so it has to be destroyed explicitly.
    RemoveShadow();
}

void ShadowFixed::Hide() {
    if (engine::GameObject* copy = shadowShow.get()) copy->SetActive(false);
}

void ShadowFixed::RemoveShadow() {
    if (engine::GameObject* copy = shadowShow.get()) world().Destroy(*copy);
    // Cleared at once, so the next hit builds a new copy.
    shadowShow.reset();
}

// Holds only until the next Update that casts its ray: a hit switches the copy on, a miss switches
// it off.
void ShadowFixed::SetActiveShadow(bool value) {
    if (engine::GameObject* copy = shadowShow.get()) copy->SetActive(value);
}
