// The hero's pick-ups: what happens when its body enters a pick-up's trigger, and what each kind does
// at once (RunFunctionItem). The lasting effects of the power-ups are the power-up behaviours' work.
#include "run/hero/HeroController.h"

#include <fmt/format.h>

#include <string_view>

#include "core/Modules.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Label.h"
#include "run/camera/CameraController.h"
#include "run/contacts/HeroContacts.h"
#include "run/pickups/HighItemsController.h"
#include "run/pickups/ItemInformation.h"
#include "run/pickups/MoveToMagnet.h"

namespace {

// A coin whose parts are still hidden is not there yet for the hero.
bool FirstChildHidden(const engine::GameObject& object) {
    return object.childCount() > 0 && !object.child(0)->activeSelf();
}

// The trampoline and the bonus-road start stay where they are once taken.
bool StaysAfterPickUp(TypeItems kind) { return kind == TypeItems::trampoline || kind == TypeItems::roadBonus; }

// One more of a stock that has a ceiling, written at once; at the ceiling the pick-up is used up.
void AddToStock(int& total, int ceiling, void (*save)()) {
    if (total >= ceiling) return;
    total += 1;
    save();
}

std::string_view PowerUpName(TypeItems kind) {
    switch (kind) {
    case TypeItems::sneaker: return "power shoes";
    case TypeItems::magnet: return "coin magnet";
    case TypeItems::jetpack: return "jetpack";
    case TypeItems::trampoline: return "trampoline";
    case TypeItems::xpoint: return "score multiplier";
    case TypeItems::hoverbike: return "hoverbike";
    case TypeItems::balloon: return "balloon";
    case TypeItems::roadBonus: return "bonus road";
    case TypeItems::boxBonus: return "bonus-road reward box";
    default: return "pick-up";
    }
}

} // namespace

// --- the pick-up -------------------------------------------------------------------------------------------

void HeroController::OnTriggerEnter(engine::Collider& other) {
    if (onlyShowMenu > 0 || Modules::statusGame != StatusGame::play) return;
    auto* item = other.gameObject().GetComponent<ItemInformation>();
    // A pick-up taken already (a trampoline stays in place) is not taken again until it is re-armed.
    if (item == nullptr || !item->startNow()) return;
    PickUpItem(*item);
}

void HeroController::PickUpItem(ItemInformation& item) {
    engine::GameObject& object = item.gameObject();
    const TypeItems kind = item.typeItem;
    // The moves onto a trampoline or the bonus-road start and the balloon taken along come with those
    // power-ups.
    switch (kind) {
    case TypeItems::challenge:
        valueChallenge = item.valueText;
        indexChallenge = item.indexText;
        break;
    case TypeItems::nextGate:
        if (item.pointFllow) {
            FollowGate(item);
            return;
        }
        break;
    case TypeItems::startTunner:
        // The tunnel markers stay in place and count for nothing.
        Modules::SetAllowHoverbike(false);
        return;
    case TypeItems::endTunner:
        Modules::SetAllowHoverbike(true);
        return;
    default: break;
    }

    const glm::vec3 at = object.transform().position();
    HighItemsController* effects = HighItemsController::OfPool();
    if (kind == TypeItems::coin) {
        // A coin on its way to a magnet counts when it arrives; one still hidden is not there yet.
        if (object.GetComponent<MoveToMagnet>() != nullptr || FirstChildHidden(object)) return;
        if (effects != nullptr) effects->PlayEffectEatCoins(at);
    } else if (kind != TypeItems::balloon && effects != nullptr) {
        effects->PlayEffectEatItems(at);
    }
    item.ResetItem();
    if (!StaysAfterPickUp(kind)) object.SetActive(false);
    RunFunctionItem(kind, at.x, false);
}

void HeroController::FollowGate(ItemInformation& item) {
    engine::GameObject& marker = item.gameObject();
    if (itemCamera.get() != &marker) {
        SetBackItemCamera(); // an earlier gate the camera still looked at
        // The marker stays where it is while its piece moves on, so the camera looks at the gate as the
        // hero runs through it.
        itemCameraParent = marker.parent();
        itemCameraLocalPoint = marker.transform().localPosition();
        itemCameraLocalRotation = marker.transform().localRotation();
        marker.SetParent(nullptr, true);
        itemCamera = &marker;
    }
    if (CameraController* camera = Camera()) {
        camera->SetObjectFollow(item.pointFllow);
        camera->timeFollow = kGateCameraFollow;
    }
    auto* contacts = gameObject().GetComponent<HeroContacts>();
    if (contacts == nullptr) {
        world().ReportMissedCall("the hero's object", HeroContacts::kSetBackObjectFollowMethod,
                                 "it carries no HeroContacts");
        return;
    }
    contacts->CancelInvoke(HeroContacts::kSetBackObjectFollowMethod);
    contacts->Invoke(HeroContacts::kSetBackObjectFollowMethod, kGateFollowSeconds);
}

void HeroController::SetBackItemCamera() {
    engine::GameObject* marker = itemCamera.get();
    engine::GameObject* piece = itemCameraParent.get();
    itemCamera.reset();
    itemCameraParent.reset();
    if (marker == nullptr) return;
    if (piece == nullptr) {
        world().Destroy(*marker);
        return;
    }
    // Back in its slot and out of the run until its piece is laid again.
    marker->SetParent(piece, false);
    marker->transform().setLocalPosition(itemCameraLocalPoint);
    marker->transform().setLocalRotation(itemCameraLocalRotation);
    if (auto* item = marker->GetComponent<ItemInformation>()) item->ResetItem();
    marker->SetActive(false);
}

// --- what each kind does at once ---------------------------------------------------------------------------

void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    switch (codeItem) {
    case TypeItems::coin:
        Modules::coinPlayer += 1;
        if (Modules::textCoinPlay) Modules::textCoinPlay->text = fmt::format("{}", Modules::coinPlayer);
        return;
    case TypeItems::key:
        Modules::totalKey += 1;
        Modules::SaveKey();
        return;
    case TypeItems::hoverboard: AddToStock(Modules::totalSkis, Modules::maxHoverboard, &Modules::SaveSkis); return;
    case TypeItems::scoreBooster:
        if (useBuy) {
            Modules::xPointPlayer += 1;
            Modules::ShowPanelEffectAddPoint(1, glm::vec3(0.0f), Modules::containEffectAddPoint.get(),
                                             kPointLabelSeconds);
            Invoke(kUpdateXPointMethod, kPointLabelSeconds);
        } else {
            AddToStock(Modules::totalScoreBooster, Modules::maxScorebooster, &Modules::SaveScoreBooster);
        }
        return;
    case TypeItems::headStart:
        AddToStock(Modules::totalHeadStart, Modules::maxHeadstart, &Modules::SaveHeadStart);
        return;
    case TypeItems::mysteryBox: Modules::totalMysteryBox += 1; return;
    case TypeItems::missions: Modules::CountMissionItem(); return;
    case TypeItems::challenge:
        if (!Modules::StepChallenge(valueChallenge, indexChallenge)) Invoke(kAudoHideChallengeMethod, kChallengePanelSeconds);
        return;
    case TypeItems::nextGate:
    case TypeItems::startTunner:
    case TypeItems::endTunner: return; // markers: their work is done on touching them
    case TypeItems::sneaker:
    case TypeItems::magnet:
    case TypeItems::jetpack:
    case TypeItems::trampoline:
    case TypeItems::xpoint:
    case TypeItems::hoverbike:
    case TypeItems::balloon:
    case TypeItems::roadBonus:
    case TypeItems::boxBonus:
        engine::Log::Info(fmt::format("{} taken at x = {} ({}): the power-up effects are not built yet, nothing happens",
                                      PowerUpName(codeItem), pointXItems, useBuy ? "boost button" : "pick-up"));
        return;
    }
}

void HeroController::UpdateXPoint() {
    if (Modules::textXPointPlay) Modules::textXPointPlay->text = fmt::format("x{}", Modules::xPointPlayer);
}

void HeroController::AudoHideChallenge() {
    if (Modules::panelChallenge) Modules::panelChallenge->SetActive(false);
}
