#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/image/Image.h"
#include "platform/ui/Font.h"

namespace lang_detail {

inline constexpr std::size_t kLanguageCount = 11;

// One text per interface language, in the order of listLanguage. Taking exactly eleven entries makes a
// missing or extra translation a compile error rather than an empty label.
template <class... Entry>
    requires(sizeof...(Entry) == kLanguageCount)
std::array<std::string, kLanguageCount> Texts(Entry&&... entries) {
    return {std::string(std::forward<Entry>(entries))...};
}

} // namespace lang_detail

// Every text the interface shows, one table per text key with one entry per language; a screen reads
// table[Modules::indexLanguage]. The tables are fixed; the fonts and flags come from the scene at
// start-up. A new table is one more field written with Texts(...) in language order.
class AllLanguages {
public:
    AllLanguages() = delete;

    static constexpr int kLanguageCount = static_cast<int>(lang_detail::kLanguageCount);
    using Table = std::array<std::string, lang_detail::kLanguageCount>;

    // The table's entry in the current language (the first entry if the index is out of range).
    static const std::string& Text(const Table& table);

    static inline const std::string gameName = "Tolvane Dash";

    // --- the languages ------------------------------------------------------------------------------
    static inline const Table listLanguage = lang_detail::Texts( //
        "English", "Русский", "Français", "Deutsche", "Español", "Português", "عربى", "日本語", "한국어",
        "中文", "Tiếng Việt");
    // What saved progress stores for the chosen language, and what the automatic choice matches.
    static inline const Table listLangShort =
        lang_detail::Texts("EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN");
    // Offered languages; one set false is left out of the language list and never chosen automatically.
    static inline std::array<bool, lang_detail::kLanguageCount> listSupport{true, true, true, true, true, true,
                                                                          true, true, true, true, true};

    // Per-language fonts (A: titles, buttons and short labels; B: long texts) and flags, handed over by
    // the scene's resource holder at start-up.
    static inline std::vector<std::shared_ptr<const engine::Font>> listFontLangA;
    static inline std::vector<std::shared_ptr<const engine::Font>> listFontLangB;
    static inline std::vector<engine::Sprite> listIconLang;

    // --- menu ---------------------------------------------------------------------------------------
    static inline const Table menuWaitMoment = lang_detail::Texts( //
        "Wait a Moment...", "Подождите минутку...", "Un instant...", "Einen Moment...", "Espera un momento...",
        "Aguarde um momento...", "انتظر لحظة...", "少々お待ちください...", "잠시만 기다려 주세요...", "请稍候...",
        "Chờ giây lát...");

    // The menu's controls and captions.
    static inline const Table menuTapToPlay = lang_detail::Texts( //
        "Tap to play", "Нажми, чтобы играть", "Touche pour jouer", "Tippen zum Spielen", "Toca para jugar",
        "Toque para jogar", "انقر للعب", "タップしてスタート", "탭하여 시작", "点击开始", "Chạm để chơi");
    static inline const Table menuMissions = lang_detail::Texts( //
        "Missions", "Задания", "Missions", "Missionen", "Misiones", "Missões", "المهام", "ミッション", "미션",
        "任务", "Nhiệm vụ");
    static inline const Table menuChallenge = lang_detail::Texts( //
        "Challenge", "Испытание", "Défi", "Herausforderung", "Desafío", "Desafio", "التحدي", "チャレンジ", "도전",
        "挑战", "Thử thách");
    static inline const Table menuTopRun = lang_detail::Texts( //
        "Top run", "Рекорды", "Classement", "Bestenliste", "Clasificación", "Ranking", "الترتيب", "ランキング",
        "순위", "排行榜", "Bảng xếp hạng");
    static inline const Table menuHero = lang_detail::Texts( //
        "Hero", "Герой", "Héros", "Held", "Héroe", "Herói", "البطل", "ヒーロー", "영웅", "英雄", "Nhân vật");
    static inline const Table menuShop = lang_detail::Texts( //
        "Shop", "Магазин", "Boutique", "Shop", "Tienda", "Loja", "المتجر", "ショップ", "상점", "商店", "Cửa hàng");
    static inline const Table menuOnline = lang_detail::Texts( //
        "Online", "Онлайн", "En ligne", "Online", "En línea", "Online", "عبر الإنترنت", "オンライン", "온라인", "在线",
        "Trực tuyến");
    static inline const Table menuApply = lang_detail::Texts( //
        "Apply", "Применить", "Appliquer", "Übernehmen", "Aplicar", "Aplicar", "تطبيق", "適用", "적용", "应用",
        "Áp dụng");
    static inline const Table menuCancel = lang_detail::Texts( //
        "Cancel", "Отмена", "Annuler", "Abbrechen", "Cancelar", "Cancelar", "إلغاء", "キャンセル", "취소", "取消",
        "Hủy");
    static inline const Table menuFindOpponents = lang_detail::Texts( //
        "Find opponents", "Найти соперников", "Trouver des adversaires", "Gegner suchen", "Buscar rivales",
        "Encontrar adversários", "ابحث عن منافسين", "対戦相手を探す", "상대 찾기", "寻找对手", "Tìm đối thủ");
    static inline const Table menuGetFree = lang_detail::Texts( //
        "Get it free", "Получить бесплатно", "Gratuit", "Gratis holen", "Consíguelo gratis", "Pegue grátis",
        "احصل عليه مجانًا", "無料でもらう", "무료로 받기", "免费领取", "Nhận miễn phí");
    static inline const Table menuPlay = lang_detail::Texts( //
        "Play", "Играть", "Jouer", "Spielen", "Jugar", "Jogar", "العب", "プレイ", "플레이", "开始", "Chơi");
    // The one-time bonus of the first run that ends on a device.
    static inline const Table playBonusTitle = lang_detail::Texts( //
        "Welcome gift", "Подарок новичку", "Cadeau de bienvenue", "Willkommensgeschenk", "Regalo de bienvenida",
        "Presente de boas-vindas", "هدية الترحيب", "ウェルカムギフト", "환영 선물", "新手礼包", "Quà chào mừng");
    static inline const Table playBonusContent = lang_detail::Texts( //
        "You get <color=orange>5000</color> coins and unlock the <color=green>Zuradedi DU</color> for the first "
        "time play.",
        "За первую игру ты получаешь <color=orange>5000</color> монет и открываешь <color=green>Zuradedi "
        "DU</color>.",
        "Pour ta première partie, tu reçois <color=orange>5000</color> pièces et tu débloques le "
        "<color=green>Zuradedi DU</color>.",
        "Für dein erstes Spiel bekommst du <color=orange>5000</color> Münzen und schaltest den "
        "<color=green>Zuradedi DU</color> frei.",
        "Por tu primera partida recibes <color=orange>5000</color> monedas y desbloqueas el "
        "<color=green>Zuradedi DU</color>.",
        "Na sua primeira partida você ganha <color=orange>5000</color> moedas e desbloqueia o "
        "<color=green>Zuradedi DU</color>.",
        "في أول لعبة لك تحصل على <color=orange>5000</color> عملة وتفتح <color=green>Zuradedi DU</color>.",
        "初めてのプレイで<color=orange>5000</color>コインを獲得し、<color=green>Zuradedi DU</color>が解放されます。",
        "첫 플레이 보상으로 <color=orange>5000</color> 코인을 받고 <color=green>Zuradedi DU</color>가 잠금 해제됩니다.",
        "首次游戏即可获得<color=orange>5000</color>金币，并解锁<color=green>Zuradedi DU</color>。",
        "Lần chơi đầu tiên bạn nhận <color=orange>5000</color> xu và mở khóa <color=green>Zuradedi DU</color>.");
    static inline const Table playBonusButton = lang_detail::Texts( //
        "Get it", "Забрать", "Récupérer", "Abholen", "Recoger", "Pegar", "استلم", "受け取る", "받기", "领取", "Nhận");
    // The continue offer's line above its key price.
    static inline const Table playKeyNeed = lang_detail::Texts( //
        "Keys needed:", "Нужно ключей:", "Clés nécessaires :", "Benötigte Schlüssel:", "Llaves necesarias:",
        "Chaves necessárias:", "المفاتيح المطلوبة:", "必要なカギ:", "필요한 열쇠:", "所需钥匙：", "Cần số chìa khóa:");

    // --- in run ---------------------------------------------------------------------------------------
    // Title of the continue offer and the caption of its video button.
    static inline const Table playSaveMe = lang_detail::Texts( //
        "Save me!", "Спаси меня!", "Sauve-moi !", "Rette mich!", "¡Sálvame!", "Salve-me!", "أنقذني!",
        "助けて！", "구해 줘!", "救救我！", "Cứu tôi!");
    static inline const Table menuUpVideo = lang_detail::Texts( //
        "Share video", "Поделиться видео", "Partager la vidéo", "Video teilen", "Compartir vídeo",
        "Compartilhar vídeo", "شارك الفيديو", "動画を共有", "동영상 공유", "分享视频", "Chia sẻ video");
    // The opponent-race banner: the result word and the unit of its coin bonus.
    static inline const Table playYouWin = lang_detail::Texts( //
        "You win!", "Победа!", "Gagné !", "Gewonnen!", "¡Ganaste!", "Você venceu!", "لقد فزت!", "勝利！",
        "승리!", "你赢了！", "Bạn thắng!");
    static inline const Table playYouLose = lang_detail::Texts( //
        "You lose!", "Поражение!", "Perdu !", "Verloren!", "¡Perdiste!", "Você perdeu!", "لقد خسرت!",
        "敗北…", "패배!", "你输了！", "Bạn thua!");
    static inline const Table playCoins = lang_detail::Texts( //
        "Coins", "Монет", "Pièces", "Münzen", "Monedas", "Moedas", "عملات", "コイン", "코인", "金币", "Xu");
    // The first-run guide, one line per step.
    static inline const Table playSwipeLeft = lang_detail::Texts( //
        "Swipe left", "Проведите влево", "Glisse à gauche", "Nach links wischen", "Desliza a la izquierda",
        "Deslize para a esquerda", "اسحب لليسار", "左にスワイプ", "왼쪽으로 밀기", "向左滑动", "Vuốt sang trái");
    static inline const Table playSwipeRight = lang_detail::Texts( //
        "Swipe right", "Проведите вправо", "Glisse à droite", "Nach rechts wischen", "Desliza a la derecha",
        "Deslize para a direita", "اسحب لليمين", "右にスワイプ", "오른쪽으로 밀기", "向右滑动", "Vuốt sang phải");
    static inline const Table playSwipeUp = lang_detail::Texts( //
        "Swipe up to jump", "Проведите вверх, чтобы прыгнуть", "Glisse vers le haut pour sauter",
        "Nach oben wischen zum Springen", "Desliza hacia arriba para saltar", "Deslize para cima para pular",
        "اسحب للأعلى للقفز", "上にスワイプでジャンプ", "위로 밀어 점프", "向上滑动跳跃", "Vuốt lên để nhảy");
    static inline const Table playSwipeDown = lang_detail::Texts( //
        "Swipe down to roll", "Проведите вниз, чтобы пригнуться", "Glisse vers le bas pour rouler",
        "Nach unten wischen zum Rollen", "Desliza hacia abajo para rodar", "Deslize para baixo para rolar",
        "اسحب للأسفل للتدحرج", "下にスワイプで転がる", "아래로 밀어 구르기", "向下滑动翻滚", "Vuốt xuống để lăn");
    static inline const Table playUseHoverboard = lang_detail::Texts( //
        "Double tap to\nuse <color=lime>HOVERBOARD</color>",
        "Дважды коснитесь,\nчтобы взять <color=lime>ХОВЕРБОРД</color>",
        "Touche deux fois pour\nutiliser le <color=lime>HOVERBOARD</color>",
        "Doppelt tippen für\ndas <color=lime>HOVERBOARD</color>",
        "Toca dos veces para\nusar el <color=lime>HOVERBOARD</color>",
        "Toque duas vezes para\nusar o <color=lime>HOVERBOARD</color>",
        "انقر مرتين\nلاستخدام <color=lime>لوح التزلج الطائر</color>",
        "ダブルタップで\n<color=lime>ホバーボード</color>を使う",
        "두 번 탭하여\n<color=lime>호버보드</color> 사용",
        "双击使用\n<color=lime>悬浮滑板</color>",
        "Chạm hai lần để\ndùng <color=lime>VÁN BAY</color>");
    static inline const Table playUseHoverbike = lang_detail::Texts( //
        "Tap the button to\nuse <color=lime>HEADSTART</color>",
        "Нажмите кнопку,\nчтобы взять <color=lime>УСКОРЕНИЕ</color>",
        "Touche le bouton pour\nutiliser le <color=lime>DÉPART RAPIDE</color>",
        "Tippe auf den Knopf für\nden <color=lime>SCHNELLSTART</color>",
        "Toca el botón para\nusar el <color=lime>INICIO RÁPIDO</color>",
        "Toque no botão para\nusar o <color=lime>INÍCIO RÁPIDO</color>",
        "اضغط الزر\nلاستخدام <color=lime>الانطلاقة</color>",
        "ボタンをタップして\n<color=lime>ヘッドスタート</color>を使う",
        "버튼을 눌러\n<color=lime>헤드 스타트</color> 사용",
        "点击按钮使用\n<color=lime>冲刺起步</color>",
        "Chạm nút để\ndùng <color=lime>KHỞI ĐẦU NHANH</color>");
    // The in-run target panel's name when the target is the player's own best.
    static inline const Table playHighScore = lang_detail::Texts( //
        "HIGH SCORE", "РЕКОРД", "MEILLEUR SCORE", "BESTWERT", "RÉCORD", "RECORDE", "أعلى نتيجة", "ハイスコア",
        "최고 점수", "最高分", "ĐIỂM CAO");
    static inline const Table playBeginMove = lang_detail::Texts( //
        "Now run!", "А теперь беги!", "Maintenant, cours !", "Jetzt lauf!", "¡Ahora corre!", "Agora corra!",
        "والآن اركض!", "さあ、走れ！", "이제 달려!", "现在开跑！", "Giờ thì chạy!");
    // Over the countdown that resumes a paused run; the number appears below it.
    static inline const Table playStartIn = lang_detail::Texts( //
        "Start in", "Старт через", "Reprise dans", "Weiter in", "Empieza en", "Começa em", "يبدأ خلال",
        "再開まで", "재개까지", "即将继续", "Bắt đầu sau");

    // --- results page -------------------------------------------------------------------------------
    // The player's name until a social login gives one.
    static inline const Table topNoName = lang_detail::Texts( //
        "No name", "Без имени", "Sans nom", "Kein Name", "Sin nombre", "Sem nome", "بدون اسم", "名無し",
        "이름 없음", "无名", "Không tên");
    static inline const Table topLoading = lang_detail::Texts( //
        "Loading", "Загрузка", "Chargement", "Laden", "Cargando", "Carregando", "جار التحميل", "読み込み中",
        "로딩 중", "加载中", "Đang tải");
};
