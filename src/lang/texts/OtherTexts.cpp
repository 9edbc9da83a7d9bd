// The new-best and mystery-box texts, the bonus items' names and uses, and the reminder notification. Eleven entries per table,
// in the languages' order: EN RU FR DE ES PT AR JA KO ZH VI.
#include "lang/AllLanguages.h"

using lang_detail::Texts;

// --- the new-best page and the mystery-box page ------------------------------------------------------
const AllLanguages::Table AllLanguages::otherNewHighScore = Texts( //
    "NEW HIGH SCORE", "НОВЫЙ РЕКОРД", "NOUVEAU RECORD", "NEUER REKORD", "NUEVO RÉCORD", "NOVO RECORDE",
    "رقم قياسي جديد", "ハイスコア更新", "최고 점수 경신", "新纪录", "ĐIỂM CAO MỚI");
// The position of an argument is what ties it to a language: counting from 0, "Toca para
// continuar" is entry 4 and so Spanish, and the Vietnamese line closes the table as entry 10. A
// new wording therefore has to replace the old one in place. Mind the commas as well, because C++
// joins neighbouring string literals: without the comma after "Tap to continue", English and
// Russian would become one string and each later language would move up one place, with Spanish
// landing at 3.
const AllLanguages::Table AllLanguages::otherTapContinue = Texts( //
    "Tap to continue", "Нажми, чтобы продолжить", "Touche pour continuer", "Tippen zum Fortfahren",
    "Toca para continuar", "Toque para continuar", "انقر للمتابعة", "タップして続ける", "탭하여 계속",
    "点击继续", "Chạm để tiếp tục");
// Keeps the wording of otherTapContinue and changes just the action, so the two prompts should be
// edited as a pair: "Tippen zum Fortfahren" goes with "Tippen zum Öffnen", "点击继续" with "点击打开".
// Spanish (entry 4) and Portuguese (entry 5) differ here by a single word, "Toca" against "Toque",
// and are easily swapped. The Arabic text at entry 6 runs right to left, and an editor may draw it
// out of step with its surroundings, so find a place by counting commas rather than by what the
// screen shows.
const AllLanguages::Table AllLanguages::otherTapOpen = Texts( //
    "Tap to open", "Нажми, чтобы открыть", "Touche pour ouvrir", "Tippen zum Öffnen", "Toca para abrir",
    "Toque para abrir", "انقر للفتح", "タップして開く", "탭하여 열기", "点击打开", "Chạm để mở");

// --- the reminder notification -------------------------------------------------------------------------
// The reminder's title is the game's title in every language.
const AllLanguages::Table AllLanguages::notifiTitle =
    Texts(AllLanguages::gameName, AllLanguages::gameName, AllLanguages::gameName, AllLanguages::gameName,
          AllLanguages::gameName, AllLanguages::gameName, AllLanguages::gameName, AllLanguages::gameName,
          AllLanguages::gameName, AllLanguages::gameName, AllLanguages::gameName);
// The body that goes with notifiTitle. As that title is the same in each language, this table
// alone makes the reminder differ from one language to another. The entries carry the same call to
// come back but are not literal translations: the Russian and French ones open with first place
// waiting for the player, where the English says "You can be the best!". Korean and Chinese share
// a source line, so the eleven entries fill ten lines, and counting lines would put Vietnamese at
// 9 instead of 10. The sentences are complete as they stand, with no "?" to fill in as in
// playWinXTimes and no color tags as in playBonusContent.
const AllLanguages::Table AllLanguages::notifiContent = Texts( //
    "You can be the best! Hurry back and put your skills at test!",
    "Первое место ждёт тебя! Скорее возвращайся и проверь себя в деле!",
    "La première place t'attend ! Reviens vite et mets tes talents à l'épreuve !",
    "Du kannst es an die Spitze schaffen! Komm schnell zurück und stell dein Können auf die Probe!",
    "¡Puedes llegar a lo más alto! ¡Vuelve pronto y pon a prueba tus habilidades!",
    "Você pode chegar ao topo! Volte logo e coloque suas habilidades à prova!",
    "يمكنك أن تكون الأفضل! عد سريعًا وضع مهاراتك على المحك!",
    "あなたならトップを狙える！今すぐ戻って腕試ししよう！",
    "당신도 최고가 될 수 있어요! 어서 돌아와서 실력을 보여 주세요!", "你可以成为最强的！快回来一展身手吧！",
    "Bạn có thể trở thành người giỏi nhất! Hãy nhanh quay lại và thử thách kỹ năng của mình!");

// --- the mystery box's rewards: coin package, key package, hoverboard, head start, score booster -----------
// A reward's title is its amount, an "x" for the last three, a space and the name, so each name reads as
// what follows a number ("500 COIN PACKAGE", "2x HOVERBOARD").
const AllLanguages::ItemTables<AllLanguages::kBonusItemCount> AllLanguages::otherNameItemBonus = {{
    Texts("COIN PACKAGE", "МОНЕТ", "PIÈCES", "MÜNZEN", "MONEDAS", "MOEDAS", "عملة", "コイン", "코인", "金币",
          "XU"),
    Texts("KEY PACKAGE", "КЛЮЧИ", "CLÉS", "SCHLÜSSEL", "LLAVES", "CHAVES", "مفاتيح", "カギ", "열쇠", "钥匙",
          "CHÌA KHÓA"),
    Texts("HOVERBOARD", "ХОВЕРБОРД", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "لوح تزلج طائر",
          "ホバーボード", "호버보드", "悬浮滑板", "VÁN BAY"),
    Texts("HEADSTART", "УСКОРЕНИЕ", "DÉPART RAPIDE", "SCHNELLSTART", "INICIO RÁPIDO", "INÍCIO RÁPIDO",
          "انطلاقة سريعة", "ヘッドスタート", "헤드 스타트", "冲刺起步", "KHỞI ĐẦU NHANH"),
    Texts("SCOREBOOSTER", "БУСТЕР ОЧКОВ", "BOOST DE SCORE", "PUNKTE-BOOSTER", "POTENCIADOR DE PUNTOS",
          "TURBO DE PONTOS", "معزز النقاط", "スコアブースター", "점수 부스터", "分数加成", "TĂNG ĐIỂM"),
}};
// What each reward is for, under its title.
const AllLanguages::ItemTables<AllLanguages::kBonusItemCount> AllLanguages::otherInfoItemBonus = {{
    Texts("You can use it to shop for items and upgrades.",
          "Их можно потратить в магазине на предметы и улучшения.",
          "Utilise-les pour acheter des objets et des améliorations.",
          "Damit kannst du Gegenstände und Upgrades kaufen.", "Úsalas para comprar objetos y mejoras.",
          "Use-as para comprar itens e melhorias.", "استخدمها لشراء العناصر والترقيات من المتجر.",
          "ショップでアイテムやアップグレードの購入に使えます。",
          "상점에서 아이템과 업그레이드를 살 때 쓸 수 있어요.", "可在商店购买道具和升级。",
          "Dùng để mua vật phẩm và nâng cấp trong cửa hàng."),
    Texts("Spend keys to keep running after a crash.", "Ключи позволяют продолжить забег после столкновения.",
          "Dépense des clés pour continuer ta course après une chute.",
          "Mit Schlüsseln läufst du nach einem Unfall weiter.",
          "Gasta llaves para seguir corriendo después de chocar.",
          "Gaste chaves para continuar correndo depois de uma batida.",
          "أنفق المفاتيح لمواصلة الركض بعد الاصطدام.", "クラッシュした後もカギを使えば走り続けられます。",
          "부딪힌 뒤에도 열쇠를 써서 계속 달릴 수 있어요.", "撞倒后可用钥匙继续奔跑。",
          "Dùng chìa khóa để chạy tiếp sau khi va chạm."),
    Texts("Double tap to ride it: it saves you from one crash.",
          "Коснись дважды, чтобы встать на него: он спасёт от одного столкновения.",
          "Touche deux fois pour monter dessus : il te protège d'une chute.",
          "Tippe doppelt, um aufzuspringen: Es rettet dich vor einem Unfall.",
          "Toca dos veces para subirte: te salva de un choque.",
          "Toque duas vezes para subir nele: ele salva você de uma batida.",
          "انقر مرتين لركوبه: فهو يحميك من اصطدام واحد.",
          "ダブルタップで乗れます。1回だけクラッシュから守ってくれます。",
          "두 번 탭하면 탈 수 있어요. 한 번의 충돌에서 지켜 줘요.", "双击即可踏上滑板，可抵挡一次撞击。",
          "Chạm hai lần để cưỡi ván: nó cứu bạn khỏi một lần va chạm."),
    Texts("Tap its button in a run to fly far ahead.",
          "Нажми кнопку во время забега, чтобы улететь далеко вперёд.",
          "Touche son bouton pendant la course pour t'envoler loin devant.",
          "Tippe im Lauf auf den Knopf und flieg weit nach vorn.",
          "Toca su botón durante la carrera para volar muy lejos.",
          "Toque no botão durante a corrida para voar bem à frente.",
          "اضغط زره أثناء الركض لتطير بعيدًا إلى الأمام.",
          "走っている間にボタンをタップすると、はるか先まで飛んでいけます。",
          "달리는 중에 버튼을 누르면 멀리 앞으로 날아가요.", "奔跑时点击按钮，即可向前飞出很远。",
          "Chạm nút khi đang chạy để bay vọt lên phía trước."),
    Texts("Tap its button in a run to raise your score multiplier by 1.",
          "Нажми кнопку во время забега, и множитель очков вырастет на 1.",
          "Touche son bouton pendant la course pour augmenter ton multiplicateur de score de 1.",
          "Tippe im Lauf auf den Knopf, und dein Punktemultiplikator steigt um 1.",
          "Toca su botón durante la carrera para subir tu multiplicador de puntos en 1.",
          "Toque no botão durante a corrida para aumentar seu multiplicador de pontos em 1.",
          "اضغط زره أثناء الركض لرفع مضاعف نقاطك بمقدار 1.",
          "走っている間にボタンをタップすると、スコア倍率が1上がります。",
          "달리는 중에 버튼을 누르면 점수 배율이 1 올라가요.", "奔跑时点击按钮，得分倍数加1。",
          "Chạm nút khi đang chạy để tăng hệ số nhân điểm thêm 1."),
}};
