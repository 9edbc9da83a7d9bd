// The wardrobe's texts, and the profiles of its characters and hoverboards. Eleven entries per table,
// in the languages' order: EN RU FR DE ES PT AR JA KO ZH VI.
#include "lang/AllLanguages.h"

using lang_detail::Texts;

// --- the wardrobe's two tabs -------------------------------------------------------------------------
const AllLanguages::Table AllLanguages::heroCharacters = Texts( //
    "CHARACTERS", "ПЕРСОНАЖИ", "PERSONNAGES", "FIGUREN", "PERSONAJES", "PERSONAGENS", "الشخصيات",
    "キャラクター", "캐릭터", "角色", "NHÂN VẬT");
// Five of the entries are the same word, HOVERBOARDS, for English, French, German, Spanish and
// Portuguese. They still have to be written out, because an entry's position is what ties it to
// its language: dropping one would put the Arabic text in the Portuguese place and shift all that
// follow. A forgotten comma does the same damage, since C++ joins two neighbouring string literals
// into one. The nouns chosen here return in menuGetHoverboard and menuNoteHoverboard in
// MenuTexts.cpp, so a new word for the board has to be changed there as well.
const AllLanguages::Table AllLanguages::heroHoverboard = Texts( //
    "HOVERBOARDS", "ХОВЕРБОРДЫ", "HOVERBOARDS", "HOVERBOARDS", "HOVERBOARDS", "HOVERBOARDS",
    "ألواح التزلج الطائرة", "ホバーボード", "호버보드", "悬浮滑板", "VÁN BAY");

// --- the buy button: what it says in place of the price ----------------------------------------------
// Flashed in red for a second when the coins do not cover the price.
const AllLanguages::Table AllLanguages::heroNotEnough = Texts( //
    "NOT ENOUGH COINS", "НЕ ХВАТАЕТ МОНЕТ", "PAS ASSEZ DE PIÈCES", "ZU WENIG MÜNZEN", "MONEDAS INSUFICIENTES",
    "MOEDAS INSUFICIENTES", "العملات غير كافية", "コインが足りません", "코인이 부족해요", "金币不足",
    "KHÔNG ĐỦ XU");
// The item shown is the one the player runs with.
const AllLanguages::Table AllLanguages::heroSelected = Texts( //
    "SELECTED", "ВЫБРАН", "CHOISI", "AUSGEWÄHLT", "ELEGIDO", "SELECIONADO", "تم الاختيار", "選択中", "선택됨",
    "已选择", "ĐÃ CHỌN");
// The item shown is owned but not chosen: a tap chooses it.
const AllLanguages::Table AllLanguages::heroUnlocked = Texts( //
    "UNLOCKED", "ОТКРЫТ", "DÉBLOQUÉ", "FREIGESCHALTET", "DESBLOQUEADO", "DESBLOQUEADO", "مفتوح", "解放済み",
    "잠금 해제됨", "已解锁", "ĐÃ MỞ KHÓA");

// --- the character tab's profile under the preview, in the cast's order ------------------------------
// Name, age, what they love and how they run. The names are the same runners everywhere: Latin where the
// language writes Latin, transcribed where it has its own script.
const AllLanguages::ItemTables<AllLanguages::kCharacterCount> AllLanguages::heroInfoHero = {{
    // 001: the starting runner, blue tee and a red cap turned backwards.
    Texts(
        "Milo\nAge: 15\nLoves: skate parks and hot dogs\nStyle: quick feet, cap on backwards",
        "Майло\nВозраст: 15\nЛюбит: скейт-парки и хот-доги\nСтиль: быстрые ноги, кепка задом наперёд",
        "Milo\nÂge : 15 ans\nAime : les skateparks et les hot-dogs\nStyle : pieds rapides, casquette à "
        "l'envers",
        "Milo\nAlter: 15\nMag: Skateparks und Hotdogs\nStil: flinke Füße, Cap verkehrt herum",
        "Milo\nEdad: 15\nLe encanta: el skate y los perritos calientes\nEstilo: pies rápidos, gorra al revés",
        "Milo\nIdade: 15\nAdora: pistas de skate e cachorro-quente\nEstilo: pés ligeiros, boné para trás",
        "مايلو\nالعمر: 15\nيحب: حدائق التزلج والنقانق\nالأسلوب: قدمان سريعتان وقبعة إلى الخلف",
        "マイロ\n年齢：15歳\n好きなもの：スケートパークとホットドッグ\nスタイル：俊足、キャップは後ろ向き",
        "마일로\n나이: 15세\n좋아하는 것: 스케이트장과 핫도그\n스타일: 빠른 발, 거꾸로 쓴 모자",
        "麦洛\n年龄：15岁\n爱好：滑板公园和热狗\n风格：脚步飞快，帽子反戴",
        "Milo\nTuổi: 15\nThích: sân trượt ván và xúc xích\nPhong cách: chân nhanh, mũ đội ngược"),
    // 002: slim, with the auburn ponytail.
    Texts("Nina\nAge: 14\nLoves: dancing and ice cream\nStyle: light as a feather on the rails",
          "Нина\nВозраст: 14\nЛюбит: танцы и мороженое\nСтиль: легче пёрышка над рельсами",
          "Nina\nÂge : 14 ans\nAime : la danse et les glaces\nStyle : légère comme une plume sur les rails",
          "Nina\nAlter: 14\nMag: Tanzen und Eiscreme\nStil: federleicht über die Schienen",
          "Nina\nEdad: 14\nLe encanta: bailar y el helado\nEstilo: ligera como una pluma sobre las vías",
          "Nina\nIdade: 14\nAdora: dançar e sorvete\nEstilo: leve como uma pena sobre os trilhos",
          "نينا\nالعمر: 14\nتحب: الرقص والمثلجات\nالأسلوب: خفيفة كالريشة فوق القضبان",
          "ニーナ\n年齢：14歳\n好きなもの：ダンスとアイスクリーム\nスタイル：羽のように軽くレールを越える",
          "니나\n나이: 14세\n좋아하는 것: 춤과 아이스크림\n스타일: 선로 위를 깃털처럼 가볍게",
          "妮娜\n年龄：14岁\n爱好：跳舞和冰淇淋\n风格：轻盈如羽，掠过铁轨",
          "Nina\nTuổi: 14\nThích: nhảy múa và kem\nPhong cách: nhẹ như lông hồng trên đường ray"),
    // 003: tall and lanky in the green hoodie.
    Texts(
        "Theo\nAge: 16\nLoves: basketball and comics\nStyle: long legs, giant strides",
        "Тео\nВозраст: 16\nЛюбит: баскетбол и комиксы\nСтиль: длинные ноги, огромные шаги",
        "Theo\nÂge : 16 ans\nAime : le basket et les BD\nStyle : longues jambes, pas de géant",
        "Theo\nAlter: 16\nMag: Basketball und Comics\nStil: lange Beine, Riesenschritte",
        "Theo\nEdad: 16\nLe encanta: el baloncesto y los cómics\nEstilo: piernas largas, zancadas de gigante",
        "Theo\nIdade: 16\nAdora: basquete e quadrinhos\nEstilo: pernas longas, passos de gigante",
        "ثيو\nالعمر: 16\nيحب: كرة السلة والقصص المصورة\nالأسلوب: ساقان طويلتان وخطوات عملاقة",
        "テオ\n年齢：16歳\n好きなもの：バスケとマンガ\nスタイル：長い脚で大またに走る",
        "테오\n나이: 16세\n좋아하는 것: 농구와 만화책\n스타일: 긴 다리로 성큼성큼",
        "西奥\n年龄：16岁\n爱好：篮球和漫画\n风格：长腿一迈，大步如飞",
        "Theo\nTuổi: 16\nThích: bóng rổ và truyện tranh\nPhong cách: chân dài, sải bước khổng lồ"),
    // 004: the small one in the yellow raincoat, with the big backpack.
    Texts("Pip\nAge: 10\nLoves: puddles and shiny coins\nStyle: small, quick and never stops",
          "Пип\nВозраст: 10\nЛюбит: лужи и блестящие монетки\nСтиль: маленький, шустрый, не знает устали",
          "Pip\nÂge : 10 ans\nAime : les flaques et les pièces qui brillent\nStyle : petit, rapide, jamais "
          "à l'arrêt",
          "Pip\nAlter: 10\nMag: Pfützen und glänzende Münzen\nStil: klein, flink und nicht zu bremsen",
          "Pip\nEdad: 10\nLe encanta: los charcos y las monedas brillantes\nEstilo: pequeño, rápido e "
          "imparable",
          "Pip\nIdade: 10\nAdora: poças d'água e moedas brilhantes\nEstilo: pequeno, rápido e nunca para",
          "بيب\nالعمر: 10\nيحب: برك المطر والعملات اللامعة\nالأسلوب: صغير وسريع ولا يتوقف أبدًا",
          "ピップ\n年齢：10歳\n好きなもの：水たまりとピカピカのコイン\n"
          "スタイル：小さくてすばしっこく、止まらない",
          "핍\n나이: 10세\n좋아하는 것: 물웅덩이와 반짝이는 코인\n스타일: 작고 재빠르고 멈추지 않아요",
          "皮普\n年龄：10岁\n爱好：踩水坑和亮晶晶的金币\n风格：个子小，速度快，停不下来",
          "Pip\nTuổi: 10\nThích: vũng nước và đồng xu lấp lánh\nPhong cách: nhỏ bé, nhanh nhẹn, không bao "
          "giờ dừng"),
    // 005: the broad builder in the hard hat.
    Texts("Bruno\nAge: 29\nLoves: building things and strong coffee\nStyle: steady as a brick wall",
          "Бруно\nВозраст: 29\nЛюбит: стройку и крепкий кофе\nСтиль: надёжный, как кирпичная стена",
          "Bruno\nÂge : 29 ans\nAime : construire et le café bien serré\nStyle : solide comme un mur de "
          "briques",
          "Bruno\nAlter: 29\nMag: Bauen und starken Kaffee\nStil: fest wie eine Backsteinmauer",
          "Bruno\nEdad: 29\nLe encanta: construir y el café bien cargado\nEstilo: firme como un muro de "
          "ladrillo",
          "Bruno\nIdade: 29\nAdora: construir coisas e café forte\nEstilo: firme como um muro de tijolos",
          "برونو\nالعمر: 29\nيحب: البناء والقهوة القوية\nالأسلوب: ثابت كجدار من الطوب",
          "ブルーノ\n年齢：29歳\n好きなもの：ものづくりと濃いコーヒー\nスタイル：レンガの壁のようにどっしり",
          "브루노\n나이: 29세\n좋아하는 것: 뚝딱뚝딱 만들기와 진한 커피\n스타일: 벽돌담처럼 든든해요",
          "布鲁诺\n年龄：29岁\n爱好：动手搭建和浓咖啡\n风格：稳如砖墙",
          "Bruno\nTuổi: 29\nThích: xây dựng và cà phê đậm\nPhong cách: vững như bức tường gạch"),
    // 006: the teal crest.
    Texts("Kaz\nAge: 17\nLoves: loud guitars and bright paint\nStyle: wild jumps, crest first",
          "Каз\nВозраст: 17\nЛюбит: громкие гитары и яркие краски\nСтиль: безумные прыжки, ирокезом вперёд",
          "Kaz\nÂge : 17 ans\nAime : les guitares qui hurlent et les couleurs vives\nStyle : sauts fous, "
          "crête en avant",
          "Kaz\nAlter: 17\nMag: laute Gitarren und knallige Farben\nStil: wilde Sprünge, Iro voraus",
          "Kaz\nEdad: 17\nLe encanta: las guitarras a tope y los colores vivos\nEstilo: saltos locos, "
          "cresta por delante",
          "Kaz\nIdade: 17\nAdora: guitarras no último volume e cores vibrantes\nEstilo: saltos malucos, "
          "moicano na frente",
          "كاز\nالعمر: 17\nيحب: الغيتارات الصاخبة والألوان الزاهية\nالأسلوب: قفزات جامحة وعرفه في المقدمة",
          "カズ\n年齢：17歳\n好きなもの：爆音ギターと派手なペンキ\n"
          "スタイル：トサカから飛び込むワイルドジャンプ",
          "카즈\n나이: 17세\n좋아하는 것: 시끄러운 기타와 화려한 페인트\n스타일: 모히칸 머리부터 거친 점프",
          "卡兹\n年龄：17岁\n爱好：震耳的吉他和鲜艳的喷漆\n风格：狂野跳跃，鸡冠头打头阵",
          "Kaz\nTuổi: 17\nThích: guitar thật to và màu sơn rực rỡ\nPhong cách: nhảy bạt mạng, mào tóc đi "
          "trước"),
    // 007: the red headphones.
    Texts("Luna\nAge: 15\nLoves: music, all day long\nStyle: runs to the beat",
          "Луна\nВозраст: 15\nЛюбит: музыку с утра до ночи\nСтиль: бежит в ритме бита",
          "Luna\nÂge : 15 ans\nAime : la musique, toute la journée\nStyle : court au rythme du son",
          "Luna\nAlter: 15\nMag: Musik, den ganzen Tag\nStil: läuft im Takt der Beats",
          "Luna\nEdad: 15\nLe encanta: la música, todo el día\nEstilo: corre al compás",
          "Luna\nIdade: 15\nAdora: música, o dia inteiro\nEstilo: corre no ritmo da batida",
          "لونا\nالعمر: 15\nتحب: الموسيقى طوال اليوم\nالأسلوب: تركض على الإيقاع",
          "ルナ\n年齢：15歳\n好きなもの：朝から晩まで音楽\nスタイル：ビートに乗って走る",
          "루나\n나이: 15세\n좋아하는 것: 하루 종일 음악\n스타일: 비트에 맞춰 달려요",
          "露娜\n年龄：15岁\n爱好：音乐，从早听到晚\n风格：踩着节拍奔跑",
          "Luna\nTuổi: 15\nThích: âm nhạc, cả ngày dài\nPhong cách: chạy theo nhịp điệu"),
}};

// --- the hoverboard tab's card under the preview, in the catalogue's order ---------------------------
// Name, length, width and weight, one per line. The boards' names are brand names, written the same in
// every language; 002 is the board the first game's bonus unlocks and names.
const AllLanguages::ItemTables<AllLanguages::kHoverboardCount> AllLanguages::heroInfoHoverboard = {{
    // 001: the classic pink board with its teal stripe.
    Texts("Pinkoti TA\nLength: 1.10 m\nWidth: 0.36 m\nWeight: 2.2 kg",
          "Pinkoti TA\nДлина: 1,10 м\nШирина: 0,36 м\nВес: 2,2 кг",
          "Pinkoti TA\nLongueur : 1,10 m\nLargeur : 0,36 m\nPoids : 2,2 kg",
          "Pinkoti TA\nLänge: 1,10 m\nBreite: 0,36 m\nGewicht: 2,2 kg",
          "Pinkoti TA\nLongitud: 1,10 m\nAncho: 0,36 m\nPeso: 2,2 kg",
          "Pinkoti TA\nComprimento: 1,10 m\nLargura: 0,36 m\nPeso: 2,2 kg",
          "Pinkoti TA\nالطول: 1٫10 م\nالعرض: 0٫36 م\nالوزن: 2٫2 كغ",
          "Pinkoti TA\n長さ：1.10 m\n幅：0.36 m\n重さ：2.2 kg",
          "Pinkoti TA\n길이: 1.10m\n너비: 0.36m\n무게: 2.2kg",
          "Pinkoti TA\n长度：1.10米\n宽度：0.36米\n重量：2.2公斤",
          "Pinkoti TA\nChiều dài: 1,10 m\nChiều rộng: 0,36 m\nTrọng lượng: 2,2 kg"),
    // 002: the lime square-cut deck.
    Texts("Zuradedi DU\nLength: 1.12 m\nWidth: 0.35 m\nWeight: 2.4 kg",
          "Zuradedi DU\nДлина: 1,12 м\nШирина: 0,35 м\nВес: 2,4 кг",
          "Zuradedi DU\nLongueur : 1,12 m\nLargeur : 0,35 m\nPoids : 2,4 kg",
          "Zuradedi DU\nLänge: 1,12 m\nBreite: 0,35 m\nGewicht: 2,4 kg",
          "Zuradedi DU\nLongitud: 1,12 m\nAncho: 0,35 m\nPeso: 2,4 kg",
          "Zuradedi DU\nComprimento: 1,12 m\nLargura: 0,35 m\nPeso: 2,4 kg",
          "Zuradedi DU\nالطول: 1٫12 م\nالعرض: 0٫35 م\nالوزن: 2٫4 كغ",
          "Zuradedi DU\n長さ：1.12 m\n幅：0.35 m\n重さ：2.4 kg",
          "Zuradedi DU\n길이: 1.12m\n너비: 0.35m\n무게: 2.4kg",
          "Zuradedi DU\n长度：1.12米\n宽度：0.35米\n重量：2.4公斤",
          "Zuradedi DU\nChiều dài: 1,12 m\nChiều rộng: 0,35 m\nTrọng lượng: 2,4 kg"),
    // 003: the red deck with flames.
    Texts("Flamora RX\nLength: 1.14 m\nWidth: 0.38 m\nWeight: 2.6 kg",
          "Flamora RX\nДлина: 1,14 м\nШирина: 0,38 м\nВес: 2,6 кг",
          "Flamora RX\nLongueur : 1,14 m\nLargeur : 0,38 m\nPoids : 2,6 kg",
          "Flamora RX\nLänge: 1,14 m\nBreite: 0,38 m\nGewicht: 2,6 kg",
          "Flamora RX\nLongitud: 1,14 m\nAncho: 0,38 m\nPeso: 2,6 kg",
          "Flamora RX\nComprimento: 1,14 m\nLargura: 0,38 m\nPeso: 2,6 kg",
          "Flamora RX\nالطول: 1٫14 م\nالعرض: 0٫38 م\nالوزن: 2٫6 كغ",
          "Flamora RX\n長さ：1.14 m\n幅：0.38 m\n重さ：2.6 kg",
          "Flamora RX\n길이: 1.14m\n너비: 0.38m\n무게: 2.6kg",
          "Flamora RX\n长度：1.14米\n宽度：0.38米\n重量：2.6公斤",
          "Flamora RX\nChiều dài: 1,14 m\nChiều rộng: 0,38 m\nTrọng lượng: 2,6 kg"),
    // 004: the ocean-blue surfer with its tall fin.
    Texts("Surfazo WV\nLength: 1.24 m\nWidth: 0.40 m\nWeight: 2.9 kg",
          "Surfazo WV\nДлина: 1,24 м\nШирина: 0,40 м\nВес: 2,9 кг",
          "Surfazo WV\nLongueur : 1,24 m\nLargeur : 0,40 m\nPoids : 2,9 kg",
          "Surfazo WV\nLänge: 1,24 m\nBreite: 0,40 m\nGewicht: 2,9 kg",
          "Surfazo WV\nLongitud: 1,24 m\nAncho: 0,40 m\nPeso: 2,9 kg",
          "Surfazo WV\nComprimento: 1,24 m\nLargura: 0,40 m\nPeso: 2,9 kg",
          "Surfazo WV\nالطول: 1٫24 م\nالعرض: 0٫40 م\nالوزن: 2٫9 كغ",
          "Surfazo WV\n長さ：1.24 m\n幅：0.40 m\n重さ：2.9 kg",
          "Surfazo WV\n길이: 1.24m\n너비: 0.40m\n무게: 2.9kg",
          "Surfazo WV\n长度：1.24米\n宽度：0.40米\n重量：2.9公斤",
          "Surfazo WV\nChiều dài: 1,24 m\nChiều rộng: 0,40 m\nTrọng lượng: 2,9 kg"),
    // 005: the gold one.
    Texts("Orodino GX\nLength: 1.12 m\nWidth: 0.38 m\nWeight: 3.1 kg",
          "Orodino GX\nДлина: 1,12 м\nШирина: 0,38 м\nВес: 3,1 кг",
          "Orodino GX\nLongueur : 1,12 m\nLargeur : 0,38 m\nPoids : 3,1 kg",
          "Orodino GX\nLänge: 1,12 m\nBreite: 0,38 m\nGewicht: 3,1 kg",
          "Orodino GX\nLongitud: 1,12 m\nAncho: 0,38 m\nPeso: 3,1 kg",
          "Orodino GX\nComprimento: 1,12 m\nLargura: 0,38 m\nPeso: 3,1 kg",
          "Orodino GX\nالطول: 1٫12 م\nالعرض: 0٫38 م\nالوزن: 3٫1 كغ",
          "Orodino GX\n長さ：1.12 m\n幅：0.38 m\n重さ：3.1 kg",
          "Orodino GX\n길이: 1.12m\n너비: 0.38m\n무게: 3.1kg",
          "Orodino GX\n长度：1.12米\n宽度：0.38米\n重量：3.1公斤",
          "Orodino GX\nChiều dài: 1,12 m\nChiều rộng: 0,38 m\nTrọng lượng: 3,1 kg"),
    // 006: the wide black night board.
    Texts("Noctiva NX\nLength: 1.08 m\nWidth: 0.44 m\nWeight: 2.8 kg",
          "Noctiva NX\nДлина: 1,08 м\nШирина: 0,44 м\nВес: 2,8 кг",
          "Noctiva NX\nLongueur : 1,08 m\nLargeur : 0,44 m\nPoids : 2,8 kg",
          "Noctiva NX\nLänge: 1,08 m\nBreite: 0,44 m\nGewicht: 2,8 kg",
          "Noctiva NX\nLongitud: 1,08 m\nAncho: 0,44 m\nPeso: 2,8 kg",
          "Noctiva NX\nComprimento: 1,08 m\nLargura: 0,44 m\nPeso: 2,8 kg",
          "Noctiva NX\nالطول: 1٫08 م\nالعرض: 0٫44 م\nالوزن: 2٫8 كغ",
          "Noctiva NX\n長さ：1.08 m\n幅：0.44 m\n重さ：2.8 kg",
          "Noctiva NX\n길이: 1.08m\n너비: 0.44m\n무게: 2.8kg",
          "Noctiva NX\n长度：1.08米\n宽度：0.44米\n重量：2.8公斤",
          "Noctiva NX\nChiều dài: 1,08 m\nChiều rộng: 0,44 m\nTrọng lượng: 2,8 kg"),
    // 007: white candy with red stripes.
    Texts("Candoodle CS\nLength: 1.06 m\nWidth: 0.36 m\nWeight: 2.0 kg",
          "Candoodle CS\nДлина: 1,06 м\nШирина: 0,36 м\nВес: 2,0 кг",
          "Candoodle CS\nLongueur : 1,06 m\nLargeur : 0,36 m\nPoids : 2,0 kg",
          "Candoodle CS\nLänge: 1,06 m\nBreite: 0,36 m\nGewicht: 2,0 kg",
          "Candoodle CS\nLongitud: 1,06 m\nAncho: 0,36 m\nPeso: 2,0 kg",
          "Candoodle CS\nComprimento: 1,06 m\nLargura: 0,36 m\nPeso: 2,0 kg",
          "Candoodle CS\nالطول: 1٫06 م\nالعرض: 0٫36 م\nالوزن: 2٫0 كغ",
          "Candoodle CS\n長さ：1.06 m\n幅：0.36 m\n重さ：2.0 kg",
          "Candoodle CS\n길이: 1.06m\n너비: 0.36m\n무게: 2.0kg",
          "Candoodle CS\n长度：1.06米\n宽度：0.36米\n重量：2.0公斤",
          "Candoodle CS\nChiều dài: 1,06 m\nChiều rộng: 0,36 m\nTrọng lượng: 2,0 kg"),
    // 008: jungle green with yellow spots.
    Texts("Jungaroo JG\nLength: 1.15 m\nWidth: 0.38 m\nWeight: 2.7 kg",
          "Jungaroo JG\nДлина: 1,15 м\nШирина: 0,38 м\nВес: 2,7 кг",
          "Jungaroo JG\nLongueur : 1,15 m\nLargeur : 0,38 m\nPoids : 2,7 kg",
          "Jungaroo JG\nLänge: 1,15 m\nBreite: 0,38 m\nGewicht: 2,7 kg",
          "Jungaroo JG\nLongitud: 1,15 m\nAncho: 0,38 m\nPeso: 2,7 kg",
          "Jungaroo JG\nComprimento: 1,15 m\nLargura: 0,38 m\nPeso: 2,7 kg",
          "Jungaroo JG\nالطول: 1٫15 م\nالعرض: 0٫38 م\nالوزن: 2٫7 كغ",
          "Jungaroo JG\n長さ：1.15 m\n幅：0.38 m\n重さ：2.7 kg",
          "Jungaroo JG\n길이: 1.15m\n너비: 0.38m\n무게: 2.7kg",
          "Jungaroo JG\n长度：1.15米\n宽度：0.38米\n重量：2.7公斤",
          "Jungaroo JG\nChiều dài: 1,15 m\nChiều rộng: 0,38 m\nTrọng lượng: 2,7 kg"),
    // 009: the long silver rocket.
    Texts("Rocketto RK\nLength: 1.26 m\nWidth: 0.34 m\nWeight: 3.3 kg",
          "Rocketto RK\nДлина: 1,26 м\nШирина: 0,34 м\nВес: 3,3 кг",
          "Rocketto RK\nLongueur : 1,26 m\nLargeur : 0,34 m\nPoids : 3,3 kg",
          "Rocketto RK\nLänge: 1,26 m\nBreite: 0,34 m\nGewicht: 3,3 kg",
          "Rocketto RK\nLongitud: 1,26 m\nAncho: 0,34 m\nPeso: 3,3 kg",
          "Rocketto RK\nComprimento: 1,26 m\nLargura: 0,34 m\nPeso: 3,3 kg",
          "Rocketto RK\nالطول: 1٫26 م\nالعرض: 0٫34 م\nالوزن: 3٫3 كغ",
          "Rocketto RK\n長さ：1.26 m\n幅：0.34 m\n重さ：3.3 kg",
          "Rocketto RK\n길이: 1.26m\n너비: 0.34m\n무게: 3.3kg",
          "Rocketto RK\n长度：1.26米\n宽度：0.34米\n重量：3.3公斤",
          "Rocketto RK\nChiều dài: 1,26 m\nChiều rộng: 0,34 m\nTrọng lượng: 3,3 kg"),
    // 010: rainbow bands on white.
    Texts("Arcobalu RB\nLength: 1.16 m\nWidth: 0.38 m\nWeight: 2.5 kg",
          "Arcobalu RB\nДлина: 1,16 м\nШирина: 0,38 м\nВес: 2,5 кг",
          "Arcobalu RB\nLongueur : 1,16 m\nLargeur : 0,38 m\nPoids : 2,5 kg",
          "Arcobalu RB\nLänge: 1,16 m\nBreite: 0,38 m\nGewicht: 2,5 kg",
          "Arcobalu RB\nLongitud: 1,16 m\nAncho: 0,38 m\nPeso: 2,5 kg",
          "Arcobalu RB\nComprimento: 1,16 m\nLargura: 0,38 m\nPeso: 2,5 kg",
          "Arcobalu RB\nالطول: 1٫16 م\nالعرض: 0٫38 م\nالوزن: 2٫5 كغ",
          "Arcobalu RB\n長さ：1.16 m\n幅：0.38 m\n重さ：2.5 kg",
          "Arcobalu RB\n길이: 1.16m\n너비: 0.38m\n무게: 2.5kg",
          "Arcobalu RB\n长度：1.16米\n宽度：0.38米\n重量：2.5公斤",
          "Arcobalu RB\nChiều dài: 1,16 m\nChiều rộng: 0,38 m\nTrọng lượng: 2,5 kg"),
}};
