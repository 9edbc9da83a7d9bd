#include "bot/Autopilot.h"

#include "core/GameLayers.h"
#include "core/Modules.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "run/contacts/BarrierController.h"
#include "run/contacts/MessageSaveMe.h"
#include "run/hero/HeroController.h"
#include "run/pickups/ItemInformation.h"
#include "run/powerups/PanelShowUseItem.h"
#include "scenes/main/MenuLayout.h"
#include "scenes/ui/UiElements.h"
#include "scenes/track/TrackLayout.h"
#include "ui/dialogs/MessageRate.h"
#include "ui/main/ButtonItemBuy.h"
#include "ui/main/PageMainGame.h"
#include "track/streaming/TerrainController.h"
#include "track/streaming/TerrainInformation.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
constexpr float kLaneWidth = 5.0f;
constexpr engine::LayerMask kSolid = GameLayers::MaskOf(GameLayers::kBarrier) | GameLayers::MaskOf(GameLayers::kTerrain);
// Heights above the feet at which the lanes are probed: knee and head of the standing hero.
constexpr float kKnee = 0.35f;
constexpr float kHead = 1.7f;
// A face whose normal rises this much is a slope the hero runs up, not a wall.
constexpr float kSlopeNormalY = 0.3f;
// Obstacles this low can be jumped; bars whose underside is this high can be rolled under.
constexpr float kJumpableTop = 3.0f;
constexpr float kRollableBottom = 1.05f;
// Two hits this close along the lane belong to the same obstacle.
constexpr float kSameObstacle = 1.0f;
// When to act, in seconds before reaching the obstacle (plus a small margin in units).
constexpr float kJumpLead = 0.3f;
constexpr float kRollLead = 0.2f;
constexpr float kDodgeLead = 1.6f;
constexpr float kLeadMargin = 1.5f;
// Keys are pressed no faster than this.
constexpr float kPressGap = 0.12f;
constexpr float kFixedStep = 0.02f;

bool IsPowerUp(TypeItems kind) {
    switch (kind) {
    case TypeItems::sneaker:
    case TypeItems::magnet:
    case TypeItems::jetpack:
    case TypeItems::trampoline:
    case TypeItems::xpoint:
    case TypeItems::hoverboard:
    case TypeItems::scoreBooster:
    case TypeItems::headStart:
    case TypeItems::hoverbike:
    case TypeItems::balloon: return true;
    default: return false;
    }
}

bool Moving(StatusGame status) { return status == StatusGame::play || status == StatusGame::bonusEffect; }
bool InRun(StatusGame status) {
    return status == StatusGame::play || status == StatusGame::bonusEffect || status == StatusGame::flyScene ||
           status == StatusGame::over;
}

} // namespace

// What one lane holds ahead: its first obstacle and what it takes to pass it, in units of track travel
// (an obstacle that drives towards the hero counts as nearer by its share of the closing speed).
struct Autopilot::LaneView {
    Threat threat = Threat::None;
    float at = kFar;
};

Autopilot::Autopilot(engine::World& world, engine::Input& input, std::FILE* out)
    : world_(world), input_(input), out_(out) {}

HeroController* Autopilot::Hero() const {
    engine::GameObject* hero = Modules::mainCharacter.get();
    return hero != nullptr && hero->activeInHierarchy() ? hero->GetComponent<HeroController>() : nullptr;
}

TerrainController* Autopilot::Track() const { return dynamic_cast<TerrainController*>(Modules::trackResumeSource.get()); }

float Autopilot::TrackSpeed() const {
    const TerrainController* track = Track();
    const float scale = track != nullptr ? track->numEditSpeed : 0.0f;
    return scale * Modules::speedGame * Modules::speedAddMoreUse;
}

Autopilot::LaneView Autopilot::Look(engine::PhysicsWorld& physics, int lane, float feetY, float reach) const {
    const float x = static_cast<float>(lane) * kLaneWidth;
    // The first solid face at a height along the lane; a rising face (a ramp) is not in the way, and
    // where it starts is noted.
    float slopeAt = kFar;
    auto firstWall = [&](float height, engine::Collider** hitCollider) {
        const glm::vec3 origin(x, feetY + height, 0.0f);
        engine::RaycastHit hit;
        *hitCollider = nullptr;
        if (!physics.Raycast(origin, {0.0f, 0.0f, 1.0f}, hit, reach, kSolid, engine::QueryTriggers::Ignore))
            return kFar;
        if (hit.normal.y > kSlopeNormalY) {
            slopeAt = std::min(slopeAt, hit.distance);
            return kFar;
        }
        *hitCollider = hit.collider;
        return hit.distance;
    };
    engine::Collider* low = nullptr;
    engine::Collider* high = nullptr;
    const float lowAt = firstWall(kKnee, &low);
    const float highAt = firstWall(kHead, &high);
    engine::RaycastHit under;
    if (physics.Raycast({x, feetY + kHead, 0.0f}, {0.0f, -1.0f, 0.0f}, under, kHead + 1.0f, kSolid,
                        engine::QueryTriggers::Ignore) &&
        under.normal.y < 1.0f - 1e-3f && under.normal.y > kSlopeNormalY)
        slopeAt = 0.0f; // running up a ramp now

    LaneView view;
    // Up a ramp, the wall the head sees beyond its start is the top the ramp leads to.
    if (slopeAt <= std::min(lowAt, highAt)) return view;
    view.at = std::min(lowAt, highAt);
    if (view.at == kFar) return view;
    engine::Collider* first = lowAt <= highAt ? low : high;
    const engine::Bounds box = first->bounds();
    if (lowAt + kSameObstacle < highAt)
        view.threat = box.max().y - feetY <= kJumpableTop ? Threat::Jump : Threat::Wall;
    else if (highAt + kSameObstacle < lowAt)
        view.threat = box.min().y - feetY >= kRollableBottom ? Threat::Roll : Threat::Wall;
    else
        view.threat = Threat::Wall;

    // A train driving towards the hero closes faster than the track alone.
    if (const auto* mover = first->gameObject().GetComponentInParent<BarrierController>();
        mover != nullptr && mover->speedMove < 0.0f && mover->startNow) {
        const float trackSpeed = std::max(TrackSpeed(), 1.0f);
        const float trainSpeed = -mover->speedMove * Modules::speedGame / kFixedStep;
        view.at *= trackSpeed / (trackSpeed + trainSpeed);
    }
    return view;
}

float Autopilot::PowerUpAhead(engine::PhysicsWorld& physics, int lane, float feetY, float reach) const {
    const glm::vec3 origin(static_cast<float>(lane) * kLaneWidth, feetY + track_layout::kPickupHeight, 0.0f);
    for (const engine::RaycastHit& hit :
         physics.RaycastAll(origin, {0.0f, 0.0f, 1.0f}, reach, engine::kAllLayers, engine::QueryTriggers::Collide)) {
        if (hit.collider == nullptr) continue;
        const auto* item = hit.collider->gameObject().GetComponent<ItemInformation>();
        if (item != nullptr && item->startNow() && item->gameObject().activeInHierarchy() && IsPowerUp(item->typeItem))
            return hit.distance;
    }
    return kFar;
}

bool Autopilot::SideClear(engine::PhysicsWorld& physics, const HeroController& hero, int direction) const {
    const int target = hero.numberLaneNew + direction;
    if (target < -1 || target > 1) return false;
    const glm::vec3 at = hero.transform().position();
    // The lane change takes a moment, in which the track comes on: probe the stretch it passes.
    const float travel = TrackSpeed() * 0.25f;
    for (float dz = 0.0f; dz <= travel + 1.0f; dz += 1.0f)
        for (float height : {kKnee, kHead}) {
            const glm::vec3 origin(at.x, at.y + height, dz);
            if (physics.Raycast(origin, {static_cast<float>(direction), 0.0f, 0.0f}, kLaneWidth + 0.6f, kSolid,
                                engine::QueryTriggers::Ignore))
                return false;
        }
    return true;
}

void Autopilot::Steer(HeroController& hero) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(world_);
    if (physics == nullptr) return;
    const double now = world_.clock().time();
    if (lastPress_ >= 0.0 && now - lastPress_ < kPressGap) return;
    if (hero.mesStartMove || hero.mesStartBack) return; // a lane move or a push-back is under way
    if (HeroController::Flying()) return;                // high above the obstacles

    const float speed = std::max(TrackSpeed(), 1.0f);
    const float reach = std::max(30.0f, speed * kLookAheadSeconds * 2.0f);
    const bool grounded = hero.doneJumpHero && !hero.checkFalling;
    const float heroY = hero.transform().position().y;
    // In the air each lane is seen from where the hero would land in it.
    auto feetIn = [&](int inLane) {
        if (grounded) return heroY;
        engine::RaycastHit ground;
        const glm::vec3 from(static_cast<float>(inLane) * kLaneWidth, heroY + kKnee, 0.0f);
        return physics->Raycast(from, {0.0f, -1.0f, 0.0f}, ground, 100.0f, kSolid, engine::QueryTriggers::Ignore)
                   ? ground.point.y
                   : heroY;
    };
    const int lane = hero.numberLaneNew;
    const float feetY = feetIn(lane);
    const LaneView here = Look(*physics, lane, feetY, reach);

    auto press = [&](engine::Key key) {
        input_.PressKey(key);
        lastPress_ = now;
    };

    // The way ahead is free for now: a power-up in a neighbouring lane, before anything stands in that
    // lane, is worth the move.
    if (here.threat == Threat::None || here.at > speed * kDodgeLead * 2.0f + kLeadMargin) {
        if (PowerUpAhead(*physics, lane, feetY, reach) < kFar) return;
        for (int direction : {-1, 1}) {
            if (!SideClear(*physics, hero, direction)) continue;
            const float item = PowerUpAhead(*physics, lane + direction, feetIn(lane + direction), reach);
            if (item < Look(*physics, lane + direction, feetIn(lane + direction), reach).at) {
                press(direction < 0 ? engine::Key::Left : engine::Key::Right);
                return;
            }
        }
    }
    if (here.threat == Threat::None) return;
    // Under way beneath a bar: a lane change now would stand the hero up into it.
    if (hero.isDown && here.threat == Threat::Roll) return;
    // A jump or a roll starts from the ground; in the air only a lane change helps.
    const bool closeToJump = grounded && here.at < speed * kJumpLead + kLeadMargin;
    const bool closeToRoll = grounded && here.at < speed * kRollLead + kLeadMargin;

    // Anything in the way: a neighbouring lane that stays clear longer is the easiest way past it, as
    // long as the hero can get there; a wall is only ever passed that way.
    if (here.at <= speed * kDodgeLead + kLeadMargin) {
        int best = 0;
        float bestAt = here.at + kSameObstacle;
        for (int direction : {-1, 1}) {
            if (!SideClear(*physics, hero, direction)) continue;
            const LaneView other = Look(*physics, lane + direction, feetIn(lane + direction), reach);
            if (other.at > bestAt) {
                best = direction;
                bestAt = other.at;
            }
        }
        if (best != 0) {
            press(best < 0 ? engine::Key::Left : engine::Key::Right);
            return;
        }
        // Boxed in by a wall: a hoverboard takes the blow.
        if (here.threat == Threat::Wall && !Modules::useSkis && Modules::totalSkis > 0) {
            press(engine::Key::Space);
            return;
        }
    }
    switch (here.threat) {
    case Threat::Jump:
        if (closeToJump) press(engine::Key::Up);
        break;
    case Threat::Roll:
        if (!hero.isDown && closeToRoll) press(engine::Key::Down);
        break;
    case Threat::Wall:
        // Boxed in: jumping may land on top of it.
        if (closeToJump) press(engine::Key::Up);
        break;
    case Threat::None: break;
    }
}

void Autopilot::AnswerDialogs() {
    engine::GameObject* waiting = nullptr;
    std::string_view button;
    if (engine::GameObject* offer = Modules::mesSaveMeBox.get(); offer != nullptr && offer->activeInHierarchy()) {
        if (const auto* message = offer->GetComponent<MessageSaveMe>(); message != nullptr && message->mesShow) {
            waiting = offer;
            button = "PanelOutsideClick"; // a tap beside the offer declines it
        }
    }
    if (engine::GameObject* bonus = Modules::bonusFirstBox.get(); bonus != nullptr && bonus->activeInHierarchy()) {
        waiting = bonus;
        button = "ButtonCloseBox";
    }
    // The rating request, which the menu may put up before the autopilot taps to play: declined.
    if (const PageMainGame* page = PageMainGame::Find(); page != nullptr && page->rateBox &&
                                                         page->rateBox->activeInHierarchy()) {
        waiting = page->rateBox.get();
        button = MessageRate::kButtonCloseClickMethod;
    }
    if (waiting == nullptr) {
        waitingSince_ = -1.0;
        return;
    }
    const double now = world_.clock().unscaledTime();
    if (waitingSince_ < 0.0) waitingSince_ = now;
    if (now - waitingSince_ < kTapDelay) return;
    waitingSince_ = -1.0;
    waiting->SendMessage(button);
}

void Autopilot::Tap(const engine::GameObject& element) {
    glm::vec2 point{0.0f};
    if (!tolvane::elements::ScreenCentre(element, point)) return;
    input_.PointerDown(kFinger, point);
    fingerDown_ = true;
    fingerAt_ = point;
}

void Autopilot::TapToPlay() {
    const engine::GameObject* control = tolvane::FindTapToPlay(world_);
    if (Modules::statusGame != StatusGame::menu || control == nullptr || !control->activeInHierarchy()) {
        menuSince_ = -1.0;
        return;
    }
    const double now = world_.clock().unscaledTime();
    if (menuSince_ < 0.0) menuSince_ = now;
    if (now - menuSince_ < kTapDelay) return;
    menuSince_ = -1.0;
    Tap(*control);
}

void Autopilot::FollowGuide() {
    const double now = world_.clock().time();
    if (guidePress_ >= 0.0 && now - guidePress_ < kGuidePause) return;
    switch (Modules::stepGuide) {
    case 0: input_.PressKey(engine::Key::Left); break;
    case 1: input_.PressKey(engine::Key::Right); break;
    case 2: input_.PressKey(engine::Key::Up); break;
    case 3: input_.PressKey(engine::Key::Down); break;
    case 4: input_.PressKey(engine::Key::Space); break;
    default:
        // The guide's last step asks for the head-start button.
        if (engine::GameObject* buttons = Modules::containButtonBuy.get()) {
            for (engine::GameObject* button : buttons->children()) {
                const auto* boost = button->GetComponent<ButtonItemBuy>();
                if (boost == nullptr || boost->codeItem != PageMainGame::kCodeHeadStart || !button->activeInHierarchy())
                    continue;
                if (engine::GameObject* face = button->FindDescendant("Background")) Tap(*face);
                break;
            }
        }
        break;
    }
    guidePress_ = now;
}

void Autopilot::BeforeFrame() {
    if (fingerDown_) {
        input_.PointerUp(kFinger, fingerAt_);
        fingerDown_ = false;
        return;
    }
    AnswerDialogs();
    TapToPlay();
    if (Modules::statusGame != StatusGame::play) return;
    if (const engine::GameObject* guide = Modules::panelGameGuide.get();
        Modules::gameGuide == "YES" && guide != nullptr && guide->activeInHierarchy()) {
        FollowGuide();
        return;
    }
    if (HeroController* hero = Hero(); hero != nullptr && hero->onlyShowMenu == 0) Steer(*hero);
}

std::string Autopilot::DescribeEnd() const {
    const HeroController* hero = Hero();
    if (hero == nullptr) return "the hero left the run";
    std::string how;
    switch (hero->mesAniRunNow) {
    case TypeAniRun::dieFront: how = "a crash, falling forward"; break;
    case TypeAniRun::dieBack: how = "a head-on crash"; break;
    case TypeAniRun::dieBackScene: how = "a crash thrown back"; break;
    case TypeAniRun::dieCatch: return "the pursuer's catch";
    default: return "a fall out of the world";
    }
    // What the hero ran into: the nearest obstacle, and the piece it belongs to.
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(world_);
    if (physics == nullptr) return how;
    const glm::vec3 at = hero->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
    const engine::Collider* nearest = nullptr;
    float nearestDistance = kFar;
    for (const engine::Collider* collider :
         physics->OverlapSphere(at, 3.0f, GameLayers::MaskOf(GameLayers::kBarrier), engine::QueryTriggers::Ignore)) {
        // Distance to the box, not to its centre: a long train's centre may lie far off.
        const engine::Bounds box = collider->bounds();
        const glm::vec3 d = glm::clamp(at, box.min(), box.max()) - at;
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = collider;
        }
    }
    if (nearest == nullptr) return how;
    const engine::GameObject& object = nearest->gameObject();
    const auto* piece = object.GetComponentInParent<TerrainInformation>();
    return piece != nullptr ? fmt::format("{} into {} (piece {})", how, object.name(), piece->codeTerrain)
                            : fmt::format("{} into {}", how, object.name());
}

void Autopilot::CountPowerUps() {
    PowerUpState now;
    const bool flags[6] = {Modules::usePower, Modules::useMagnet, Modules::useRocket,
                           Modules::useJumper, Modules::useXPoint, Modules::useCable};
    std::copy(std::begin(flags), std::end(flags), now.flags);
    now.balloon = Modules::statusGame == StatusGame::flyScene;
    now.stocks[0] = Modules::totalSkis;
    now.stocks[1] = Modules::totalHeadStart;
    now.stocks[2] = Modules::totalScoreBooster;
    for (const PanelShowUseItem* panel : PanelShowUseItem::Panels())
        now.counts.emplace_back(panel->gameObject().instanceId(), panel->runTimeCool);

    int taken = 0;
    for (int i = 0; i < 6; ++i) taken += now.flags[i] && !seen_.flags[i] ? 1 : 0;
    taken += now.balloon && !seen_.balloon ? 1 : 0;
    for (int i = 0; i < 3; ++i) taken += now.stocks[i] > seen_.stocks[i] ? 1 : 0;
    // A power-up taken again while it runs starts its panel's count over.
    for (const auto& [id, count] : now.counts)
        for (const auto& [seenId, seenCount] : seen_.counts)
            if (id == seenId && count < seenCount) ++taken;
    if (inRun_ && Modules::statusGame != StatusGame::over) current_.powerUps += taken;
    seen_ = std::move(now);
}

void Autopilot::AfterFrame() {
    const StatusGame status = Modules::statusGame;
    if (!inRun_ && status == StatusGame::play) {
        inRun_ = true;
        ended_ = false;
        current_ = RunRecord{};
        current_.number = static_cast<int>(runs_.size()) + 1;
    }
    CountPowerUps();
    if (!inRun_) return;
    if (Moving(status)) current_.distance += TrackSpeed() * world_.clock().deltaTime();
    if (status == StatusGame::over && !ended_) {
        ended_ = true;
        current_.score = std::lround(Modules::scorePlayer);
        current_.coins = Modules::coinPlayer;
        current_.endedBy = DescribeEnd();
    }
    if (status == StatusGame::play) ended_ = false; // a continue (the autopilot never buys one)
    if (!InRun(status)) {
        inRun_ = false;
        Report(current_);
    }
}

void Autopilot::Finish() {
    if (!inRun_) return;
    inRun_ = false;
    if (!ended_) {
        current_.score = std::lround(Modules::scorePlayer);
        current_.coins = Modules::coinPlayer;
        current_.endedBy = "the time limit, still running";
    }
    Report(current_);
}

void Autopilot::Report(const RunRecord& record) {
    runs_.push_back(record);
    std::fprintf(out_, "run %d: distance %.0f, score %ld, coins %d, power-ups %d, ended by %s\n", record.number,
                 static_cast<double>(record.distance), record.score, record.coins, record.powerUps,
                 record.endedBy.c_str());
    std::fflush(out_);
}
