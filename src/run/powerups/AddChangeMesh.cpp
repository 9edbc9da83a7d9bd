/*
 * Gives its object an active copy of a shared model when it starts; an empty objectCheck adds
 * nothing.
 */
#include "run/powerups/AddChangeMesh.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

void AddChangeMesh::Start() {
    const engine::GameObject* model = objectCheck.get();
    if (model == nullptr) return;
    engine::GameObject& copy = world().Instantiate(*model, &gameObject());
    copy.SetActive(true);
}
