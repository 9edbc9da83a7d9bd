/*
 * Checks how the hub's save methods turn the static Modules values into stored text, and how
 * LoadDataSave turns that text back into values. A round trip fills Modules, calls the writers,
 * resets the values with RestoreInitialValues and then loads; other tests look straight into the
 * store at the text, the order of keys or the absence of writes. RecordingStore replaces the
 * fixture's store where order matters, and FakeTrack plays the running track that
 * UpdateIndexRunTerrain reads through Modules::trackResumeSource. Modules is state shared by these
 * steps, so a value left over from an earlier step could hide a load that did nothing.
 */
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/TrackResumeSource.h"
#include "platform/object/Behaviour.h"

namespace {

// Remembers the order in which keys are written.
class RecordingStore final : public engine::SettingsStore {
public:
    // Repeated writes of one key stay as separate entries, so comparing the whole list also
    // catches a key written twice. Reads and deletions leave no entry.
    std::vector<std::string> written;
    engine::MemorySettingsStore values;

    // The write is passed on to values after the key is noted, so code that reads a key back still
    // finds what it stored.
    void SetString(std::string_view key, std::string_view value) override {
        written.emplace_back(key);
        values.SetString(key, value);
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return values.GetString(key, fallback);
    }
    void SetInt(std::string_view key, int value) override {
        written.emplace_back(key);
        values.SetInt(key, value);
    }
    int GetInt(std::string_view key, int fallback) const override { return values.GetInt(key, fallback); }
    bool HasKey(std::string_view key) const override { return values.HasKey(key); }
    void DeleteKey(std::string_view key) override { values.DeleteKey(key); }
    void Flush() override {}

    // The plain keys written, without their check copies.
    std::vector<std::string> PlainKeys() const {
        std::vector<std::string> keys;
        // A check copy is stored under the key of its value plus "mh", as with SaveSkyEffect and
        // SaveSkyEffectmh, so the ending is enough to leave it out.
        for (const auto& key : written)
            if (!key.ends_with("mh")) keys.push_back(key);
        return keys;
    }
};

// The track as the hub sees it at the end of a run.
class FakeTrack final : public engine::Behaviour, public TrackResumeSource {
public:
    ENGINE_CLONEABLE(FakeTrack)
    glm::vec4 point{0.0f};
    std::string queue;
    std::string queueAfterPoint; // computing the point rewrites the queue
    glm::vec4 GetResumePoint() override {
        // This makes the order of the two calls visible: with queue "old" and queueAfterPoint
        // "A01;B02", asking for the queue first yields "old", asking for the point first yields
        // "A01;B02". An empty queueAfterPoint leaves the queue alone.
        if (!queueAfterPoint.empty()) queue = queueAfterPoint;
        return point;
    }
    std::string GetCodeQueue() const override { return queue; }
};

class SaveWritersTest : public HubTest {
protected:
    // Both tests that load a save back call this before they write, so writing and loading see the
    // same identifier and the same khoaBiMat.
    void SetUpLoadOnThisDevice() {
        device.identifier = "K3y9Z-device";
        SaveLoadData::khoaBiMat = "K3y9Z";
    }
    // The track lives in the world and Modules is just pointed at it, so the returned reference is
    // good until the object is destroyed. A further call publishes the newer track in its place.
    FakeTrack& AddTrack() {
        FakeTrack& track = world.CreateObject("Main Camera").AddComponent<FakeTrack>();
        Modules::trackResumeSource = &track;
        return track;
    }
};

} // namespace

TEST_F(SaveWritersTest, EveryWriterSurvivesARestart) {
    SetUpLoadOnThisDevice();
    Modules::totalScore = 15234.0f;
    Modules::totalCoin = 98765;
    Modules::totalKey = 17;
    Modules::totalSkis = 9999;
    Modules::totalHeadStart = 10;
    Modules::totalScoreBooster = 7;
    Modules::codeHeroUse = "004";
    Modules::codeSkisUse = "010";
    // The six levels differ, so a writer that used another level's key would make at least one
    // comparison below fail.
    Modules::levelUpgradeRocket = 1;
    Modules::levelUpgradePower = 2;
    Modules::levelUpgradeMagnet = 3;
    Modules::levelUpgradeXPoint = 4;
    Modules::levelUpgradeCable = 5;
    Modules::levelUpgradeSkis = 6;
    Modules::listHeroUnlock = {"001", "004", "007"};
    // No writer in the list below is named for this one: SaveListHeroUnlock stores the hoverboards
    // together with the characters.
    Modules::listSkisUnlock = {"001", "010"};
    Modules::bonusFacebook = "Yes";
    Modules::clickRate = 2;
    Modules::coinMaxInvite = 4100;
    Modules::gameGuide = "NO";
    Modules::dataMissionsUse = "12;3;1;20;0;500";
    Modules::dataChallengeUse = "7;2;RUN;1;2,5";
    Modules::dataMissionsOld = "11;3;0;10;1;2";
    Modules::dataChallengeOld = "6;2;GO;3;1,2";
    Modules::indexTypeTerrain = 2;
    Modules::indexRunTerrain = 14;
    Modules::pointRunTerrain = -37.125f;
    Modules::pointHeroTerrain = 2.5f;
    Modules::listCodeTerrain = "A01;C03;B02";
    Modules::bonusFirst = 1;
    Modules::bonusWin = 3;
    Modules::totalWin = 12;
    Modules::namePlayOnline = "Play512";
    Modules::nameRoomOnline = "Room9";
    Modules::indexLanguage = 7;
    Modules::autoCheckLang = 0;
    Modules::volumeBackground = 0;
    Modules::volumeAction = 0;
    Modules::reducedEffect = 1;
    Modules::valueSensitivity = 33;
    Modules::countryEnemy = 0;
    Modules::curvedWorld = 0;

    // Some writers cover several values: SaveBonusWinFirst stores bonusFirst, bonusWin and
    // totalWin under one key, and SaveSettingValue stores the language and the other settings. A
    // new persistent value needs its writer here, a value above and a comparison below.
    for (void (*writer)() :
         {Modules::SaveScore, Modules::SaveCoin, Modules::SaveKey, Modules::SaveSkis, Modules::SaveHeadStart,
          Modules::SaveScoreBooster, Modules::SaveBodyHero, Modules::SaveSkisHero, Modules::SaveLevelRocket,
          Modules::SaveLevelPower, Modules::SaveLevelMagnet, Modules::SaveLevelXPoint, Modules::SaveLevelCable,
          Modules::SaveLevelSkis, Modules::SaveListHeroUnlock, Modules::SaveBonusFacebook, Modules::SaveCheckLanguage,
          Modules::SaveRateGame, Modules::SaveCheckInviteFB, Modules::SaveGameGuide, Modules::SaveDataMissions,
          Modules::SaveDataChallenge, Modules::SaveDataMissionsOld, Modules::SaveDataChallengeOld,
          Modules::SaveIndexTypeTerrain, Modules::SaveIndexRunTerrain, Modules::SavePointRunTerrain,
          Modules::SavePointHeroTerrain, Modules::SaveCodeRunTerrain, Modules::SaveBonusWinFirst,
          Modules::SaveNetworkNamePlay, Modules::SaveNetworkNameRoom, Modules::SaveSettingValue})
        writer();
    // The version is put in the store directly, with the current code, so that the load meets a
    // save of the running version.
    store.SetInt("SaveVersionCode", Modules::versionCode);
    // The clock is set as year, month, day, while the stored day reads day;month;year without
    // leading zeros, so both name 14 March 2024.
    device.now = {2024, 3, 14, 9, 0, 0};
    StoreChecked("SaveOldDay", "14;3;2024"); // the same day: the invitation allowance stays

    // Dropping the values from memory is what makes this a restart. Without it the comparisons
    // would pass on the numbers assigned above even if the load read nothing.
    Modules::RestoreInitialValues();
    Modules::LoadDataSave();

    // An exact comparison works because the score is stored as a whole number and 15234 is one; a
    // score with a fraction would come back rounded.
    EXPECT_EQ(Modules::totalScore, 15234.0f);
    EXPECT_EQ(Modules::totalCoin, 98765);
    EXPECT_EQ(Modules::totalKey, 17);
    EXPECT_EQ(Modules::totalSkis, 9999);
    EXPECT_EQ(Modules::totalHeadStart, 10);
    EXPECT_EQ(Modules::totalScoreBooster, 7);
    EXPECT_EQ(Modules::codeHeroUse, "004");
    EXPECT_EQ(Modules::codeSkisUse, "010");
    EXPECT_EQ(Modules::levelUpgradeRocket, 1);
    EXPECT_EQ(Modules::levelUpgradePower, 2);
    EXPECT_EQ(Modules::levelUpgradeMagnet, 3);
    EXPECT_EQ(Modules::levelUpgradeXPoint, 4);
    EXPECT_EQ(Modules::levelUpgradeCable, 5);
    EXPECT_EQ(Modules::levelUpgradeSkis, 6);
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "004", "007"}));
    EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "010"}));
    EXPECT_EQ(Modules::bonusFacebook, "Yes");
    EXPECT_EQ(Modules::clickRate, 2);
    EXPECT_EQ(Modules::coinMaxInvite, 4100);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(Modules::dataMissionsUse, "12;3;1;20;0;500");
    EXPECT_EQ(Modules::dataChallengeUse, "7;2;RUN;1;2,5");
    EXPECT_EQ(Modules::dataMissionsOld, "11;3;0;10;1;2");
    EXPECT_EQ(Modules::dataChallengeOld, "6;2;GO;3;1,2");
    EXPECT_EQ(Modules::indexTypeTerrain, 2);
    EXPECT_EQ(Modules::indexRunTerrain, 14);
    // Positions are stored in thousandths, so -37.125 travels as "-37125". The comparison allows
    // for float rounding when the number is scaled back.
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -37.125f);
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 2.5f);
    EXPECT_EQ(Modules::listCodeTerrain, "A01;C03;B02");
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::bonusWin, 3);
    EXPECT_EQ(Modules::totalWin, 12);
    EXPECT_EQ(Modules::namePlayOnline, "Play512");
    EXPECT_EQ(Modules::nameRoomOnline, "Room9");
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_EQ(Modules::autoCheckLang, 0);
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(Modules::reducedEffect, 1);
    EXPECT_EQ(Modules::valueSensitivity, 33);
    EXPECT_EQ(Modules::countryEnemy, 0);
    EXPECT_EQ(Modules::curvedWorld, 0);
}

TEST_F(SaveWritersTest, NumbersAreWrittenInTheirStoredForms) {
    // Stored text is the value times 1000, rounded: -12.3456 gives -12345.6 and so "-12346", and
    // -0.0015 gives about -1.5 and so "-2". The row with -0.0004 demands a plain "0" where a
    // negative zero could print as "-0".
    const struct {
        float value;
        const char* text;
    } positions[] = {{-12.3456f, "-12346"}, {0.0004f, "0"}, {-0.0004f, "0"}, {2.5f, "2500"}, {-0.0015f, "-2"}};
    for (const auto& p : positions) {
        Modules::pointRunTerrain = p.value;
        Modules::SavePointRunTerrain();
        EXPECT_EQ(StoredPlain("SavePointRunTerrain"), p.text) << p.value;
    }
    // The best score is the nearest whole number, halves to even.
    for (const auto& [score, text] : {std::pair{1234.4f, "1234"}, {1234.5f, "1234"}, {1235.5f, "1236"}, {99.9f, "100"}}) {
        // The score 1234.5 is the row that tells the rounding rules apart: halves to even give
        // 1234, halves away from zero would give 1235. For 1235.5 both give 1236.
        Modules::totalScore = score;
        Modules::SaveScore();
        EXPECT_EQ(StoredPlain("SaveScore"), text) << score;
    }
    // The three values share one key, joined by semicolons in the order first, win, total. Since
    // they differ, a changed order shows in the text.
    Modules::bonusFirst = 1;
    Modules::bonusWin = 0;
    Modules::totalWin = 25;
    Modules::SaveBonusWinFirst();
    EXPECT_EQ(StoredPlain("SaveBonusWinFirst"), "1;0;25");
}

TEST_F(SaveWritersTest, SavingTheCharactersAlsoRewritesTheHoverboards) {
    Modules::listHeroUnlock = {"001", "002"};
    Modules::listSkisUnlock = {"001", "003"};
    // The hoverboard writer is not called, so the text under SaveSkisUnlock can come from this
    // call alone.
    Modules::SaveListHeroUnlock();
    EXPECT_EQ(SaveLoadData::LoadData("SaveHeroUnlock", true), "001;002");
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisUnlock", true), "001;003");
}

TEST_F(SaveWritersTest, SettingsAreWrittenLanguageFirstInTheirOrder) {
    // The services are copied so that the store is the one thing that differs. The recording store
    // is declared before the scope that puts it in use, and so is destroyed after it.
    RecordingStore recording;
    engine::EngineServices services = engine::Engine::services();
    services.store = &recording;
    engine::Engine::Scope scope(services);
    Modules::indexLanguage = 9;
    Modules::SaveSettingValue();
    // Comparing whole lists fixes more than the order: a missing, extra or repeated key fails as
    // well.
    EXPECT_EQ(recording.PlainKeys(),
              (std::vector<std::string>{"SaveSetLanguage", "SaveSetVolumeBG", "SaveSetVolumeAT", "SaveReducedEffect",
                                        "SaveSkyEffect", "SaveSensitivity", "SaveCountryEnemy", "SaveCurvedWorld"}));
    // The language is stored as a code and not as its index, here "CN" for index 9.
    EXPECT_EQ(recording.GetString("SaveSetLanguage", ""), "CN");
    // PlainKeys hides the check copies, so the presence of one has to be asked for separately.
    EXPECT_TRUE(recording.HasKey("SaveSkyEffectmh"));
}

TEST_F(SaveWritersTest, TheTrackResumePointIsRoundedAndSavedInOrder) {
    RecordingStore recording;
    engine::EngineServices services = engine::Engine::services();
    services.store = &recording;
    engine::Engine::Scope scope(services);
    FakeTrack& track = AddTrack();
    // The first two parts are rounded to whole indices, 1.4 to terrain type 1 and 3.6 to slot 4;
    // the last two are the run and hero positions and keep their fractions.
    track.point = {1.4f, 3.6f, -12.3456f, 0.25f};
    track.queue = "old";
    // The hub must ask for the point before the queue, or "old" would be saved in place of the
    // list that belongs to the new point.
    track.queueAfterPoint = "A01;B02";

    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexTypeTerrain, 1);
    EXPECT_EQ(Modules::indexRunTerrain, 4);
    // Rounding to thousandths happens in the stored text, not in memory: Modules keeps -12.3456
    // while the store holds "-12346".
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -12.3456f);
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 0.25f);
    EXPECT_EQ(Modules::listCodeTerrain, "A01;B02");
    EXPECT_EQ(recording.PlainKeys(), (std::vector<std::string>{"SaveIndexTypeTerrain", "SaveIndexRunTerrain",
                                                                 "SavePointRunTerrain", "SavePointHeroTerrain",
                                                                 "SaveCodeRunTerrain"}));
    EXPECT_EQ(recording.GetString("SavePointRunTerrain", ""), "-12346");
    EXPECT_EQ(recording.GetString("SavePointHeroTerrain", ""), "250");
    EXPECT_EQ(recording.GetString("SaveCodeRunTerrain", ""), "A01;B02");
}

// A slot that rounds below zero drops the whole update, both the Modules values and the writes, so
// the earlier resume point survives.
TEST_F(SaveWritersTest, ANegativeSlotSavesNothing) {
    FakeTrack& track = AddTrack();
    Modules::indexRunTerrain = 6;
    track.point = {0.0f, -0.6f, 5.0f, 1.0f}; // rounds to -1
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexRunTerrain, 6);
    // The track offered 5.0 here, so a value still at zero shows that the position was not taken
    // over ahead of the slot check.
    EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
    EXPECT_TRUE(store.values().empty());

    // The check follows the rounding: -0.4 is negative as it stands but becomes slot 0, which is
    // valid and replaces the 6.
    track.point = {0.0f, -0.4f, 5.0f, 1.0f}; // rounds to 0: a slot
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(StoredPlain("SavePointRunTerrain"), "5000");
}

TEST_F(SaveWritersTest, WithoutATrackNothingIsSaved) {
    // This first call runs before a track has been published, the second one after the published
    // track was destroyed.
    Modules::UpdateIndexRunTerrain();
    // A track that is gone reads as none.
    world.Destroy(AddTrack().gameObject());
    // A step passes after Destroy, so the object is gone by the time the hub asks again.
    world.Step(0.02f);
    Modules::UpdateIndexRunTerrain();
    EXPECT_TRUE(store.values().empty());
}

TEST_F(SaveWritersTest, ANegativeTrackPositionComesBackAfterARestart) {
    SetUpLoadOnThisDevice();
    store.SetInt("SaveVersionCode", Modules::versionCode);
    // Both positions are negative to prove that the sign survives the text form: they are stored
    // as "-250750" and "-500". UpdateIndexRunTerrain saves by itself, so no writer is called here.
    AddTrack().point = {1.0f, 8.0f, -250.75f, -0.5f};
    Modules::UpdateIndexRunTerrain();
    Modules::RestoreInitialValues();
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexRunTerrain, 8);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, -250.75f);
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, -0.5f);
}
