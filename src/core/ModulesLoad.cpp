#include "core/Modules.h"
#include "core/SaveKeys.h"
#include "core/SaveLoadData.h"
#include "core/SplitText.h"
#include "lang/AllLanguages.h"
#include "online/GetCountryPlayer.h"
#include "platform/device/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/random/Random.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <string>

namespace {

// The scramble key is this many characters of the device's identifier.
constexpr std::size_t kKeyLength = 5;
// Names for network play: a prefix and a number below this.
constexpr int kNetworkNameNumbers = 1000;
constexpr std::string_view kDefaultOldDay = "1;1;2000";
constexpr std::string_view kDefaultBonusWinFirst = "0;0;0";
constexpr std::string_view kDefaultLanguage = "EN";
constexpr std::string_view kDefaultUnlocked = "001";

// The checked value, or the default when it is absent or fails its check.
std::string Read(std::string_view key, std::string_view fallback) {
    std::string value = SaveLoadData::LoadData(key, true);
    return value.empty() ? std::string(fallback) : value;
}

int ReadInt(std::string_view key, int fallback) {
    return Modules::IntParseFast(Read(key, std::to_string(fallback)));
}

// Positions are kept in signed thousandths.
float ReadThousandths(std::string_view key) {
    std::string text = Read(key, "0");
    const bool negative = text.front() == '-';
    if (negative) std::erase(text, '-');
    const float value = static_cast<float>(Modules::IntParseFast(text)) / 1000.0f;
    return negative ? -value : value;
}

std::vector<std::string> ReadList(std::string_view key) {
    const std::string text = Read(key, kDefaultUnlocked);
    std::vector<std::string> list;
    for (std::string_view piece : SplitText(text, ';'))
        list.emplace_back(piece);
    return list;
}

// The first count characters (not bytes) of text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    std::size_t taken = 0;
    while (end < text.size()) {
        const bool startsCharacter = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (startsCharacter && taken++ == count) break;
        ++end;
    }
    return text.substr(0, end);
}

int LanguageIndex(std::string_view shortCode) {
    const auto& codes = AllLanguages::listLangShort;
    const auto it = std::find(codes.begin(), codes.end(), shortCode);
    return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

bool Supported(int index) {
    return index >= 0 && index < static_cast<int>(AllLanguages::listSupport.size()) &&
           AllLanguages::listSupport[static_cast<std::size_t>(index)];
}

std::string NetworkName(std::string_view key, std::string_view prefix) {
    std::string name = SaveLoadData::LoadData(key, true);
    std::erase(name, ' ');
    if (name.empty())
        name = std::string(prefix) + std::to_string(engine::Engine::random().Range(0, kNetworkNameNumbers));
    return name;
}

void ChooseLanguage() {
    Modules::autoCheckLang = ReadInt(SaveKeys::checkLanguage, 1);
    bool chosenFromDevice = false;
    if (Modules::autoCheckLang == 1) {
        const std::string code = GetCountryPlayer::ToCountryCode(engine::Engine::device().systemLanguage());
        const int index = LanguageIndex(code);
        if (Supported(index)) {
            Modules::indexLanguage = index;
            Modules::autoCheckLang = 0;
            Modules::SaveCheckLanguage();
            // Only the language itself: the other settings have not been read yet, and writing them all
            // here would replace the player's stored settings with their initial values.
            SaveLoadData::SaveData(SaveKeys::setLanguage, code, true);
            chosenFromDevice = true;
        }
    }
    if (!chosenFromDevice) {
        int index = LanguageIndex(Read(SaveKeys::setLanguage, kDefaultLanguage));
        if (index < 0) index = 0;
        if (Supported(index)) Modules::indexLanguage = index;
    }
    if (Modules::indexLanguage < 0 || Modules::indexLanguage >= AllLanguages::kLanguageCount)
        Modules::indexLanguage = 0;
    if (Modules::fbName == "Null")
        Modules::fbName = AllLanguages::topNoName[static_cast<std::size_t>(Modules::indexLanguage)];
}

// A saved track position from before this data version no longer fits the track: drop it, except the
// ground height, which does not depend on the track's layout.
void DropTrackPositionOfOlderVersion() {
    engine::SettingsStore& store = engine::Engine::store();
    if (store.GetInt(SaveKeys::versionCode, 0) == Modules::versionCode) return;
    store.SetInt(SaveKeys::versionCode, Modules::versionCode);
    store.Flush();
    SaveLoadData::DeleteVar(SaveKeys::indexTypeTerrain);
    SaveLoadData::DeleteVar(SaveKeys::indexRunTerrain);
    SaveLoadData::DeleteVar(SaveKeys::pointRunTerrain);
    SaveLoadData::DeleteVar(SaveKeys::codeRunTerrain);
}

void CheckNewDay() {
    const engine::LocalDateTime today = engine::Engine::device().Now();
    const std::string lastDay = Read(SaveKeys::oldDay, kDefaultOldDay); // the pieces below point into it
    const auto last = SplitText(lastDay, ';');
    const bool sameDay = Modules::IntParseFast(PieceAt(last, 0)) == today.day &&
                         Modules::IntParseFast(PieceAt(last, 1)) == today.month &&
                         Modules::IntParseFast(PieceAt(last, 2)) == today.year;
    Modules::newMissions = !sameDay;
    Modules::newChallenge = !sameDay;
    if (sameDay) return;
    SaveLoadData::SaveData(SaveKeys::oldDay,
                           std::to_string(today.day) + ";" + std::to_string(today.month) + ";" +
                               std::to_string(today.year),
                           true);
    Modules::coinMaxInvite = Modules::coinMaxInviteDaily;
    Modules::SaveCheckInviteFB();
}

} // namespace

void Modules::LoadDataSave() {
    // 1. Bind the check copies to this device. A device that reports no identifier keeps the fallback key.
    const std::string identifier = engine::Engine::device().UniqueIdentifier();
    if (!identifier.empty()) SaveLoadData::khoaBiMat = FirstCharacters(identifier, kKeyLength);

    // 2. Possessions. The best score's default is the current best, as the score is written.
    totalScore = static_cast<float>(ReadInt(SaveKeys::score, static_cast<int>(std::lrint(totalScore))));
    totalCoin = ReadInt(SaveKeys::coin, 0);
    totalKey = ReadInt(SaveKeys::key, 0);
    totalSkis = ReadInt(SaveKeys::skis, 5);
    totalHeadStart = ReadInt(SaveKeys::headStart, 3);
    totalScoreBooster = ReadInt(SaveKeys::scoreBooster, 0);
    codeHeroUse = Read(SaveKeys::bodyHero, kDefaultUnlocked);
    codeSkisUse = Read(SaveKeys::skisHero, kDefaultUnlocked);
    levelUpgradeRocket = ReadInt(SaveKeys::levelRocket, 0);
    levelUpgradePower = ReadInt(SaveKeys::levelPower, 0);
    levelUpgradeMagnet = ReadInt(SaveKeys::levelMagnet, 0);
    levelUpgradeXPoint = ReadInt(SaveKeys::levelXPoint, 0);
    levelUpgradeCable = ReadInt(SaveKeys::levelCable, 0);
    levelUpgradeSkis = ReadInt(SaveKeys::levelSkis, 0);

    // 3. Characters and hoverboards owned.
    listHeroUnlock = ReadList(SaveKeys::heroUnlock);
    listSkisUnlock = ReadList(SaveKeys::skisUnlock);

    // 4.
    bonusFacebook = Read(SaveKeys::bonusFacebook, "No");

    // 5. The language: the device's own until it has matched once, then the stored choice.
    ChooseLanguage();

    // 6. Settings (the sky effect is saved but never read back).
    volumeBackground = ReadInt(SaveKeys::setVolumeBG, 1);
    volumeAction = ReadInt(SaveKeys::setVolumeAT, 1);
    reducedEffect = ReadInt(SaveKeys::reducedEffect, 0);
    valueSensitivity = ReadInt(SaveKeys::sensitivity, 60);
    countryEnemy = ReadInt(SaveKeys::countryEnemy, 1);
    curvedWorld = ReadInt(SaveKeys::curvedWorld, 1);
    clickRate = ReadInt(SaveKeys::rateGame, 0);
    coinMaxInvite = ReadInt(SaveKeys::checkInviteFB, coinMaxInviteDaily);

    // 7.
    DropTrackPositionOfOlderVersion();

    // 8. Where the track resumes.
    indexTypeTerrain = ReadInt(SaveKeys::indexTypeTerrain, 0);
    indexRunTerrain = ReadInt(SaveKeys::indexRunTerrain, 0);
    pointRunTerrain = ReadThousandths(SaveKeys::pointRunTerrain);
    pointHeroTerrain = ReadThousandths(SaveKeys::pointHeroTerrain);
    listCodeTerrain = SaveLoadData::LoadData(SaveKeys::codeRunTerrain, true);

    // 9.
    gameGuide = Read(SaveKeys::gameGuide, "YES");

    // 10. A new day brings new missions and challenges and a fresh allowance of invitation coins.
    CheckNewDay();

    // 11.
    dataMissionsUse = SaveLoadData::LoadData(SaveKeys::dataMissions, true);
    dataChallengeUse = SaveLoadData::LoadData(SaveKeys::dataChallenge, true);
    dataMissionsOld = SaveLoadData::LoadData(SaveKeys::dataMissionsOld, true);
    dataChallengeOld = SaveLoadData::LoadData(SaveKeys::dataChallengeOld, true);

    // 12. Names for network play; a generated one is only written when the player's name is saved.
    namePlayOnline = NetworkName(SaveKeys::networkNamePlay, "Play");
    nameRoomOnline = NetworkName(SaveKeys::networkNameRoom, "Room");

    // 13.
    const std::string bonus = Read(SaveKeys::bonusWinFirst, kDefaultBonusWinFirst);
    const auto pieces = SplitText(bonus, ';');
    bonusFirst = IntParseFast(PieceAt(pieces, 0));
    bonusWin = IntParseFast(PieceAt(pieces, 1));
    totalWin = IntParseFast(PieceAt(pieces, 2));
}
