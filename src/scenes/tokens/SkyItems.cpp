/*
 * Fills the controller with its whole stock of sky pick-ups ahead of time: 40 coins and two of
 * each of six power-ups, 52 objects in all. SkyPickUp makes the object with its trigger and leaves
 * it inactive; FillSkyItems then hangs a model under it, links that as meshShow and appends the
 * object to the controller's list. The lists are only appended to, so a second call would add a
 * second set under the same names.
 */
#include "scenes/tokens/SkyItems.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "run/pickups/HighItemsController.h"
#include "run/pickups/ItemInformation.h"
#include "scenes/tokens/PickupModels.h"

#include <array>
#include <fmt/format.h>
#include <glm/vec3.hpp>
#include <string>

namespace tolvane {

namespace {

// The triggers match the track's own coins and power-ups.
constexpr glm::vec3 kSkyCoinTrigger{1.2f, 1.2f, 1.2f};
constexpr glm::vec3 kSkyItemTrigger{1.6f, 1.6f, 1.6f};
constexpr float kSkyItemSpin = 90.0f;

// The power-ups that may wait in the sky (the controller leaves the jetpack and the hoverbike out
// while one of them is carrying the hero).
constexpr std::array kSkyKinds{TypeItems::sneaker,    TypeItems::magnet, TypeItems::jetpack,
                               TypeItems::trampoline, TypeItems::xpoint, TypeItems::hoverbike};

// A kind added to kSkyKinds needs a case here too, or its objects would be named "SkyItem_Item0"
// and on.
std::string KindName(TypeItems kind) {
    switch (kind) {
    case TypeItems::sneaker:
        return "Sneaker";
    case TypeItems::magnet:
        return "Magnet";
    case TypeItems::jetpack:
        return "Jetpack";
    case TypeItems::trampoline:
        return "Trampoline";
    case TypeItems::xpoint:
        return "XPoint";
    case TypeItems::hoverbike:
        return "Hoverbike";
    default:
        return "Item";
    }
}

ItemInformation& SkyPickUp(engine::World& world, engine::GameObject& holder, const std::string& name,
                           TypeItems kind, const glm::vec3& trigger) {
    engine::GameObject& object = world.CreateObject(name, &holder);
    // Set before the caller builds the model, which copies its layer from this object.
    object.setLayer(holder.layer());
    object.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& box) {
        box.setSize(trigger);
        box.setIsTrigger(true);
    });
    auto& item = object.AddComponent<ItemInformation>();
    item.typeItem = kind;
    item.heightItem = true;
    object.SetActive(false); // out of sight until a flight lays it
    return item;
}

} // namespace

void FillSkyItems(engine::World& world, HighItemsController& controller) {
    engine::World::BuildScope scope(world);
    engine::GameObject& holder = controller.gameObject();
    for (int i = 0; i < kSkyCoinCount; ++i) {
        ItemInformation& coin =
            SkyPickUp(world, holder, fmt::format("SkyCoin{}", i), TypeItems::coin, kSkyCoinTrigger);
        // Points at the model child rather than the pick-up, so the look can turn while the
        // trigger box keeps still.
        coin.meshShow = &BuildCoinModel(world, coin.gameObject());
        controller.listCoins.emplace_back(&coin.gameObject());
    }
    // Items are listed kind by kind: Sneaker0, Sneaker1, Magnet0 and so on.
    for (const TypeItems kind : kSkyKinds)
        for (int i = 0; i < kSkyItemsPerKind; ++i) {
            ItemInformation& item = SkyPickUp(world, holder, fmt::format("SkyItem_{}{}", KindName(kind), i),
                                              kind, kSkyItemTrigger);
            item.speedRotate = kSkyItemSpin;
            item.meshShow = &BuildItemModel(world, item.gameObject(), kind);
            controller.listItems.emplace_back(&item.gameObject());
        }
}

} // namespace tolvane
