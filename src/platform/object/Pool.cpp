/*
 * Hides the object before cancelling, so anything that hiding it schedules on these behaviours is
 * cancelled as well.
 */
#include "platform/object/Pool.h"

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"

namespace engine {

void Despawn(GameObject& object) {
    object.SetActive(false);
    for (Behaviour* behaviour : object.GetComponentsInChildren<Behaviour>(true)) {
        behaviour->CancelInvoke();
        behaviour->StopAllRoutines();
    }
}

} // namespace engine
