#pragma once

// Every plain text table's name, once, in the tables' order and grouped by the screen family its prefix
// names. The class declares one table per name from these lists and the index of all tables is built from
// them, so a new text is one more name here and its eleven entries in its family's file under texts/.
// (The item tables, a table per item, are declared by hand in AllLanguages.h.)

#define TOLVANE_MENU_TEXTS(X)                                                                              \
    X(menuWaitMoment) X(menuTapToPlay) X(menuGetFree) X(menuOn) X(menuOff) X(menuLow) X(menuMedium)         \
    X(menuHigh) X(menuFriend) X(menuCountry) X(menuApply) X(menuCancel) X(menuUpVideo) X(menuMissions)      \
    X(menuChallenge) X(menuTitleMissions) X(menuTitleChallenge) X(menuNoMissions) X(menuNoChallenge)         \
    X(menuNoteMissions) X(menuNoteChallenge) X(menuTopRun) X(menuHero) X(menuShop) X(menuOnline) X(menuPlay) \
    X(menuGetHoverboard) X(menuGetKeys) X(menuShare) X(menuButtonShare) X(menuNoteShare) X(menuInvite)       \
    X(menuButtonInvite) X(menuNoteInvite) X(menuFindOpponents) X(menuRate) X(menuButtonRate) X(menuNoteRate) \
    X(menuNoteHoverboard) X(menuNoteKeys) X(menuPleaseWait) X(menuClickView) X(menuSetting) X(menuLanguage)  \
    X(menuBGMusic) X(menuActionSound) X(menuLevelEffect) X(menuSkyEffect) X(menuSensitivity)                 \
    X(menuSpeedJump) X(menuCompititor) X(menuCurvedWorld) X(menuPrivacyPolicy) X(menuQuitGame)               \
    X(menuInforDetail) X(menuInforStart) X(menuInforEnd) X(menuMessageInvite) X(menuTitleInvite)

#define TOLVANE_PLAY_TEXTS(X)                                                                              \
    X(playBonus) X(playRoad) X(playWinTop) X(playLoseTop) X(playWinDown) X(playLoseDown) X(playYouWin)      \
    X(playYouLose) X(playCoins) X(playWinXTimes) X(playBonusTitle) X(playBonusButton) X(playBonusContent)   \
    X(playHighScore) X(playSwipeLeft) X(playSwipeRight) X(playSwipeUp) X(playSwipeDown)                     \
    X(playUseHoverboard) X(playUseHoverbike) X(playBeginMove) X(playSaveMe) X(playSetting) X(playGoHome)    \
    X(playStartIn) X(playKeyNeed)

#define TOLVANE_HERO_TEXTS(X) X(heroCharacters) X(heroHoverboard) X(heroNotEnough) X(heroSelected) X(heroUnlocked)

#define TOLVANE_TOP_TEXTS(X)                                                                               \
    X(topScore) X(topNoName) X(topDoubleCoin) X(topLoading) X(topTopFriend) X(topTopCountry) X(topTopWorld) \
    X(topTopMultiplayer) X(topLoginFacebook) X(topNoteGetStart) X(topNoteGetEnd)

#define TOLVANE_SHOP_TEXTS(X)                                                                              \
    X(shopButtonBuy) X(shopBuyItem) X(shopUpgrades) X(shopBuyCoin) X(shopBuyKey) X(shopSingleUse)           \
    X(shopTotal) X(shopUseRight) X(shopNotEnough) X(shopMaxLevel) X(shopMaxNumber) X(shopStartPurchase)     \
    X(shopEndCoinPurchase) X(shopEndKeysPurchase) X(shopHoverboard) X(shopChestBox) X(shopHeadStart)        \
    X(shopScoreBooster) X(shopJetpack) X(shopSneaker) X(shopCoinMagnet) X(shop2xMultiplier) X(shopHoverbike) \
    X(shopDetailUpgrades) X(shopDetailHoverboard) X(shopDetailChestbox) X(shopDetailHeadstart)              \
    X(shopDetailScoreBooster)

#define TOLVANE_OTHER_TEXTS(X) X(otherNewHighScore) X(otherTapContinue) X(otherTapOpen)

#define TOLVANE_NOTIFI_TEXTS(X) X(notifiTitle) X(notifiContent)

#define TOLVANE_ALL_TEXTS(X)                                                                               \
    TOLVANE_MENU_TEXTS(X)                                                                                  \
    TOLVANE_PLAY_TEXTS(X)                                                                                  \
    TOLVANE_HERO_TEXTS(X) TOLVANE_TOP_TEXTS(X) TOLVANE_SHOP_TEXTS(X) TOLVANE_OTHER_TEXTS(X)                \
    TOLVANE_NOTIFI_TEXTS(X)
