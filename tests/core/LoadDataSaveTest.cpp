/*
 * Tests Modules::LoadDataSave, which fills the hub from the settings store and falls back to
 * defaults where an entry is missing or fails its check. Each test writes entries, sets the fake
 * device's identifier, date or language, runs the load, and compares the hub fields and what the
 * store holds afterwards. Order matters: an entry's check copy depends on the key in
 * SaveLoadData::khoaBiMat at the time of writing, and the load takes that key from the device
 * identifier, so entries must be written under the same key beforehand.
 */
#include <algorithm>
#include <cctype>

#include "HubFixture.h"
#include "lang/AllLanguages.h"

namespace {

using engine::SystemLanguage;

class LoadDataSaveTest : public HubTest {
protected:
    // The load uses the first five characters as its key, here "dev42"; the longer tail shows that
    // the rest is ignored.
    LoadDataSaveTest() { device.identifier = "dev42-rest-of-the-identifier"; }
    // Writes under the key the start-up load will use on this device.
    void StoreForDevice(std::string_view key, std::string_view value) {
        // The device key is in place only for this write. Going back to the fallback key
        // afterwards means the load has to work out "dev42" by itself before the entry passes its
        // check. A test that calls this after a load also loses the key that load had set.
        SaveLoadData::khoaBiMat = "dev42";
        StoreChecked(key, value);
        SaveLoadData::khoaBiMat = SaveLoadData::khoaDuPhong;
    }
};

// Values of Modules::indexLanguage, which also index the AllLanguages tables, so they must follow
// the order of those tables.
constexpr int kEnglish = 0, kFrench = 2, kSpanish = 4, kJapanese = 7, kKorean = 8;

} // namespace

TEST_F(LoadDataSaveTest, AFreshStoreGivesTheFirstStartValues) {
    Modules::LoadDataSave();

    EXPECT_EQ(SaveLoadData::khoaBiMat, "dev42");
    // No score is stored, so the load keeps the one the hub already held.
    EXPECT_EQ(Modules::totalScore, 100.0f);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalKey, 0); // not the hub's initial 10
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeSkisUse, "001");
    // One sum covers three levels: it is 0 when all of them are, provided none is negative.
    EXPECT_EQ(Modules::levelUpgradeRocket + Modules::levelUpgradeSkis + Modules::levelUpgradeCable, 0);
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::listSkisUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::bonusFacebook, "No");
    EXPECT_EQ(Modules::indexLanguage, kEnglish);
    EXPECT_EQ(Modules::autoCheckLang, 1); // an English device matches no language: tried again next start
    EXPECT_EQ(Modules::fbName, "No name");
    EXPECT_EQ(Modules::volumeBackground, 1);
    EXPECT_EQ(Modules::volumeAction, 1);
    EXPECT_EQ(Modules::reducedEffect, 0);
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_EQ(Modules::countryEnemy, 1);
    EXPECT_EQ(Modules::curvedWorld, 1);
    EXPECT_EQ(Modules::clickRate, 0);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    // The load records the current version, so the next start no longer counts as a new one.
    EXPECT_EQ(store.GetInt("SaveVersionCode", -1), Modules::versionCode);
    EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    // The day is saved as day;month;year without leading zeros: the fixture's 14 March 2024 gives
    // "14;3;2024".
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "14;3;2024");
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Modules::bonusFirst + Modules::bonusWin + Modules::totalWin, 0);
    // Both prefixes have four letters, so substr(4) leaves the number: "Play57" gives "57". The
    // empty check is an ASSERT because std::stoi throws on an empty string.
    for (const auto& [name, prefix] : {std::pair{Modules::namePlayOnline, "Play"}, {Modules::nameRoomOnline, "Room"}}) {
        ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
        const std::string number = name.substr(4);
        ASSERT_FALSE(number.empty());
        EXPECT_TRUE(std::all_of(number.begin(), number.end(), ::isdigit)) << name;
        EXPECT_LT(std::stoi(number), 1000);
    }
    // Generated names are not written back by the load.
    EXPECT_FALSE(store.HasKey("NetworkNamePlay"));
}

TEST_F(LoadDataSaveTest, ValuesEditedByHandOrFromAnotherDeviceTakeTheirDefaults) {
    StoreForDevice("SaveCoin", "4200");
    StoreForDevice("SaveSkis", "40");
    StoreForDevice("SaveHeroUnlock", "001;003");
    // Only the plain text changes; the check copy still belongs to "4200", so the coins fall back
    // to 0 and neither amount is used.
    store.SetString("SaveCoin", "99999"); // the plain value edited
    // These writes replace the "dev42" entries with ones checked under "other". The load switches
    // to the device's own key, under which they no longer match.
    SaveLoadData::khoaBiMat = "other";
    StoreChecked("SaveSkis", "40"); // written on another device
    StoreChecked("SaveHeroUnlock", "001;003");

    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
}

TEST_F(LoadDataSaveTest, ListsKeepEveryPieceAndTheBestScoreDefaultsToTheCurrentOne) {
    // The empty piece between the two semicolons counts: the text splits into three entries, not
    // two.
    StoreForDevice("SaveHeroUnlock", "001;;004");
    StoreForDevice("SaveSkisUnlock", "001;002;009");
    // Set before the load and different from the usual 100, to show that a missing stored score
    // leaves the current one alone.
    Modules::totalScore = 250.0f;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "", "004"}));
    EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "002", "009"}));
    EXPECT_EQ(Modules::totalScore, 250.0f);
}

TEST_F(LoadDataSaveTest, ANetworkNameWithASpaceIsReplacedAndAValidOneKept) {
    StoreForDevice("NetworkNamePlay", "Ann Lee");
    StoreForDevice("NetworkNameRoom", "Room77");
    Modules::LoadDataSave();
    EXPECT_NE(Modules::namePlayOnline, "Ann Lee");
    // The whole name is replaced by a generated one; the space is not just taken out.
    EXPECT_NE(Modules::namePlayOnline, "AnnLee");
    EXPECT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
    EXPECT_EQ(Modules::nameRoomOnline, "Room77");
}

TEST_F(LoadDataSaveTest, ANewDataVersionDropsTheTrackPositionButKeepsTheGroundHeight) {
    // A version other than the current 2 makes this load the first one after an update.
    store.SetInt("SaveVersionCode", 1);
    StoreForDevice("SaveIndexTypeTerrain", "2");
    StoreForDevice("SaveIndexRunTerrain", "5");
    StoreForDevice("SavePointRunTerrain", "-12500");
    StoreForDevice("SavePointHeroTerrain", "1750");
    StoreForDevice("SaveCodeRunTerrain", "A01;B02");

    Modules::LoadDataSave();
    EXPECT_EQ(store.GetInt("SaveVersionCode"), 2);
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    // The ground height is outside the group that is dropped, and "1750" thousandths still load as
    // 1.75.
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 1.75f);
    for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrainmh", "SavePointRunTerrain", "SaveCodeRunTerrainmh"})
        EXPECT_FALSE(store.HasKey(key)) << key;

    // The next start of the same version keeps what is saved.
    StoreForDevice("SaveIndexRunTerrain", "5");
    // The first load stored version 2, so the versions now agree and the index survives.
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexRunTerrain, 5);
}

TEST_F(LoadDataSaveTest, TrackPositionsAreSignedThousandths) {
    // The stored whole number is divided by 1000 with its sign kept, even when nothing is left
    // before the decimal point: "-5" gives -0.005. For "-0" either sign of zero passes, since the
    // two compare equal.
    const struct {
        const char* stored;
        float expected;
    } cases[] = {{"-1500", -1.5f}, {"2250", 2.25f}, {"0", 0.0f}, {"-5", -0.005f}, {"-0", 0.0f}, {"123456", 123.456f}};
    // Without the current version in the store, the first load would drop the run position as data
    // of another version.
    store.SetInt("SaveVersionCode", Modules::versionCode);
    for (const auto& c : cases) {
        StoreForDevice("SavePointRunTerrain", c.stored);
        StoreForDevice("SavePointHeroTerrain", c.stored);
        Modules::LoadDataSave();
        EXPECT_FLOAT_EQ(Modules::pointRunTerrain, c.expected) << c.stored;
        EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, c.expected) << c.stored;
    }
}

TEST_F(LoadDataSaveTest, NewDayFlagsFollowTheCalendar) {
    const struct {
        const char* lastDay; // nullptr: never stored
        engine::LocalDateTime today;
        bool newDay;
    } cases[] = {
        {"1;1;2024", {2024, 1, 1, 23, 59, 59}, false},
        {"1;1;2024", {2024, 2, 1, 0, 0, 1}, true},  // only the month differs
        {"1;1;2024", {2025, 1, 1, 8, 0, 0}, true},  // only the year
        {"1;1;2024", {2024, 1, 2, 8, 0, 0}, true},  // only the day
        {nullptr, {2000, 1, 2, 8, 0, 0}, true},
        {nullptr, {2031, 7, 9, 8, 0, 0}, true},
    };
    for (const auto& c : cases) {
        // An empty store per case, so that a day saved by the previous load cannot stand in for
        // one that was never stored.
        store = engine::MemorySettingsStore();
        if (c.lastDay) StoreForDevice("SaveOldDay", c.lastDay);
        // An allowance other than 5000 tells a kept value from a restored one.
        StoreForDevice("SaveCheckInviteFB", "1200");
        device.now = c.today;
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::newMissions, c.newDay) << (c.lastDay ? c.lastDay : "default");
        EXPECT_EQ(Modules::newChallenge, c.newDay);
        // A new day restores the day's invitation allowance.
        EXPECT_EQ(Modules::coinMaxInvite, c.newDay ? 5000 : 1200);
        if (c.newDay) {
            // The new day is written back in the same form, so 1 February 2024 becomes "1;2;2024".
            EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true),
                      std::to_string(c.today.day) + ";" + std::to_string(c.today.month) + ";" +
                          std::to_string(c.today.year));
            EXPECT_EQ(SaveLoadData::LoadData("SaveCheckInviteFB", true), "5000");
        }
    }
}

TEST_F(LoadDataSaveTest, StartingTwiceOnTheSameDaySetsTheFlagsOnlyOnce) {
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);
    // 9:26 becomes 14:26 on the same date. The first load saved that date, so the second finds no
    // new day and clears both flags.
    device.now.hour += 5;
    Modules::LoadDataSave();
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::newChallenge);
}

TEST_F(LoadDataSaveTest, TheAutomaticLanguageChoiceKeepsTheStoredSettings) {
    // The device language and the stored choice disagree on purpose. With no SaveCheckLanguage
    // entry the device is asked first, so Korean wins over the stored French.
    device.language = SystemLanguage::Korean;
    StoreForDevice("SaveSetLanguage", "FR");
    StoreForDevice("SaveSetVolumeBG", "0");
    StoreForDevice("SaveSetVolumeAT", "0");
    StoreForDevice("SaveReducedEffect", "2");
    StoreForDevice("SaveSkyEffect", "1");
    StoreForDevice("SaveSensitivity", "85");
    StoreForDevice("SaveCountryEnemy", "0");
    StoreForDevice("SaveCurvedWorld", "0");

    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, kKorean);
    EXPECT_EQ(Modules::autoCheckLang, 0);
    EXPECT_EQ(Modules::fbName, AllLanguages::topNoName[kKorean]);
    // The "0" switches the automatic choice off for later starts, and the code "KR" takes the
    // place of "FR".
    EXPECT_EQ(SaveLoadData::LoadData("SaveCheckLanguage", true), "0");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "KR");
    // The player's settings are loaded and still stored as they were.
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(Modules::reducedEffect, 2);
    EXPECT_EQ(Modules::valueSensitivity, 85);
    EXPECT_EQ(Modules::countryEnemy, 0);
    EXPECT_EQ(Modules::curvedWorld, 0);
    for (const auto& [key, value] : {std::pair{"SaveSetVolumeBG", "0"}, {"SaveSetVolumeAT", "0"},
                                     {"SaveReducedEffect", "2"}, {"SaveSkyEffect", "1"}, {"SaveSensitivity", "85"},
                                     {"SaveCountryEnemy", "0"}, {"SaveCurvedWorld", "0"}})
        EXPECT_EQ(SaveLoadData::LoadData(key, true), value) << key;

    // From now on the stored choice rules, whatever the device says.
    Modules::RestoreInitialValues();
    // With the hub reset and the device now Japanese, Korean can only come from the store.
    device.language = SystemLanguage::Japanese;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, kKorean);
}

TEST_F(LoadDataSaveTest, DeviceLanguagesPickTheirInterfaceLanguageOrFallBackToTheStoredOne) {
    // A device language with a match wins and ends the automatic check (0). Without one the stored
    // choice is used and the check stays on (1): Italian has no match, so the stored "FR" gives 2.
    const struct {
        SystemLanguage device;
        const char* storedChoice; // nullptr: none stored
        int expected;
        int autoCheckAfter;
    } cases[] = {
        {SystemLanguage::Catalan, nullptr, kSpanish, 0},
        {SystemLanguage::Japanese, "FR", kJapanese, 0},
        {SystemLanguage::English, "JP", kJapanese, 1}, // "US" names no language: the stored one
        {SystemLanguage::English, nullptr, kEnglish, 1},
        {SystemLanguage::Italian, "FR", kFrench, 1},
        {SystemLanguage::Unknown, "XX", kEnglish, 1}, // an unknown stored code gives the first language
    };
    for (const auto& c : cases) {
        store = engine::MemorySettingsStore();
        // The reset keeps one case's language out of the next: the fourth expects 0 right after
        // the third ended on 7.
        Modules::RestoreInitialValues();
        device.language = c.device;
        if (c.storedChoice) StoreForDevice("SaveSetLanguage", c.storedChoice);
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::indexLanguage, c.expected) << c.expected;
        EXPECT_EQ(Modules::autoCheckLang, c.autoCheckAfter) << c.expected;
        // The entry is written only when the device language was matched; otherwise the next start
        // tries again.
        EXPECT_EQ(store.HasKey("SaveCheckLanguage"), c.autoCheckAfter == 0);
    }
}

TEST_F(LoadDataSaveTest, LanguagesMarkedUnsupportedAreNeverChosen) {
    // The support list is shared by the whole process, so it is copied here and put back before
    // the checks, whatever their result.
    const auto offered = AllLanguages::listSupport;
    AllLanguages::listSupport[kKorean] = false;
    AllLanguages::listSupport[kFrench] = false;
    device.language = SystemLanguage::Korean;
    StoreForDevice("SaveSetLanguage", "FR");
    // Spanish is neither the device's language, nor the stored one, nor the first in the list, so
    // finding it afterwards shows that the load chose nothing.
    Modules::indexLanguage = kSpanish; // an unusable stored choice leaves the language as it is
    Modules::LoadDataSave();
    AllLanguages::listSupport = offered;
    EXPECT_EQ(Modules::indexLanguage, kSpanish);
    EXPECT_EQ(Modules::autoCheckLang, 1);
}

TEST_F(LoadDataSaveTest, ASocialNetworkNameIsKept) {
    // A name already in the hub wins over the "No name" text that a fresh start gives.
    Modules::fbName = "Mai";
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::fbName, "Mai");
}

TEST_F(LoadDataSaveTest, ADeviceWithoutIdentifierKeepsTheFallbackKey) {
    device.identifier = "";
    Modules::LoadDataSave();
    EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::khoaDuPhong);
    // An identifier shorter than five characters is used whole as the key.
    device.identifier = "ab";
    Modules::LoadDataSave();
    EXPECT_EQ(SaveLoadData::khoaBiMat, "ab");
}
