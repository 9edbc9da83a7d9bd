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
