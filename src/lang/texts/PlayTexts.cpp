// The texts of a run: the guide, the continue offer, the pause dialog, the opponent race and the first game's bonus. Eleven entries per table,
// in the languages' order: EN RU FR DE ES PT AR JA KO ZH VI.
#include "lang/AllLanguages.h"

using lang_detail::Texts;

// The bonus road's banner, its top line then its bottom line. A language that names the road before the
// bonus puts the road on the top line, so each entry is the line that label shows, not a word-for-word match.
const AllLanguages::Table AllLanguages::playBonus = Texts( //
    "BONUS", "БОНУСНАЯ", "ROUTE", "BONUS-", "RUTA", "ESTRADA", "طريق", "ボーナス", "보너스", "奖励", "ĐƯỜNG");
const AllLanguages::Table AllLanguages::playRoad = Texts( //
    "ROAD", "ДОРОГА", "BONUS", "STRECKE", "BONUS", "BÔNUS", "المكافآت", "ロード", "로드", "赛道", "THƯỞNG");
// The opponent race's result banner, on two lines: the top line of a win and of a loss, then their bottom
// lines.
const AllLanguages::Table AllLanguages::playWinTop = Texts( //
    "YOU", "ВЫ", "TU AS", "DU HAST", "HAS", "VOCÊ", "لقد", "あなたの", "당신의", "你", "BẠN");
const AllLanguages::Table AllLanguages::playLoseTop = Texts( //
    "YOU", "ВЫ", "TU AS", "DU HAST", "HAS", "VOCÊ", "لقد", "あなたの", "당신의", "你", "BẠN");
const AllLanguages::Table AllLanguages::playWinDown = Texts( //
    "WIN", "ПОБЕДИЛИ", "GAGNÉ", "GEWONNEN", "GANADO", "VENCEU", "فزت", "勝ち", "승리", "赢了", "THẮNG");
const AllLanguages::Table AllLanguages::playLoseDown = Texts( //
    "LOSE", "ПРОИГРАЛИ", "PERDU", "VERLOREN", "PERDIDO", "PERDEU", "خسرت", "負け", "패배", "输了", "THUA");
// The opponent-race banner: the result word and the unit of its coin bonus.
const AllLanguages::Table AllLanguages::playYouWin = Texts( //
    "You win!", "Победа!", "Gagné !", "Gewonnen!", "¡Ganaste!", "Você venceu!", "لقد فزت!", "勝利！",
    "승리!", "你赢了！", "Bạn thắng!");
const AllLanguages::Table AllLanguages::playYouLose = Texts( //
    "You lose!", "Поражение!", "Perdu !", "Verloren!", "¡Perdiste!", "Você perdeu!", "لقد خسرت!",
    "敗北…", "패배!", "你输了！", "Bạn thua!");
const AllLanguages::Table AllLanguages::playCoins = Texts( //
    "Coins", "Монет", "Pièces", "Münzen", "Monedas", "Moedas", "عملات", "コイン", "코인", "金币", "Xu");
// The title of a win bonus of the opponent race; "?" becomes the number of wins (3, 10 or 30). Where a
// language's noun would have to agree with the number, the number stands after a colon instead.
const AllLanguages::Table AllLanguages::playWinXTimes = Texts( //
    "WIN ? TIMES", "ПОБЕД: ?", "? VICTOIRES", "? SIEGE", "? VICTORIAS", "? VITÓRIAS", "عدد الانتصارات: ?",
    "?勝達成", "?승 달성", "获胜?次", "THẮNG ? LẦN");
// The one-time bonus of the first run that ends on a device.
const AllLanguages::Table AllLanguages::playBonusTitle = Texts( //
    "Welcome gift", "Подарок новичку", "Cadeau de bienvenue", "Willkommensgeschenk", "Regalo de bienvenida",
    "Presente de boas-vindas", "هدية الترحيب", "ウェルカムギフト", "환영 선물", "新手礼包", "Quà chào mừng");
const AllLanguages::Table AllLanguages::playBonusButton = Texts( //
    "Get it", "Забрать", "Récupérer", "Abholen", "Recoger", "Pegar", "استلم", "受け取る", "받기", "领取", "Nhận");
const AllLanguages::Table AllLanguages::playBonusContent = Texts( //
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
// The in-run target panel's name when the target is the player's own best.
const AllLanguages::Table AllLanguages::playHighScore = Texts( //
    "HIGH SCORE", "РЕКОРД", "MEILLEUR SCORE", "BESTWERT", "RÉCORD", "RECORDE", "أعلى نتيجة", "ハイスコア",
    "최고 점수", "最高分", "ĐIỂM CAO");
// The first-run guide, one line per step.
const AllLanguages::Table AllLanguages::playSwipeLeft = Texts( //
    "Swipe left", "Проведите влево", "Glisse à gauche", "Nach links wischen", "Desliza a la izquierda",
    "Deslize para a esquerda", "اسحب لليسار", "左にスワイプ", "왼쪽으로 밀기", "向左滑动", "Vuốt sang trái");
const AllLanguages::Table AllLanguages::playSwipeRight = Texts( //
    "Swipe right", "Проведите вправо", "Glisse à droite", "Nach rechts wischen", "Desliza a la derecha",
    "Deslize para a direita", "اسحب لليمين", "右にスワイプ", "오른쪽으로 밀기", "向右滑动", "Vuốt sang phải");
const AllLanguages::Table AllLanguages::playSwipeUp = Texts( //
    "Swipe up to jump", "Проведите вверх, чтобы прыгнуть", "Glisse vers le haut pour sauter",
    "Nach oben wischen zum Springen", "Desliza hacia arriba para saltar", "Deslize para cima para pular",
    "اسحب للأعلى للقفز", "上にスワイプでジャンプ", "위로 밀어 점프", "向上滑动跳跃", "Vuốt lên để nhảy");
const AllLanguages::Table AllLanguages::playSwipeDown = Texts( //
    "Swipe down to roll", "Проведите вниз, чтобы пригнуться", "Glisse vers le bas pour rouler",
    "Nach unten wischen zum Rollen", "Desliza hacia abajo para rodar", "Deslize para baixo para rolar",
    "اسحب للأسفل للتدحرج", "下にスワイプで転がる", "아래로 밀어 구르기", "向下滑动翻滚", "Vuốt xuống để lăn");
const AllLanguages::Table AllLanguages::playUseHoverboard = Texts( //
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
const AllLanguages::Table AllLanguages::playUseHoverbike = Texts( //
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
const AllLanguages::Table AllLanguages::playBeginMove = Texts( //
    "Now run!", "А теперь беги!", "Maintenant, cours !", "Jetzt lauf!", "¡Ahora corre!", "Agora corra!",
    "والآن اركض!", "さあ、走れ！", "이제 달려!", "现在开跑！", "Giờ thì chạy!");
// --- in run ---------------------------------------------------------------------------------------
// Title of the continue offer and the caption of its video button.
const AllLanguages::Table AllLanguages::playSaveMe = Texts( //
    "Save me!", "Спаси меня!", "Sauve-moi !", "Rette mich!", "¡Sálvame!", "Salve-me!", "أنقذني!",
    "助けて！", "구해 줘!", "救救我！", "Cứu tôi!");
// Over the countdown that resumes a paused run; the number appears below it.
const AllLanguages::Table AllLanguages::playStartIn = Texts( //
    "Start in", "Старт через", "Reprise dans", "Weiter in", "Empieza en", "Começa em", "يبدأ خلال",
    "再開まで", "재개까지", "即将继续", "Bắt đầu sau");
// The continue offer's line above its key price.
const AllLanguages::Table AllLanguages::playKeyNeed = Texts( //
    "Keys needed:", "Нужно ключей:", "Clés nécessaires :", "Benötigte Schlüssel:", "Llaves necesarias:",
    "Chaves necessárias:", "المفاتيح المطلوبة:", "必要なカギ:", "필요한 열쇠:", "所需钥匙：", "Cần số chìa khóa:");

// --- the pause dialog's buttons ----------------------------------------------------------------------
const AllLanguages::Table AllLanguages::playSetting = Texts( //
    "Settings", "Настройки", "Paramètres", "Einstellungen", "Ajustes", "Configurações", "الإعدادات", "設定",
    "설정", "设置", "Cài đặt");
const AllLanguages::Table AllLanguages::playGoHome = Texts( //
    "Home", "В меню", "Accueil", "Hauptmenü", "Inicio", "Início", "الرئيسية", "ホーム", "홈", "主页",
    "Về menu");
