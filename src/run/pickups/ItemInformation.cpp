#include "run/pickups/ItemInformation.h"
#include "run/pickups/RestartInPlace.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "core/Modules.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "run/contacts/BarrierController.h"
#include "run/contacts/Draw.h"
#include "run/pickups/HighItemsController.h"
#include "run/pickups/MoveToMagnet.h"

namespace {

constexpr glm::vec3 kVertical{0.0f, 1.0f, 0.0f};

bool GuideRunning() { return Modules::gameGuide == "YES"; }

bool Flying() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

// The hero stays at z = 0; its own z is read all the same, in case a scene puts it elsewhere.
float HeroZ() {
    const engine::GameObject* hero = Modules::mainCharacter.get();
    return hero != nullptr ? hero->transform().position().z : 0.0f;
}

void SetChildrenActive(engine::GameObject& object, bool active) {
    for (engine::GameObject* child : object.children().snapshot()) child->SetActive(active);
}

// Marks a behaviour as inside its own arming for as long as the scope lasts.
class ArmingScope {
public:
    explicit ArmingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~ArmingScope() { flag_ = false; }
    ArmingScope(const ArmingScope&) = delete;
    ArmingScope& operator=(const ArmingScope&) = delete;

private:
    bool& flag_;
};

} // namespace

void ItemInformation::DeclareMethods(engine::MethodTable& table) {
    Behaviour::DeclareMethods(table);
    table.Add(kCallStartMethod, &ItemInformation::CallStart);
    table.Add(kResetItemMethod, &ItemInformation::ResetItem);
}

// --- arming ----------------------------------------------------------------------------------------------

void ItemInformation::CallStart() {
    // A scene whose alternatives lead back to a pick-up being armed would arm forever: that pick-up
    // simply stays hidden.
    if (arming_) {
        Hide();
        return;
    }
    ArmingScope arming(arming_);
    checkShowItems_ = false;

    // The first-run guide keeps the track clear.
    if (GuideRunning() || !MayShowInStatus()) {
        Hide();
        return;
    }
    // High in a jetpack or hoverbike flight only the sky items can be reached.
    if ((Modules::useRocket || Modules::useCable) && !heightItem) {
        Hide();
        return;
    }
    if ((typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) ||
        (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty())) {
        Hide();
        return;
    }

    if (DrawPercent() >= percentShow) {
        ShowOther();
        Hide();
        return;
    }
    if (RevealsNearHero()) {
        // Far coins cost nothing to draw: their parts come back as the hero nears.
        SetChildrenActive(gameObject(), false);
        checkShowItems_ = true;
    }
    if (typeItem == TypeItems::challenge && !TakeChallengeLetter()) {
        Hide();
        return;
    }
    if (typeItem == TypeItems::missions && !TakeMissionModel()) {
        Hide();
        return;
    }
    startNow_ = true;
}

bool ItemInformation::MayShowInStatus() const {
    // Outside play a pick-up shows only far enough ahead, so nothing appears under the hero's nose
    // during the opening or while a balloon comes down.
    const bool farAhead = transform().position().z > Modules::rangeTakeOff;
    switch (Modules::statusGame) {
    case StatusGame::play: return true;
    case StatusGame::menu:
    case StatusGame::start:
    case StatusGame::flyScene: return farAhead;
    case StatusGame::bonusEffect: return Modules::useBonus || farAhead;
    default: return false;
    }
}

void ItemInformation::Hide() {
    startNow_ = false;
    gameObject().SetActive(false);
}

void ItemInformation::ShowOther() {
    engine::GameObject* other = objectOther.get();
    if (other == nullptr || other == &gameObject()) return;
    RestartInPlace(*other);
}

bool ItemInformation::TakeChallengeLetter() {
    // The token carries the first letter not yet collected, so the word is picked up in order.
    const std::size_t collected = Modules::listTextColect.size();
    if (collected >= Modules::listTextRequire.size()) return false;
    const std::string& letter = Modules::listTextRequire[collected];
    const auto& templates = Modules::listChallenge;
    const auto entry = std::find_if(templates.begin(), templates.end(),
                                    [&](const ListChallengeClass& candidate) { return candidate.value == letter; });
    if (entry == templates.end() || !entry->model) return false;
    valueText = letter;
    indexText = static_cast<int>(collected);
    PutModel(*entry->model);
    return true;
}

bool ItemInformation::TakeMissionModel() {
    const int kind = Modules::indexItemMissions;
    const auto& missions = Modules::listMissions;
    if (kind < 0 || static_cast<std::size_t>(kind) >= missions.size()) return false;
    const engine::GameObject* model = missions[static_cast<std::size_t>(kind)].model.get();
    if (model == nullptr) return false;
    PutModel(*model);
    return true;
}

void ItemInformation::PutModel(const engine::GameObject& model) {
    if (engine::GameObject* old = meshShow.get()) {
        old->SetActive(false); // out of sight now; gone at the end of the frame
        world().Destroy(*old);
    }
    engine::GameObject& copy = world().Instantiate(model, &gameObject());
    copy.transform().setLocalPosition(glm::vec3(0.0f));
    copy.SetActive(true); // templates wait hidden in the scene
    meshShow = &copy;
}

void ItemInformation::ResetItem() {
    startNow_ = false;
    if (engine::GameObject* mesh = meshShow.get()) mesh->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// --- each physics step -------------------------------------------------------------------------------------

void ItemInformation::FixedUpdate() {
    if (!startNow_) return;
    if (engine::GameObject* mesh = meshShow.get(); mesh != nullptr && mesh->activeInHierarchy()) {
        const float degrees = speedRotate * world().clock().fixedDeltaTime();
        engine::Transform& spin = mesh->transform();
        spin.setLocalRotation(glm::angleAxis(glm::radians(degrees), kVertical) * spin.localRotation());
    }
    if (Modules::statusGame == StatusGame::play && transform().position().z <= -Modules::rangeHireBack) {
        gameObject().SetActive(false); // left behind
        return;
    }
    if (RevealsNearHero()) UpdateShowItems();
}

void ItemInformation::UpdateShowItems() {
    // A coin on its way to a magnet is not revealed here: the pull looks after it.
    if (!checkShowItems_ || gameObject().GetComponent<MoveToMagnet>() != nullptr) return;
    // Sky items show only up in a flight; track coins not while the jetpack or the hoverbike is high.
    const bool inReach = heightItem ? Flying() : !(Modules::useRocket || Modules::useCable);
    if (!inReach) return;
    const float z = transform().position().z;
    if (z > Modules::rangeShowCoin || z <= HeroZ()) return;
    if (Modules::reducedEffect <= 1 && Modules::statusGame == StatusGame::play)
        if (HighItemsController* effects = HighItemsController::OfPool()) effects->PlayEffectCoin(gameObject());
    SetChildrenActive(gameObject(), true);
    checkShowItems_ = false;
}
