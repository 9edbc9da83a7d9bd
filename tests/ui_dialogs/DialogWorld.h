/*
 * Gives the dialog tests a small in-memory menu in which the dialogs are real components, while
 * the device and the track write down what they were asked. DialogWorld puts its own device and
 * config into a copy of the engine services, fills the static language tables, then builds the
 * dialogs and links them to the page and to one another. A test presses something, runs frames so
 * that animators react, and reads labels, saved strings or recorded calls. The tables are shared
 * static state, so only one DialogWorld may be alive at a time.
 */
#pragma once

#include "../ui_main/PageWorld.h"
#include "core/behaviours/MessageTimeCount.h"
#include "core/SaveLoadData.h"
#include "core/TrackResumeSource.h"
#include "lang/AllLanguages.h"
#include "lang/selection/ButtonLanguage.h"
#include "lang/selection/MessageListLanguage.h"
#include "platform/config/AppConfig.h"
#include "platform/device/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "scenes/effects/CountEffect.h"
#include "ui/dialogs/MessagePauseGame.h"
#include "ui/dialogs/MessageRate.h"
#include "ui/dialogs/MessageSetting.h"
#include "ui/main/ButtonStatus.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// A device that records the pages it was asked to open and whether the game asked to quit.
class RecordingDevice final : public engine::DeviceServices {
public:
    std::vector<std::string> opened;
    int quits = 0;
    std::string UniqueIdentifier() override { return "dialog-test-device"; }
    // This and Now() return empty values, so the machine's own language and clock do not reach the
    // tests.
    engine::SystemLanguage systemLanguage() const override { return {}; }
    engine::LocalDateTime Now() const override { return {}; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    // Only counts, so the test process keeps running and can check the number afterwards.
    void Quit() override { ++quits; }
    bool quitRequested() const override { return quits > 0; }
};

// A track that tells where the next run resumes and notes the game clock's time scale when asked.
class RecordingTrack final : public engine::Behaviour, public TrackResumeSource {
public:
    ENGINE_CLONEABLE(RecordingTrack)
    glm::vec4 point{0.0f, 4.0f, 120.0f, 2.0f};
    // Starts at -1 so that "never asked" differs from 0, the frozen clock, and 1, normal speed.
    float timeScaleAsked = -1.0f;
    // Reads the clock at the moment of the call, which lets the Home test prove the order: asking
    // while the game is still frozen would leave 0 here instead of 1.
    glm::vec4 GetResumePoint() override {
        timeScaleAsked = world().clock().timeScale();
        return point;
    }
    std::string GetCodeQueue() const override { return "A1;B2"; }
};

// The main page (PageWorld) with the four menu dialogs laid out beside it on their own canvas, each
// with its labels, the settings' slider and flag, the pause's video button and resume countdown, and the
// language list's row template. A recording device and a settings object are installed over the test
// world's services; every language has a font of its own, so a test can tell which face a label took.
struct DialogWorld {
    PageWorld pw;
    RecordingDevice device;
    engine::AppConfig config;
    // Takes the addresses of device and config above, so a DialogWorld must stay where it was
    // built: a copy would still point into the old object.
    engine::EngineServices services = WithDevice();
    // Must come after services: members are destroyed in reverse order, so the scope ends while
    // the services, config, device and page world still exist.
    engine::Engine::Scope scope{services};

    MessageSetting* setting = nullptr;
    MessagePauseGame* pause = nullptr;
    MessageRate* rate = nullptr;
    MessageListLanguage* list = nullptr;
    engine::GameObject* bend = nullptr;      // the world bend's object
    engine::GameObject* countdown = nullptr; // the resume countdown dialog
    engine::GameObject* content = nullptr;   // the language rows' container
    engine::Slider* slider = nullptr;
    ButtonStatus* video = nullptr;
    RecordingTrack* track = nullptr;

    DialogWorld() {
        // Both font lists get the same font object for a language, so a font check proves the
        // language of a label but not which of the two lists was used. Language 7, for example,
        // has "face-7" in both and a flag whose rect.x is 7.
        for (int i = 0; i < AllLanguages::kLanguageCount; ++i) {
            auto font = std::make_shared<engine::Font>();
            font->name = "face-" + std::to_string(i);
            AllLanguages::listFontLangA.push_back(font);
            AllLanguages::listFontLangB.push_back(font);
            engine::Sprite flag;
            flag.rect = {static_cast<float>(i), 0.0f, 1.0f, 1.0f}; // each flag told apart by its rectangle
            AllLanguages::listIconLang.push_back(flag);
        }
        Modules::audioBackgrond = Clip("music");
        engine::World& world = pw.tw.world();
        engine::World::BuildScope build(world);
        engine::GameObject& canvas = world.CreateObject("DialogCanvas");
        canvas.AddComponent<engine::Canvas>();
        // The list comes first because BuildSetting needs list->gameObject(). Its links back to
        // the settings and the pause are set further down, once those exist.
        BuildList(canvas);
        BuildSetting(canvas);
        BuildPause(canvas);
        BuildRate();
        list->settingBox = &setting->gameObject();
        list->pauseBox = &pause->gameObject();
        pw.page->listLanguageBox = &list->gameObject();
        pw.page->mesCountTime = countdown;
        track = &world.CreateObject("Track").AddComponent<RecordingTrack>();
        Modules::trackResumeSource = track;
    }

    // The language tables are static and outlive this object, and tests build several worlds in
    // one loop. Left filled, they would grow with each world and the indices would still find the
    // first world's fonts. listSupport is refilled because tests switch languages off.
    ~DialogWorld() {
        AllLanguages::listFontLangA.clear();
        AllLanguages::listFontLangB.clear();
        AllLanguages::listIconLang.clear();
        AllLanguages::listSupport.fill(true);
    }

    void Frame(int count = 1) { pw.Frame(count); }
    // The back key in one frame, and the next frame, in which the dialogs' animators take the triggers
    // the press set.
    void PressBack() {
        pw.tw.input().PressKey(engine::Key::Back);
        Frame(2);
    }
    float timeScale() { return pw.tw.world().clock().timeScale(); }
    static std::string Saved(std::string_view key) { return SaveLoadData::LoadData(key, true); }
    int ClicksPlaying() const {
        int clicks = 0;
        // A true comparison adds 1. Only sounds still playing count, so a click that has ended
        // drops out; with "button", "music" and "button" playing the result is 2.
        for (const std::string& name : pw.Playing())
            clicks += name == "button";
        return clicks;
    }
    // Opening and shown count as up; closing and hidden do not.
    static bool Up(const engine::GameObject& dialog) {
        // A missing animator means not up instead of a crash, and so does a switched-off parent. A
        // dialog in its closing motion is already not up, so tests need not wait for the motion to
        // end.
        const auto* animator = dialog.GetComponent<engine::Animator>();
        return dialog.activeInHierarchy() && animator != nullptr &&
               !animator->IsInState(engine::kDialogStateClosing) &&
               !animator->IsInState(engine::kDialogStateHidden);
    }
    static const engine::Label& Label(const engine::Handle<engine::Label>& label) { return *label; }
    // The language rows now under the list's container, in order.
    std::vector<engine::GameObject*> Rows() const {
        std::vector<engine::GameObject*> rows;
        // Rows marked for destruction can still be among the children until the frame ends, so
        // they are skipped, as is a hidden template. The row's own flag is tested, not the
        // hierarchy's, so rows are found even while the list is closed.
        for (engine::GameObject* row : content->children())
            if (!row->destroyRequested() && row->activeSelf()) rows.push_back(row);
        return rows;
    }

private:
    // Runs while the members are being initialised, so it may use only those declared before
    // services. The copy keeps the test world's other services and replaces just these two.
    engine::EngineServices WithDevice() {
        engine::EngineServices s = engine::Engine::services();
        s.device = &device;
        s.config = &config;
        return s;
    }
    static Modules::Clip Clip(const char* name) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->samples.assign(static_cast<std::size_t>(clip->sampleRate * 2), 0);
        return clip;
    }
    engine::World& world() { return pw.tw.world(); }
    engine::GameObject& Root(engine::GameObject& canvas, const char* name) {
        engine::GameObject& root = tolvane::elements::Stretch(world(), name, canvas);
        // The motion supplies the animator that Up() looks for. The root is then switched off, so
        // a dialog is up only after something opens it.
        engine::AddDialogMotion(root);
        root.SetActive(false);
        return root;
    }
    engine::Label* AddText(engine::GameObject& parent, std::string_view name) {
        engine::GameObject& object = tolvane::elements::Element(
            world(), name, parent, tolvane::elements::kCentre, {0.0f, 0.0f}, {200, 40});
        return &tolvane::elements::AddLabel(object, "", 20, glm::vec4(1.0f));
    }

    void BuildSetting(engine::GameObject& canvas) {
        engine::GameObject& root = Root(canvas, "MesSetting");
        setting = &root.AddComponent<MessageSetting>();
        // Holds the addresses of the handles, so each assignment lands in the dialog's own field.
        // A label field added to MessageSetting needs an entry here to get a label in these tests.
        for (auto* label :
             {&setting->valueLanguage, &setting->valueVolumeBG, &setting->valueVolumeAT,
              &setting->valueReducedEffect, &setting->valueSkyEffect, &setting->valueCountryEnemy,
              &setting->valueCurvedWorld, &setting->textTitle, &setting->textLanguage, &setting->textBGMusic,
              &setting->textAGMusic, &setting->textLevelEffect, &setting->textSkyEffect,
              &setting->textSensitivity, &setting->textCompetitor, &setting->textCurvedWorld,
              &setting->textButtonPrivacyPolicy, &setting->textButtonQuitGame})
            *label = AddText(root, "Text");
        engine::GameObject& flag = tolvane::elements::Element(
            world(), "IconFlag", root, tolvane::elements::kTop, {0.0f, -20.0f}, {40, 30});
        setting->iconFlag = &tolvane::elements::AddPicture(flag, {}, glm::vec4(1.0f));
        engine::GameObject& bar = tolvane::elements::Element(
            world(), "Slider", root, tolvane::elements::kCentre, {0.0f, 0.0f}, {300, 30});
        slider = &bar.AddComponent<engine::Slider>();
        // The slider calls the dialog by method name, so a test's SetValue() reaches the handler
        // without calling it directly. setting must be assigned before this line.
        slider->onValueChanged.push_back(
            {setting, std::string(MessageSetting::kSliderSensitivityMethod), {}});
        setting->sliderSensitivity = slider;
        setting->listLanguages = &list->gameObject();
        bend = &world().CreateObject("CurvedWorld");
        setting->curvedWorld = bend;
        pw.page->mesSetting = &root;
    }

    void BuildPause(engine::GameObject& canvas) {
        engine::GameObject& root = Root(canvas, "MesPauseGame");
        pause = &root.AddComponent<MessagePauseGame>();
        pause->textSetting = AddText(root, "TextSetting");
        pause->textGoHome = AddText(root, "TextGoHome");
        pause->textButUpVideo = AddText(root, "TextButUpVideo");
        engine::GameObject& share = tolvane::elements::Element(
            world(), "ButShareVideo", root, tolvane::elements::kBottom, {0.0f, 40.0f}, {200, 50});
        engine::Picture& back = tolvane::elements::AddPicture(share, {}, glm::vec4(1.0f));
        auto& button = share.AddComponent<engine::Button>();
        button.targetGraphic = &back;
        video = &share.AddComponent<ButtonStatus>();
        video->myButton = &button;
        video->myBackground = &back;
        pause->butShareVideo = &share;

        // A sibling of the pause dialog, not its child: the countdown is shown after the pause has
        // closed, and under a switched-off parent it would not be active.
        engine::GameObject& resume = Root(canvas, "MesCountTime");
        auto& count = resume.AddComponent<MessageTimeCount>();
        count.textStartIn = AddText(resume, "TextStartIn");
        countdown = &resume;
        pause->countTimeResume = &resume;
        pause->effectCount = &tolvane::BuildCountEffect(world(), &canvas);
        pw.page->mesPauseGame = &root;
    }

    void BuildRate() {
        // PageWorld already provides the rate box, so only the component and its labels are added
        // here.
        engine::GameObject& root = *pw.rateBox;
        rate = &root.AddComponent<MessageRate>();
        rate->textTitle = AddText(root, "TextTitle");
        rate->textNote = AddText(root, "TextNote");
        rate->textButton = AddText(root, "TextButton");
    }

    void BuildList(engine::GameObject& canvas) {
        engine::GameObject& root = Root(canvas, "ListLanguageBox");
        list = &root.AddComponent<MessageListLanguage>();
        list->textTitle = AddText(root, "TextTitle");
        content = &tolvane::elements::Element(world(), "Content", root, tolvane::elements::kCentre,
                                              {0.0f, 0.0f}, {300, 600});
        list->contentList = content;
        // This template also serves as the first row shown. Its name and those of its flag and
        // label come from MessageListLanguage's constants, and the tests look the parts up by the
        // same constants.
        engine::GameObject& item =
            tolvane::elements::Element(world(), MessageListLanguage::kRowName, *content,
                                       tolvane::elements::kTop, {0.0f, -30.0f}, {300, 50});
        tolvane::elements::AddPicture(item, {}, glm::vec4(1.0f));
        auto& choice = item.AddComponent<ButtonLanguage>();
        item.AddComponent<engine::Button>().onClick.push_back(
            {&choice, std::string(ButtonLanguage::kClickButtonMethod), {}});
        engine::GameObject& avatar =
            tolvane::elements::Element(world(), MessageListLanguage::kRowFlagName, item,
                                       tolvane::elements::kCentre, {-120, 0}, {40, 30});
        tolvane::elements::AddPicture(avatar, {}, glm::vec4(1.0f));
        AddText(item, MessageListLanguage::kRowLabelName);
    }
};
