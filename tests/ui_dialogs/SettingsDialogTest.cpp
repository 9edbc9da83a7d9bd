/*
 * Drives the settings dialog through its click handlers and slider and compares places that must
 * agree: the value in Modules, the label shown and the saved string. Tests build a DialogWorld
 * first and set Modules fields after it, before the press that uses them. Only the first test
 * opens the dialog from the page; the others call the handlers on the closed dialog. Playing
 * sounds and recorded device calls cover effects that no label shows.
 */
#include "DialogWorld.h"

#include <gtest/gtest.h>

namespace {

using Table = AllLanguages::Table;

// Entry 0 is the language in use when a test leaves indexLanguage alone, so the expected texts
// come from it.
const std::string& En(const Table& table) {
    return table[0];
}

} // namespace

// Filling the dialog shows every stored setting in the current language; nothing is saved by showing it.
TEST(SettingsDialogTest, ShowFillsTheRowsFromTheSettingsAndSavesNothing) {
    DialogWorld w;
    // These values are set before the page opens the dialog, because opening it fills the rows. A
    // language other than 0 proves that texts, font and flag follow the setting.
    Modules::indexLanguage = 7;
    Modules::reducedEffect = 1;
    Modules::countryEnemy = 0;
    Modules::volumeAction = 0;
    w.pw.page->ButtonSettingClick();
    w.Frame();
    MessageSetting& s = *w.setting;
    EXPECT_TRUE(DialogWorld::Up(s.gameObject()));
    EXPECT_EQ(s.textTitle->text, AllLanguages::menuSetting[7]);
    EXPECT_EQ(s.textTitle->font, AllLanguages::listFontLangA[7]);
    EXPECT_EQ(s.valueLanguage->text, "JP");
    EXPECT_EQ(s.valueVolumeBG->text, AllLanguages::menuOn[7]);
    EXPECT_EQ(s.valueVolumeAT->text, AllLanguages::menuOff[7]);
    EXPECT_EQ(s.valueReducedEffect->text, AllLanguages::menuMedium[7]);
    EXPECT_EQ(s.valueSkyEffect->text, AllLanguages::menuOff[7]) << "nothing changes skyEffect from its 0";
    EXPECT_EQ(s.valueCountryEnemy->text, AllLanguages::menuFriend[7]);
    EXPECT_EQ(s.valueCurvedWorld->font, AllLanguages::listFontLangA[7]);
    EXPECT_EQ(s.iconFlag->sprite.rect.x, 7.0f);
    // The sensitivity of 60 gives 60 / 100 = 0.6. Placing the slider there must not act like a
    // change by the player: its handler saves, and SaveSensitivity has to be still empty below.
    EXPECT_FLOAT_EQ(w.slider->value(), 0.6f);
    EXPECT_EQ(DialogWorld::Saved("SaveSensitivity"), "");
    EXPECT_EQ(DialogWorld::Saved("SaveSetLanguage"), "");
}

// Each toggle row flips its setting, shows the new value and saves all settings at once.
TEST(SettingsDialogTest, ToggleRowsChangeShowAndSave) {
    // Pointers to the handler, the field and the label let one loop body test rows that differ
    // only in the members they touch.
    struct Case {
        const char* row;
        void (MessageSetting::*press)();
        int* field;
        int before, after;
        engine::Handle<engine::Label> MessageSetting::*label;
        const Table* shown;
        const char* key;
    };
    // The starting value is part of each case, so no case rests on a setting's default.
    const Case cases[] = {
        {"music off", &MessageSetting::ButtonVolumeBGClick, &Modules::volumeBackground, 1, 0,
         &MessageSetting::valueVolumeBG, &AllLanguages::menuOff, "SaveSetVolumeBG"},
        {"music on", &MessageSetting::ButtonVolumeBGClick, &Modules::volumeBackground, 0, 1,
         &MessageSetting::valueVolumeBG, &AllLanguages::menuOn, "SaveSetVolumeBG"},
        {"effects off", &MessageSetting::ButtonVolumeATClick, &Modules::volumeAction, 1, 0,
         &MessageSetting::valueVolumeAT, &AllLanguages::menuOff, "SaveSetVolumeAT"},
        {"friends", &MessageSetting::ButtonCountryEnemy, &Modules::countryEnemy, 1, 0,
         &MessageSetting::valueCountryEnemy, &AllLanguages::menuFriend, "SaveCountryEnemy"},
        {"country", &MessageSetting::ButtonCountryEnemy, &Modules::countryEnemy, 0, 1,
         &MessageSetting::valueCountryEnemy, &AllLanguages::menuCountry, "SaveCountryEnemy"},
        {"bend off", &MessageSetting::ButtonCurvedWorld, &Modules::curvedWorld, 1, 0,
         &MessageSetting::valueCurvedWorld, &AllLanguages::menuOff, "SaveCurvedWorld"},
        {"bend on", &MessageSetting::ButtonCurvedWorld, &Modules::curvedWorld, 0, 1,
         &MessageSetting::valueCurvedWorld, &AllLanguages::menuOn, "SaveCurvedWorld"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        DialogWorld w;
        *c.field = c.before;
        (w.setting->*c.press)();
        EXPECT_EQ(*c.field, c.after);
        EXPECT_EQ((w.setting->*c.label)->text, En(*c.shown));
        // A stored "0" differs from the empty string read for a key that was never saved, so
        // switching off is proved to be saved too.
        EXPECT_EQ(DialogWorld::Saved(c.key), std::to_string(c.after));
        if (c.field == &Modules::curvedWorld) {
            EXPECT_EQ(w.bend->activeSelf(), c.after == 1) << "the bend follows at once";
        }
    }
}

TEST(SettingsDialogTest, EffectsLevelCyclesFromHighThroughLowAndMediumBack) {
    DialogWorld w;
    Modules::reducedEffect = 0;
    // The steps build on each other in one world, so their order matters: the level goes down by
    // one and wraps, 0 to 2 to 1 to 0.
    const std::pair<int, const Table*> steps[] = {
        {2, &AllLanguages::menuLow}, {1, &AllLanguages::menuMedium}, {0, &AllLanguages::menuHigh}};
    for (const auto& [level, label] : steps) {
        w.setting->ButtonReducedEffects();
        EXPECT_EQ(Modules::reducedEffect, level);
        EXPECT_EQ(w.setting->valueReducedEffect->text, En(*label));
        EXPECT_EQ(DialogWorld::Saved("SaveReducedEffect"), std::to_string(level));
    }
}

// Turning the music off restarts it on the main camera at volume 0; on, at full volume.
TEST(SettingsDialogTest, MusicRowRestartsTheMusicOnTheMainCameraAtTheNewVolume) {
    DialogWorld w;
    engine::GameObject& camera = w.pw.page->gameObject();
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, camera.handle());
    w.setting->ButtonVolumeBGClick();
    // The pointer is used again after the second click, so the test relies on the same audio
    // source staying on the camera.
    const auto* music = camera.GetComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip, Modules::audioBackgrond);
    // Switched off, the music still plays in its loop; only the volume drops to 0.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->volume, 0.0f);
    w.setting->ButtonVolumeBGClick();
    EXPECT_EQ(music->volume, 1.0f);
    EXPECT_TRUE(music->isPlaying());
}

// The click comes after the save, so it follows the new setting: switching sound effects off is silent,
// switching them on clicks. The slider never clicks.
TEST(SettingsDialogTest, TheClickFollowsTheNewSoundEffectsSetting) {
    DialogWorld w;
    w.setting->ButtonVolumeATClick();
    EXPECT_EQ(w.ClicksPlaying(), 0);
    w.setting->ButtonVolumeATClick();
    EXPECT_EQ(w.ClicksPlaying(), 1);
    // No frame has run since the last press, so its click still counts as playing; a click from
    // the slider would make the count 2.
    w.slider->SetValue(0.9f);
    EXPECT_EQ(w.ClicksPlaying(), 1);
}

TEST(SettingsDialogTest, SliderStoresTheRoundedSensitivityAndRecomputesTheThresholds) {
    DialogWorld w;
    // Both expected distances fit 60 - 0.2 * sensitivity: 60 gives 48 and 25 gives 55, so a lower
    // sensitivity asks for a longer swipe.
    ASSERT_FLOAT_EQ(w.pw.page->minSwipeDistX, 48.0f); // the default 60
    w.slider->SetValue(0.25f);
    EXPECT_EQ(Modules::valueSensitivity, 25);
    EXPECT_FLOAT_EQ(w.pw.page->minSwipeDistX, 55.0f);
    EXPECT_FLOAT_EQ(w.pw.page->minSwipeDistY, 55.0f);
    EXPECT_EQ(DialogWorld::Saved("SaveSensitivity"), "25");
    EXPECT_EQ(DialogWorld::Saved("SaveSetVolumeBG"), "1") << "every setting is saved";
    // 0.996 * 100 is 99.6, which rounds to 100; cutting off the fraction would give 99.
    w.slider->SetValue(0.996f);
    EXPECT_EQ(Modules::valueSensitivity, 100);
}

// The privacy page opens only when its address is set; quitting asks the device.
TEST(SettingsDialogTest, PrivacyPageOpensTheSetAddressAndQuitAsksTheDevice) {
    DialogWorld w;
    w.setting->ButtonPrivacyPolicy();
    w.setting->ButtonPrivacyPolicy();
    EXPECT_TRUE(w.device.opened.empty());
    // The engine services point at this config object, so the address counts from the next press.
    // The list then holds exactly one entry, which shows that the two earlier presses were dropped
    // and not kept for later.
    w.config.Set(engine::AppConfig::kPrivacyPage, "https://privacy.test/tolvane");
    w.setting->ButtonPrivacyPolicy();
    EXPECT_EQ(w.device.opened, std::vector<std::string>{"https://privacy.test/tolvane"});
    EXPECT_EQ(w.device.quits, 0);
    w.setting->ButtonQuitGame();
    EXPECT_EQ(w.device.quits, 1);
}
