/*
 * Builds, once, the table of help-page texts that HelpTexts() hands out. Build() fills one
 * HelpText per language by aggregate initialisation, and the function-local static in HelpTexts()
 * keeps the result for the rest of the run. Each entry splices in the home-page address from
 * Site() while it is built, so the last step of every page names the same address. Every entry
 * keeps the struct's fixed shape: three bullets and five steps, with the fifth step holding three
 * '\n'-separated lines, one per button.
 */
#include "HelpTexts.h"

#include "resources/HomePage.h"

namespace picturegen {
namespace {

// The address as printed, so every page names the one the Home button opens.
std::string Site() { return corvex::kHomePageShownName; }

// Pages are listed here in an order that is not the order of their picture numbers: Chinese (552)
// comes before English (553), and the numbers skip 556 and 566 to 569. Anything that needs page
// order has to sort by the page field rather than rely on position. Each braced list is
// aggregate-initialised, so its eleven values must stay in the struct's field order: tag, page,
// language, family, right-to-left flag, introduction, bullets, closing, greeting, signature,
// steps.
std::vector<HelpText> Build() {
    // Returned by value into the static table that HelpTexts initialises.
    std::vector<HelpText> texts;

    // English: the compiler joins adjacent string literals with nothing between them, so each
    // broken line ends in its own space. The address goes in by operator+, which works because
    // Site() returns std::string; two bare literals around a const char* could not be added. The
    // '\n' in the last step separates the three button lines.
    texts.push_back({
        "english", 553, "en", "Noto Sans", false,
        "<b>Corvex</b> calculates the chances of winning from the two starting cards of every player at the "
        "table, for any number of players from 2 to 10. Its convenient interface and exact arithmetic will "
        "improve both your play and your chances of success.",
        {"The showdown that <b>Corvex</b> computes is among the most complicated and hardest to foresee "
         "situations in poker.",
         "In that moment the psychological pressure and the responsibility are very high.",
         "<b>Corvex</b> gives a fully correct answer for every such situation."},
        "<b>Corvex</b> is your lasting advantage in the card games to come.",
        "We wish you good cards and good decisions!",
        "The Corvex team",
        {"Deal the cards by clicking them on the card panel: two for each player, starting with player 1.",
         "When every player has two cards, click <b>Calculate</b>: the results appear beside each seat.",
         "The upper percentage of a player's result is the chance of being the only winner, who takes all "
         "the bets.",
         "The lower percentage is the chance of being one of several winners with equally strong hands, who "
         "share the bets.",
         "<b>new</b> starts a new calculation.\n"
         "<b>undo</b> takes back the last card entered.\n"
         "<b>home site</b> opens our home page, " + Site() + ", for contact and on-line help."},
    });

    // Chinese uses no spaces between words and full-width punctuation. The tag must stay exactly
    // "zh-cn": KeepTogether compares it literally, and only for this tag, "ja" and "ko" does it
    // add a word joiner before each paragraph's last letter, which here keeps 帮 and 助 on one line
    // at the end of the last step.
    texts.push_back({
        "chinese", 552, "zh-cn", "Noto Sans CJK SC", false,
        "<b>Corvex</b> 根据每位玩家的两张起手牌计算获胜机会，适用于 2 至 10 名玩家的任意人数。"
        "便捷的界面和精确的计算将提升您的牌技和成功的机会。",
        {"<b>Corvex</b> 所计算的摊牌，是扑克中最复杂、最难预料的局面之一。",
         "此时的心理压力和责任都非常大。",
         "<b>Corvex</b> 对每一种这样的局面都给出完全正确的答案。"},
        "<b>Corvex</b> 是您在今后牌局中的持久优势。",
        "祝您牌运亨通，决策英明！",
        "Corvex 团队",
        {"在牌面板上点击纸牌即可发牌：每位玩家两张，从玩家 1 开始。",
         "每位玩家都拿到两张牌后，点击 <b>Calculate</b>：结果会显示在各个座位旁边。",
         "玩家结果中上方的百分比，是该玩家成为唯一赢家、赢得全部赌注的机会。",
         "下方的百分比，是该玩家与牌力相同的其他玩家并列获胜、平分赌注的机会。",
         "<b>new</b> 开始新的计算。\n"
         "<b>undo</b> 撤回最后输入的一张牌。\n"
         "<b>home site</b> 打开我们的主页 " + Site() + "，可与我们联系并获取在线帮助。"},
    });

    // Finnish: "<b>Corvex</b>in" puts the case ending straight after the closing tag, so the
    // reader sees one word with only the name in bold; a space there would split the word. The en
    // dash in 2–10 and the letters ä and ö reach Pango and the g_utf8 calls as UTF-8 bytes, so the
    // source must be read as UTF-8.
    texts.push_back({
        "finnish", 554, "fi", "Noto Sans", false,
        "<b>Corvex</b> laskee voittomahdollisuudet jokaisen pelaajan kahdesta aloituskortista, kun pelaajia on "
        "2–10. Kätevä käyttöliittymä ja tarkka laskenta parantavat pelaamistasi ja "
        "menestymisen mahdollisuuksiasi.",
        {"<b>Corvex</b>in laskema showdown on pokerin monimutkaisimpia ja vaikeimmin ennakoitavia tilanteita.",
         "Psykologinen paine ja vastuu ovat silloin hyvin suuria.",
         "<b>Corvex</b> antaa täysin oikean vastauksen jokaiseen tällaiseen tilanteeseen."},
        "<b>Corvex</b> on pysyvä etusi tulevissa korttipeleissä.",
        "Toivotamme sinulle hyviä kortteja ja viisaita päätöksiä!",
        "Corvex-tiimi",
        {"Jaa kortit napsauttamalla niitä korttipaneelissa: kaksi kullekin pelaajalle, pelaajasta 1 alkaen.",
         "Kun jokaisella pelaajalla on kaksi korttia, napsauta <b>Calculate</b>: tulokset näkyvät kunkin "
         "paikan vieressä.",
         "Pelaajan tuloksen ylempi prosenttiluku on mahdollisuus olla ainoa voittaja, joka saa kaikki "
         "panokset.",
         "Alempi prosenttiluku on mahdollisuus olla yksi useista yhtä vahvan käden voittajista, jotka jakavat "
         "panokset.",
         "<b>new</b> aloittaa uuden laskennan.\n"
         "<b>undo</b> ottaa viimeksi syötetyn kortin takaisin.\n"
         "<b>home site</b> avaa kotisivumme, " + Site() + ", yhteydenottoa ja verkko-ohjeita varten."},
    });

    // French: the narrow no-break space U+202F stands before '!' and ':' as French typography
    // asks, and since it cannot be broken it keeps each mark on the line of the word before it.
    // The typographic ’ needs no escaping, because in Pango markup only '<' and '&' do.
    texts.push_back({
        "french", 555, "fr", "Noto Sans", false,
        "<b>Corvex</b> calcule les chances de gain de chaque joueur à partir de ses deux cartes de départ, pour "
        "une table de 2 à 10 joueurs. Son interface commode et son calcul exact "
        "amélioreront votre jeu et vos chances de succès.",
        {"L’abattage que calcule <b>Corvex</b> compte parmi les situations les plus complexes et les plus "
         "imprévisibles du poker.",
         "À ce moment-là, la pression psychologique et la responsabilité sont très fortes.",
         "<b>Corvex</b> donne une réponse parfaitement exacte pour chacune de ces situations."},
        "<b>Corvex</b> est votre avantage durable pour les parties à venir.",
        "Nous vous souhaitons de belles cartes et de bonnes décisions\u202F!",
        "L’équipe Corvex",
        {"Cliquez sur les cartes du panneau pour les distribuer\u202F: deux par joueur, en commençant par le "
         "joueur 1.",
         "Quand chaque joueur a ses deux cartes, cliquez sur <b>Calculate</b>\u202F: les résultats s’affichent "
         "près de chaque place.",
         "Le pourcentage du haut est la probabilité pour ce joueur d’être le seul gagnant, qui remporte toutes "
         "les mises.",
         "Le pourcentage du bas est la probabilité d’être l’un de plusieurs gagnants à égalité, qui se "
         "partagent les mises.",
         "<b>new</b> commence un nouveau calcul.\n"
         "<b>undo</b> reprend la dernière carte distribuée.\n"
         "<b>home site</b> ouvre notre site, " + Site() + ", pour nous contacter et pour l’aide en ligne."},
    });

    // German: the signature carries its own possessive, Ihr, unlike the English pattern. As in
    // every entry, the bold button words Calculate, new, undo and home site stay in English.
    texts.push_back({
        "german", 557, "de", "Noto Sans", false,
        "<b>Corvex</b> berechnet aus den zwei Startkarten jedes Spielers die Gewinnchancen am Tisch, für jede "
        "Spielerzahl von 2 bis 10. Die bequeme Bedienung und die exakte Rechnung verbessern Ihr Spiel und "
        "Ihre Erfolgschancen.",
        {"Der Showdown, den <b>Corvex</b> berechnet, gehört zu den kompliziertesten und am schwersten "
         "vorhersehbaren Situationen beim Poker.",
         "Der psychologische Druck und die Verantwortung sind in diesem Moment sehr hoch.",
         "<b>Corvex</b> liefert für jede solche Situation eine vollkommen richtige Antwort."},
        "<b>Corvex</b> ist Ihr bleibender Vorteil in den kommenden Kartenspielen.",
        "Wir wünschen Ihnen gute Karten und gute Entscheidungen!",
        "Ihr Corvex-Team",
        {"Klicken Sie die Karten im Kartenfeld an, um sie auszuteilen: je zwei pro Spieler, beginnend mit "
         "Spieler 1.",
         "Hat jeder Spieler zwei Karten, klicken Sie auf <b>Calculate</b>: Die Ergebnisse erscheinen neben "
         "jedem Platz.",
         "Der obere Prozentwert im Ergebnis eines Spielers ist seine Chance, alleiniger Gewinner zu sein und "
         "alle Einsätze zu erhalten.",
         "Der untere Prozentwert ist die Chance, einer von mehreren gleich starken Gewinnern zu sein, die sich "
         "die Einsätze teilen.",
         "<b>new</b> beginnt eine neue Berechnung.\n"
         "<b>undo</b> nimmt die zuletzt eingegebene Karte zurück.\n"
         "<b>home site</b> öffnet unsere Homepage, " + Site() + ", für Kontakt und Online-Hilfe."},
    });

    // Hebrew: rightToLeft is true and the family is a Hebrew face. The Latin name and the digits
    // run left to right inside the right-to-left paragraph under the Unicode bidirectional rules.
    // The maqaf ־ links a one-letter prefix to a number or name, as in ל־10 and ש־<b>Corvex</b>,
    // where the tag follows the maqaf so only the name is bold.
    texts.push_back({
        "hebrew", 558, "he", "Noto Sans Hebrew", true,
        "<b>Corvex</b> מחשב את סיכויי הזכייה לפי שני הקלפים הפותחים של כל שחקן, לכל מספר שחקנים בין 2 ל־10. "
        "הממשק הנוח והחישוב המדויק ישפרו את המשחק שלך ואת סיכויי ההצלחה שלך.",
        {"חשיפת הקלפים ש־<b>Corvex</b> מחשב היא מן המצבים המסובכים והקשים ביותר לחיזוי בפוקר.",
         "הלחץ הנפשי והאחריות ברגע כזה גבוהים מאוד.",
         "<b>Corvex</b> נותן תשובה נכונה לחלוטין לכל מצב כזה."},
        "<b>Corvex</b> הוא היתרון המתמשך שלך במשחקי הקלפים הבאים.",
        "אנו מאחלים לך קלפים טובים והחלטות נבונות!",
        "צוות Corvex",
        {"חלק את הקלפים בלחיצה עליהם בלוח הקלפים: שניים לכל שחקן, החל בשחקן 1.",
         "כשלכל שחקן יש שני קלפים, לחץ על <b>Calculate</b>: התוצאות יופיעו ליד כל מושב.",
         "האחוז העליון בתוצאה של שחקן הוא הסיכוי שלו להיות המנצח היחיד, הזוכה בכל ההימורים.",
         "האחוז התחתון הוא הסיכוי להיות אחד מכמה מנצחים בעלי ידיים שוות, המתחלקים בהימורים.",
         "<b>new</b> מתחיל חישוב חדש.\n"
         "<b>undo</b> מבטל את הקלף האחרון שהוזן.\n"
         "<b>home site</b> פותח את אתר הבית שלנו, " + Site() + ", ליצירת קשר ולעזרה מקוונת."},
    });

    // Italian: when editing, keep the plural form of address used throughout (vostro, fate clic)
    // and the typographic ’ in l’unico, l’ultima and l’aiuto.
    texts.push_back({
        "italian", 559, "it", "Noto Sans", false,
        "<b>Corvex</b> calcola le probabilità di vittoria a partire dalle due carte iniziali di ogni giocatore, "
        "per qualsiasi numero di giocatori da 2 a 10. La sua interfaccia comoda e il suo "
        "calcolo esatto miglioreranno il vostro gioco e le vostre possibilità di successo.",
        {"Lo showdown che <b>Corvex</b> calcola è tra le situazioni più complicate e difficili da prevedere "
         "del poker.",
         "In quel momento la pressione psicologica e la responsabilità sono altissime.",
         "<b>Corvex</b> fornisce una risposta del tutto corretta per ogni situazione di questo tipo."},
        "<b>Corvex</b> è il vostro vantaggio duraturo nelle partite a venire.",
        "Vi auguriamo buone carte e buone decisioni!",
        "Il team di Corvex",
        {"Distribuite le carte facendo clic su di esse nel pannello delle carte: due per giocatore, a partire "
         "dal giocatore 1.",
         "Quando ogni giocatore ha le sue due carte, fate clic su <b>Calculate</b>: i risultati compaiono "
         "accanto a ogni posto.",
         "La percentuale in alto nel risultato di un giocatore è la probabilità che sia l’unico vincitore e "
         "prenda tutte le puntate.",
         "La percentuale in basso è la probabilità di essere uno di più vincitori a pari merito, che si "
         "dividono le puntate.",
         "<b>new</b> avvia un nuovo calcolo.\n"
         "<b>undo</b> annulla l’ultima carta inserita.\n"
         "<b>home site</b> apre il nostro sito, " + Site() + ", per contattarci e per l’aiuto in linea."},
    });

    // Japanese: the introduction is split across three literals with no space between them, which
    // suits a script that does not space its words. A trailing space like the ones in the Western
    // entries would show as a gap mid-sentence. The tag "ja" turns on KeepTogether's last-letter
    // joiner, and the JP variant of the CJK family gives shared Han characters their Japanese
    // glyph forms.
    texts.push_back({
        "japanese", 560, "ja", "Noto Sans CJK JP", false,
        "<b>Corvex</b> は、各プレイヤーの2枚のスターティングハンドから勝つ確率を計算します。プレイヤーは2人から"
        "10人まで何人でも構いません。"
        "使いやすい画面と正確な計算が、あなたのプレイと成功のチャンスを高めます。",
        {"<b>Corvex</b> が計算するショーダウンは、ポーカーの中でも最も複雑で予測の難しい場面のひとつです。",
         "その瞬間の心理的なプレッシャーと責任は、とても大きなものです。",
         "<b>Corvex</b> は、そうしたどの場面にも完全に正しい答えを出します。"},
        "<b>Corvex</b> は、これからのカードゲームにおけるあなたの変わらぬ強みです。",
        "良いカードと良い判断に恵まれますように！",
        "Corvex チーム",
        {"カードパネルのカードをクリックして配ります。プレイヤー1から順に、1人に2枚ずつ配られます。",
         "全員に2枚ずつ配ったら <b>Calculate</b> をクリックします。結果は各席の横に表示されます。",
         "結果の上の百分率は、そのプレイヤーが単独で勝ち、すべての賭け金を手にする確率です。",
         "下の百分率は、同じ強さの手を持つ複数の勝者の一人となり、賭け金を分け合う確率です。",
         "<b>new</b> で新しい計算を始めます。\n"
         "<b>undo</b> で最後に入力したカードを取り消します。\n"
         "<b>home site</b> で当社サイト " + Site() + " を開きます（連絡先・オンラインヘルプ）。"},
    });

    // Korean: words are spaced, and with the tag "ko" KeepTogether adds a joiner between every two
    // adjacent letters where either is a Hangul syllable, so no word is broken inside. Because it
    // skips tags, "<b>Calculate</b>를" gets a joiner between the e and 를, which keeps the particle
    // on the line of the bold word. "<b>Corvex</b>는" and "<b>Corvex</b>가" work the same way.
    texts.push_back({
        "korean", 561, "ko", "Noto Sans CJK KR", false,
        "<b>Corvex</b>는 각 플레이어의 시작 카드 두 장으로 승리 확률을 계산하며, 플레이어 수는 2명부터 10명까지 "
        "얼마든지 가능합니다. "
        "편리한 화면과 정확한 계산이 여러분의 플레이와 성공 가능성을 높여 줍니다.",
        {"<b>Corvex</b>가 계산하는 쇼다운은 포커에서 가장 복잡하고 예측하기 어려운 상황 중 하나입니다.",
         "그 순간의 심리적 압박과 책임감은 매우 큽니다.",
         "<b>Corvex</b>는 이러한 모든 상황에 대해 완전히 정확한 답을 제공합니다."},
        "<b>Corvex</b>는 앞으로의 카드 게임에서 여러분의 변함없는 강점이 될 것입니다.",
        "좋은 카드와 현명한 결정이 함께하기를 바랍니다!",
        "Corvex 팀",
        {"카드 패널에서 카드를 클릭하여 나누어 줍니다. 플레이어 1부터 한 사람에 두 장씩입니다.",
         "모든 플레이어가 두 장씩 받으면 <b>Calculate</b>를 클릭하세요. 결과가 각 자리 옆에 표시됩니다.",
         "결과의 위쪽 백분율은 그 플레이어가 단독 승자가 되어 모든 판돈을 가져갈 확률입니다.",
         "아래쪽 백분율은 같은 세기의 패를 가진 여러 승자 중 한 명이 되어 판돈을 나눠 가질 확률입니다.",
         "<b>new</b>는 새 계산을 시작합니다.\n"
         "<b>undo</b>는 마지막으로 입력한 카드를 되돌립니다.\n"
         "<b>home site</b>는 홈페이지 " + Site() + "를 엽니다. 문의와 온라인 도움말에 이용하세요."},
    });

    // Russian: the em dashes have a space on each side, so a line may break at either space. The
    // letter ё in даёт and расчёт is written out rather than replaced by е.
    texts.push_back({
        "russian", 562, "ru", "Noto Sans", false,
        "<b>Corvex</b> рассчитывает шансы на выигрыш по двум стартовым картам каждого игрока — при любом числе "
        "игроков от 2 до 10. Удобный интерфейс и точные вычисления улучшат вашу игру и повысят ваши "
        "шансы на успех.",
        {"Вскрытие, которое рассчитывает <b>Corvex</b>, — одна из самых сложных и трудно предсказуемых "
         "ситуаций в покере.",
         "В этот момент психологическое давление и ответственность очень высоки.",
         "<b>Corvex</b> даёт абсолютно верный ответ для каждой такой ситуации."},
        "<b>Corvex</b> — ваше неизменное преимущество в будущих карточных играх.",
        "Желаем вам хороших карт и верных решений!",
        "Команда Corvex",
        {"Раздавайте карты щелчком по ним на панели карт: по две каждому игроку, начиная с игрока 1.",
         "Когда у каждого игрока есть две карты, нажмите <b>Calculate</b>: результаты появятся рядом с каждым "
         "местом.",
         "Верхний процент в результате игрока — это его шанс стать единственным победителем и забрать все "
         "ставки.",
         "Нижний процент — это шанс оказаться одним из нескольких победителей с равными руками, которые делят "
         "ставки.",
         "<b>new</b> начинает новый расчёт.\n"
         "<b>undo</b> отменяет последнюю введённую карту.\n"
         "<b>home site</b> открывает наш сайт " + Site() + " — для связи с нами и справки в сети."},
    });

    // Spanish: formal address (su, pulse, reparta) runs throughout, and the greeting opens with
    // the inverted mark ¡ that Spanish requires.
    texts.push_back({
        "spanish", 563, "es", "Noto Sans", false,
        "<b>Corvex</b> calcula las probabilidades de ganar a partir de las dos cartas iniciales de cada "
        "jugador, para cualquier número de jugadores entre 2 y 10. Su cómoda interfaz y su "
        "aritmética exacta mejorarán su juego y sus posibilidades de éxito.",
        {"El showdown que calcula <b>Corvex</b> es una de las situaciones más complicadas y difíciles de prever "
         "del póquer.",
         "En ese momento, la presión psicológica y la responsabilidad son muy grandes.",
         "<b>Corvex</b> da una respuesta totalmente correcta para cada una de esas situaciones."},
        "<b>Corvex</b> es su ventaja duradera en las partidas que están por venir.",
        "¡Le deseamos buenas cartas y buenas decisiones!",
        "El equipo de Corvex",
        {"Reparta las cartas haciendo clic en ellas en el panel de cartas: dos por jugador, empezando por el "
         "jugador 1.",
         "Cuando cada jugador tenga sus dos cartas, pulse <b>Calculate</b>: los resultados aparecen junto a "
         "cada asiento.",
         "El porcentaje superior del resultado de un jugador es la probabilidad de que sea el único ganador y "
         "se lleve todas las apuestas.",
         "El porcentaje inferior es la probabilidad de ser uno de varios ganadores empatados, que se reparten "
         "las apuestas.",
         "<b>new</b> inicia un nuevo cálculo.\n"
         "<b>undo</b> retira la última carta introducida.\n"
         "<b>home site</b> abre nuestra web, " + Site() + ", para contacto y ayuda en línea."},
    });

    // Swedish: the second step puts the verb before the subject after the När clause (klickar du),
    // as Swedish word order needs.
    texts.push_back({
        "swedish", 564, "sv", "Noto Sans", false,
        "<b>Corvex</b> räknar ut vinstchanserna utifrån varje spelares två startkort, för alla antal spelare "
        "från 2 till 10. Det smidiga gränssnittet och den exakta beräkningen förbättrar "
        "ditt spel och dina chanser att lyckas.",
        {"Den showdown som <b>Corvex</b> beräknar hör till de mest komplicerade och svårförutsägbara "
         "situationerna i poker.",
         "Den psykologiska pressen och ansvaret är mycket stora i det läget.",
         "<b>Corvex</b> ger ett helt korrekt svar för varje sådan situation."},
        "<b>Corvex</b> är din bestående fördel i de kortspel som väntar.",
        "Vi önskar dig bra kort och kloka beslut!",
        "Corvex-teamet",
        {"Dela ut korten genom att klicka på dem i kortpanelen: två per spelare, med början hos spelare 1.",
         "När varje spelare har fått två kort klickar du på <b>Calculate</b>: resultaten visas bredvid varje "
         "plats.",
         "Den övre procentsatsen i en spelares resultat är chansen att bli ensam vinnare och ta hem alla "
         "insatser.",
         "Den nedre procentsatsen är chansen att bli en av flera lika starka vinnare, som delar på "
         "insatserna.",
         "<b>new</b> påbörjar en ny beräkning.\n"
         "<b>undo</b> tar tillbaka det senast inmatade kortet.\n"
         "<b>home site</b> öppnar vår webbplats, " + Site() + ", för kontakt och hjälp på nätet."},
    });

    // Arabic: rightToLeft is true with an Arabic face, and Pango shapes the letters into their
    // joined forms. The digits, the Latin name and the address run left to right within the
    // right-to-left paragraph.
    texts.push_back({
        "arabic", 565, "ar", "Noto Sans Arabic", true,
        "يحسب <b>Corvex</b> فرص الفوز انطلاقًا من الورقتين الأوليين لكل لاعب، لأي عدد من اللاعبين من 2 إلى 10. "
        "إن واجهته المريحة وحسابه الدقيق سيحسّنان لعبك ويزيدان فرص نجاحك.",
        {"إن كشف الأوراق الذي يحسبه <b>Corvex</b> من أعقد المواقف في البوكر وأصعبها توقعًا.",
         "فالضغط النفسي والمسؤولية في تلك اللحظة كبيران جدًّا.",
         "ويقدّم <b>Corvex</b> إجابة صحيحة تمامًا لكل موقف من هذا النوع."},
        "<b>Corvex</b> هو ميزتك الدائمة في ألعاب الورق القادمة.",
        "نتمنى لك أوراقًا جيدة وقرارات صائبة!",
        "فريق Corvex",
        {"وزّع الأوراق بالنقر عليها في لوحة الأوراق: ورقتان لكل لاعب، بدءًا من اللاعب 1.",
         "عندما تكون لدى كل لاعب ورقتان، انقر على <b>Calculate</b>: تظهر النتائج بجانب كل مقعد.",
         "النسبة العليا في نتيجة اللاعب هي فرصته في أن يكون الفائز الوحيد الذي يأخذ كل الرهانات.",
         "النسبة السفلى هي فرصة أن يكون واحدًا من عدة فائزين متعادلين يتقاسمون الرهانات.",
         "<b>new</b> يبدأ حسابًا جديدًا.\n"
         "<b>undo</b> يتراجع عن آخر ورقة أُدخلت.\n"
         "<b>home site</b> يفتح موقعنا " + Site() + " للتواصل معنا وللمساعدة عبر الإنترنت."},
    });

    // Hungarian: each button line starts with the definite article, A before new and home site but
    // Az before undo, because Hungarian uses az before a vowel sound; renaming a button can change
    // the article. The address sits in parentheses here rather than between commas.
    texts.push_back({
        "hungarian", 570, "hu", "Noto Sans", false,
        "A <b>Corvex</b> minden játékos két kezdőlapjából kiszámítja a nyerési esélyeket, 2-től 10-ig bármennyi "
        "játékos esetén. Kényelmes kezelőfelülete és pontos számításai javítják a játékát és a siker "
        "esélyeit.",
        {"A showdown, amelyet a <b>Corvex</b> kiszámít, a póker egyik legbonyolultabb és legnehezebben "
         "kiszámítható helyzete.",
         "Ilyenkor a lélektani nyomás és a felelősség igen nagy.",
         "A <b>Corvex</b> minden ilyen helyzetre tökéletesen helyes választ ad."},
        "A <b>Corvex</b> az Ön tartós előnye az elkövetkező kártyajátékokban.",
        "Jó lapokat és jó döntéseket kívánunk!",
        "A Corvex csapata",
        {"A lapokat a kártyapanelen rájuk kattintva ossza ki: játékosonként kettőt, az 1. játékostól kezdve.",
         "Ha minden játékosnak megvan a két lapja, kattintson a <b>Calculate</b> gombra: az eredmények minden "
         "hely mellett megjelennek.",
         "A játékos eredményében a felső százalék annak az esélye, hogy egyedül nyer, és övé az összes tét.",
         "Az alsó százalék annak az esélye, hogy több, azonos erősségű nyertes egyike lesz, akik megosztoznak "
         "a téteken.",
         "A <b>new</b> új számítást kezd.\n"
         "Az <b>undo</b> visszavonja az utoljára megadott lapot.\n"
         "A <b>home site</b> honlapunkat nyitja meg (" + Site() + "): kapcsolat és online súgó."},
    });

    // These fourteen entries are the whole table.
    return texts;
}

}  // namespace

// Every caller gets the same table, and the reference stays valid for the rest of the run because
// it refers to a function-local static.
const std::vector<HelpText>& HelpTexts() {
    // Initialised on the first call only, and C++ makes that first initialisation thread-safe, so
    // Build() and its Site() calls run once.
    static const std::vector<HelpText> texts = Build();
    return texts;
}

}  // namespace picturegen
