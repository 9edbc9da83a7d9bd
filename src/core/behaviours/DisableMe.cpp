/*
 * Lets an animation hide its own object by method name, without destroying it.
 */
#include "core/behaviours/DisableMe.h"

#include "platform/object/GameObject.h"

void DisableMe::DisableObjects() {
    gameObject().SetActive(false);
}

void DisableMe::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kDisableObjectsMethod, &DisableMe::DisableObjects);
}
