/*
 * Keeps a track piece's contents reusable: the objects to show and to hide are gathered once with
 * their local positions, and each new placement puts them back from those records. GetStart must
 * run before the first Restart, since empty lists leave nothing to reset. Restart either handles
 * everything in the same call or only rewinds the cursor and sets startReset, after which Update
 * spends a per-frame budget on ResetStep. Both routes share HideInstead and ShowDisplay and hide
 * before they show.
 */
#include "track/streaming/TerrainInformation.h"

#include "core/Modules.h"
#include "platform/object/World.h"
#include "run/contacts/BarrierController.h"
#include "run/pickups/ItemInformation.h"

#include <algorithm>

namespace {

// The effects level at which the two-sided decoration is left out.
constexpr int kLowestEffects = 2;

bool IsBarrierOrPickUp(const engine::GameObject& object) {
    return object.GetComponent<BarrierController>() != nullptr || object.GetComponent<ItemInformation>() != nullptr;
}

// The obstacle or pick-up restarts in place: its own random showing, moving and "other object" logic.
void RestartContent(engine::GameObject& object) {
    // The barrier is checked first and returns, so an object carrying both components is restarted
    // only as a barrier.
    if (auto* barrier = object.GetComponent<BarrierController>()) {
        barrier->CallStart();
        return;
    }
    if (auto* item = object.GetComponent<ItemInformation>()) item->CallStart();
}

void AddChildren(const engine::Handle<engine::GameObject>& parent,
                 std::vector<engine::Handle<engine::GameObject>>& into) {
    if (!parent) return;
    for (engine::GameObject* child : parent->children())
        into.emplace_back(child);
}

void AddGrandchildren(const engine::Handle<engine::GameObject>& parent,
                      std::vector<engine::Handle<engine::GameObject>>& into) {
    if (!parent) return;
    for (engine::GameObject* child : parent->children())
        for (engine::GameObject* grandchild : child->children())
            into.emplace_back(grandchild);
}

std::vector<glm::vec3> LocalPositions(const std::vector<engine::Handle<engine::GameObject>>& objects) {
    std::vector<glm::vec3> positions;
    positions.reserve(objects.size());
    // An empty handle still gets a zero entry, which keeps positions and objects matched index for
    // index.
    for (const auto& object : objects)
        positions.push_back(object ? object->transform().localPosition() : glm::vec3(0.0f));
    return positions;
}

} // namespace

void TerrainInformation::GetStart() {
    // Clearing first lets a repeated call rebuild the lists instead of doubling them. Positions
    // are read as they stand at that moment, so a call after contents have moved would record the
    // moved places as origins.
    listDisplays.clear();
    listInsteads.clear();

    AddChildren(containDisplays, listDisplays);
    AddGrandchildren(coinDisplays, listDisplays);
    for (const auto& entry : listObjectChilds) {
        if (!entry) continue;
        if (IsBarrierOrPickUp(*entry))
            listDisplays.push_back(entry);
        else
            AddChildren(entry, listDisplays);
    }

    AddChildren(containInsteads, listInsteads);
    AddGrandchildren(coinInsteads, listInsteads);

    listOriginPointDisplays = LocalPositions(listDisplays);
    listOriginPointInsteads = LocalPositions(listInsteads);
}

void TerrainInformation::HideInstead(std::size_t index) {
    engine::GameObject* object = listInsteads[index].get();
    if (object == nullptr) return;
    object->SetActive(false);
    object->transform().setLocalPosition(listOriginPointInsteads[index]);
}

void TerrainInformation::ShowDisplay(std::size_t index) {
    engine::GameObject* object = listDisplays[index].get();
    if (object == nullptr) return;
    object->SetActive(true);
    object->transform().setLocalPosition(listOriginPointDisplays[index]);
    // Restarted last, when the object is active and back at its origin, so a position set by its
    // own start logic is not overwritten.
    RestartContent(*object);
}

void TerrainInformation::Restart(bool handleSafe) {
    if (objectTwoSide) objectTwoSide->SetActive(Modules::reducedEffect != kLowestEffects);

    // Rewinding both makes a piece laid again in mid-reset start over from its first instead
    // object.
    runReset = 0;
    typeReset = 0;
    if (handleSafe) {
        startReset = true; // Update does the work, handelPerTime objects a frame
        return;
    }
    startReset = false; // nothing left for the frames to do, even if a spread-out reset was under way
    for (std::size_t i = 0; i < listInsteads.size(); ++i)
        HideInstead(i);
    for (std::size_t i = 0; i < listDisplays.size(); ++i)
        ShowDisplay(i);
}

bool TerrainInformation::ResetStep() {
    const auto cursor = static_cast<std::size_t>(runReset);
    if (typeReset == 0) {
        if (cursor < listInsteads.size()) {
            HideInstead(cursor);
            ++runReset;
        } else {
            // Changing phase costs one unit. With 3 insteads, 12 displays and a budget of 10, the
            // first frame hides 3, switches and shows 6; the second shows the other 6, and its
            // seventh call ends the reset.
            runReset = 0;
            typeReset = 1;
        }
        return true;
    }
    if (cursor >= listDisplays.size()) {
        runReset = 0;
        typeReset = 0;
        startReset = false;
        return false;
    }
    ShowDisplay(cursor);
    ++runReset;
    return true;
}

void TerrainInformation::Update() {
    if (!startReset) return;
    // A budget of at least one, so a piece configured with 0 still finishes its reset.
    const int budget = std::max(1, handelPerTime);
    for (int unit = 0; unit < budget; ++unit)
        if (!ResetStep()) return;
}
