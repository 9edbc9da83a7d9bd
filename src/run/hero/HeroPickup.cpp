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
#include "run/powerups/WornNames.h"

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
    // The hero steps onto a trampoline or the bonus-road start, and into a balloon's basket.
    if (kind == TypeItems::trampoline || kind == TypeItems::roadBonus || kind == TypeItems::balloon) SetPosition(at);
    if (kind == TypeItems::balloon) TakeBalloonAlong(object);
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

void HeroController::TakeBalloonAlong(engine::GameObject& pickup) {
    if (engine::GameObject* previous = myHotAirBalloon.get()) world().Destroy(*previous);
    engine::GameObject& balloon = world().Instantiate(pickup, &gameObject(), true);
    // A model now, no longer a pick-up.
    for (engine::Collider* collider : balloon.GetComponents<engine::Collider>()) collider->setEnabled(false);
    if (auto* item = balloon.GetComponent<ItemInformation>()) item->setEnabled(false);
    myHotAirBalloon = &balloon;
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
        if (!Modules::usePower) {
            Wear(Modules::itemShoeLeft, worn::kShoeLeft);
            Wear(Modules::itemShoeRight, worn::kShoeRight);
        }
        Modules::usePower = true;
        OpenTimerPanel(TypeItems::sneaker, kIconShoes);
        return;
    case TypeItems::magnet:
        if (!Modules::useMagnet) Wear(Modules::itemMagnet, worn::kMagnet);
        Modules::useMagnet = true;
        OpenTimerPanel(TypeItems::magnet, kIconMagnet);
        SetAniAddMagnet();
        return;
    case TypeItems::jetpack:
        if (!Modules::useRocket) Wear(Modules::itemRocket, worn::kRocket);
        FlySetUp(pointXItems);
        Modules::useRocket = true;
        OpenTimerPanel(TypeItems::jetpack, kIconJetpack);
        CreateEffectItemFly(1.0f);
        SetAniAddRocket();
        JumpHero();
        return;
    case TypeItems::trampoline:
        FlySetUp(pointXItems);
        Modules::useJumper = true;
        CreateEffectItemFly(kTrampolineSpeed);
        SetAniAddJumper();
        JumpHero();
        return;
    case TypeItems::xpoint:
        if (!Modules::useXPoint) {
            // The multiplier doubles.
            Modules::numberXpoint = Modules::xPointPlayer;
            Modules::xPointPlayer += Modules::numberXpoint;
            Modules::ShowPanelEffectAddPoint(Modules::numberXpoint, glm::vec3(0.0f), Modules::containEffectAddPoint.get(),
                                             kPointLabelSeconds);
            Invoke(kUpdateXPointMethod, kPointLabelSeconds);
        }
        Modules::useXPoint = true;
        OpenTimerPanel(TypeItems::xpoint, kIconMultiplier);
        return;
    case TypeItems::hoverbike:
        if (!Modules::useCable) Wear(Modules::itemCable, worn::kCable);
        FlySetUp(pointXItems);
        Modules::useCable = true;
        OpenTimerPanel(TypeItems::hoverbike, kIconHoverbike);
        CreateEffectItemFly(1.0f);
        SetAniAddCable();
        JumpHero();
        return;
    case TypeItems::balloon:
        SetLaneFollowItem(pointXItems);
        RemoveEffectItemFly();
        ResetStatus();
        Modules::distanceEnemy = kFlightDistanceEnemy;
        Modules::statusGame = StatusGame::flyScene;
        SetAniAddBalloon();
        if (CameraController* camera = Camera()) camera->UpdateDeltaPoint(glm::vec3(0.0f, kBalloonCameraRise, 0.0f));
        if (HighItemsController* sky = HighItemsController::OfPool()) sky->ResetAllItems();
        return;
    case TypeItems::roadBonus:
    case TypeItems::boxBonus:
        engine::Log::Info(fmt::format("{} taken at x = {}: the bonus road is not built yet, nothing happens",
                                      codeItem == TypeItems::roadBonus ? "bonus-road start" : "bonus-road reward box",
                                      pointXItems));
        return;
    }
}

void HeroController::FlySetUp(float pointXItems) {
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = kFlightDistanceEnemy;
}

void HeroController::Wear(const engine::Handle<engine::GameObject>& item, std::string_view name) {
    Modules::SetModelUseItem(transform(), codeBody, item.get(), name, true);
}

void HeroController::OpenTimerPanel(TypeItems kind, std::size_t icon) {
    const auto& icons = Modules::listIconItem;
    Modules::SetPanelShowItem(kind, icon < icons.size() ? icons[icon] : engine::Sprite{});
}

void HeroController::UpdateXPoint() {
    if (Modules::textXPointPlay) Modules::textXPointPlay->text = fmt::format("x{}", Modules::xPointPlayer);
}

void HeroController::AudoHideChallenge() {
    if (Modules::panelChallenge) Modules::panelChallenge->SetActive(false);
}
