// The results page's texts. Eleven entries per table,
// in the languages' order: EN RU FR DE ES PT AR JA KO ZH VI.
#include "lang/AllLanguages.h"

using lang_detail::Texts;

// --- results page -------------------------------------------------------------------------------
// The caption of the score that counts up: the run's score after a run, the best one otherwise.
const AllLanguages::Table AllLanguages::topScore = Texts( //
    "SCORE", "СЧЁТ", "SCORE", "PUNKTE", "PUNTUACIÓN", "PONTUAÇÃO", "النتيجة", "スコア", "점수", "得分",
    "ĐIỂM");
// The player's name until a social login gives one.
const AllLanguages::Table AllLanguages::topNoName = Texts( //
    "No name", "Без имени", "Sans nom", "Kein Name", "Sin nombre", "Sem nome", "بدون اسم", "名無し",
    "이름 없음", "无名", "Không tên");
// The button that doubles the run's coins for a rewarded video.
const AllLanguages::Table AllLanguages::topDoubleCoin = Texts( //
    "DOUBLE COINS", "УДВОИТЬ МОНЕТЫ", "DOUBLER LES PIÈCES", "MÜNZEN VERDOPPELN", "DUPLICAR MONEDAS",
    "DOBRAR MOEDAS", "ضاعف العملات", "コイン2倍", "코인 2배", "金币翻倍", "NHÂN ĐÔI XU");
const AllLanguages::Table AllLanguages::topLoading = Texts( //
    "Loading", "Загрузка", "Chargement", "Laden", "Cargando", "Carregando", "جار التحميل", "読み込み中",
    "로딩 중", "加载中", "Đang tải");

// --- the leaderboards' tabs ------------------------------------------------------------------------
const AllLanguages::Table AllLanguages::topTopFriend = Texts( //
    "FRIENDS", "ДРУЗЬЯ", "AMIS", "FREUNDE", "AMIGOS", "AMIGOS", "الأصدقاء", "フレンド", "친구", "好友",
    "BẠN BÈ");
const AllLanguages::Table AllLanguages::topTopCountry = Texts( //
    "COUNTRY", "СТРАНА", "PAYS", "LAND", "PAÍS", "PAÍS", "الدولة", "国内", "국가", "国家", "QUỐC GIA");
const AllLanguages::Table AllLanguages::topTopWorld = Texts( //
    "WORLD", "МИР", "MONDE", "WELT", "MUNDO", "MUNDO", "العالم", "世界", "세계", "全球", "THẾ GIỚI");
const AllLanguages::Table AllLanguages::topTopMultiplayer = Texts( //
    "MULTIPLAYER", "МУЛЬТИПЛЕЕР", "MULTIJOUEUR", "MEHRSPIELER", "MULTIJUGADOR", "MULTIJOGADOR",
    "متعدد اللاعبين", "マルチプレイ", "멀티플레이", "多人对战", "NHIỀU NGƯỜI CHƠI");

// --- the friends tab's login invitation -------------------------------------------------------------
const AllLanguages::Table AllLanguages::topLoginFacebook = Texts( //
    "LOG IN WITH FACEBOOK", "ВОЙТИ ЧЕРЕЗ FACEBOOK", "SE CONNECTER AVEC FACEBOOK", "MIT FACEBOOK ANMELDEN",
    "INICIA SESIÓN CON FACEBOOK", "ENTRAR COM O FACEBOOK", "سجّل الدخول عبر Facebook", "Facebookでログイン",
    "Facebook으로 로그인", "使用Facebook登录", "ĐĂNG NHẬP BẰNG FACEBOOK");
// The first login's bonus, written around the amount: start + " 10000 " + end.
const AllLanguages::Table AllLanguages::topNoteGetStart = Texts( //
    "GET", "ПОЛУЧИ", "REÇOIS", "HOL DIR SOFORT", "CONSIGUE", "GANHE", "احصل على", "今すぐ", "지금 바로",
    "立即获得", "NHẬN NGAY");
const AllLanguages::Table AllLanguages::topNoteGetEnd = Texts( //
    "COINS IMMEDIATELY", "МОНЕТ СРАЗУ", "PIÈCES TOUT DE SUITE", "MÜNZEN", "MONEDAS AL INSTANTE",
    "MOEDAS NA HORA", "عملة فورًا", "コインをゲット", "코인 받기", "金币", "XU");
