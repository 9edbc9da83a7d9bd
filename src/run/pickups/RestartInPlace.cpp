/*
 * Switches an object on, then re-arms it as the first kind that matches: obstacle, pick-up or
 * plain group.
 */
#include "run/pickups/RestartInPlace.h"

#include "platform/object/GameObject.h"
#include "run/contacts/BarrierController.h"
#include "run/pickups/ItemInformation.h"

void RestartInPlace(engine::GameObject& other) {
    // Activation comes first because a pick-up's CallStart may hide it again, and activating
    // afterwards would undo that.
    other.SetActive(true);
    if (auto* barrier = other.GetComponent<BarrierController>()) {
        barrier->CallStart();
        return;
    }
    if (auto* item = other.GetComponent<ItemInformation>()) {
        item->CallStart();
        return;
    }
    for (engine::GameObject* child : other.children().snapshot()) {
        child->SetActive(true);
        if (auto* item = child->GetComponent<ItemInformation>()) item->CallStart();
    }
}
