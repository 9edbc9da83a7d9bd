/*
 * Settles what happens when a run stops: it banks the run's coins and picks the next page, or
 * takes keys and puts the hero back on the track. The methods share the static totals of Modules,
 * and each total changed here is followed by its Save call. Pages, adverts and the pursuer are
 * reached by messages sent by name, so a missing receiver skips that step instead of stopping the
 * rest. ShowBonusFirst and ShowMessageWinLose add coins to the same total.
 */
#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "core/Modules.h"
#include "core/runend/ContinuePrice.h"
#include "core/runend/DialogHelpers.h"
#include "core/runend/InterstitialPacing.h"
#include "core/runend/SceneLookup.h"
#include "platform/Engine.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/particles/PlayEffect.h"
#include "platform/ui/Label.h"
#include "run/contacts/ClearWay.h"
#include "run/hero/HeroController.h"
#include "run/pursuer/EnemyController.h"

#include "track/look/Gradient.h"

namespace {

// The one-time bonus of the first run that ends on a device.
constexpr int kBonusFirstCoins = 5000;

// Each next page is started by name on its container's camera child.
constexpr std::string_view kPageCamera = "MainCamera";
constexpr std::string_view kPageStart = "CallStart";
constexpr std::string_view kOpenBoxNextPage = "ShowAchievement";

// The race banner's result word: red for a loss, green for a win.
constexpr int kMessageWin = 0;
constexpr int kMessageLose = 1;
constexpr glm::vec4 kColorWin{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kColorLose{1.0f, 0.0f, 0.0f, 1.0f};
constexpr std::string_view kWinLoseState = "TextEffectWinLoseRun";

// The hero's own world comes first, then the engine's current one. The result can be null, so
// callers must check it.
engine::World* CurrentWorld() {
    if (engine::GameObject* hero = Modules::mainCharacter.get()) return &hero->world();
    return engine::Engine::services().world;
}

// Shows the page's container in place of the main page and starts the page.
void OpenPage(const engine::Handle<engine::GameObject>& container) {
    if (Modules::containMainGame) Modules::containMainGame->SetActive(false);
    engine::GameObject* page = container.get();
    if (page == nullptr) return;
    page->SetActive(true);
    // The message goes to the camera child, not to the container; a container without that child
    // is shown but gets no start call.
    if (engine::GameObject* camera = page->FindChild(kPageCamera)) camera->SendMessage(kPageStart);
}

// With a gradient only its end colour changes, so the start colour stays as the scene set it.
void SetGradientEnd(engine::Label& label, const glm::vec4& color) {
    if (auto* gradient = label.gameObject().GetComponent<Gradient>()) {
        gradient->EndColor = color;
        return;
    }
    label.color = color; // a label without a gradient takes the colour whole
}

engine::Label* LabelOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
}

} // namespace

void Modules::CheckShowAds() {
    // Returning here leaves out even the search for the advert controller, which may walk the
    // whole world.
    if (!InterstitialDue(runTimeShowInterstitial, timeShowInterstitial)) return;
    // Whether an advert is ready is the advert controller's business; the pacing restarts regardless.
    constexpr std::string_view kShowInterstitial = "ShowInterstitial";
    if (engine::World* world = CurrentWorld())
        if (engine::GameObject* adverts = scene_lookup::FindAnswering(*world, kShowInterstitial))
            adverts->SendMessage(kShowInterstitial);
}

// Coins are added and saved before a page is chosen, so every outcome keeps them. Exactly one page
// is then opened, in this order: high score, mystery box, achievements. Each call adds coinPlayer
// to the total, so call it once per finished run.
void Modules::HandleGameOver() {
    CheckShowAds();
    UpdateIndexRunTerrain();
    showScorePlay = true;
    totalCoin += coinPlayer;
    SaveCoin();
    // A score equal to the best is no new best.
    if (scorePlayer > totalScore) {
        // The new best is stored before its page opens. With a best of 900, a score of 901 comes
        // here, while 900 goes on to the box check.
        totalScore = scorePlayer;
        SaveScore();
        OpenPage(containHighScore);
        return;
    }
    if (totalMysteryBox >= 1) {
        // Names the page that is to follow the box page; it is set before OpenPage starts that
        // page, so it is already in place when the page runs.
        nextPageOpenBox = std::string(kOpenBoxNextPage);
        OpenPage(containOpenBox);
        return;
    }
    OpenPage(containAchievement);
}

// Pays for a continue and restarts the hero. It returns false before changing anything if the keys
// fall short. Owning exactly the price is enough: with 4 keys and a price of 4, the continue goes
// ahead and 0 keys remain.
bool Modules::HandleReborn() {
    const int price = ContinuePrice(timeSaveMe);
    if (totalKey < price) return false;
    totalKey -= price;
    SaveKey();

    engine::GameObject* heroObject = mainCharacter.get();
    HeroController* hero = heroObject != nullptr ? heroObject->GetComponent<HeroController>() : nullptr;
    // Item use is reset before RebornGame and the hero restarts after it; keep this order when
    // adding steps.
    if (hero != nullptr) hero->ResetItemUse();
    RebornGame();
    if (hero != nullptr) hero->ReStart();

    if (parReborn) engine::PlayEffect(*parReborn);
    PlayAudioClipFree(audioParReborn, false);

    if (heroObject != nullptr) {
        engine::World& world = heroObject->world();
        // The cleared range grows with speed: at twice the speedGame, twice the distance around
        // the hero is cleared.
        ClearWayAround(world, heroObject->transform().position(), rangeReborn * speedGame);
        if (engine::GameObject* pursuer = scene_lookup::FindPursuer(world)) pursuer->SendMessage(EnemyController::kReStartMethod, false);
    }
    // The status is set last, after the restart, the clearing and the pursuer's message, so none
    // of them can leave another state behind.
    if (hero != nullptr) hero->statusHero = StatusHero::run;
    return true;
}

// Each call pays the coins again; what limits the bonus to one payment is bonusFirst, which
// EndRunOrFirstBonus tests before calling. The flag is set and saved before the dialog opens, so
// the next ended run goes straight to HandleGameOver.
void Modules::ShowBonusFirst() {
    totalCoin += kBonusFirstCoins;
    SaveCoin();
    const std::string reward(codeSkisReward);
    // The reward is added only if it is absent, which keeps the unlock list free of a duplicate
    // when the player already owns it.
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), reward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(reward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
    dialog::Open(bonusFirstBox.get());
}

// Shows the race result and, where there is one, pays its bonus. The label positions are fixed:
// the panel's second child holds the result word, the title and the bonus line, in that order. A
// missing label is skipped without affecting the others.
void Modules::ShowMessageWinLose(int typeMessage, std::string_view textTitle, int valueBonus) {
    engine::GameObject* panel = panelTextEffectWinLose.get();
    if (panel == nullptr) return;
    panel->SetActive(true);
    constexpr std::size_t kLabelsChild = 1;
    engine::GameObject* labels = panel->childCount() > kLabelsChild ? panel->child(kLabelsChild) : nullptr;
    auto childLabel = [labels](std::size_t index) {
        return labels != nullptr && labels->childCount() > index ? LabelOf(labels->child(index)) : nullptr;
    };

    if (engine::Label* result = childLabel(0)) {
        // A typeMessage other than these two leaves the label's colour and text as they were; only
        // the font is still updated.
        if (typeMessage == kMessageLose) {
            SetGradientEnd(*result, kColorLose);
            result->text = dialog::Text(AllLanguages::playYouLose);
        } else if (typeMessage == kMessageWin) {
            SetGradientEnd(*result, kColorWin);
            result->text = dialog::Text(AllLanguages::playYouWin);
        }
        if (auto font = dialog::FontA()) result->font = std::move(font);
    }

    engine::Label* title = childLabel(1);
    engine::Label* bonus = childLabel(2);
    // A bonus counts only with both a title and a value of at least 1. A value of 500 with a title
    // shows "+500" and the word for coins, and adds 500; with an empty title both labels are
    // hidden and nothing is added.
    const bool paid = !textTitle.empty() && valueBonus >= 1;
    for (engine::Label* label : {title, bonus})
        if (label != nullptr) label->gameObject().SetActive(paid);
    if (paid) {
        dialog::SetText(title, std::string(textTitle));
        dialog::SetText(bonus, fmt::format("+{} {}", valueBonus, dialog::Text(AllLanguages::playCoins)));
        totalCoin += valueBonus;
        SaveCoin();
    }

    // The panel may carry either kind of animation player; the Animator wins if both are present.
    if (auto* animator = panel->GetComponent<engine::Animator>()) animator->Play(kWinLoseState);
    else if (auto* clips = panel->GetComponent<engine::Animation>()) clips->Play(kWinLoseState);
}
