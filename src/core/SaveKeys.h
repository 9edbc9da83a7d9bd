/*
 * Names the entries of the settings store that hold the player's progress, options and timers. The
 * text in quotes is what a device has stored, so changing it makes the earlier value read as
 * absent, while the C++ name can change freely. SaveLoadData derives a second key by adding "mh"
 * to the first, so no key here may equal another one followed by "mh".
 */
#pragma once

#include <string_view>

// The keys of saved progress. Values under the keys of the first group are stored with a scrambled check
// copy (SaveLoadData); the plain bookkeeping integers of the second group are not.
namespace SaveKeys {

// The views point at string literals, which live as long as the program, so they can be kept or
// passed on without copying. With inline, the files that include this header share one definition
// of each.
inline constexpr std::string_view score = "SaveScore";
inline constexpr std::string_view coin = "SaveCoin";
inline constexpr std::string_view key = "SaveKey";
inline constexpr std::string_view skis = "SaveSkis";
inline constexpr std::string_view headStart = "SaveHeadStart";
inline constexpr std::string_view scoreBooster = "SaveScoreBooster";
inline constexpr std::string_view bodyHero = "SaveBodyHero";
inline constexpr std::string_view skisHero = "SaveSkisHero";
inline constexpr std::string_view levelRocket = "SaveLevelRocket";
inline constexpr std::string_view levelPower = "SaveLevelPower";
inline constexpr std::string_view levelMagnet = "SaveLevelMagnet";
inline constexpr std::string_view levelXPoint = "SaveLevelXPoint";
inline constexpr std::string_view levelCable = "SaveLevelCable";
inline constexpr std::string_view levelSkis = "SaveLevelSkis";
inline constexpr std::string_view heroUnlock = "SaveHeroUnlock";
inline constexpr std::string_view skisUnlock = "SaveSkisUnlock";
inline constexpr std::string_view bonusFacebook = "SaveBonusFacebook";
inline constexpr std::string_view checkLanguage = "SaveCheckLanguage";
inline constexpr std::string_view setLanguage = "SaveSetLanguage";
inline constexpr std::string_view setVolumeBG = "SaveSetVolumeBG";
inline constexpr std::string_view setVolumeAT = "SaveSetVolumeAT";
inline constexpr std::string_view reducedEffect = "SaveReducedEffect";
inline constexpr std::string_view skyEffect = "SaveSkyEffect";
inline constexpr std::string_view sensitivity = "SaveSensitivity";
inline constexpr std::string_view countryEnemy = "SaveCountryEnemy";
inline constexpr std::string_view curvedWorld = "SaveCurvedWorld";
inline constexpr std::string_view rateGame = "SaveRateGame";
inline constexpr std::string_view checkInviteFB = "SaveCheckInviteFB";
inline constexpr std::string_view indexTypeTerrain = "SaveIndexTypeTerrain";
inline constexpr std::string_view indexRunTerrain = "SaveIndexRunTerrain";
inline constexpr std::string_view pointRunTerrain = "SavePointRunTerrain";
inline constexpr std::string_view pointHeroTerrain = "SavePointHeroTerrain";
inline constexpr std::string_view codeRunTerrain = "SaveCodeRunTerrain";
inline constexpr std::string_view gameGuide = "SaveGameGuide";
inline constexpr std::string_view oldDay = "SaveOldDay";
// Text saved with the check on must keep to the SaveLoadData alphabet. That alphabet holds ; and ,
// so separators like those of the mission and challenge records survive the scrambling.
inline constexpr std::string_view dataMissions = "SaveDataMissions";
inline constexpr std::string_view dataChallenge = "SaveDataChallenge";
// Adding "mh" to the previous record's key gives "SaveDataMissionsmh", so its check copy does not
// collide with this entry although both begin alike.
inline constexpr std::string_view dataMissionsOld = "SaveDataMissionsOld";
inline constexpr std::string_view dataChallengeOld = "SaveDataChallengeOld";
inline constexpr std::string_view networkNamePlay = "NetworkNamePlay";
inline constexpr std::string_view networkNameRoom = "NetworkNameRoom";
inline constexpr std::string_view bonusWinFirst = "SaveBonusWinFirst";
inline constexpr std::string_view codeCountry = "CodeCountry";

// Plain integers, no check copy.
inline constexpr std::string_view versionCode = "SaveVersionCode";
// A checked load of a value saved without its copy gives "", so plain entries must be read without
// the check.
inline constexpr std::string_view totalUseGame = "SaveTotalUseGame";
// The free-reward timers: a prefix followed by each calendar field.
inline constexpr std::string_view timerKey = "GetKey";
// Neither timer prefix begins with the other, so whatever is appended, the two timers cannot share
// a key.
inline constexpr std::string_view timerSkis = "GetSkis";

} // namespace SaveKeys
