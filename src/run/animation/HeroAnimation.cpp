// The hero's clips: starting a clip during a run or in the menus, the predicates that the last started
// kind answers, and the clip each action picks for the current run kind.
#include "core/Modules.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "run/animation/HeroClipChoice.h"
#include "run/hero/HeroController.h"

namespace {

using T = TypeAniRun;

// The state of a clip in the player, adding the clip under its own name the first time it is asked for.
engine::AnimationState* StateOf(engine::Animation& player, const HeroController::Clip& clip) {
    if (engine::AnimationState* state = player.state(clip->name())) return state;
    player.AddClip(clip);
    return player.state(clip->name());
}

} // namespace

float HeroController::ClipSpeed(float speedMore, float speedAdd, float maxSpeed) const {
    float speed = numSpeedAni * speedMore + speedAdd;
    if (maxSpeed != -1.0f && speed > maxSpeed) speed = maxSpeed;
    return speed;
}

void HeroController::CallAniNew(const Clip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    engine::Animation* player = aniHero.get();
    if (player == nullptr || !aniClip) return;
    engine::AnimationState* state = StateOf(*player, aniClip);
    if (state == nullptr) return;
    mesAniRunNow = typeAni;
    state->setSpeed(ClipSpeed(speedMore, speedAdd, maxSpeed));
    state->setTime(0.0f);
    state->setWrapMode(loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
    player->Play(state->name());
}

float HeroController::CallAniMenu(const Clip& aniClip, float speedAni, bool loopAni) {
    engine::Animation* player = aniHero.get();
    if (player == nullptr || !aniClip) return 0.0f;
    engine::AnimationState* state = StateOf(*player, aniClip);
    if (state == nullptr) return 0.0f;
    const float length = state->length();
    state->setSpeed(speedAni);
    state->setWrapMode(loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
    player->Play(state->name());
    // A clip held still (speed 0 or less) never ends: there is no time after which to pose again.
    return speedAni > 0.0f ? length / speedAni : 0.0f;
}

bool HeroController::CheckAniRunBasic() const {
    return AniKindIn(mesAniRunNow, T::runNormal, T::runJumper);
}

bool HeroController::CheckAniAllowReturnRun() const {
    return !AniKindIn(mesAniRunNow, T::jumpNormal, T::fallJumper);
}

bool HeroController::CheckAniAllowJump() const {
    return !AniKindIn(mesAniRunNow, T::jumpNormal, T::jumpSkisMagnetPower) && !Flying();
}

bool HeroController::CheckAniAllowDown() const {
    return !Flying();
}

bool HeroController::CheckAniAllowSkis() const {
    return !Modules::useSkis && !Flying();
}

int HeroController::DrawIndex(int count) {
    if (count <= 1 || engine::Engine::services().random == nullptr) return 0;
    return engine::Engine::random().Range(0, count);
}

const HeroController::Clip& HeroController::DrawClip(const ClipList& list) const {
    static const Clip kNone;
    if (list.empty()) return kNone;
    return list[static_cast<std::size_t>(DrawIndex(static_cast<int>(list.size())))];
}

namespace {
void PlayChoice(HeroController& hero, const HeroClipChoice& choice, const HeroController::Clip& drawn) {
    if (!choice.plays()) return;
    const HeroController::Clip& clip = choice.list != nullptr ? drawn : *choice.clip;
    hero.CallAniNew(clip, choice.kind, choice.loop, choice.speedMore, choice.speedAdd, choice.maxSpeed);
}
} // namespace

void HeroController::PlayRunClip() {
    const HeroClipChoice choice = hero_clips::RunClip(*this, typeAniRun);
    PlayChoice(*this, choice, Clip{});
    if ((typeAniRun == T::runSkis || typeAniRun == T::runSkisMagnet) && skisHide) skisHide->SetActive(true);
}

void HeroController::PlaySideClip(bool left) {
    const HeroClipChoice choice = hero_clips::SideClip(*this, typeAniRun, left);
    PlayChoice(*this, choice, choice.list != nullptr ? DrawClip(*choice.list) : Clip{});
}

void HeroController::PlayJumpClip() {
    const HeroClipChoice choice = hero_clips::JumpClip(*this, typeAniRun, Modules::usePower);
    PlayChoice(*this, choice, choice.list != nullptr ? DrawClip(*choice.list) : Clip{});
}

void HeroController::PlayDownClip() {
    const HeroClipChoice choice = hero_clips::DownClip(*this, typeAniRun);
    PlayChoice(*this, choice, choice.list != nullptr ? DrawClip(*choice.list) : Clip{});
}

void HeroController::PlayFallClip() {
    PlayChoice(*this, hero_clips::FallClip(*this, typeAniRun), Clip{});
}

// --- run kind changes ---------------------------------------------------------------------------------

void HeroController::SetAniCallSkis() {
    typeAniRun = hero_clips::RunKindSkisStart(typeAniRun);
    if (aniCallSkis) {
        CallAniNew(aniCallSkis, T::callSkis, false, 1.0f, 0.0f, -1.0f);
        return;
    }
    // Without a call clip the board's running clip starts at once, played once at its plain speed; the
    // return to running then loops it.
    RemoveSpeedSlow();
    HeroClipChoice choice = hero_clips::RunClip(*this, typeAniRun);
    choice.loop = false;
    choice.speedAdd = 0.0f;
    choice.maxSpeed = -1.0f;
    PlayChoice(*this, choice, Clip{});
}

void HeroController::SetAniRemoveSkis() {
    typeAniRun = hero_clips::RunKindSkisEnd(typeAniRun);
    PlayRunClip();
    ResetDown(false, false);
}

void HeroController::SetAniAddMagnet() {
    const TypeAniRun before = typeAniRun;
    typeAniRun = hero_clips::RunKindMagnetStart(typeAniRun);
    if (typeAniRun != before) PlayRunClip();
    ResetDown(false, false); // a roll under way is cut short
}

void HeroController::SetAniRemoveMagnet() {
    const TypeAniRun before = typeAniRun;
    typeAniRun = hero_clips::RunKindMagnetEnd(typeAniRun);
    if (typeAniRun != before) PlayRunClip();
    ResetDown(false, false);
}

void HeroController::SetAniAfterFall() {
    typeAniRun = hero_clips::RunKindAfterFlight(Modules::useSkis, Modules::useMagnet);
}
