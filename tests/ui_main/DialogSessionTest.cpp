/*
 * Drives the headless game's main page and checks its dialogs in two ways. The first test switches
 * each dialog on directly and inspects its bindings and layout; the second plays one continuous
 * session in which the dialogs are worked by simulated touches. The helpers wait for a dialog's
 * motion, find its parts by path and convert element rectangles to canvas or screen space. Both
 * tests first wait for the menu, because the page is looked up only then. In the session each step
 * starts from the state the last one left, so the order matters and a failed ASSERT ends the test.
 */
#include "core/Modules.h"
#include "core/SaveKeys.h"
#include "core/SaveLoadData.h"
#include "HeadlessGame.h"
#include "SessionSteps.h"
#include "lang/AllLanguages.h"
#include "lang/selection/ButtonLanguage.h"
#include "lang/selection/MessageListLanguage.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DialogMotion.h"
#include "platform/ui/ElementSpace.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Slider.h"
#include "scenes/main/MenuLayout.h"
#include "scenes/ui/UiElements.h"
#include "ui/dialogs/MessagePauseGame.h"
#include "ui/dialogs/MessageSetting.h"
#include "ui/main/PageMainGame.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using session_steps::FramesUntil;
using session_steps::kFramesPerSecond;
using session_steps::MenuWaits;

// Counted from zero in that order: EN is 0, AR is 6, JA is 7. It serves both as the index into the
// text tables and as the value a row's indexLang is matched with.
constexpr int kJapanese = 7; // EN RU FR DE ES PT AR JA KO ZH VI

// An empty handle counts as not shown, and so does a dialog whose parent is inactive.
bool Shown(const engine::Handle<engine::GameObject>& dialog) { return dialog && dialog->activeInHierarchy(); }

// Until the dialog has finished opening.
bool Opens(HeadlessGame& game, const engine::Handle<engine::GameObject>& dialog) {
    // Being active is not enough: the object is already active while its opening motion plays, so
    // the animator must also have reached its shown state. The animator is looked up anew on each
    // check, since the handle may still be empty at first.
    return FramesUntil(game, 2.0f, [&] {
        const auto* motion = dialog ? dialog->GetComponent<engine::Animator>() : nullptr;
        return Shown(dialog) && motion != nullptr && motion->IsInState(engine::kDialogStateShown);
    });
}

// Waits only until the dialog is inactive, so it succeeds at once for one that is already hidden.
bool Closes(HeadlessGame& game, const engine::Handle<engine::GameObject>& dialog) {
    return FramesUntil(game, 2.0f, [&] { return !Shown(dialog); });
}

// A missing part records a failure and yields the dialog itself, so the caller still gets a valid
// reference and the log names the path. The handle must not be empty.
engine::GameObject& Part(const engine::Handle<engine::GameObject>& dialog, std::string_view path) {
    engine::GameObject* part = dialog->FindChild(path);
    if (part == nullptr) ADD_FAILURE() << "no " << path << " in " << dialog->name();
    return part != nullptr ? *part : *dialog.get();
}

// A point of an element's rectangle on the screen: fraction (0, 0) is its lower left corner, (1, 1) its
// upper right.
glm::vec2 ScreenPoint(const engine::GameObject& element, glm::vec2 fraction) {
    // The point goes from the element's own space to the canvas's and then to pixels. With a
    // rectangle from (-100, -10) sized 200 x 20, fraction (0.25, 0.5) is local (-50, 0). The
    // element must lie under a canvas.
    const engine::Canvas* canvas = engine::CanvasOf(element);
    const engine::UiRect rect = engine::ObjectRect(element);
    const glm::vec2 local = rect.min + rect.size * fraction;
    const glm::vec4 inCanvas = engine::ElementToCanvas(element, *canvas) * glm::vec4(local, 0.0f, 1.0f);
    return canvas->CanvasToScreen(glm::vec2(inCanvas));
}

// The element's rectangle in its canvas's space, as (lower left, upper right).
std::pair<glm::vec2, glm::vec2> CanvasBox(const engine::GameObject& element) {
    const engine::Canvas& canvas = *engine::CanvasOf(element);
    const engine::UiRect rect = engine::ObjectRect(element);
    // The limits start inside out so that the first corner replaces both. All four corners are
    // transformed because a turned or mirrored element may have any of them outermost.
    glm::vec2 low{1e9f}, high{-1e9f};
    for (const glm::vec2 corner : {rect.min, rect.min + rect.size, glm::vec2(rect.min.x, rect.max().y),
                                   glm::vec2(rect.max().x, rect.min.y)}) {
        const glm::vec2 at{engine::ElementToCanvas(element, canvas) * glm::vec4(corner, 0.0f, 1.0f)};
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {low, high};
}

// Whether something between the element and the card clips it.
bool Masked(const engine::GameObject& element, const engine::GameObject& card) {
    // The walk starts at the parent and stops before the card, so a mask on the element itself or
    // on the card does not count.
    for (const engine::GameObject* at = element.parentObject(); at != nullptr && at != &card; at = at->parentObject())
        if (at->GetComponent<engine::RectMask>() != nullptr) return true;
    return false;
}

std::string Saved(std::string_view key) { return SaveLoadData::LoadData(key, true); }

const std::string& Japanese(const AllLanguages::Table& table) { return table[kJapanese]; }

} // namespace

// Every dialog of the main page is in the scene, hidden, with its motion; each control's binding names
// a method its target declares, and every control and text of a card lies inside that card.
TEST(DialogSessionTest, TheDialogsAreLaidOutHiddenWithLiveBindingsInsideTheirCards) {
    HeadlessGame game;
    ASSERT_TRUE(FramesUntil(game, 30.0f, [&] { return MenuWaits(game); }));
    PageMainGame& page = *PageMainGame::Find();
    const std::vector<std::pair<const char*, engine::Handle<engine::GameObject>*>> dialogs = {
        {"settings", &page.mesSetting},       {"language list", &page.listLanguageBox},
        {"pause", &page.mesPauseGame},        {"resume countdown", &page.mesCountTime},
        {"rating", &page.rateBox}};
    for (const auto& [name, handle] : dialogs) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(*handle);
        engine::GameObject& dialog = *handle->get();
        // Checks the dialog's own switch, so one hidden merely by an inactive parent would fail.
        EXPECT_FALSE(dialog.activeSelf());
        EXPECT_NE(dialog.GetComponent<engine::Animator>(), nullptr);

        // Shown (without its motion) so that its rectangles are laid out.
        dialog.SetActive(true);
        game.Frame();
        for (const engine::Button* button : dialog.GetComponentsInChildren<engine::Button>(true))
            for (const engine::PersistentCall& call : button->onClick) {
                // The target is checked before the next line dereferences it; a failure here ends
                // the whole test, not just this dialog.
                ASSERT_TRUE(call.target) << button->gameObject().name();
                EXPECT_NE(game.world().FindMethod(*call.target.get(), call.method), nullptr)
                    << button->gameObject().name() << " calls " << call.method;
            }
        for (const engine::Slider* slider : dialog.GetComponentsInChildren<engine::Slider>(true))
            for (const engine::PersistentCall& call : slider->onValueChanged)
                EXPECT_NE(game.world().FindMethod(*call.target.get(), call.method), nullptr) << call.method;

        // A dialog with no child called Card has only its hidden state, animator and bindings
        // checked.
        if (engine::GameObject* card = dialog.FindChild("Card")) {
            const auto [cardLow, cardHigh] = CanvasBox(*card);
            for (const engine::Graphic* graphic : card->GetComponentsInChildren<engine::Graphic>(true)) {
                const engine::GameObject& part = graphic->gameObject();
                if (part.name().find("Close") != std::string::npos || part.parentObject()->name() == "ButtonClose")
                    continue; // the close button sits on the corner
                if (Masked(part, *card)) continue; // a scroll list's rows run on under its mask
                const auto [low, high] = CanvasBox(part);
                // Both boxes are in canvas space, so the half unit of slack is the same on any
                // screen: a card ending at x = 200 admits a part reaching 200.5.
                EXPECT_TRUE(low.x >= cardLow.x - 0.5f && low.y >= cardLow.y - 0.5f && high.x <= cardHigh.x + 0.5f &&
                            high.y <= cardHigh.y + 0.5f)
                    << part.name() << " under " << part.parentObject()->name() << " leaves the card";
            }
        }
        // Hidden again so that the next dialog is laid out and checked without this one showing.
        dialog.SetActive(false);
    }
}

// A player's session through the finger alone: the settings (music off, the sensitivity slider, Japanese
// from the language list), then a run paused, resumed through its countdown, paused again and given up.
TEST(DialogSessionTest, SettingsLanguagePauseResumeAndHomeByTapsAlone) {
    HeadlessGame game;
    ASSERT_TRUE(FramesUntil(game, 30.0f, [&] { return MenuWaits(game); }));
    PageMainGame& page = *PageMainGame::Find();
    auto& settings = *page.mesSetting->GetComponent<MessageSetting>();

    ASSERT_TRUE(game.TapAt(*page.containUIMenu->FindDescendant("ButtonSetting")));
    ASSERT_TRUE(Opens(game, page.mesSetting));

    // Music off: the hub and the saved setting.
    ASSERT_EQ(Modules::volumeBackground, 1);
    ASSERT_TRUE(game.TapAt(Part(page.mesSetting, "Card/RowMusic/Value")));
    // One tap has to reach three places: the value in memory, the stored setting and the label on
    // the row.
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Saved(SaveKeys::setVolumeBG), "0");
    EXPECT_EQ(settings.valueVolumeBG->text, AllLanguages::Text(AllLanguages::menuOff));

    // A drag along the slider from its knob to a quarter of its length.
    engine::GameObject& area = Part(page.mesSetting, "Card/RowSensitivity/SliderSensitivity");
    // The press lands where the knob is now, so the drag works from any initial sensitivity.
    const float start = settings.sliderSensitivity->normalizedValue();
    constexpr float kTarget = 0.25f;
    // Every pointer event follows the same order: begin an input frame, post the event, run one
    // game frame. The press, five moves and release thus arrive in seven separate frames, as a
    // real drag would.
    game.input().BeginFrame();
    game.input().PointerDown(HeadlessGame::kTapFinger, ScreenPoint(area, {start, 0.5f}));
    game.test().Frames(1);
    for (int step = 1; step <= 5; ++step) {
        // Equal steps from the knob to the target: from 0.5 they would be 0.45, 0.40, 0.35, 0.30
        // and 0.25.
        const float t = start + (kTarget - start) * static_cast<float>(step) / 5.0f;
        game.input().BeginFrame();
        game.input().PointerMove(HeadlessGame::kTapFinger, ScreenPoint(area, {t, 0.5f}));
        game.test().Frames(1);
    }
    game.input().BeginFrame();
    game.input().PointerUp(HeadlessGame::kTapFinger, ScreenPoint(area, {kTarget, 0.5f}));
    game.test().Frames(1);
    // Allows one unit either way for where the finger lands; the next check is exact, tying the
    // whole number kept to the slider's actual value, e.g. 0.254 gives 25.
    EXPECT_NEAR(Modules::valueSensitivity, 25, 1);
    EXPECT_EQ(Modules::valueSensitivity, std::lround(settings.sliderSensitivity->value() * 100.0f));
    EXPECT_EQ(Saved(SaveKeys::sensitivity), std::to_string(Modules::valueSensitivity));

    // Japanese from the language list: its row is a copy of the template that calls its own choice.
    ASSERT_TRUE(game.TapAt(Part(page.mesSetting, "Card/RowLanguage/Value")));
    ASSERT_TRUE(Opens(game, page.listLanguageBox));
    const auto& list = *page.listLanguageBox->GetComponent<MessageListLanguage>();
    engine::GameObject* japanese = nullptr;
    // Rows are matched by the language they carry, not by position or name; children without a
    // ButtonLanguage are passed over.
    for (engine::GameObject* row : list.contentList->children())
        if (const auto* choice = row->GetComponent<ButtonLanguage>(); choice != nullptr && choice->indexLang == kJapanese)
            japanese = row;
    ASSERT_NE(japanese, nullptr);
    EXPECT_NE(japanese->name(), MessageListLanguage::kRowName) << "a later row is a copy";
    // The copied button must point at the copy's own component; if it still pointed at the
    // template's, this row would choose the template's language.
    EXPECT_EQ(japanese->GetComponent<engine::Button>()->onClick.at(0).target.get(), japanese->GetComponent<ButtonLanguage>());
    EXPECT_EQ(japanese->FindChild("Name")->GetComponent<engine::Label>()->text, Japanese(AllLanguages::listLanguage));
    ASSERT_TRUE(game.TapAt(*japanese));
    EXPECT_EQ(Modules::indexLanguage, kJapanese);
    // What is stored is a code rather than the index, and it is JP, not the JA of the order noted
    // above.
    EXPECT_EQ(Saved(SaveKeys::setLanguage), "JP");
    // Choosing a row closes the list without a tap on a close button, and the settings dialog
    // stays open beneath it.
    ASSERT_TRUE(Closes(game, page.listLanguageBox));
    ASSERT_TRUE(Shown(page.mesSetting));
    EXPECT_EQ(settings.textTitle->text, Japanese(AllLanguages::menuSetting));
    EXPECT_EQ(settings.textBGMusic->text, Japanese(AllLanguages::menuBGMusic));
    EXPECT_EQ(settings.textCompetitor->text, Japanese(AllLanguages::menuCompititor));
    // This value was written before the language changed, so it shows that texts already set are
    // translated again, not just the fixed captions.
    EXPECT_EQ(settings.valueVolumeBG->text, Japanese(AllLanguages::menuOff));
    const auto& pause = *page.mesPauseGame->GetComponent<MessagePauseGame>();
    // The pause dialog is still hidden here; the new language has to reach it too, along with the
    // page behind the settings.
    EXPECT_EQ(pause.textGoHome->text, Japanese(AllLanguages::playGoHome));
    EXPECT_EQ(pause.textSetting->text, Japanese(AllLanguages::playSetting));
    EXPECT_EQ(page.textTapToPlay->text, Japanese(AllLanguages::menuTapToPlay));
    EXPECT_EQ(page.textButShop->text, Japanese(AllLanguages::menuShop));
    ASSERT_TRUE(Opens(game, page.mesSetting));
    ASSERT_TRUE(game.TapAt(Part(page.mesSetting, "Card/ButtonClose")));
    ASSERT_TRUE(Closes(game, page.mesSetting));

    // A run, paused: the clock stands still.
    ASSERT_TRUE(game.TapAt(*tolvane::FindTapToPlay(game.world())));
    ASSERT_TRUE(FramesUntil(game, 10.0f, [] { return Modules::statusGame == StatusGame::play; }));
    // The run can begin before the pause button is there, so both the handle and its visibility
    // are waited for.
    ASSERT_TRUE(FramesUntil(game, 2.0f, [&] { return page.buttonPause && page.buttonPause->activeInHierarchy(); }));
    ASSERT_TRUE(game.TapAt(*page.buttonPause));
    ASSERT_TRUE(Opens(game, page.mesPauseGame));
    EXPECT_EQ(game.world().clock().timeScale(), 0.0f);

    // Resume: play goes on only once the countdown has run out.
    ASSERT_TRUE(game.TapAt(Part(page.mesPauseGame, "ButtonResume")));
    ASSERT_TRUE(Closes(game, page.mesPauseGame));
    ASSERT_TRUE(Shown(page.mesCountTime));
    // Taken after the pause dialog has gone, so any movement during the countdown would show as a
    // difference.
    const float score = Modules::scorePlayer;
    // Two seconds' worth of frames must leave the countdown showing, and the wait further down
    // gives it at most three more. As the time scale is still 0 at that point, the countdown has
    // to run on unscaled time.
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) game.Frame();
    EXPECT_TRUE(Shown(page.mesCountTime));
    EXPECT_EQ(game.world().clock().timeScale(), 0.0f);
    EXPECT_EQ(Modules::scorePlayer, score) << "nothing moves while the count runs";
    ASSERT_TRUE(FramesUntil(game, 3.0f, [&] { return !Shown(page.mesCountTime); }));
    EXPECT_EQ(game.world().clock().timeScale(), 1.0f);
    ASSERT_TRUE(FramesUntil(game, 1.0f, [&] { return Modules::scorePlayer > score; })) << "the run goes on";

    // Until some coins are picked up, then pause again and go Home: the coins are banked.
    ASSERT_TRUE(FramesUntil(game, 20.0f, [] { return Modules::coinPlayer > 0 || Modules::statusGame != StatusGame::play; }));
    ASSERT_EQ(Modules::statusGame, StatusGame::play) << "the run lasted until its first coins";
    ASSERT_TRUE(game.TapAt(*page.buttonPause));
    ASSERT_TRUE(Opens(game, page.mesPauseGame));
    // Both amounts are copied while the game is paused and before the tap, as going home changes
    // the total. With 120 banked and 3 picked up, the total, the saved value and the menu's text
    // must all be 123.
    const int banked = Modules::totalCoin;
    const int coins = Modules::coinPlayer;
    ASSERT_TRUE(game.TapAt(Part(page.mesPauseGame, "Card/ButtonHome")));
    EXPECT_EQ(Modules::totalCoin, banked + coins);
    EXPECT_EQ(Saved(SaveKeys::coin), std::to_string(banked + coins));
    // The pause had set the scale to 0; leaving by Home has to restore it just as resuming does.
    EXPECT_EQ(game.world().clock().timeScale(), 1.0f);
    ASSERT_TRUE(FramesUntil(game, 10.0f, [&] { return MenuWaits(game); })) << "back in the menu";
    EXPECT_FALSE(Shown(page.mesPauseGame));
    EXPECT_EQ(page.textTotalCoins->text, std::to_string(banked + coins));
}
