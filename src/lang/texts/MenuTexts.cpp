// The menu's texts and those of its dialogs (settings, rating, sharing, invitations, the free rewards). Eleven entries per table,
// in the languages' order: EN RU FR DE ES PT AR JA KO ZH VI.
#include "lang/AllLanguages.h"

using lang_detail::Texts;

const AllLanguages::Table AllLanguages::menuWaitMoment = Texts( //
    "Wait a Moment...", "Подождите минутку...", "Un instant...", "Einen Moment...", "Espera un momento...",
    "Aguarde um momento...", "انتظر لحظة...", "少々お待ちください...", "잠시만 기다려 주세요...", "请稍候...",
    "Chờ giây lát...");
// The menu's controls and captions.
const AllLanguages::Table AllLanguages::menuTapToPlay = Texts( //
    "Tap to play", "Нажми, чтобы играть", "Touche pour jouer", "Tippen zum Spielen", "Toca para jugar",
    "Toque para jogar", "انقر للعب", "タップしてスタート", "탭하여 시작", "点击开始", "Chạm để chơi");
const AllLanguages::Table AllLanguages::menuGetFree = Texts( //
    "Get it free", "Получить бесплатно", "Gratuit", "Gratis holen", "Consíguelo gratis", "Pegue grátis",
    "احصل عليه مجانًا", "無料でもらう", "무료로 받기", "免费领取", "Nhận miễn phí");
const AllLanguages::Table AllLanguages::menuApply = Texts( //
    "Apply", "Применить", "Appliquer", "Übernehmen", "Aplicar", "Aplicar", "تطبيق", "適用", "적용", "应用",
    "Áp dụng");
const AllLanguages::Table AllLanguages::menuCancel = Texts( //
    "Cancel", "Отмена", "Annuler", "Abbrechen", "Cancelar", "Cancelar", "إلغاء", "キャンセル", "취소", "取消",
    "Hủy");
const AllLanguages::Table AllLanguages::menuUpVideo = Texts( //
    "Share video", "Поделиться видео", "Partager la vidéo", "Video teilen", "Compartir vídeo",
    "Compartilhar vídeo", "شارك الفيديو", "動画を共有", "동영상 공유", "分享视频", "Chia sẻ video");
const AllLanguages::Table AllLanguages::menuMissions = Texts( //
    "Missions", "Задания", "Missions", "Missionen", "Misiones", "Missões", "المهام", "ミッション", "미션",
    "任务", "Nhiệm vụ");
const AllLanguages::Table AllLanguages::menuChallenge = Texts( //
    "Challenge", "Испытание", "Défi", "Herausforderung", "Desafío", "Desafio", "التحدي", "チャレンジ", "도전",
    "挑战", "Thử thách");
const AllLanguages::Table AllLanguages::menuTopRun = Texts( //
    "Top run", "Рекорды", "Classement", "Bestenliste", "Clasificación", "Ranking", "الترتيب", "ランキング",
    "순위", "排行榜", "Bảng xếp hạng");
const AllLanguages::Table AllLanguages::menuHero = Texts( //
    "Hero", "Герой", "Héros", "Held", "Héroe", "Herói", "البطل", "ヒーロー", "영웅", "英雄", "Nhân vật");
const AllLanguages::Table AllLanguages::menuShop = Texts( //
    "Shop", "Магазин", "Boutique", "Shop", "Tienda", "Loja", "المتجر", "ショップ", "상점", "商店", "Cửa hàng");
const AllLanguages::Table AllLanguages::menuOnline = Texts( //
    "Online", "Онлайн", "En ligne", "Online", "En línea", "Online", "عبر الإنترنت", "オンライン", "온라인", "在线",
    "Trực tuyến");
const AllLanguages::Table AllLanguages::menuPlay = Texts( //
    "Play", "Играть", "Jouer", "Spielen", "Jugar", "Jogar", "العب", "プレイ", "플레이", "开始", "Chơi");
const AllLanguages::Table AllLanguages::menuFindOpponents = Texts( //
    "Find opponents", "Найти соперников", "Trouver des adversaires", "Gegner suchen", "Buscar rivales",
    "Encontrar adversários", "ابحث عن منافسين", "対戦相手を探す", "상대 찾기", "寻找对手", "Tìm đối thủ");

// --- the settings dialog: the values of its rows ---------------------------------------------------
const AllLanguages::Table AllLanguages::menuOn = Texts( //
    "ON", "ВКЛ", "ACTIVÉ", "AN", "SÍ", "LIGADO", "تشغيل", "オン", "켜기", "开", "BẬT");
const AllLanguages::Table AllLanguages::menuOff = Texts( //
    "OFF", "ВЫКЛ", "DÉSACTIVÉ", "AUS", "NO", "DESLIGADO", "إيقاف", "オフ", "끄기", "关", "TẮT");
const AllLanguages::Table AllLanguages::menuLow = Texts( //
    "LOW", "НИЗКИЙ", "BAS", "NIEDRIG", "BAJO", "BAIXO", "منخفض", "低", "낮음", "低", "THẤP");
const AllLanguages::Table AllLanguages::menuMedium = Texts( //
    "MEDIUM", "СРЕДНИЙ", "MOYEN", "MITTEL", "MEDIO", "MÉDIO", "متوسط", "中", "중간", "中", "TRUNG BÌNH");
const AllLanguages::Table AllLanguages::menuHigh = Texts( //
    "HIGH", "ВЫСОКИЙ", "ÉLEVÉ", "HOCH", "ALTO", "ALTO", "مرتفع", "高", "높음", "高", "CAO");
const AllLanguages::Table AllLanguages::menuFriend = Texts( //
    "FRIENDS", "ДРУЗЬЯ", "AMIS", "FREUNDE", "AMIGOS", "AMIGOS", "الأصدقاء", "フレンド", "친구", "好友",
    "BẠN BÈ");
const AllLanguages::Table AllLanguages::menuCountry = Texts( //
    "COUNTRY", "СТРАНА", "PAYS", "LAND", "PAÍS", "PAÍS", "الدولة", "国内", "국가", "国家", "QUỐC GIA");

// --- the settings dialog: its title and the captions of its rows -----------------------------------
const AllLanguages::Table AllLanguages::menuSetting = Texts( //
    "SETTINGS", "НАСТРОЙКИ", "PARAMÈTRES", "EINSTELLUNGEN", "AJUSTES", "CONFIGURAÇÕES", "الإعدادات", "設定",
    "설정", "设置", "CÀI ĐẶT");
const AllLanguages::Table AllLanguages::menuLanguage = Texts( //
    "LANGUAGE", "ЯЗЫК", "LANGUE", "SPRACHE", "IDIOMA", "IDIOMA", "اللغة", "言語", "언어", "语言", "NGÔN NGỮ");
const AllLanguages::Table AllLanguages::menuBGMusic = Texts( //
    "MUSIC", "МУЗЫКА", "MUSIQUE", "MUSIK", "MÚSICA", "MÚSICA", "الموسيقى", "音楽", "음악", "音乐",
    "NHẠC NỀN");
const AllLanguages::Table AllLanguages::menuActionSound = Texts( //
    "SOUND EFFECTS", "ЗВУКИ", "EFFETS SONORES", "SOUNDEFFEKTE", "EFECTOS DE SONIDO", "EFEITOS SONOROS",
    "المؤثرات الصوتية", "効果音", "효과음", "音效", "HIỆU ỨNG ÂM THANH");
const AllLanguages::Table AllLanguages::menuLevelEffect = Texts( //
    "EFFECTS LEVEL", "УРОВЕНЬ ЭФФЕКТОВ", "NIVEAU DES EFFETS", "EFFEKTSTUFE", "NIVEL DE EFECTOS",
    "NÍVEL DE EFEITOS", "مستوى المؤثرات", "エフェクト品質", "효과 수준", "特效等级", "MỨC HIỆU ỨNG");
const AllLanguages::Table AllLanguages::menuSkyEffect = Texts( //
    "SKY EFFECT", "ЭФФЕКТ НЕБА", "EFFET DU CIEL", "HIMMELSEFFEKT", "EFECTO DEL CIELO", "EFEITO DO CÉU",
    "تأثير السماء", "空のエフェクト", "하늘 효과", "天空特效", "HIỆU ỨNG BẦU TRỜI");
const AllLanguages::Table AllLanguages::menuSensitivity = Texts( //
    "SENSITIVITY", "ЧУВСТВИТЕЛЬНОСТЬ", "SENSIBILITÉ", "EMPFINDLICHKEIT", "SENSIBILIDAD", "SENSIBILIDADE",
    "الحساسية", "感度", "감도", "灵敏度", "ĐỘ NHẠY");
// The opponents' kind takes effect at the next run, and the caption says so.
const AllLanguages::Table AllLanguages::menuCompititor = Texts( //
    "COMPETITOR\n(Need to reset)", "СОПЕРНИКИ\n(со следующего забега)", "ADVERSAIRES\n(dès la prochaine partie)",
    "GEGNER\n(ab dem nächsten Lauf)", "RIVALES\n(desde la próxima partida)",
    "ADVERSÁRIOS\n(a partir da próxima partida)", "المنافسون\n(من الجولة القادمة)", "対戦相手\n(次のプレイから)",
    "경쟁 상대\n(다음 판부터 적용)", "对手\n(下一局生效)", "ĐỐI THỦ\n(Áp dụng từ lượt sau)");
const AllLanguages::Table AllLanguages::menuCurvedWorld = Texts( //
    "CURVED WORLD", "ИЗОГНУТЫЙ МИР", "MONDE COURBÉ", "GEKRÜMMTE WELT", "MUNDO CURVO", "MUNDO CURVO",
    "عالم منحنٍ", "曲がる世界", "휘어진 세계", "弯曲世界", "THẾ GIỚI CONG");
const AllLanguages::Table AllLanguages::menuPrivacyPolicy = Texts( //
    "Privacy policy", "Конфиденциальность", "Confidentialité", "Datenschutz", "Privacidad", "Privacidade",
    "سياسة الخصوصية", "プライバシーポリシー", "개인정보 처리방침", "隐私政策", "Chính sách bảo mật");
const AllLanguages::Table AllLanguages::menuQuitGame = Texts( //
    "Quit game", "Выйти из игры", "Quitter le jeu", "Spiel beenden", "Salir del juego", "Sair do jogo",
    "الخروج من اللعبة", "ゲームを終了", "게임 종료", "退出游戏", "Thoát trò chơi");

// --- the rating request ------------------------------------------------------------------------------
const AllLanguages::Table AllLanguages::menuRate = Texts( //
    "RATE US", "ОЦЕНИТЕ НАС", "NOTE-NOUS", "BEWERTE UNS", "VALÓRANOS", "AVALIE-NOS", "قيّمنا", "評価してね",
    "평가해 주세요", "给我们评分", "ĐÁNH GIÁ");
const AllLanguages::Table AllLanguages::menuButtonRate = Texts( //
    "Rate now", "Оценить", "Noter", "Jetzt bewerten", "Valorar", "Avaliar", "قيّم الآن", "評価する",
    "평가하기", "去评分", "Đánh giá ngay");
const AllLanguages::Table AllLanguages::menuNoteRate = Texts( //
    "Enjoying " + AllLanguages::gameName +
        "? Take a moment to rate it. It only takes a minute and helps us make the game even better!",
    "Нравится " + AllLanguages::gameName +
        "? Оцените игру: это займёт всего минуту и поможет нам сделать её ещё лучше!",
    "Tu aimes " + AllLanguages::gameName +
        " ? Prends un instant pour le noter. Ça ne prend qu'une minute et nous aide à rendre le jeu encore "
        "meilleur !",
    "Gefällt dir " + AllLanguages::gameName +
        "? Nimm dir kurz Zeit für eine Bewertung. Es dauert nur eine Minute und hilft uns, das Spiel noch "
        "besser zu machen!",
    "¿Te gusta " + AllLanguages::gameName +
        "? Tómate un momento para valorarlo. Solo te llevará un minuto y nos ayudará a mejorar el juego.",
    "Está curtindo " + AllLanguages::gameName +
        "? Reserve um momento para avaliar. Leva só um minuto e nos ajuda a deixar o jogo ainda melhor!",
    "هل تستمتع بلعبة " + AllLanguages::gameName +
        "؟ خصّص لحظة لتقييمها، فالأمر لا يستغرق سوى دقيقة ويساعدنا على جعل اللعبة أفضل!",
    AllLanguages::gameName +
        "を楽しんでいますか？よろしければ評価をお願いします。1分で終わり、ゲームをもっと良くする力になります！",
    AllLanguages::gameName +
        " 재미있게 즐기고 계신가요? 잠시 시간을 내어 평가해 주세요. 1분이면 충분하고 게임을 더 좋게 만드는 데 큰 힘이 "
        "됩니다!",
    "喜欢" + AllLanguages::gameName + "吗？花一点时间给我们评分吧。只需一分钟，就能帮助我们把游戏做得更好！",
    "Bạn thích " + AllLanguages::gameName +
        " chứ? Hãy dành chút thời gian đánh giá nhé. Chỉ mất một phút và giúp chúng tôi làm trò chơi hay hơn!");
