// The shop's texts, and the names of its purchase packages. Eleven entries per table,
// in the languages' order: EN RU FR DE ES PT AR JA KO ZH VI.
#include "lang/AllLanguages.h"

using lang_detail::Texts;

// --- the shop page: its tabs, its section title and the single items' buy buttons -----------------
const AllLanguages::Table AllLanguages::shopButtonBuy = Texts( //
    "Buy", "Купить", "Acheter", "Kaufen", "Comprar", "Comprar", "شراء", "購入", "구매", "购买", "Mua");
// Entries are matched to languages by position alone, so each of the eleven needs its own comma.
// Two neighbouring literals without a comma are joined by the compiler into one text, and every
// later language then moves up one place.
const AllLanguages::Table AllLanguages::shopBuyItem = Texts( //
    "ITEMS", "ПРЕДМЕТЫ", "OBJETS", "EXTRAS", "OBJETOS", "ITENS", "العناصر", "アイテム", "아이템", "道具",
    "VẬT PHẨM");
// The capitals are typed into the entries themselves, accented letters such as É included, so a
// new wording has to be typed in capitals too. Arabic, Japanese, Korean and Chinese have no letter
// case and need nothing special.
const AllLanguages::Table AllLanguages::shopUpgrades = Texts( //
    "UPGRADES", "УЛУЧШЕНИЯ", "AMÉLIORATIONS", "VERBESSERUNGEN", "MEJORAS", "MELHORIAS", "الترقيات", "強化",
    "업그레이드", "升级", "NÂNG CẤP");
// This heads a group of items, not one of them, which is why the Russian entry is a plural. A new
// translation should still fit when several different items stand below it.
const AllLanguages::Table AllLanguages::shopSingleUse = Texts( //
    "SINGLE USE", "РАЗОВЫЕ", "USAGE UNIQUE", "EINMALIG", "DE UN SOLO USO", "USO ÚNICO", "للاستخدام مرة واحدة",
    "使い切り", "일회용", "一次性道具", "DÙNG MỘT LẦN");

// --- the single items' rows: how many the player holds ----------------------------------------------
// A row reads this, a blank and the number held.
const AllLanguages::Table AllLanguages::shopTotal = Texts( //
    "You have:", "У тебя:", "Tu as :", "Du hast:", "Tienes:", "Você tem:", "لديك:", "所持数:", "보유:",
    "拥有：", "Bạn có:");
// The mystery box's row: boxes are not kept, they open when the run that found them ends.
const AllLanguages::Table AllLanguages::shopUseRight = Texts( //
    "Opened right after the run", "Открывается сразу после забега", "S'ouvre juste après la partie",
    "Wird direkt nach dem Lauf geöffnet", "Se abre al terminar la partida", "Abre logo após a partida",
    "يُفتح مباشرة بعد الجولة", "プレイ終了後すぐに開封", "플레이가 끝나면 바로 열려요", "每局结束后立即开启",
    "Mở ngay sau lượt chơi");

// --- the notes a row shows for a second when it cannot sell ------------------------------------------
const AllLanguages::Table AllLanguages::shopNotEnough = Texts( //
    "Not enough coins!", "Недостаточно монет!", "Pas assez de pièces !", "Nicht genug Münzen!",
    "¡No tienes suficientes monedas!", "Moedas insuficientes!", "لا تملك عملات كافية!",
    "コインが足りません！", "코인이 부족해요!", "金币不足！", "Không đủ xu!");
// This is about an upgrade's level, while shopMaxNumber is about how many of an item are held, so
// the two notes can't stand in for each other. The blank before the French exclamation mark is
// that language's normal spelling and should stay.
const AllLanguages::Table AllLanguages::shopMaxLevel = Texts( //
    "Maximum level reached!", "Достигнут максимальный уровень!", "Niveau maximum atteint !",
    "Höchststufe erreicht!", "¡Nivel máximo alcanzado!", "Nível máximo atingido!", "وصلت إلى المستوى الأقصى!",
    "最大レベルに達しました！", "최대 레벨에 도달했어요!", "已达到最高等级！", "Đã đạt cấp tối đa!");
// Hoverboards, head starts and score boosters each have a most that a player may hold.
const AllLanguages::Table AllLanguages::shopMaxNumber = Texts( //
    "You already have the maximum!", "У тебя уже максимум!", "Tu as déjà le maximum !",
    "Du hast schon die Höchstzahl!", "¡Ya tienes el máximo!", "Você já tem o máximo!",
    "لديك الحد الأقصى بالفعل!", "これ以上持てません！", "더 이상 가질 수 없어요!", "已达到持有上限！",
    "Bạn đã có số lượng tối đa!");

// --- the purchase packages: their section titles and the message of a finished purchase -------------
const AllLanguages::Table AllLanguages::shopBuyCoin = Texts( //
    "BUY COINS", "КУПИТЬ МОНЕТЫ", "ACHETER DES PIÈCES", "MÜNZEN KAUFEN", "COMPRAR MONEDAS", "COMPRAR MOEDAS",
    "شراء العملات", "コインを購入", "코인 구매", "购买金币", "MUA XU");
// The wording runs parallel to shopBuyCoin: each language uses the same verb in both titles and
// only the goods differ. Change the verb in both tables together, or the two sections stop
// matching.
const AllLanguages::Table AllLanguages::shopBuyKey = Texts( //
    "BUY KEYS", "КУПИТЬ КЛЮЧИ", "ACHETER DES CLÉS", "SCHLÜSSEL KAUFEN", "COMPRAR LLAVES", "COMPRAR CHAVES",
    "شراء المفاتيح", "カギを購入", "열쇠 구매", "购买钥匙", "MUA CHÌA KHÓA");
// The message reads this, a blank, the amount bought, a blank and the coins' or the keys' ending.
const AllLanguages::Table AllLanguages::shopStartPurchase = Texts( //
    "Purchase complete! You got", "Покупка совершена! Получено:", "Achat réussi ! Tu reçois",
    "Kauf erfolgreich! Du erhältst", "¡Compra realizada! Recibes", "Compra concluída! Você recebeu",
    "تم الشراء بنجاح! حصلت على", "購入完了！", "구매 완료!", "购买成功！获得",
    "Mua thành công! Bạn nhận được");
// With 500 coins the English message reads "Purchase complete! You got 500 coins!". Japanese and
// Korean put the verb last, so "received" stands in this ending and their start only reports the
// purchase. Spanish closes its exclamation in the start, after "realizada", so its ending takes a
// plain full stop.
const AllLanguages::Table AllLanguages::shopEndCoinPurchase = Texts( //
    "coins!", "монет!", "pièces !", "Münzen!", "monedas.", "moedas!", "عملة!", "コインを獲得しました！",
    "코인을 받았어요!", "金币！", "xu!");
// It fits the same start as the coins' ending, and the blanks come from the joining, so no entry
// begins with one. Chinese needs the measure word 把 between the number and the keys, which the
// coins do without. The Russian genitive plural suits amounts such as 5 or 10.
const AllLanguages::Table AllLanguages::shopEndKeysPurchase = Texts( //
    "keys!", "ключей!", "clés !", "Schlüssel!", "llaves.", "chaves!", "مفاتيح!", "カギを獲得しました！",
    "열쇠를 받았어요!", "把钥匙！", "chìa khóa!");

// --- the items' names, in capitals as the rows' titles -----------------------------------------------
const AllLanguages::Table AllLanguages::shopHoverboard = Texts( //
    "HOVERBOARD", "ХОВЕРБОРД", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "لوح التزلج الطائر",
    "ホバーボード", "호버보드", "悬浮滑板", "VÁN BAY");
// The name is singular, as a row's title, while shopDetailChestbox speaks of the boxes in the
// plural. The Chinese note repeats the word 宝箱 from this name, so a new Chinese name means a
// change there as well.
const AllLanguages::Table AllLanguages::shopChestBox = Texts( //
    "MYSTERY BOX", "ЯЩИК-СЮРПРИЗ", "BOÎTE MYSTÈRE", "ÜBERRASCHUNGSBOX", "CAJA MISTERIOSA", "CAIXA MISTERIOSA",
    "الصندوق الغامض", "ミステリーボックス", "미스터리 상자", "神秘宝箱", "HỘP BÍ ẨN");
// The note that belongs to this name is shopDetailHeadstart, written with a small "s", so a
// case-sensitive search for one spelling misses the other. The same holds for shopChestBox and
// shopDetailChestbox.
const AllLanguages::Table AllLanguages::shopHeadStart = Texts( //
    "HEADSTART", "УСКОРЕНИЕ", "DÉPART RAPIDE", "SCHNELLSTART", "INICIO RÁPIDO", "INÍCIO RÁPIDO", "الانطلاقة",
    "ヘッドスタート", "헤드 스타트", "冲刺起步", "KHỞI ĐẦU NHANH");
// Keep this name clearly apart from shop2xMultiplier in every language. By its note the booster
// adds 1 to the score multiplier, whereas the other name promises a doubling.
const AllLanguages::Table AllLanguages::shopScoreBooster = Texts( //
    "SCOREBOOSTER", "УСИЛИТЕЛЬ ОЧКОВ", "BOOST DE SCORE", "PUNKTEBOOSTER", "POTENCIADOR DE PUNTOS",
    "TURBO DE PONTOS", "معزز النقاط", "スコアブースター", "점수 부스터", "分数加成", "TĂNG ĐIỂM");
// There is no note for the jetpack alone among the items' notes below. Placed after
// shopDetailUpgrades, the name gives "Each level makes this power-up last longer: JETPACK". The
// word stands three times, for English, French and German, because a language that shares a word
// still needs an entry in its own position.
const AllLanguages::Table AllLanguages::shopJetpack = Texts( //
    "JETPACK", "ДЖЕТПАК", "JETPACK", "JETPACK", "MOCHILA PROPULSORA", "MOCHILA A JATO", "الحقيبة النفاثة",
    "ジェットパック", "제트팩", "喷气背包", "BA LÔ PHẢN LỰC");
// The English name is a plural, yet it can follow shopDetailUpgrades unchanged: that note says
// "this power-up" and ends in a colon, so the name after it needs no grammatical agreement.
const AllLanguages::Table AllLanguages::shopSneaker = Texts( //
    "SUPER SNEAKERS", "СУПЕРКРОССОВКИ", "SUPER BASKETS", "SUPER-SNEAKER", "SUPERZAPATILLAS", "SUPERTÊNIS",
    "الحذاء الخارق", "スーパースニーカー", "슈퍼 운동화", "超级跑鞋", "SIÊU GIÀY");
// Capitals such as Í, Ã and Ü are stored as they are displayed. The file must therefore be saved
// in the encoding the compiler reads it in, or these letters turn into other characters without
// any error in the table's shape.
const AllLanguages::Table AllLanguages::shopCoinMagnet = Texts( //
    "COIN MAGNET", "МАГНИТ ДЛЯ МОНЕТ", "AIMANT À PIÈCES", "MÜNZMAGNET", "IMÁN DE MONEDAS", "ÍMÃ DE MOEDAS",
    "مغناطيس العملات", "コインマグネット", "코인 자석", "金币磁铁", "NAM CHÂM HÚT XU");
// The factor is part of the wording, and not always as a digit: Chinese and Vietnamese write
// "double" as a word. No number is filled in, so another factor would mean rewriting all eleven
// entries. Where the digit stands also differs, as in "2X MULTIPLIER" and "MULTIPLICATEUR X2".
const AllLanguages::Table AllLanguages::shop2xMultiplier = Texts( //
    "2X MULTIPLIER", "МНОЖИТЕЛЬ X2", "MULTIPLICATEUR X2", "2X-MULTIPLIKATOR", "MULTIPLICADOR X2",
    "MULTIPLICADOR 2X", "مضاعف النقاط 2x", "スコア2倍", "2배 점수", "双倍得分", "NHÂN ĐÔI ĐIỂM");
// The head start's note, shopDetailHeadstart, mentions this vehicle by the same name in each
// language, for example "moto volante" in French and "xe bay" in Vietnamese. Rename it in both
// tables, or the note speaks of something the player can't find under that name.
const AllLanguages::Table AllLanguages::shopHoverbike = Texts( //
    "HOVERBIKE", "ХОВЕРБАЙК", "MOTO VOLANTE", "HOVERBIKE", "MOTO VOLADORA", "MOTO VOADORA", "الدراجة الطائرة",
    "ホバーバイク", "호버바이크", "悬浮摩托", "XE BAY");

// --- the items' notes --------------------------------------------------------------------------------
// An upgrade row's note reads this, a blank and the power-up's name.
const AllLanguages::Table AllLanguages::shopDetailUpgrades = Texts( //
    "Each level makes this power-up last longer:", "Каждый уровень продлевает действие бонуса:",
    "Chaque niveau prolonge la durée de ce bonus :", "Jede Stufe verlängert die Wirkung dieses Power-ups:",
    "Cada nivel alarga la duración de este poder:", "Cada nível aumenta a duração deste poder:",
    "كل مستوى يطيل مدة هذه القوة:", "レベルを上げると効果時間が延びる:",
    "레벨을 올릴수록 지속 시간이 늘어나요:", "每升一级，道具持续时间更长：",
    "Mỗi cấp giúp vật phẩm này dùng được lâu hơn:");
// The note is a complete text with nothing joined to it. It states two rules of play, the double
// tap and the single crash, in all eleven languages, so a change to either rule makes every entry
// untrue until it is reworded.
const AllLanguages::Table AllLanguages::shopDetailHoverboard = Texts( //
    "Double tap during a run to ride it. It saves you from one crash!",
    "Коснись дважды во время забега, чтобы встать на него. Он спасёт тебя от одного столкновения!",
    "Touche deux fois pendant la partie pour monter dessus. Il te protège d'une collision !",
    "Tippe im Lauf doppelt, um aufzusteigen. Es schützt dich vor einem Zusammenstoß!",
    "Toca dos veces durante la partida para subirte. ¡Te salva de un choque!",
    "Toque duas vezes durante a partida para subir nele. Ele salva você de uma batida!",
    "انقر مرتين أثناء الجولة لركوبه، فهو يحميك من اصطدام واحد!",
    "プレイ中にダブルタップで乗れる。1回だけ衝突から守ってくれるよ！",
    "플레이 중에 두 번 탭하면 탈 수 있어요. 충돌 한 번을 막아 줘요!",
    "游戏中双击即可踏上滑板，能帮你抵挡一次撞击！",
    "Chạm hai lần khi đang chơi để lướt ván. Ván giúp bạn thoát một lần va chạm!");
// The promise that boxes open when the run ends is also made by shopUseRight, so the two tables
// must keep telling the same story. The prize is called random and no prize is named, which lets
// the prizes change without touching the text.
const AllLanguages::Table AllLanguages::shopDetailChestbox = Texts( //
    "Pick them up on the track and open them when the run ends for a random prize!",
    "Собирай их на трассе и открывай после забега, чтобы получить случайный приз!",
    "Ramasse-les sur le parcours et ouvre-les à la fin de la partie pour gagner un prix surprise !",
    "Sammle sie auf der Strecke und öffne sie nach dem Lauf für einen zufälligen Preis!",
    "¡Recógelas en la pista y ábrelas al terminar la partida para ganar un premio al azar!",
    "Pegue-as na pista e abra no fim da partida para ganhar um prêmio aleatório!",
    "اجمعها على المسار وافتحها عند انتهاء الجولة لتحصل على جائزة عشوائية!",
    "コースで拾って、プレイ終了後に開けるとランダムな賞品がもらえる！",
    "트랙에서 모은 뒤 플레이가 끝나면 열어서 랜덤 보상을 받아요!",
    "在赛道上收集宝箱，每局结束后打开即可获得随机奖励！",
    "Nhặt hộp trên đường chạy và mở khi hết lượt chơi để nhận quà ngẫu nhiên!");
// Korean and Chinese share a line here, so ten lines hold the eleven entries. Count the literals,
// not the lines, when adding or replacing a translation.
const AllLanguages::Table AllLanguages::shopDetailHeadstart = Texts( //
    "Tap its button during a run to zoom ahead on a hoverbike!",
    "Нажми на кнопку во время забега и умчись вперёд на ховербайке!",
    "Touche son bouton pendant la partie pour filer droit devant en moto volante !",
    "Tippe im Lauf auf den Knopf und düse auf dem Hoverbike davon!",
    "¡Toca su botón durante la partida para salir disparado en la moto voladora!",
    "Toque no botão durante a partida para disparar na moto voadora!",
    "اضغط زرها أثناء الجولة لتنطلق بعيدًا على الدراجة الطائرة!",
    "プレイ中にボタンをタップすると、ホバーバイクで一気に進める！",
    "플레이 중에 버튼을 누르면 호버바이크를 타고 앞으로 날아가요!", "游戏中点击按钮，骑上悬浮摩托一路飞驰！",
    "Chạm nút khi đang chơi để phóng thật xa trên xe bay!");
// The step of 1 is written into every entry: a multiplier of 5 becomes 6, not 10. If the step
// changes, the digit has to be changed in each language by hand.
const AllLanguages::Table AllLanguages::shopDetailScoreBooster = Texts( //
    "Tap its button during a run to raise your score multiplier by 1!",
    "Нажми на кнопку во время забега, чтобы увеличить множитель очков на 1!",
    "Touche son bouton pendant la partie pour augmenter ton multiplicateur de score de 1 !",
    "Tippe im Lauf auf den Knopf, um deinen Punktemultiplikator um 1 zu erhöhen!",
    "¡Toca su botón durante la partida para subir tu multiplicador de puntos en 1!",
    "Toque no botão durante a partida para aumentar seu multiplicador de pontos em 1!",
    "اضغط زره أثناء الجولة لرفع مضاعف نقاطك بمقدار 1!",
    "プレイ中にボタンをタップすると、スコア倍率が1上がる！",
    "플레이 중에 버튼을 누르면 점수 배율이 1 올라가요!", "游戏中点击按钮，得分倍数加1！",
    "Chạm nút khi đang chơi để tăng hệ số nhân điểm thêm 1!");

// --- the purchase packages' names, smallest first -----------------------------------------------------
const AllLanguages::ItemTables<AllLanguages::kPackageCount> AllLanguages::shopPackage = {{
    Texts("SMALL PACKAGE", "МАЛЫЙ НАБОР", "PETIT PACK", "KLEINES PAKET", "PAQUETE PEQUEÑO", "PACOTE PEQUENO",
          "الحزمة الصغيرة", "スモールパック", "소형 패키지", "小礼包", "GÓI NHỎ"),
    Texts("BIG PACKAGE", "БОЛЬШОЙ НАБОР", "GRAND PACK", "GROSSES PAKET", "PAQUETE GRANDE", "PACOTE GRANDE",
          "الحزمة الكبيرة", "ビッグパック", "대형 패키지", "大礼包", "GÓI LỚN"),
    Texts("LAVISH PACKAGE", "ЩЕДРЫЙ НАБОР", "PACK DE LUXE", "LUXUSPAKET", "PAQUETE DE LUJO", "PACOTE DE LUXO",
          "الحزمة الفاخرة", "ゴージャスパック", "럭셔리 패키지", "豪华礼包", "GÓI CAO CẤP"),
}};
