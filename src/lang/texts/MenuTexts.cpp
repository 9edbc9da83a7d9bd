// The menu's texts and those of its dialogs (settings, rating, sharing, invitations, the free rewards,
// missions and challenges). Eleven entries per table, in the languages' order: EN RU FR DE ES PT AR JA KO
// ZH VI. The tables follow the order of their names in lang/TextKeys.h.
#include "core/Modules.h"
#include "lang/AllLanguages.h"

#include <string>

using lang_detail::Texts;

namespace {
// The coins one invited friend pays, as the invitation note writes them.
const std::string kInviteCoins = std::to_string(Modules::coinBonusInvite);
} // namespace

// --- the loading cover and the menu's first captions ----------------------------------------------
const AllLanguages::Table AllLanguages::menuWaitMoment = Texts( //
    "Wait a Moment...", "Подождите минутку...", "Un instant...", "Einen Moment...", "Espera un momento...",
    "Aguarde um momento...", "انتظر لحظة...", "少々お待ちください...", "잠시만 기다려 주세요...", "请稍候...",
    "Chờ giây lát...");
// Unlike the one-word menuPlay this is an instruction, so the entries are whole phrases. The
// Japanese, Korean and Chinese ones speak of starting rather than playing.
const AllLanguages::Table AllLanguages::menuTapToPlay = Texts( //
    "Tap to play", "Нажми, чтобы играть", "Touche pour jouer", "Tippen zum Spielen", "Toca para jugar",
    "Toque para jogar", "انقر للعب", "タップしてスタート", "탭하여 시작", "点击开始", "Chạm để chơi");
// None of the entries says what is free, so the caption is not tied to one reward. The French one
// is cut down to the bare "free", with no verb.
const AllLanguages::Table AllLanguages::menuGetFree = Texts( //
    "Get it free", "Получить бесплатно", "Gratuit", "Gratis holen", "Consíguelo gratis", "Pegue grátis",
    "احصل عليه مجانًا", "無料でもらう", "무료로 받기", "免费领取", "Nhận miễn phí");

// --- the settings dialog: the values of its rows ---------------------------------------------------
const AllLanguages::Table AllLanguages::menuOn = Texts( //
    "ON", "ВКЛ", "ACTIVÉ", "AN", "SÍ", "LIGADO", "تشغيل", "オン", "켜기", "开", "BẬT");
// Has to stay a matching pair with menuOn, entry by entry. Spanish answers SÍ and NO instead of on
// and off, and French uses the participles ACTIVÉ and DÉSACTIVÉ, so changing one of the two tables
// alone would leave a mixed pair.
const AllLanguages::Table AllLanguages::menuOff = Texts( //
    "OFF", "ВЫКЛ", "DÉSACTIVÉ", "AUS", "NO", "DESLIGADO", "إيقاف", "オフ", "끄기", "关", "TẮT");
// The Russian, French, Spanish and Portuguese adjectives are masculine, to agree with the word for
// "level" in menuLevelEffect. Japanese and Chinese share one character here but keep separate
// entries, as each language has its own place in the table.
const AllLanguages::Table AllLanguages::menuLow = Texts( //
    "LOW", "НИЗКИЙ", "BAS", "NIEDRIG", "BAJO", "BAIXO", "منخفض", "低", "낮음", "低", "THẤP");
// The middle step between menuLow and menuHigh, in the same masculine form. Spanish MEDIO and
// Portuguese MÉDIO differ only by the accent, so one cannot be copied over the other.
const AllLanguages::Table AllLanguages::menuMedium = Texts( //
    "MEDIUM", "СРЕДНИЙ", "MOYEN", "MITTEL", "MEDIO", "MÉDIO", "متوسط", "中", "중간", "中", "TRUNG BÌNH");
// ALTO stands twice, for Spanish and then for Portuguese, and both are needed to keep Arabic in
// the seventh place. Japanese and Chinese again share a character, as they do in menuLow and
// menuMedium.
const AllLanguages::Table AllLanguages::menuHigh = Texts( //
    "HIGH", "ВЫСОКИЙ", "ÉLEVÉ", "HOCH", "ALTO", "ALTO", "مرتفع", "高", "높음", "高", "CAO");
// A plural noun, the counterpart of the singular menuCountry below. AMIGOS is right for both
// Spanish and Portuguese and is therefore listed twice.
const AllLanguages::Table AllLanguages::menuFriend = Texts( //
    "FRIENDS", "ДРУЗЬЯ", "AMIS", "FREUNDE", "AMIGOS", "AMIGOS", "الأصدقاء", "フレンド", "친구", "好友",
    "BẠN BÈ");
// The Japanese entry says "within the country" rather than "country", so that it reads as a scope
// next to "friends". PAÍS serves both Spanish and Portuguese.
const AllLanguages::Table AllLanguages::menuCountry = Texts( //
    "COUNTRY", "СТРАНА", "PAYS", "LAND", "PAÍS", "PAÍS", "الدولة", "国内", "국가", "国家", "QUỐC GIA");

// --- the buttons shared by the menu's dialogs ------------------------------------------------------
const AllLanguages::Table AllLanguages::menuApply = Texts( //
    "Apply", "Применить", "Appliquer", "Übernehmen", "Aplicar", "Aplicar", "تطبيق", "適用", "적용", "应用",
    "Áp dụng");
// Goes with menuApply. French, German, Spanish and Portuguese use the infinitive on both buttons,
// unlike the explanatory notes further down, which address the player directly. A new translation
// should take the same verb form as its partner.
const AllLanguages::Table AllLanguages::menuCancel = Texts( //
    "Cancel", "Отмена", "Annuler", "Abbrechen", "Cancelar", "Cancelar", "إلغاء", "キャンセル", "취소", "取消",
    "Hủy");
// Uses the verbs of the share dialog below with "video" as their object. Japanese is the
// exception: it has the native word for sharing here and the borrowed one in menuShare and
// menuButtonShare.
const AllLanguages::Table AllLanguages::menuUpVideo = Texts( //
    "Share video", "Поделиться видео", "Partager la vidéo", "Video teilen", "Compartir vídeo",
    "Compartilhar vídeo", "شارك الفيديو", "動画を共有", "동영상 공유", "分享视频", "Chia sẻ video");

// --- the missions and challenge dialogs: their titles, explanations and notes ---------------------
const AllLanguages::Table AllLanguages::menuMissions = Texts( //
    "Missions", "Задания", "Missions", "Missionen", "Misiones", "Missões", "المهام", "ミッション", "미션",
    "任务", "Nhiệm vụ");
// Singular, where menuMissions is plural. The same nouns come back in menuNoChallenge, in the
// inflected form its sentence needs. Spanish and Portuguese differ only by an accent.
const AllLanguages::Table AllLanguages::menuChallenge = Texts( //
    "Challenge", "Испытание", "Défi", "Herausforderung", "Desafío", "Desafio", "التحدي", "チャレンジ", "도전",
    "挑战", "Thử thách");
// The line above the mission's target and its reward.
const AllLanguages::Table AllLanguages::menuTitleMissions = Texts( //
    "Collect the items in one run and win the reward!", "Соберите предметы за один забег и получите награду!",
    "Récupère les objets en une seule partie et gagne la récompense !",
    "Sammle die Gegenstände in einem Lauf und hol dir die Belohnung!",
    "¡Recoge los objetos en una sola partida y gana la recompensa!",
    "Colete os itens em uma única partida e ganhe a recompensa!",
    "اجمع العناصر في جولة واحدة واربح المكافأة!", "1回のプレイでアイテムを集めて報酬をゲットしよう！",
    "한 판에 아이템을 모아 보상을 받으세요!", "在一局中收集道具，赢取奖励！",
    "Thu thập vật phẩm trong một lượt chơi để nhận thưởng!");
// The line above the challenge's word.
const AllLanguages::Table AllLanguages::menuTitleChallenge = Texts( //
    "Collect the letters in order in one run and win the reward!",
    "Соберите буквы по порядку за один забег и получите награду!",
    "Récupère les lettres dans l'ordre en une seule partie et gagne la récompense !",
    "Sammle die Buchstaben der Reihe nach in einem Lauf und hol dir die Belohnung!",
    "¡Recoge las letras en orden en una sola partida y gana la recompensa!",
    "Colete as letras em ordem em uma única partida e ganhe a recompensa!",
    "اجمع الحروف بالترتيب في جولة واحدة واربح المكافأة!",
    "1回のプレイで文字を順番に集めて報酬をゲットしよう！", "한 판에 글자를 순서대로 모아 보상을 받으세요!",
    "在一局中按顺序收集字母，赢取奖励！",
    "Thu thập các chữ cái theo thứ tự trong một lượt chơi để nhận thưởng!");
// Shown in place of the task when the server has none to offer.
const AllLanguages::Table AllLanguages::menuNoMissions = Texts( //
    "No missions right now", "Сейчас заданий нет", "Aucune mission pour l'instant", "Zurzeit keine Missionen",
    "No hay misiones ahora", "Nenhuma missão no momento", "لا توجد مهام حاليًا", "今はミッションがありません",
    "지금은 미션이 없어요", "暂无任务", "Hiện chưa có nhiệm vụ");
// A full sentence per language, because it cannot be built by putting a "no" before menuChallenge.
// Russian turns the title's nominative singular into a genitive plural, Spanish and Arabic switch
// to the plural, and Portuguese keeps the singular.
const AllLanguages::Table AllLanguages::menuNoChallenge = Texts( //
    "No challenge right now", "Сейчас испытаний нет", "Aucun défi pour l'instant",
    "Zurzeit keine Herausforderung", "No hay desafíos ahora", "Nenhum desafio no momento",
    "لا توجد تحديات حاليًا", "今はチャレンジがありません", "지금은 도전이 없어요", "暂无挑战",
    "Hiện chưa có thử thách");
// The Russian and French texts run over two source lines with no comma between the pieces, so the
// compiler joins them into one entry. The space that ends the first piece is what keeps the words
// apart, and a comma there would turn the second piece into an entry of its own. The wording makes
// two promises, that progress counts within one run and that a new mission comes daily, so it must
// change if either rule does.
const AllLanguages::Table AllLanguages::menuNoteMissions = Texts( //
    "Progress counts in a single run, so keep going! A new mission comes every day.",
    "Прогресс считается только в пределах одного забега, так что не останавливайтесь! Новое задание — каждый "
    "день.",
    "La progression ne compte que sur une seule partie, alors ne lâche rien ! Une nouvelle mission t'attend "
    "chaque jour.",
    "Der Fortschritt zählt nur innerhalb eines Laufs, also bleib dran! Jeden Tag wartet eine neue Mission.",
    "El progreso cuenta en una sola partida, ¡así que no te detengas! Cada día hay una misión nueva.",
    "O progresso só conta dentro de uma única partida, então não pare! Todo dia tem uma missão nova.",
    "يُحتسب التقدّم في جولة واحدة فقط، فلا تتوقف! مهمة جديدة كل يوم.",
    "進行状況は1回のプレイ内でのみカウントされるよ。止まらずに走り続けよう！ミッションは毎日更新されるよ。",
    "진행도는 한 판 안에서만 계산돼요. 멈추지 말고 달리세요! 매일 새로운 미션이 나와요.",
    "进度只在一局内计算，别停下来！每天都有新任务。",
    "Tiến độ chỉ được tính trong một lượt chơi, nên hãy cố lên! Mỗi ngày đều có nhiệm vụ mới.");
// Complements menuTitleChallenge: the title asks for the letters in order within one run, and this
// note explains that they show up one at a time. Both repeat the single-run condition, so a change
// to that rule touches both tables.
const AllLanguages::Table AllLanguages::menuNoteChallenge = Texts( //
    "The letters show up on the track one at a time. Collect them all in a single run!",
    "Буквы появляются на трассе по одной. Соберите их все за один забег!",
    "Les lettres apparaissent sur la piste une par une. Récupère-les toutes en une seule partie !",
    "Die Buchstaben tauchen nacheinander auf der Strecke auf. Sammle alle in einem Lauf!",
    "Las letras aparecen en la pista de una en una. ¡Recógelas todas en una sola partida!",
    "As letras aparecem na pista uma de cada vez. Colete todas em uma única partida!",
    "تظهر الحروف على المسار واحدًا تلو الآخر. اجمعها كلها في جولة واحدة!",
    "文字はコースに1つずつ出てくるよ。1回のプレイで全部集めよう！",
    "글자는 트랙에 하나씩 나타나요. 한 판에 모두 모으세요!",
    "字母会在跑道上逐个出现。在一局中把它们全部收集起来吧！",
    "Các chữ cái lần lượt xuất hiện trên đường chạy. Hãy thu thập hết trong một lượt chơi!");

// --- the menu's buttons ----------------------------------------------------------------------------
const AllLanguages::Table AllLanguages::menuTopRun = Texts( //
    "Top run", "Рекорды", "Classement", "Bestenliste", "Clasificación", "Ranking", "الترتيب", "ランキング",
    "순위", "排行榜", "Xếp hạng");
// Vietnamese says "character" instead of "hero", the same noun it uses for the wardrobe tab in
// heroCharacters and for the prize in menuNoteShare. The three should stay in step.
const AllLanguages::Table AllLanguages::menuHero = Texts( //
    "Hero", "Герой", "Héros", "Held", "Héroe", "Herói", "البطل", "ヒーロー", "영웅", "英雄", "Nhân vật");
// English and German share the word "Shop", in the first and the fourth place. The repetition is
// deliberate data and not a missing German text.
const AllLanguages::Table AllLanguages::menuShop = Texts( //
    "Shop", "Магазин", "Boutique", "Shop", "Tienda", "Loja", "المتجر", "ショップ", "상점", "商店",
    "Cửa hàng");
// "Online" is listed three times, for English, German and Portuguese, while French and Spanish
// have phrases of their own. The equal entries keep the later languages in their places.
const AllLanguages::Table AllLanguages::menuOnline = Texts( //
    "Online", "Онлайн", "En ligne", "Online", "En línea", "Online", "عبر الإنترنت", "オンライン", "온라인",
    "在线", "Trực tuyến");
// The Chinese entry means "start", the same word that ends its menuTapToPlay text, so the two
// captions agree there.
const AllLanguages::Table AllLanguages::menuPlay = Texts( //
    "Play", "Играть", "Jouer", "Spielen", "Jugar", "Jogar", "العب", "プレイ", "플레이", "开始", "Chơi");

// --- the free rewards' dialogs: their titles ---------------------------------------------------------
const AllLanguages::Table AllLanguages::menuGetHoverboard = Texts( //
    "FREE HOVERBOARDS", "БЕСПЛАТНЫЕ ХОВЕРБОРДЫ", "HOVERBOARDS GRATUITS", "GRATIS-HOVERBOARDS",
    "HOVERBOARDS GRATIS", "HOVERBOARDS GRÁTIS", "ألواح تزلج طائرة مجانية", "無料のホバーボード",
    "무료 호버보드", "免费悬浮滑板", "VÁN BAY MIỄN PHÍ");
// The title is plural because it names the kind of reward, while menuNoteKeys promises a single
// key for a video. It is not menuGetHoverboard with the noun swapped: French needs the feminine
// GRATUITES for keys against GRATUITS for hoverboards.
const AllLanguages::Table AllLanguages::menuGetKeys = Texts( //
    "FREE KEYS", "БЕСПЛАТНЫЕ КЛЮЧИ", "CLÉS GRATUITES", "GRATIS-SCHLÜSSEL", "LLAVES GRATIS", "CHAVES GRÁTIS",
    "مفاتيح مجانية", "無料のカギ", "무료 열쇠", "免费钥匙", "CHÌA KHÓA MIỄN PHÍ");

// --- the share dialog: sharing the game unlocks a hero -------------------------------------------------
const AllLanguages::Table AllLanguages::menuShare = Texts( //
    "SHARE", "ПОДЕЛИТЬСЯ", "PARTAGER", "TEILEN", "COMPARTIR", "COMPARTILHAR", "شارك", "シェア", "공유하기",
    "分享", "CHIA SẺ");
// English, German, Arabic, Korean, Chinese and Vietnamese add a "now" to the verb. Russian,
// French, Spanish and Portuguese repeat the verb of the dialog's title menuShare in ordinary case,
// so a new verb there belongs here too.
const AllLanguages::Table AllLanguages::menuButtonShare = Texts( //
    "Share now", "Поделиться", "Partager", "Jetzt teilen", "Compartir", "Compartilhar", "شارك الآن",
    "シェアする", "지금 공유", "立即分享", "Chia sẻ ngay");
// The game's name is pasted in when the table is built, at the spot each language's grammar wants:
// after the verb in English, at the very start in Japanese and Korean. The spaces around it belong
// to the literals, and Japanese and Chinese have none because they are written without them. Each
// + needs the name or an already joined string on one side, since two bare literals cannot be
// added: "Share " + gameName gives a string first, and the rest is appended to that.
const AllLanguages::Table AllLanguages::menuNoteShare = Texts( //
    "Share " + AllLanguages::gameName + " with your friends and unlock a new hero for free!",
    "Поделитесь " + AllLanguages::gameName + " с друзьями и бесплатно откройте нового героя!",
    "Partage " + AllLanguages::gameName + " avec tes amis et débloque un nouveau héros gratuitement !",
    "Teile " + AllLanguages::gameName + " mit deinen Freunden und schalte gratis einen neuen Helden frei!",
    "¡Comparte " + AllLanguages::gameName + " con tus amigos y desbloquea un nuevo héroe gratis!",
    "Compartilhe " + AllLanguages::gameName + " com seus amigos e desbloqueie um novo herói de graça!",
    "شارك لعبة " + AllLanguages::gameName + " مع أصدقائك واحصل على بطل جديد مجانًا!",
    AllLanguages::gameName + "を友だちにシェアして、新しいヒーローを無料でゲットしよう！",
    AllLanguages::gameName + " 게임을 친구에게 공유하고 새 영웅을 무료로 잠금 해제하세요!",
    "把" + AllLanguages::gameName + "分享给好友，免费解锁新英雄！",
    "Chia sẻ " + AllLanguages::gameName + " với bạn bè để mở khóa miễn phí một nhân vật mới!");

// --- the invite dialog: each invited friend pays coins -------------------------------------------------
const AllLanguages::Table AllLanguages::menuInvite = Texts( //
    "INVITE FRIENDS", "ПРИГЛАСИТЬ ДРУЗЕЙ", "INVITER DES AMIS", "FREUNDE EINLADEN", "INVITAR AMIGOS",
    "CONVIDAR AMIGOS", "ادعُ أصدقاءك", "友だちを招待", "친구 초대", "邀请好友", "MỜI BẠN BÈ");
// The bare verb in Russian, French, Spanish, Portuguese, Japanese and Korean; the other five add
// "now". The Arabic verb keeps the vowel mark it has in menuInvite.
const AllLanguages::Table AllLanguages::menuButtonInvite = Texts( //
    "Invite now", "Пригласить", "Inviter", "Jetzt einladen", "Invitar", "Convidar", "ادعُ الآن", "招待する",
    "초대하기", "立即邀请", "Mời ngay");
// Builds each sentence around kInviteCoins, which is defined at the top so that it is initialised
// before this table; strings with such initialisers are set up in the order they are written
// within a file. With a bonus of 50 the English part reads "(50 coins/ friend)". The color tags
// are markup, not text: they stay untranslated, and each entry needs both the opening and the
// closing one. Japanese and Chinese use full-width brackets inside them. The Russian noun is in
// the form that follows numbers such as 50 or 100; a bonus of 1 or 2 would need another form.
const AllLanguages::Table AllLanguages::menuNoteInvite = Texts( //
    "Send out invitations to your friends <color=green>(" + kInviteCoins +
        " coins/ friend)</color>. The more friends you invite, the more coins you will get.",
    "Отправьте приглашения друзьям <color=green>(" + kInviteCoins +
        " монет за друга)</color>. Чем больше друзей вы пригласите, тем больше монет получите.",
    "Envoie des invitations à tes amis <color=green>(" + kInviteCoins +
        " pièces par ami)</color>. Plus tu invites d'amis, plus tu gagnes de pièces.",
    "Lade deine Freunde ein <color=green>(" + kInviteCoins +
        " Münzen pro Freund)</color>. Je mehr Freunde du einlädst, desto mehr Münzen bekommst du.",
    "Envía invitaciones a tus amigos <color=green>(" + kInviteCoins +
        " monedas por amigo)</color>. Cuantos más amigos invites, más monedas conseguirás.",
    "Envie convites para seus amigos <color=green>(" + kInviteCoins +
        " moedas por amigo)</color>. Quanto mais amigos você convidar, mais moedas vai ganhar.",
    "أرسل دعوات إلى أصدقائك <color=green>(" + kInviteCoins +
        " عملة لكل صديق)</color>. كلما دعوت أصدقاء أكثر، حصلت على عملات أكثر.",
    "友だちに招待を送ろう<color=green>（友だち1人につき" + kInviteCoins +
        "コイン）</color>。たくさん招待するほど、もらえるコインが増えるよ！",
    "친구에게 초대장을 보내세요 <color=green>(친구 1명당 " + kInviteCoins +
        "코인)</color>. 더 많은 친구를 초대할수록 더 많은 코인을 받아요.",
    "向好友发送邀请<color=green>（每位好友" + kInviteCoins +
        "金币）</color>。邀请的好友越多，获得的金币就越多。",
    "Gửi lời mời đến bạn bè <color=green>(" + kInviteCoins +
        " xu/ người bạn)</color>. Mời càng nhiều bạn, bạn càng nhận được nhiều xu.");

// --- the online race's button ------------------------------------------------------------------------
const AllLanguages::Table AllLanguages::menuFindOpponents = Texts( //
    "Find opponents", "Найти соперников", "Trouver des adversaires", "Gegner suchen", "Buscar rivales",
    "Encontrar adversários", "ابحث عن منافسين", "対戦相手を探す", "상대 찾기", "寻找对手", "Tìm đối thủ");

// --- the rating request ------------------------------------------------------------------------------
const AllLanguages::Table AllLanguages::menuRate = Texts( //
    "RATE US", "ОЦЕНИТЕ НАС", "NOTE-NOUS", "BEWERTE UNS", "VALÓRANOS", "AVALIE-NOS", "قيّمنا", "評価してね",
    "평가해 주세요", "给我们评分", "ĐÁNH GIÁ");
// English, German, Arabic and Vietnamese add "now", Chinese says "go and rate", and the rest use
// the plain verb. The "us" that several languages have in the title menuRate is left out on the
// button.
const AllLanguages::Table AllLanguages::menuButtonRate = Texts( //
    "Rate now", "Оценить", "Noter", "Jetzt bewerten", "Valorar", "Avaliar", "قيّم الآن", "評価する",
    "평가하기", "去评分", "Đánh giá ngay");
// A question with the game's name near its front, followed by the request. The question mark sits
// in the literal after the name, so Spanish opens its question in one literal and closes it in the
// next, and an edit has to keep the two together. French keeps a space before the mark. Where a
// text runs over several source lines, the neighbouring literals are joined before any + is
// applied, so the Korean entry is the name plus one long string made of three pieces.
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
    AllLanguages::gameName + "を楽しんでいますか？よろしければ評価をお願いします。1分で終わり、ゲームをもっと"
                             "良くする力になります！",
    AllLanguages::gameName + " 재미있게 즐기고 계신가요? 잠시 시간을 내어 평가해 주세요. 1분이면 충분하고 "
                             "게임을 더 좋게 만드는 데 큰 힘이 "
                             "됩니다!",
    "喜欢" + AllLanguages::gameName + "吗？花一点时间给我们评分吧。只需一分钟，就能帮助我们把游戏做得更好！",
    "Bạn thích " + AllLanguages::gameName +
        " chứ? Hãy dành chút thời gian đánh giá nhé. Chỉ mất một phút và giúp chúng tôi làm trò chơi hay "
        "hơn!");

// --- the free rewards' dialogs: what they give and the status under their bar --------------------------
const AllLanguages::Table AllLanguages::menuNoteHoverboard = Texts( //
    "When the bar is full, watch a short video to get free hoverboards!",
    "Когда шкала заполнится, посмотрите короткое видео и получите бесплатные ховерборды!",
    "Quand la barre est pleine, regarde une courte vidéo pour obtenir des hoverboards gratuits !",
    "Wenn der Balken voll ist, sieh dir ein kurzes Video an und hol dir Gratis-Hoverboards!",
    "Cuando la barra esté llena, ¡mira un vídeo corto y consigue hoverboards gratis!",
    "Quando a barra encher, assista a um vídeo curto e ganhe hoverboards grátis!",
    "عندما يمتلئ الشريط، شاهد فيديو قصيرًا واحصل على ألواح تزلج طائرة مجانية!",
    "ゲージがいっぱいになったら、短い動画を見て無料でホバーボードをゲットしよう！",
    "게이지가 가득 차면 짧은 동영상을 보고 무료 호버보드를 받으세요!",
    "进度条满后，观看一段短视频即可免费获得悬浮滑板！",
    "Khi thanh đầy, hãy xem một video ngắn để nhận ván bay miễn phí!");
// The same sentence as menuNoteHoverboard with a single key as the reward, so a change to the
// wording belongs in both. It describes the order of steps that menuPleaseWait and menuClickView
// then report: the bar fills, the video is watched, the reward follows.
const AllLanguages::Table AllLanguages::menuNoteKeys = Texts( //
    "When the bar is full, watch a short video to get a free key!",
    "Когда шкала заполнится, посмотрите короткое видео и получите бесплатный ключ!",
    "Quand la barre est pleine, regarde une courte vidéo pour obtenir une clé gratuite !",
    "Wenn der Balken voll ist, sieh dir ein kurzes Video an und hol dir einen Gratis-Schlüssel!",
    "Cuando la barra esté llena, ¡mira un vídeo corto y consigue una llave gratis!",
    "Quando a barra encher, assista a um vídeo curto e ganhe uma chave grátis!",
    "عندما يمتلئ الشريط، شاهد فيديو قصيرًا واحصل على مفتاح مجاني!",
    "ゲージがいっぱいになったら、短い動画を見て無料でカギをゲットしよう！",
    "게이지가 가득 차면 짧은 동영상을 보고 무료 열쇠를 받으세요!",
    "进度条满后，观看一段短视频即可免费获得钥匙！",
    "Khi thanh đầy, hãy xem một video ngắn để nhận chìa khóa miễn phí!");
// While the bar fills.
const AllLanguages::Table AllLanguages::menuPleaseWait = Texts( //
    "Please wait...", "Пожалуйста, подождите...", "Patiente un peu...", "Bitte warten...",
    "Espera, por favor...", "Aguarde...", "يرجى الانتظار...", "しばらくお待ちください...",
    "잠시 기다려 주세요...", "请耐心等待...", "Vui lòng chờ...");
// Once the bar is full and the video can be watched.
const AllLanguages::Table AllLanguages::menuClickView = Texts( //
    "Tap to watch", "Нажмите для просмотра", "Touche pour regarder", "Tippen zum Ansehen", "Toca para ver",
    "Toque para assistir", "انقر للمشاهدة", "タップして視聴", "탭하여 시청", "点击观看", "Chạm để xem");

// --- the settings dialog: its title and the captions of its rows -----------------------------------
const AllLanguages::Table AllLanguages::menuSetting = Texts( //
    "SETTINGS", "НАСТРОЙКИ", "PARAMÈTRES", "EINSTELLUNGEN", "AJUSTES", "CONFIGURAÇÕES", "الإعدادات", "設定",
    "설정", "设置", "CÀI ĐẶT");
// Serves the language list too: MessageListLanguage::StartShowMessage titles its dialog with this
// table, handing it over together with the table of faces. A rewording made for the settings row
// therefore also changes that dialog's title.
const AllLanguages::Table AllLanguages::menuLanguage = Texts( //
    "LANGUAGE", "ЯЗЫК", "LANGUE", "SPRACHE", "IDIOMA", "IDIOMA", "اللغة", "言語", "언어", "语言", "NGÔN NGỮ");
// Vietnamese says "background music" where the others say only "music". The Japanese and Chinese
// words look alike but differ in their second character, so neither can stand in for the other.
const AllLanguages::Table AllLanguages::menuBGMusic = Texts( //
    "MUSIC", "МУЗЫКА", "MUSIQUE", "MUSIK", "MÚSICA", "MÚSICA", "الموسيقى", "音楽", "음악", "音乐",
    "NHẠC NỀN");
// Most entries say outright that these effects are sounds, which keeps the row apart from
// menuLevelEffect below. Russian says simply "sounds", which does the same job.
const AllLanguages::Table AllLanguages::menuActionSound = Texts( //
    "SOUND EFFECTS", "ЗВУКИ", "EFFETS SONORES", "SOUNDEFFEKTE", "EFECTOS DE SONIDO", "EFEITOS SONOROS",
    "المؤثرات الصوتية", "効果音", "효과음", "音效", "HIỆU ỨNG ÂM THANH");
// The word for "level" is masculine in Russian, French, Spanish and Portuguese, and menuLow,
// menuMedium and menuHigh are inflected to match. Putting a feminine noun here would break that:
// Spanish "calidad" would call for ALTA, not ALTO. Japanese already says "quality", where
// adjectives need no agreement.
const AllLanguages::Table AllLanguages::menuLevelEffect = Texts( //
    "EFFECTS LEVEL", "УРОВЕНЬ ЭФФЕКТОВ", "NIVEAU DES EFFETS", "EFFEKTSTUFE", "NIVEL DE EFECTOS",
    "NÍVEL DE EFEITOS", "مستوى المؤثرات", "エフェクト品質", "효과 수준", "特效等级", "MỨC HIỆU ỨNG");
// Singular where menuLevelEffect has the plural, as it concerns one effect. Chinese uses the same
// word for "effects" in both captions, and so does Japanese.
const AllLanguages::Table AllLanguages::menuSkyEffect = Texts( //
    "SKY EFFECT", "ЭФФЕКТ НЕБА", "EFFET DU CIEL", "HIMMELSEFFEKT", "EFECTO DEL CIELO", "EFEITO DO CÉU",
    "تأثير السماء", "空のエフェクト", "하늘 효과", "天空特效", "HIỆU ỨNG BẦU TRỜI");
// The lengths vary widely: 2 characters in Japanese and Korean, 16 in Russian. On an
// AutoScaleUILabel with its default values those would ask for backgrounds 114 and 212 wide, which
// makes this a good caption for checking a row's layout.
const AllLanguages::Table AllLanguages::menuSensitivity = Texts( //
    "SENSITIVITY", "ЧУВСТВИТЕЛЬНОСТЬ", "SENSIBILITÉ", "EMPFINDLICHKEIT", "SENSIBILIDAD", "SENSIBILIDADE",
    "الحساسية", "感度", "감도", "灵敏度", "ĐỘ NHẠY");
// Spanish and Portuguese look close but share neither noun: VELOCIDAD and SALTO against VELOCIDADE
// and PULO. German uses one compound word instead of a phrase.
const AllLanguages::Table AllLanguages::menuSpeedJump = Texts( //
    "JUMP SPEED", "СКОРОСТЬ ПРЫЖКА", "VITESSE DE SAUT", "SPRUNGTEMPO", "VELOCIDAD DE SALTO",
    "VELOCIDADE DO PULO", "سرعة القفز", "ジャンプ速度", "점프 속도", "跳跃速度", "TỐC ĐỘ NHẢY");
// The opponents' kind takes effect at the next run, and the caption says so.
const AllLanguages::Table AllLanguages::menuCompititor = Texts( //
    "COMPETITOR\n(Need to reset)", "СОПЕРНИКИ\n(со следующего забега)",
    "ADVERSAIRES\n(dès la prochaine partie)", "GEGNER\n(ab dem nächsten Lauf)",
    "RIVALES\n(desde la próxima partida)", "ADVERSÁRIOS\n(a partir da próxima partida)",
    "المنافسون\n(من الجولة القادمة)", "対戦相手\n(次のプレイから)", "경쟁 상대\n(다음 판부터 적용)",
    "对手\n(下一局生效)", "ĐỐI THỦ\n(Áp dụng từ lượt sau)");
// A single line in each language, without the bracketed remark that menuCompititor carries above.
// MUNDO CURVO is correct in both Spanish and Portuguese.
const AllLanguages::Table AllLanguages::menuCurvedWorld = Texts( //
    "CURVED WORLD", "ИЗОГНУТЫЙ МИР", "MONDE COURBÉ", "GEKRÜMMTE WELT", "MUNDO CURVO", "MUNDO CURVO",
    "عالم منحنٍ", "曲がる世界", "휘어진 세계", "弯曲世界", "THẾ GIỚI CONG");
// Written in ordinary case, unlike the capitals of the captions above. Russian, French, German,
// Spanish and Portuguese shorten it to one word for privacy or data protection, while the others
// name the policy itself.
const AllLanguages::Table AllLanguages::menuPrivacyPolicy = Texts( //
    "Privacy policy", "Конфиденциальность", "Confidentialité", "Datenschutz", "Privacidad", "Privacidade",
    "سياسة الخصوصية", "プライバシーポリシー", "개인정보 처리방침", "隐私政策", "Chính sách bảo mật");
// Says "game" in each language, so that it cannot be read as leaving only the dialog. It uses the
// common noun and not gameName, and so does not change with the game's title.
const AllLanguages::Table AllLanguages::menuQuitGame = Texts( //
    "Quit game", "Выйти из игры", "Quitter le jeu", "Spiel beenden", "Salir del juego", "Sair do jogo",
    "الخروج من اللعبة", "ゲームを終了", "게임 종료", "退出游戏", "Thoát trò chơi");

// --- what a share posts and an invitation sends ------------------------------------------------------
// These leave the game with the post or the request, and are written in English for every language
// (Vietnamese in plain letters, without its accents).
const AllLanguages::Table AllLanguages::menuInforDetail = Texts( //
    AllLanguages::gameName + " is a fun, addicting, endless running game.",
    AllLanguages::gameName + " is a fun, addicting, endless running game.",
    AllLanguages::gameName + " is a fun, addicting, endless running game.",
    AllLanguages::gameName + " is a fun, addicting, endless running game.",
    AllLanguages::gameName + " is a fun, addicting, endless running game.",
    AllLanguages::gameName + " is a fun, addicting, endless running game.",
    AllLanguages::gameName + " is a fun, addicting, endless running game.",
    AllLanguages::gameName + " is a fun, addicting, endless running game.",
    AllLanguages::gameName + " is a fun, addicting, endless running game.",
    AllLanguages::gameName + " is a fun, addicting, endless running game.",
    AllLanguages::gameName + " la mot tro choi chay vo tan vui nhon va gay nghien.");
// The score sentence: start, the score, end.
const AllLanguages::Table AllLanguages::menuInforStart = Texts( //
    "I scored", "I scored", "I scored", "I scored", "I scored", "I scored", "I scored", "I scored",
    "I scored", "I scored", "Toi dat duoc");
const AllLanguages::Table AllLanguages::menuInforEnd = Texts( //
    "points, in " + AllLanguages::gameName + ", what about you?",
    "points, in " + AllLanguages::gameName + ", what about you?",
    "points, in " + AllLanguages::gameName + ", what about you?",
    "points, in " + AllLanguages::gameName + ", what about you?",
    "points, in " + AllLanguages::gameName + ", what about you?",
    "points, in " + AllLanguages::gameName + ", what about you?",
    "points, in " + AllLanguages::gameName + ", what about you?",
    "points, in " + AllLanguages::gameName + ", what about you?",
    "points, in " + AllLanguages::gameName + ", what about you?",
    "points, in " + AllLanguages::gameName + ", what about you?",
    "diem, trong tro choi " + AllLanguages::gameName + ", con ban thi sao?");
// All eleven entries are the same English sentence, Vietnamese included, unlike the three tables
// above it. It is still a full table, so that it can be read by language like the others, and a
// new wording has to be put in eleven times.
const AllLanguages::Table AllLanguages::menuMessageInvite = Texts( //
    "Come play this great game!", "Come play this great game!", "Come play this great game!",
    "Come play this great game!", "Come play this great game!", "Come play this great game!",
    "Come play this great game!", "Come play this great game!", "Come play this great game!",
    "Come play this great game!", "Come play this great game!");
// Separate from menuInvite, which is the translated title of the dialog the player sees. This one
// stays in English for all eleven languages because it goes out with the invitation, so editing
// one of the two tables does not change the other.
const AllLanguages::Table AllLanguages::menuTitleInvite = Texts( //
    "INVITE FRIENDS", "INVITE FRIENDS", "INVITE FRIENDS", "INVITE FRIENDS", "INVITE FRIENDS",
    "INVITE FRIENDS", "INVITE FRIENDS", "INVITE FRIENDS", "INVITE FRIENDS", "INVITE FRIENDS",
    "INVITE FRIENDS");
