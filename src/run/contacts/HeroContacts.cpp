/*
 * Turns the hero's collisions into landings, wall rides, stumbles, lost hoverboards or crashes.
 * OnCollisionEnter has ClassifyContact pick the touched side of the hero's box, which the
 * obstacle's own data may override, and React hands the result to the matching reaction. The
 * reactions write the run state shared through Modules and drive the HeroController on the same
 * object. A crash goes through ColliderWithBarrier, which cancels pending calls before Crash sets
 * the game over and schedules the save-me box.
 */
#include "run/contacts/HeroContacts.h"

#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "core/runend/DialogHelpers.h"
#include "core/runend/SceneLookup.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/particles/PlayEffect.h"
#include "platform/physics/Collision.h"
#include "run/contacts/BarrierInformation.h"
#include "run/contacts/ClearWay.h"
#include "run/pursuer/EnemyController.h"
#include "run/contacts/MessageSaveMe.h"
#include "run/hero/HeroController.h"
#include "run/powerups/PlaySparksSkis.h"

#include "run/camera/CameraController.h"

namespace {

// Clips of the crash, the wall ride and the rest play once at their own speed.
constexpr float kClipSpeed = 1.0f;
constexpr float kNoAddition = 0.0f;
constexpr float kNoCap = -1.0f;
constexpr float kHalf = 0.5f;

bool Flying() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

// Compares x alone, against the hero's oldPointBefore; how far ahead or how high the other object
// lies plays no part.
bool NearLaneAnchor(const engine::GameObject& other, const HeroController& hero) {
    return std::abs(other.transform().position().x - hero.oldPointBefore.x) <= HeroContacts::kLaneReach;
}

// Where the contact touched the hero's box: the middle of its points. Two boxes pressed face to face
// touch at the corners of the shared face, in no particular order, so any single corner could be a foot
// corner of a side contact; their middle is the middle of the face. A point lies half-way between the two
// surfaces, so a hero that lands fast, sunk deep into the ground for a step, is taken at its own surface
// (half the overlap further along the normal, which points towards the hero): its feet, not its knees.
glm::vec3 ContactCentre(const engine::Collision& collision) {
    // A separation of -0.4 moves its point 0.2 against the normal; a positive separation is
    // clamped to 0 and moves nothing.
    glm::vec3 sum(0.0f);
    for (const engine::ContactPoint& contact : collision.contacts)
        sum += contact.point + contact.normal * (kHalf * std::min(contact.separation, 0.0f));
    // The contact list must not be empty, since this divides by its size; ClassifyContact checks
    // that first.
    return sum / static_cast<float>(collision.contacts.size());
}


} // namespace

HeroController* HeroContacts::Hero() const { return gameObject().GetComponent<HeroController>(); }

// --- classification ----------------------------------------------------------------------------------

TypeCollider HeroContacts::ClassifyContact(const engine::Collision& collision) {
    HeroController* hero = Hero();
    engine::GameObject* other = collision.gameObject;
    // Without a hero or an object to judge, the previous classification is returned unchanged.
    if (hero == nullptr || other == nullptr) return typeCollider;

    const BarrierInformation* info = other->GetComponent<BarrierInformation>();
    const glm::vec3 otherAt = other->transform().position();
    // A collision that reports no contact points stays a front hit unless the obstacle's data
    // below changes it.
    TypeCollider type = TypeCollider::front;

    if (!collision.contacts.empty()) {
        const glm::vec3 point = ContactCentre(collision);
        const engine::GameObject* box = hero->myCollider ? hero->myCollider.get() : &gameObject();
        // The side limits are compared in the frame of the hero's collider object, or of this
        // object when no collider is set, not in world axes.
        const glm::vec3 local = box->transform().InverseTransformPoint(point);
        const float underfoot = hero->isDown ? kUnderfootYRolling : kUnderfootY;
        // Height is tested before the sides, so a low contact at the edge of the box counts as
        // underfoot and not as a side hit.
        if (local.y < underfoot) {
            // The top is worked out from position and vertical scale, taking the object as one
            // unit high and centred: at y 1 with scale 4 the top is at 3.
            type = TypeCollider::bottom;
            // Touching an obstacle well below its top is running into its face, not landing on it.
            const float top = kHalf * other->transform().localScale().y + otherAt.y;
            if (info != nullptr && info->typeBarrier != TypeBarrier::neverFall && point.y < top - kBelowTop)
                type = TypeCollider::front;
        } else if (local.x < -kSideX || local.x > kSideX) {
            type = local.x < 0.0f ? TypeCollider::left : TypeCollider::right;
            // Sideways into something standing in the lane being left: that is head-on.
            if (NearLaneAnchor(*other, *hero)) type = TypeCollider::front;
        } else {
            // A centred contact with something whose position is already behind the hero cannot be
            // a head-on hit, so it counts as ground.
            const bool behind = otherAt.z < transform().position().z;
            const bool neverFallInLane =
                info != nullptr && info->typeBarrier == TypeBarrier::neverFall && NearLaneAnchor(*other, *hero);
            if (behind || neverFallInLane) type = TypeCollider::bottom;
        }
    }

    if (info != nullptr) {
        bool wallMarks = false;
        // The obstacle's type can overrule the geometry. slowSpeed replaces any result, and its
        // wall marks are ignored; alwaysFall forces a front hit that the wall marks may still turn
        // into a side one. For the other types the marks change bottom and front results, while a
        // left or right result stands.
        switch (info->typeBarrier) {
        case TypeBarrier::slowSpeed: type = TypeCollider::slower; break;
        case TypeBarrier::alwaysFall:
            type = TypeCollider::front;
            wallMarks = true;
            break;
        default: wallMarks = type == TypeCollider::bottom || type == TypeCollider::front; break;
        }
        if (wallMarks) {
            // An obstacle marked as both walls counts as left.
            if (info->isWallLeft) type = TypeCollider::left;
            else if (info->isWallRight) type = TypeCollider::right;
        }
    }

    // Stored after the overrides, so a marked wall touched underfoot is not remembered here as the
    // ground.
    if (type == TypeCollider::bottom) hero->checkEnterExitCol = collision.otherObjectId;
    typeCollider = type;
    return type;
}

void HeroContacts::OnCollisionEnter(const engine::Collision& collision) {
    HeroController* hero = Hero();
    if (hero == nullptr || hero->onlyShowMenu > 0) return;
    const StatusGame status = Modules::statusGame;
    // Outside play and the fly scene the contact is remembered but neither classified nor
    // answered.
    if (status != StatusGame::play && status != StatusGame::flyScene) {
        hero->checkEnterExitCol = collision.otherObjectId;
        return;
    }
    // Touching anything ends a jump, so a hero that bumps into something in the air may jump again.
    hero->doneJumpHero = true;
    // The animation tag survives in the fly scene because ReactBottom still compares it with
    // balloonDriver, and during a wall ride so that the ride's tag is not wiped.
    if (status != StatusGame::flyScene && hero->handleJumpSkisWall == 0) hero->mesAniRunNow = TypeAniRun::none;

    engine::GameObject* other = collision.gameObject;
    if (other == nullptr) return;
    // Classification comes before the flying test, so typeCollider and the remembered ground stay
    // current even while a flying hero ignores the contact.
    const TypeCollider type = ClassifyContact(collision);
    if (Flying()) return;
    React(type, other->GetComponent<BarrierInformation>(), *other);
}

// --- reactions -----------------------------------------------------------------------------------------

void HeroContacts::React(TypeCollider type, const BarrierInformation* info, engine::GameObject& other) {
    // OnCollisionEnter has already returned when there is no hero, so the pointer can be
    // dereferenced here and in the reactions called from here.
    HeroController& hero = *Hero();
    switch (type) {
    case TypeCollider::bottom: ReactBottom(other); return;
    case TypeCollider::left:
    case TypeCollider::right:
        if (hero.doneBackHero) ReactSide(type, info);
        else if (Modules::useSkis) RebornSkis();
        else ColliderWithBarrier(TypeFalling::backScene); // bumped again while still pushed back
        return;
    case TypeCollider::front:
        // The hoverboard is tested before the obstacle data, so it is spent even on a front hit
        // with an object that carries no BarrierInformation.
        if (Modules::useSkis) {
            RebornSkis();
        } else if (info != nullptr) {
            Modules::PlayAudioClipFree(Modules::audioCollider, false);
            ColliderWithBarrier(info->typeFalling);
        }
        // Head-on into something that is no obstacle: physics alone sorts it out.
        return;
    case TypeCollider::slower: ColliderObjectSlowSpeed(); return;
    case TypeCollider::top: return;
    }
}

void HeroContacts::ReactBottom(engine::GameObject& other) {
    HeroController& hero = *Hero();
    // Ground contacts count as a landing only while checkFalling is set; otherwise they change
    // nothing here.
    if (!hero.checkFalling) return;
    if (Modules::statusGame != StatusGame::flyScene) {
        hero.HandleOnTerrain();
        // A hero still rolling is not sent back to the basic run by the landing.
        if (!hero.isDown) hero.SetReturnRunBasic(false);
        hero.AutoControlLast();
        return;
    }
    // In the fly scene a ground contact matters only to a hero riding the balloon, which lands on
    // the touched object.
    if (hero.mesAniRunNow == TypeAniRun::balloonDriver)
        hero.LandBalloon(other);
}

void HeroContacts::ReactSide(TypeCollider side, const BarrierInformation* info) {
    HeroController& hero = *Hero();
    if (hero.handleJumpSkisWall != 0) return; // already riding the wall
    // A ride needs both a wall that supports it and an active hoverboard; any other side contact
    // is a stumble that pushes the hero back.
    if (info != nullptr && info->supportSkis && Modules::useSkis) {
        WallRide(side == TypeCollider::left);
    } else {
        ColliderObjectSlowSpeed();
        hero.GetCollWhenBack();
        // The stumble may have ended in a crash that already called BackHero, so doneBackHero is
        // read again here although React found it set.
        if (hero.doneBackHero) hero.BackHero(1.0f);
    }
    hero.doneMoveLeftRight = true;
    hero.stopMoveLeftRight = true;
}

void HeroContacts::WallRide(bool leftWall) {
    HeroController& hero = *Hero();
    hero.JumpHero();
    const bool magnet = Modules::useMagnet;
    if (leftWall) {
        // 1 stands for a ride on the left wall and 2 for one on the right; 0 means no ride, which
        // is what ReactSide and OnCollisionEnter test for.
        hero.handleJumpSkisWall = 1;
        hero.CallAniNew(magnet ? hero.aniLeftSkisWallMagnet : hero.aniLeftSkisWall,
                        magnet ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallLeftSkis, false, kClipSpeed,
                        kNoAddition, kNoCap);
    } else {
        hero.handleJumpSkisWall = 2;
        hero.CallAniNew(magnet ? hero.aniRightSkisWallMagnet : hero.aniRightSkisWall,
                        magnet ? TypeAniRun::wallRightSkisMagnet : TypeAniRun::wallRightSkis, false, kClipSpeed,
                        kNoAddition, kNoCap);
    }
    if (hero.skisNow)
        if (auto* sparks = hero.skisNow->GetComponent<PlaySparksSkis>()) sparks->PlayParticle(leftWall);
}

// Gives the same outcome as a second side hit in React: the hoverboard is lost if there is one,
// otherwise the hero crashes.
void HeroContacts::HitBarrierWhenBack() {
    if (Modules::useSkis) RebornSkis();
    else ColliderWithBarrier(TypeFalling::backScene);
}

// Each stumble takes one from distanceEnemy. Starting at 2, the first leaves 1 and halts the
// track; the next leaves 0, which costs the hoverboard or, without one, ends in capture.
void HeroContacts::ColliderObjectSlowSpeed() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
    HeroController& hero = *Hero();
    Modules::distanceEnemy -= 1;
    if (Modules::distanceEnemy > 0) {
        if (!Flying()) {
            // The track halts until the hero recovers; the pursuer drops back later if nothing else happens.
            Modules::speedAddMoreUse = Modules::speedSlowCollider;
            hero.Invoke(HeroController::kUpdateFarEnemyMethod, static_cast<float>(Modules::timeFarEnemy));
        }
    } else if (Modules::useSkis) {
        // The board takes the place of the capture: the pursuer is set far back again, but unlike
        // RebornSkis the way ahead is not cleared.
        hero.RemoveProgress(TypeItems::hoverboard);
        Modules::distanceEnemy = kPursuerFar;
        hero.statusHero = StatusHero::run;
    } else {
        ColliderWithBarrier(TypeFalling::policeCatch);
    }
    Modules::PlayAudioClipFree(Modules::audioCollider, false);
}

void HeroContacts::RebornSkis() {
    if (Modules::parSkisCollider) engine::PlayEffect(*Modules::parSkisCollider);
    Modules::PlayAudioClipFree(Modules::audioParColSkis, false);
    // The cleared radius grows with the run speed: a rangeReborn of 20 at speed 1.5 clears 30
    // units around the hero.
    ClearWayAround(world(), transform().position(), Modules::rangeReborn * Modules::speedGame);
    HeroController* hero = Hero();
    if (hero != nullptr) hero->RemoveProgress(TypeItems::hoverboard);
    Modules::distanceEnemy = kPursuerFar;
    if (hero != nullptr) hero->statusHero = StatusHero::run;
}

// --- the crash -------------------------------------------------------------------------------------------

void HeroContacts::ColliderWithBarrier(TypeFalling typeDie) {
    // A stopped game takes no crash, so a late call cannot reopen the end of the run.
    if (Modules::statusGame == StatusGame::stop) return;
    if (Modules::useBonus) {
        // On the bonus road a crash is the road's descent instead.
        ForEachHeroExtension(gameObject(), [](HeroExtension& extension) { extension.SetDownBonusRoad(1); });
        return;
    }
    HeroController* hero = Hero();
    if (hero == nullptr) return;
    hero->mesStartJump = false;
    hero->doneJumpHero = true;
    // The camera may be following something other than the hero, so it is handed back before the
    // fall plays.
    SetBackObjectFollow();
    if (hero->doneBackHero) {
        hero->BackHero(1.0f);
        hero->doneMoveLeftRight = true;
        hero->stopMoveLeftRight = true;
    }
    // Nothing the run had scheduled applies any more: the pursuer's recovery, the ceiling watch, the
    // label refreshes and an earlier crash's offer.
    hero->CancelInvoke();
    // Must come before Crash, which schedules the save-me box on this same behaviour; cancelling
    // afterwards would drop that call.
    CancelInvoke();
    Crash(typeDie);
}

void HeroContacts::Crash(TypeFalling typeDie) {
    HeroController& hero = *Hero();
    float delay = kOfferDelayFall;
    switch (typeDie) {
    case TypeFalling::front:
        hero.statusHero = StatusHero::fallA;
        hero.CallAniNew(hero.aniDieFront, TypeAniRun::dieFront, false, kClipSpeed, kNoAddition, kNoCap);
        break;
    case TypeFalling::back:
        hero.statusHero = StatusHero::fallA;
        hero.CallAniNew(hero.aniDieBack, TypeAniRun::dieBack, false, kClipSpeed, kNoAddition, kNoCap);
        break;
    case TypeFalling::backScene:
        hero.statusHero = StatusHero::fallB;
        hero.CallAniNew(hero.aniDieBackScene, TypeAniRun::dieBackScene, false, kClipSpeed, kNoAddition, kNoCap);
        // ColliderWithBarrier has already run ResetCameraFollow by now, so that call cannot undo
        // this follow time.
        if (CameraController* camera = CameraController::FindMain(world()))
            camera->timeFollow = kBackSceneCameraFollow;
        delay = kOfferDelayBackScene;
        break;
    case TypeFalling::policeCatch:
    // Any value outside the enum is handled as a capture.
    default:
        hero.statusHero = StatusHero::fallC;
        hero.CallAniNew(hero.aniDieCatch, TypeAniRun::dieCatch, false, kClipSpeed, kNoAddition, kNoCap);
        // An obstacle's own data may ask for policeCatch while the pursuer is still some way off,
        // so the distance is forced to 0 instead of relying on the stumble count.
        Modules::distanceEnemy = 0;
        if (engine::GameObject* pursuer = scene_lookup::FindPursuer(world()))
            pursuer->SendMessage(EnemyController::kSetNearFarPointMethod, false);
        delay = kOfferDelayCatch;
        break;
    }
    if (Modules::panelChallenge) Modules::panelChallenge->SetActive(false);
    // From here on OnCollisionEnter merely remembers contacts, so touching more obstacles during
    // the fall does not start a second crash.
    Modules::statusGame = StatusGame::over;
    Invoke(kShowBoxSaveMeMethod, delay);
}

void HeroContacts::ShowPanelCrack() {
    engine::GameObject* crack = Modules::panelCrackGlass.get();
    // A panel already showing is left alone, so the glass sound does not play twice.
    if (crack == nullptr || crack->activeSelf()) return;
    crack->SetActive(true);
    Modules::PlayAudioClipFree(Modules::audioBrokenGlass, false);
    if (HeroController* hero = Hero()) hero->ResetCameraFollow();
}

void HeroContacts::ShowBoxSaveMe() {
    // This runs after the crash delay, so the status is tested again in case the game was stopped
    // in the meantime.
    if (Modules::statusGame == StatusGame::stop) return;
    engine::GameObject* box = Modules::mesSaveMeBox.get();
    if (box == nullptr) return;
    // The box is opened first, and its message is started on the open box.
    dialog::Open(box);
    if (auto* message = box->GetComponent<MessageSaveMe>()) message->StartShowMessage();
}

void HeroContacts::SetBackObjectFollow() {
    HeroController* hero = Hero();
    if (hero == nullptr) return;
    hero->ResetCameraFollow();
    if (auto* camera = CameraController::FindMain(world()))
        camera->SetObjectFollow(Modules::mainCharacter);
    hero->SetBackItemCamera();
}

void HeroContacts::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    // Crash invokes this method by name, so the offer depends on this entry.
    table.Add(kShowBoxSaveMeMethod, &HeroContacts::ShowBoxSaveMe);
    table.Add(kSetBackObjectFollowMethod, &HeroContacts::SetBackObjectFollow);
    table.Add(kColliderObjectSlowSpeedMethod, &HeroContacts::ColliderObjectSlowSpeed);
    table.Add(kRebornSkisMethod, &HeroContacts::RebornSkis);
}
