/*
 * Polls the watched picture; a missing picture counts as still waiting, so the object stays.
 */
#include "core/behaviours/AutoDisableMe.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Picture.h"

void AutoDisableMe::FixedUpdate() {
    const engine::Picture* picture = imageCheck.get();
    if (picture != nullptr && picture->sprite.image) gameObject().SetActive(false);
}
