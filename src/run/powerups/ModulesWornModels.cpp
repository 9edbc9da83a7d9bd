// The models the hero wears while a power-up runs, found by name on the hero.
#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/powerups/ItemAddHero.h"

// With duplicate entries for a body the first one wins. The pointer leads into setupItem, so it
// must not be kept across a change to that vector.
const SetupItemBody* ItemAddHero::SetupFor(const std::string& codeBody) const {
    for (const SetupItemBody& setup : setupItem)
        if (setup.codeBody == codeBody) return &setup;
    return nullptr;
}

// Checks the model, its ItemAddHero, the entry for the body and the bone before it copies
// anything, so a null result leaves the hero unchanged.
engine::GameObject* Modules::SetModelUseItem(engine::Transform& tran, std::string_view codeBody,
                                             engine::GameObject* itemAdd, std::string_view nameItem,
                                             bool autoScale) {
    if (itemAdd == nullptr) return nullptr;
    const auto* wearable = itemAdd->GetComponent<ItemAddHero>();
    if (wearable == nullptr) return nullptr;
    const SetupItemBody* setup = wearable->SetupFor(std::string(codeBody));
    if (setup == nullptr) return nullptr;
    engine::GameObject* bone = FindChildByName(tran.gameObject(), setup->nameBoneAdd);
    if (bone == nullptr) return nullptr;

    engine::GameObject& copy = tran.gameObject().world().Instantiate(*itemAdd, bone);
    // RemoveModelUseItem and HideModelUseItem find the copy by this name.
    copy.setName(std::string(nameItem));
    copy.transform().setLocalPosition(setup->localPoint);
    copy.transform().setLocalEulerAngles(setup->localAngle);
    // The factors multiply the model's own scale axis by axis: 2 with a factor of 0.5 gives 1.
    // Without autoScale the own scale stays.
    if (autoScale) copy.transform().setLocalScale(copy.transform().localScale() * setup->localScale);
    copy.SetActive(true);
    return &copy;
}

void Modules::RemoveModelUseItem(engine::Transform& tran, std::string_view nameItem) {
    engine::GameObject* worn = FindChildByName(tran.gameObject(), nameItem);
    if (worn == nullptr) return;
    // Out of the hero at once, so that a search by name in the same frame no longer finds it.
    worn->SetActive(false);
    worn->SetParent(nullptr, false);
    tran.gameObject().world().Destroy(*worn);
}

// The model stays attached to the hero, and the caller gets it back to show it again, or null when
// none is worn.
engine::GameObject* Modules::HideModelUseItem(engine::Transform& tran, std::string_view nameItem) {
    engine::GameObject* worn = FindChildByName(tran.gameObject(), nameItem);
    if (worn != nullptr) worn->SetActive(false);
    return worn;
}
