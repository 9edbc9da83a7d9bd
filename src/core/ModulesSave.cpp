/*
 * Writes the hub's saved fields to storage as text, one key per value, in the forms that
 * LoadDataSave parses back: decimal numbers, lists joined with ';' and positions in whole
 * thousandths. The savers take no value and read the current static field, so a caller changes the
 * field first and then saves. UpdateIndexRunTerrain does both steps for the track position,
 * copying it from the running track before storing it.
 */
#include <cmath>
#include <string>

#include "core/Modules.h"
#include "core/SaveKeys.h"
#include "core/SaveLoadData.h"
#include "core/TrackResumeSource.h"
#include "lang/AllLanguages.h"
#include "platform/object/Behaviour.h"

namespace {

// The flag matches the one the start-up load passes to LoadData for these keys.
void Save(std::string_view key, std::string_view value) { SaveLoadData::SaveData(key, value, true); }
void Save(std::string_view key, int value) { Save(key, std::to_string(value)); }

// "001" and "004" become "001;004", so a code must not contain ';' itself. An empty list gives an
// empty text, which ReadList replaces with the default "001".
std::string Joined(const std::vector<std::string>& codes) {
    std::string text;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) text += ';';
        text += codes[i];
    }
    return text;
}

// A position that must survive: the integer nearest to its thousandths, "-" first when negative.
std::string Thousandths(float value) { return std::to_string(std::llround(static_cast<double>(value) * 1000.0)); }

} // namespace

// The best score is whole in practice; kept as the nearest integer, halves to even.
void Modules::SaveScore() { Save(SaveKeys::score, std::to_string(std::llrint(static_cast<double>(totalScore)))); }
void Modules::SaveCoin() { Save(SaveKeys::coin, totalCoin); }
void Modules::SaveKey() { Save(SaveKeys::key, totalKey); }
void Modules::SaveSkis() { Save(SaveKeys::skis, totalSkis); }
void Modules::SaveHeadStart() { Save(SaveKeys::headStart, totalHeadStart); }
void Modules::SaveScoreBooster() { Save(SaveKeys::scoreBooster, totalScoreBooster); }
void Modules::SaveBodyHero() { Save(SaveKeys::bodyHero, codeHeroUse); }
void Modules::SaveSkisHero() { Save(SaveKeys::skisHero, codeSkisUse); }
void Modules::SaveLevelRocket() { Save(SaveKeys::levelRocket, levelUpgradeRocket); }
void Modules::SaveLevelPower() { Save(SaveKeys::levelPower, levelUpgradePower); }
void Modules::SaveLevelMagnet() { Save(SaveKeys::levelMagnet, levelUpgradeMagnet); }
void Modules::SaveLevelXPoint() { Save(SaveKeys::levelXPoint, levelUpgradeXPoint); }
void Modules::SaveLevelCable() { Save(SaveKeys::levelCable, levelUpgradeCable); }
void Modules::SaveLevelSkis() { Save(SaveKeys::levelSkis, levelUpgradeSkis); }

// Stores both ownership lists, so a caller that changed heroes and skis needs just this call.
void Modules::SaveListHeroUnlock() {
    Save(SaveKeys::heroUnlock, Joined(listHeroUnlock));
    SaveListSkisUnlock();
}
void Modules::SaveListSkisUnlock() { Save(SaveKeys::skisUnlock, Joined(listSkisUnlock)); }

void Modules::SaveBonusFacebook() { Save(SaveKeys::bonusFacebook, bonusFacebook); }
// Once 0 is stored, the next start skips the device's language and uses the saved code.
void Modules::SaveCheckLanguage() { Save(SaveKeys::checkLanguage, autoCheckLang); }
void Modules::SaveRateGame() { Save(SaveKeys::rateGame, clickRate); }
void Modules::SaveCheckInviteFB() { Save(SaveKeys::checkInviteFB, coinMaxInvite); }
void Modules::SaveGameGuide() { Save(SaveKeys::gameGuide, gameGuide); }
void Modules::SaveDataMissions() { Save(SaveKeys::dataMissions, dataMissionsUse); }
void Modules::SaveDataChallenge() { Save(SaveKeys::dataChallenge, dataChallengeUse); }
void Modules::SaveDataMissionsOld() { Save(SaveKeys::dataMissionsOld, dataMissionsOld); }
void Modules::SaveDataChallengeOld() { Save(SaveKeys::dataChallengeOld, dataChallengeOld); }
void Modules::SaveIndexTypeTerrain() { Save(SaveKeys::indexTypeTerrain, indexTypeTerrain); }
void Modules::SaveIndexRunTerrain() { Save(SaveKeys::indexRunTerrain, indexRunTerrain); }
// 12.3456 is stored as "12346" and comes back as 12.346.
void Modules::SavePointRunTerrain() { Save(SaveKeys::pointRunTerrain, Thousandths(pointRunTerrain)); }
// -0.5 is stored as "-500"; the load strips the sign, divides by 1000 and negates again.
void Modules::SavePointHeroTerrain() { Save(SaveKeys::pointHeroTerrain, Thousandths(pointHeroTerrain)); }
void Modules::SaveCodeRunTerrain() { Save(SaveKeys::codeRunTerrain, listCodeTerrain); }

void Modules::SaveBonusWinFirst() {
    // The load picks these by position, so the order must stay: 1, 2 and 5 give "1;2;5".
    Save(SaveKeys::bonusWinFirst,
         std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) + ";" + std::to_string(totalWin));
}

// Saving makes a generated name permanent; until then each start without a stored name draws a new
// random number.
void Modules::SaveNetworkNamePlay() { Save(SaveKeys::networkNamePlay, namePlayOnline); }
void Modules::SaveNetworkNameRoom() { Save(SaveKeys::networkNameRoom, nameRoomOnline); }

void Modules::SaveSettingValue() {
    // The language is kept as its short code, so a reordered table cannot change it.
    if (indexLanguage >= 0 && indexLanguage < AllLanguages::kLanguageCount)
        Save(SaveKeys::setLanguage, AllLanguages::listLangShort[static_cast<std::size_t>(indexLanguage)]);
    // These are written even when the language index was out of range, in which case the stored
    // language stays as it was.
    Save(SaveKeys::setVolumeBG, volumeBackground);
    Save(SaveKeys::setVolumeAT, volumeAction);
    Save(SaveKeys::reducedEffect, reducedEffect);
    Save(SaveKeys::skyEffect, skyEffect);
    Save(SaveKeys::sensitivity, valueSensitivity);
    Save(SaveKeys::countryEnemy, countryEnemy);
    Save(SaveKeys::curvedWorld, curvedWorld);
}

// Does nothing when there is no source object or it does not implement TrackResumeSource.
void Modules::UpdateIndexRunTerrain() {
    auto* track = dynamic_cast<TrackResumeSource*>(trackResumeSource.get());
    if (track == nullptr) return;
    const glm::vec4 point = track->GetResumePoint();
    // The indices arrive as floats, so they are rounded: 2.9999 must give slot 3, where a plain
    // cast would give 2.
    const int slot = static_cast<int>(std::lround(point.y));
    if (slot < 0) return; // the track is not on a normal scene's sequence: keep the last save
    // Fields change only after the slot check, so a rejected point leaves both memory and storage
    // untouched.
    indexTypeTerrain = static_cast<int>(std::lround(point.x));
    indexRunTerrain = slot;
    pointRunTerrain = point.z;
    pointHeroTerrain = point.w;
    listCodeTerrain = track->GetCodeQueue();
    // The five values describe one position and are stored together; saving just some would mix
    // two places on the track.
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    SaveCodeRunTerrain();
}
