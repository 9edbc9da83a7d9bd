#include <fmt/format.h>
#include <string>

#include <glm/vec3.hpp>

#include "core/Modules.h"
#include "platform/log/Log.h"
#include "core/runend/SceneLookup.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/particles/PlayEffect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

// What the opponent loader on the resource holder's object answers at every run reset.
constexpr std::string_view kOpponentLoaderStart = "CallStart";

namespace {

void Hide(const engine::Handle<engine::GameObject>& object) {
    if (object) object->SetActive(false);
}

void DestroyChildren(const engine::Handle<engine::GameObject>& container) {
    if (!container) return;
    for (const engine::Handle<engine::GameObject>& child : container->children())
        container->world().Destroy(*child);
}

// Every power-up off; a flight's speed lines stop with them.
void ClearPowerUps() {
    Modules::useSkis = Modules::usePower = Modules::useMagnet = Modules::useRocket = false;
    Modules::useJumper = Modules::useXPoint = Modules::useCable = Modules::useBonus = false;
    if (Modules::parSpeedFly) engine::StopEffect(*Modules::parSpeedFly);
}

// The first-run guide starts again from its first step: "Swipe left", arrow straight, no item icon.
void RewindGameGuide() {
    Modules::stepGuide = 0;
    engine::GameObject* panel = Modules::panelGameGuide.get();
    if (panel == nullptr) return;
    for (const engine::Handle<engine::GameObject>& child : panel->children()) child->SetActive(true);
    if (engine::GameObject* text = panel->FindChild("TextGuide"))
        if (auto* label = text->GetComponent<engine::Label>()) label->text = "Swipe left";
    if (engine::GameObject* arrow = panel->FindChild("ArrowGuide"))
        arrow->transform().setEulerAngles(glm::vec3(0.0f));
    if (engine::GameObject* icon = panel->FindChild("IconItemBuy"))
        if (auto* picture = icon->GetComponent<engine::Picture>()) picture->setEnabled(false);
}

} // namespace

void Modules::ResetGame() {
    // Every run starts from the initial run values: status, speed, score, coins, multiplier, power-ups,
    // pursuer distance, continues bought and coin pitch.
    RestoreRunValues();

    ResetMissions();
    ResetChallenge();

    Hide(panelCrackGlass);

    // The opponent loader posts the best score and fetches this run's opponents.
    if (engine::GameObject* loader = listResources.get()) {
        if (scene_lookup::FindAnswering(*loader, kOpponentLoaderStart) == loader) {
            loader->SendMessage(kOpponentLoaderStart);
        } else {
            static bool told = false;
            if (!told) engine::Log::Info("the opponents are fetched once the opponent race is in the game");
            told = true;
        }
    }

    for (const auto* panel : {&panelHighScoreNow, &panelViewEnemy, &panelBonus, &panelBGEffectBonus,
                              &panelTextEffectBonus, &panelTextEffectWinLose, &parentResultOnline})
        Hide(*panel);

    if (gameGuide == "YES") RewindGameGuide();

    DestroyChildren(containButtonBuy);
    DestroyChildren(containMesItems);

    if (textXPointPlay) textXPointPlay->text = fmt::format("x{}", xPointPlayer);

    // The high items of the last run go back to their pool.
    if (poolOthers) poolOthers->SendMessage("ResetAllItems");

    startViewOnline = false;
}

void Modules::RebornGame() {
    // Score, coins and speed of the run carry on.
    statusGame = StatusGame::play;
    speedAddMoreUse = 1.0f;
    ClearPowerUps();
    distanceEnemy = 2;
    timeSaveMe += 1;
    Hide(panelCrackGlass);
    runGameOverEffect = false;
    getPointFirst = false;
}
