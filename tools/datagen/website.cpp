// The game's web site, shipped in the data tree (Web/): plain, well-formed pages in five
// languages, one small style sheet, no scripts and nothing from outside. Every link of the game
// (start frame, options, web links, picture sets) lands on one of these pages, also offline.

#include "content.h"
#include "groups.h"
#include "rules.h"

#include <QFile>

#include <array>
#include <span>
#include <vector>

using namespace gen;

namespace {

// Folder of the site inside the data tree. It prefixes only the saved paths; links between pages,
// to klappix.css and to img/ are relative. Every page must therefore be saved directly in this
// folder, and the gallery images in its img/ subfolder, for those links to resolve.
const char* const kDir = "Web/";

// A section of a page: its heading and its body, written as well-formed markup.
struct Section {
    // Plain text. sectionPage escapes it before placing it in an h2, so characters such as & or <
    // may appear as they are.
    const char* heading;
    // Markup, placed into the page unescaped after UTF-8 decoding. It must be well formed on its
    // own and write any literal <, & or quote as an entity or escaped quote, because nothing here
    // changes it.
    const char* body;
};

// Holds every text of the site for one language as UTF-8 literals. Fields holding plain text are
// HTML-escaped where they are written; help and sets section bodies, about and thanks are markup
// and go in as they stand. kLanguages holds one entry per language, and its order de, en, es, fr,
// nl is shared with kKeys and the rules table.
struct SiteLanguage {
    const char* code; // html lang and file suffix
    // Shown, escaped, only in the language links on the other languages' pages, so each language
    // appears under its own name there.
    const char* name; // in its own language
    // Label of the link to index.html, which comes first in the navigation of each page written
    // with this entry.
    const char* navHome;
    // navHelp through navThanks label the five links in languagePages. They appear in the
    // navigation of this language's pages and in this language's list on the home page.
    const char* navHelp;
    const char* navRules;
    const char* navSets;
    const char* navAbout;
    const char* navThanks;
    // Plain text, escaped, in the footer of every page written with this entry. Pages that stand
    // for all languages use the footer of the German or English entry.
    const char* footer;
    // Escaped, it becomes the h2 of this language's section on index.html.
    const char* homeHeading; // the language's part of the home page
    // Plain text, escaped into one paragraph below homeHeading on the home page.
    const char* homeText;
    // Plain text. Escaped, it becomes the h1 of help-<code>.html and, with the brand appended when
    // it is missing, the browser title.
    const char* helpTitle;
    // Plain text, escaped into the single paragraph before the first help section.
    const char* helpIntro;
    // Twelve sections. helpPage appends this language's key section from kKeys after them, so the
    // help page shows thirteen headings.
    Section help[12];
    const char* setsTitle; // the page on picture sets, where the picture-set window leads
    // Plain text, escaped into one paragraph. That is why .kxd appears here without code tags,
    // unlike in the markup of the section bodies.
    const char* setsIntro;
    // Four sections, passed to sectionPage as they stand through a span.
    Section sets[4];
    // Plain text, escaped into the h1 and browser title of about-<code>.html.
    const char* aboutTitle;
    // Markup with its own paragraphs and h2 headings, inserted unescaped. Its link to licence.html
    // relies on writeWebSite writing that page under exactly that name.
    const char* about;
    // Plain text, escaped into the h1 and browser title of thanks-<code>.html.
    const char* thanksTitle;
    // Markup, inserted unescaped, like about.
    const char* thanks;
};

// Own pictures and picture sets live in the user's data folder (files/datafolders.h): the game
// looks there first, and an update of the game never touches it.
// clang-format off
const SiteLanguage kLanguages[5] = {
{"de", "Deutsch", "Start", "Hilfe", "Spielregeln", "Bildersätze", "Über das Spiel", "Danke",
 "Super Klappix 26.51 – freie Software unter der GNU GPL, Version 3 oder später; kostenlos für alle Familien.",
 "Willkommen bei Super Klappix",
 "Super Klappix ist ein Memory-Spiel für die ganze Familie, für Kinder ab etwa vier Jahren und für alle, die gern Bilderpaare suchen. Das Spiel ist kostenlos und bleibt es.",
 "Hilfe zu Super Klappix",
 "Hier steht, wie Super Klappix gespielt wird, was jedes Fenster kann und wie eure eigenen Bilder ins Spiel kommen.",
 {{"So wird gespielt",
   "<p>Wer an der Reihe ist, deckt eine Karte auf und dann eine zweite. Zwei gleiche Bilder sind ein Paar: 5 Punkte, die Karten verschwinden vom Tisch, und derselbe Spieler macht weiter. Zwei verschiedene Bilder bringen nichts, und der Nächste ist dran. Ein Joker kostet 10 Punkte, eine Bonuskarte bringt 10 Punkte. Nach jedem Schritt wartet das Spiel auf einen Klick auf die freie Fläche oder die Meldezeile, damit alle die Karten sehen können. Alles Weitere steht in den <a href=\"rules-de.html\">Spielregeln</a>.</p>"},
  {"Das Startfenster",
   "<p>START beginnt das Spiel, EXIT beendet das Programm sofort. Das Bild mit dem sprechenden Kopf öffnet die Einstellungen mit der Sprachwahl. „Die Spielregeln“ öffnet die Regeln als Dokument, „Klappix - Web“ diese Webseite.</p>"},
  {"Die Tastenleiste",
   "<ul><li>Würfel: ein neues Spiel.</li><li>Zahlen: die Anzahl der Karten, Joker und Bonuskarten.</li><li>Familie: die Namen der Spieler.</li><li>Bilderrahmen: das Thema der Bilder.</li><li>Ordner: einen <a href=\"sets-de.html\">Bildersatz</a> öffnen.</li><li>Haus: eure eigenen Bilder; gibt es noch keine, macht ihr dort aus euren Fotos eine Gruppe.</li><li>Pokal: die Punkteliste noch einmal zeigen.</li><li>Fragezeichen: die Hilfe zu den Tasten.</li><li>Weltkugel: Webseiten und Informationen zum Programm.</li><li>Zahnrad: Sprache, Ton und weitere Einstellungen.</li><li>Karten: die Rückseite der Karten.</li><li>Pfeil: blendet die Leiste aus und wieder ein.</li><li>Tür: das Programm beenden.</li></ul><p>Während eines Spiels ist die Leiste ausgeblendet; an ihrer Stelle stehen Name und Punkte des Spielers, der an der Reihe ist. Wählt ihr während eines Spiels andere Namen, Karten, Bilder oder Rückseiten, fragt das Spiel vorher, ob es abgebrochen werden soll; Sprache und Ton ändern sich ohne Frage.</p>"},
  {"Anzahl der Karten",
   "<p>Jede Taste zeigt eine Auswahl als Karten:Joker:Bonuskarten, von 10 bis 105 Karten. Das blaue Lämpchen leuchtet neben der zuletzt gewählten Taste; OK übernimmt die Wahl. Bei vielen Karten wird das Spielfeld kleiner gezeichnet, damit es auf den Bildschirm passt.</p>"},
  {"Namen der Spieler",
   "<p>Tippt einen Namen in das weiße Feld und tragt ihn mit dem Stift neben einem Namensfeld dort ein. Ein Klick auf einen Namen markiert den Spieler; mindestens einer muss markiert sein, allein spielt er alle Züge. Die Sortiertasten ordnen die Namen nach dem Alphabet oder stellen die markierten Spieler nach vorn. Es gibt sechs Namenlisten. Die Diskette speichert die Liste, OK speichert sie und schließt das Fenster; die Lampe leuchtet rot, solange eine Änderung nicht gespeichert ist.</p>"},
  {"Thema der Bilder",
   "<p>Klickt links eine Bildergruppe an: In der Mitte erscheinen einige ihrer Bilder, die Bonuskarte und die Joker. Mit den Pfeiltasten blättert ihr durch die Bilder, um 1, 5 oder 10 Bilder – die Zahl steht auf der Taste. Mit OK spielt ihr mit dieser Gruppe; verlasst ihr das Fenster ohne OK, spielt ihr wieder mit der ersten Bildergruppe. Die Taste mit dem Haus zeigt auf dieselbe Weise eure eigenen Bildergruppen; dort macht ihr auch aus euren Fotos eine neue Gruppe.</p>"},
  {"Rückseite der Karten",
   "<p>Blättert mit den Pfeiltasten durch die Rückseiten, einzeln oder in großen Schritten, und übernehmt eine mit OK. Die gewählte Rückseite bleibt auch beim nächsten Start.</p>"},
  {"Die Punkteliste",
   "<p>Am Ende eines Spiels öffnet sich die Punkteliste. Sie zeigt die Namen aller Spieler in der ausgelosten Reihenfolge mit ihren Punkten und darunter, was Paare, Joker und Bonuskarten zählen. „Neues Spiel“ beginnt gleich das nächste Spiel; „Ansehen“ schließt die Liste, und ihr könnt euch die aufgedeckten Karten anschauen. Die Pokal-Taste zeigt die Liste jederzeit wieder, während eines Spiels mit den Punkten bis dahin.</p>"},
  {"Einstellungen",
   "<p>Hier wählt ihr die Sprache (Deutsch, English, Español, Français, Nederlands), schaltet den Ton aus und ein, bestimmt, ob das Spiel beim Start nach Namen, Bildern und Kartenzahl fragt, und öffnet diese Hilfe oder die Spielregeln.</p>"},
  {"Hilfe und Informationen",
   "<p>Die Fragezeichen-Taste zeigt alle Tasten mit einer kurzen Erklärung. Die Weltkugel öffnet die Liste der Webseiten; jede Zeile öffnet eine Seite, und das Fenster bleibt offen. Viele Fenster haben eine eigene Fragezeichen-Taste, die erklärt, was dort zu tun ist.</p>"},
  {"Eigene Bilder",
   "<p>Eure eigenen Bilder – Fotos der Familie, Zeichnungen der Kinder – kommen in euren Benutzerordner <code>~/.local/share/superklappix/</code>. Dort sucht das Spiel zuerst, und eine neue Version des Spiels lässt ihn unberührt. Der Ordner <code>.local</code> ist versteckt; die meisten Dateimanager zeigen ihn mit Strg+H.</p><ol><li>Legt darin einen Ordner unter <code>PRI</code> an, zum Beispiel <code>~/.local/share/superklappix/PRI/Urlaub/</code>.</li><li>Legt die Bilder hinein: <code>K0001.jpg</code>, <code>K0002.jpg</code> und so weiter für die Paare, <code>K0000.jpg</code> für die Bonuskarte und <code>J01.jpg</code>, <code>J02.jpg</code> … für die Joker (alle Joker eines Spiels zeigen eines dieser Bilder). 52 Bilder reichen für jede Kartenzahl; mit weniger Bildern wählt ihr weniger Karten. Am schönsten sind die Bilder 105 × 129 Pixel groß.</li><li>Tragt die Gruppe in die Datei <code>~/.local/share/superklappix/Private.dat</code> ein, ein Feld pro Zeile, Texte in Anführungszeichen: zwei Kopfzeilen, die Zahl der Gruppen und dann für jede Gruppe einen Namen (das Spiel zeigt ihn als Namen der Gruppe), ihren Ordner unter <code>PRI</code>, die Zahl der Joker und die Zahl der Bilder. Die Datei darf als UTF-8 gespeichert sein.</li></ol><p>Für den Ordner <code>Urlaub</code> mit 2 Jokern und 40 Bildern sieht <code>Private.dat</code> so aus:</p><p><code>\"Meine Bilder\"</code><br /><code>\"[Anzahl]\"</code><br /><code>1</code><br /><code>\"Urlaub am Meer\"</code><br /><code>\"Urlaub\"</code><br /><code>2</code><br /><code>40</code></p><p>Danach zeigt die Taste mit dem Haus eure Gruppe. Eure <code>Private.dat</code> tritt an die Stelle der Beispieldatei, die dem Spiel beiliegt.</p>"},
  {"Bildersätze",
   "<p>Ein Bildersatz ist eine Bildergruppe zum Weitergeben: ein Ordner mit Bildern und daneben eine kleine Datei mit der Endung <code>.kxd</code>. Die Ordner-Taste öffnet ihn. Was ein Bildersatz ist und wie ihr selbst einen macht, steht auf der Seite <a href=\"sets-de.html\">Bildersätze</a>.</p>"}},
 "Bildersätze",
 "Ein Bildersatz ist eine Bildergruppe in einem eigenen Ordner: die Bilder und daneben eine kleine Textdatei mit der Endung .kxd, die sie beschreibt. Die Ordner-Taste auf der Tastenleiste öffnet das Fenster, in dem ihr einen Bildersatz auswählt; mit OK spielt ihr mit seinen Bildern, bis ihr eine andere Bildergruppe wählt.",
 {{"Das Beispiel: Bauernhof",
   "<p>Dem Spiel liegt ein Bildersatz bei: <code>DLO/Bauernhof.kxd</code> mit dem Bilderordner <code>DLO/Bauernhof/</code>, Tiere und Dinge vom Bauernhof und aus dem Wald. Solange ihr keinen eigenen Ordner <code>DLO</code> habt, öffnet sich das Fenster der Ordner-Taste gleich dort: Klickt auf <code>Bauernhof.kxd</code> und dann auf OK.</p>"},
  {"Herunterladen?",
   "<p>Zum Herunterladen gibt es hier nichts: Das Beispiel liegt dem Spiel schon bei, und weitere Bildersätze macht ihr selbst, wie unten beschrieben. Einen fertigen Bildersatz könnt ihr weitergeben, etwa auf einem USB-Stick – das Fenster öffnet Bildersätze aus jedem Ordner.</p>"},
  {"Einen Bildersatz machen",
   "<ol><li>Legt einen Ordner für die Bilder an, am besten in eurem Benutzerordner <code>~/.local/share/superklappix/DLO/</code> (dort öffnet sich dann das Fenster der Ordner-Taste), zum Beispiel <code>~/.local/share/superklappix/DLO/Zoo/</code>.</li><li>Legt die Bilder hinein: <code>K0001.jpg</code>, <code>K0002.jpg</code> und so weiter für die Paare, <code>K0000.jpg</code> für die Bonuskarte und <code>J01.jpg</code>, <code>J02.jpg</code> … für die Joker. Am schönsten sind die Bilder 105 × 129 Pixel groß; 52 Bilder reichen für jede Kartenzahl.</li><li>Schreibt neben den Ordner eine Textdatei mit der Endung <code>.kxd</code>, zum Beispiel <code>Zoo.kxd</code>, mit fünf Zeilen: einem Namen (das Spiel zeigt ihn als Namen der Gruppe), dem Namen des Bilderordners, der Zahl der Joker, der Zahl der Bilder und dem Stil der Rückseite. Texte stehen in Anführungszeichen; die Datei darf als UTF-8 gespeichert sein.</li></ol><p>Für 3 Joker und 40 Bilder sieht <code>Zoo.kxd</code> so aus:</p><p><code>\"Tiere im Zoo\"</code><br /><code>\"Zoo\"</code><br /><code>3</code><br /><code>40</code><br /><code>0</code></p>"},
  {"Der Stil der Rückseite",
   "<p>Die letzte Zahl wählt die Rückseiten: 0 gibt die gewohnten Rückseiten, und die Karten haben einen Rand; 1, 2 und 3 geben drei andere Reihen von Rückseiten, und die Karten liegen ohne Rand. Das Beispiel <code>Bauernhof.kxd</code> hat den Stil 2.</p>"}},
 "Über Super Klappix",
 "<p>Super Klappix ist ein Memory-Spiel für Familien, gemacht in der Klappix-Werkstatt für Kinder ab etwa vier Jahren, ihre Eltern und Großeltern. Es spricht Deutsch, Englisch, Spanisch, Französisch und Niederländisch.</p><p>Version 26.51.</p><h2>Kostenlos und frei</h2><p>Das Spiel kostet nichts. Ihr dürft es benutzen, weitergeben und verändern, wie es die Lizenz erlaubt. Wir wünschen uns, dass ihr es kostenlos weitergebt – das ist eine Bitte, keine Bedingung.</p><h2>Lizenz</h2><p>Super Klappix ist freie Software unter der GNU General Public License, Version 3 oder (nach eurer Wahl) jeder späteren Version (GPL-3.0-or-later). Ihr dürft es benutzen, weitergeben und verändern. Das Programm wird ohne jede Gewährleistung weitergegeben. Mehr dazu auf der Seite <a href=\"licence.html\">Lizenz</a>.</p>",
 "Danke!",
 "<p>Super Klappix ist kostenlos, und das bleibt so. Hier wird nichts bezahlt, und niemand braucht etwas zu bezahlen.</p><p>Wollt ihr trotzdem Danke sagen – mit 10, 15 oder 20 Euro –, dann schenkt das Geld am besten einem Kindergarten, einer Schule oder einem Spielplatzverein in eurer Nähe. Oder spielt einfach noch eine Runde zusammen: Das ist der schönste Dank.</p>"},

{"en", "English", "Home", "Help", "Rules", "Picture sets", "About the game", "Thanks",
 "Super Klappix 26.51 – free software under the GNU GPL, version 3 or later; free of charge for every family.",
 "Welcome to Super Klappix",
 "Super Klappix is a memory game for the whole family, for children from about four and for everybody who likes hunting for pairs of pictures. The game is free and will stay free.",
 "Super Klappix help",
 "How to play Super Klappix, what every window does, and how to bring your own pictures into the game.",
 {{"How to play",
   "<p>On your turn, turn over one card and then a second one. Two matching pictures are a pair: 5 points, the cards leave the table and you play again. Two different pictures score nothing, and it's the next player's turn. A joker costs 10 points, a bonus card gives 10 points. After each step the game waits for a click on the free area or the message line, so that everybody can see the cards. The <a href=\"rules-en.html\">rules</a> tell the rest.</p>"},
  {"The start screen",
   "<p>START begins the game, EXIT ends the program at once. The picture of the speaking head opens the settings with the choice of language. “The rules” opens the rules as a document, “Klappix - Web” opens this web site.</p>"},
  {"The button bar",
   "<ul><li>Dice: a new game.</li><li>Numbers: how many cards, jokers and bonus cards.</li><li>Family: the players' names.</li><li>Picture frame: the subject of the pictures.</li><li>Folder: open a <a href=\"sets-en.html\">picture set</a>.</li><li>House: your own pictures; if there are none yet, you make a group from your photos there.</li><li>Cup: show the score list again.</li><li>Question mark: help on the buttons.</li><li>Globe: web pages and information about the program.</li><li>Gear wheel: language, sound and other settings.</li><li>Cards: the back of the cards.</li><li>Arrow: hides and shows the bar.</li><li>Door: leave the program.</li></ul><p>During a game the bar is hidden; in its place you see the name and score of the player whose turn it is. If you choose other names, cards, pictures or backs during a game, the game first asks whether to stop it; language and sound change without a question.</p>"},
  {"Number of cards",
   "<p>Each button shows one choice as cards:jokers:bonus cards, from 10 to 105 cards. The blue lamp lights up beside the button you clicked last; OK confirms the choice. With many cards the board is drawn smaller, so that it fits on the screen.</p>"},
  {"Players' names",
   "<p>Type a name into the white box and put it into a name field with the pencil beside that field. Click a name to mark the player; at least one must be marked, and a lone player has every turn. The sort buttons put the names in alphabetical order or put the marked players first. There are six lists of names. The floppy disk saves the list, OK saves it and closes the window; the lamp is red while a change is not saved.</p>"},
  {"Subject of the pictures",
   "<p>Click a picture group on the left: the middle shows some of its pictures, its bonus card and its jokers. The arrow buttons page through the pictures, by 1, 5 or 10 – the number is on the button. Confirm the group with OK to play with it; if you leave the window without OK, you play with the first picture group again. The house button shows your own picture groups in the same way; there you also make a new group from your photos.</p>"},
  {"Back of the cards",
   "<p>Page through the card backs with the arrow buttons, one at a time or in big steps, and confirm one with OK. The back you choose is kept for the next start.</p>"},
  {"The score list",
   "<p>At the end of a game the score list opens. It shows the names of all players in the order drawn at the start, with their points, and below them what pairs, jokers and bonus cards count. “New game” starts the next game at once; “See” closes the list so that you can look at the cards. The cup button shows the list again at any time, during a game with the points so far.</p>"},
  {"Settings",
   "<p>Choose the language (Deutsch, English, Español, Français, Nederlands), switch the sound off and on, decide whether the game asks for names, pictures and the number of cards at the start, and open this help or the rules.</p>"},
  {"Help and information",
   "<p>The question-mark button shows every button with a short explanation. The globe opens the list of web pages; each row opens a page and the window stays open. Many windows have a question-mark button of their own that explains what to do there.</p>"},
  {"Your own pictures",
   "<p>Your own pictures – family photos, children's drawings – go into your user folder <code>~/.local/share/superklappix/</code>. The game looks there first, and a new version of the game leaves it alone. The folder <code>.local</code> is hidden; most file managers show it with Ctrl+H.</p><ol><li>Make a folder below <code>PRI</code> in it, for example <code>~/.local/share/superklappix/PRI/Holiday/</code>.</li><li>Put the pictures into it: <code>K0001.jpg</code>, <code>K0002.jpg</code> and so on for the pairs, <code>K0000.jpg</code> for the bonus card and <code>J01.jpg</code>, <code>J02.jpg</code> … for the jokers (all jokers of a game show one of these pictures). 52 pictures are enough for every number of cards; with fewer pictures, choose fewer cards. They look best at 105 × 129 pixels.</li><li>List the group in the file <code>~/.local/share/superklappix/Private.dat</code>, one field per line, texts in double quotes: two header lines, the number of groups, and then for each group a name (the game shows it as the group's name), its folder below <code>PRI</code>, the number of jokers and the number of pictures. The file may be saved as UTF-8.</li></ol><p>For the folder <code>Holiday</code> with 2 jokers and 40 pictures, <code>Private.dat</code> looks like this:</p><p><code>\"My pictures\"</code><br /><code>\"[Anzahl]\"</code><br /><code>1</code><br /><code>\"Holiday by the sea\"</code><br /><code>\"Holiday\"</code><br /><code>2</code><br /><code>40</code></p><p>The house button then shows your group. Your <code>Private.dat</code> takes the place of the sample file that comes with the game.</p>"},
  {"Picture sets",
   "<p>A picture set is a picture group to pass on: a folder of pictures with a small file ending in <code>.kxd</code> beside it. The folder button opens it. What a picture set is and how to make one yourself is on the page <a href=\"sets-en.html\">Picture sets</a>.</p>"}},
 "Picture sets",
 "A picture set is a picture group in a folder of its own: the pictures, and beside them a small text file ending in .kxd that describes them. The folder button on the button bar opens the window where you choose a picture set; confirm it with OK and you play with its pictures until you choose another picture group.",
 {{"The sample: Bauernhof (the farm)",
   "<p>One picture set comes with the game: <code>DLO/Bauernhof.kxd</code> with the picture folder <code>DLO/Bauernhof/</code>, animals and things from the farm and the forest. As long as you have no <code>DLO</code> folder of your own, the folder button's window opens right there: click <code>Bauernhof.kxd</code>, then OK.</p>"},
  {"Downloads?",
   "<p>There is nothing to download here: the sample already comes with the game, and you make further picture sets yourself, as described below. You can pass a finished set on, on a USB stick for example – the window opens picture sets from any folder.</p>"},
  {"Making a picture set",
   "<ol><li>Make a folder for the pictures, best in your user folder <code>~/.local/share/superklappix/DLO/</code> (the folder button's window then opens there), for example <code>~/.local/share/superklappix/DLO/Zoo/</code>.</li><li>Put the pictures into it: <code>K0001.jpg</code>, <code>K0002.jpg</code> and so on for the pairs, <code>K0000.jpg</code> for the bonus card and <code>J01.jpg</code>, <code>J02.jpg</code> … for the jokers. They look best at 105 × 129 pixels; 52 pictures are enough for every number of cards.</li><li>Beside the folder, write a text file ending in <code>.kxd</code>, for example <code>Zoo.kxd</code>, with five lines: a name (the game shows it as the group's name), the name of the picture folder, the number of jokers, the number of pictures and the card-back style. Texts go in double quotes; the file may be saved as UTF-8.</li></ol><p>For 3 jokers and 40 pictures, <code>Zoo.kxd</code> looks like this:</p><p><code>\"Animals at the zoo\"</code><br /><code>\"Zoo\"</code><br /><code>3</code><br /><code>40</code><br /><code>0</code></p>"},
  {"The card-back style",
   "<p>The last number chooses the card backs: 0 gives the usual backs, and the cards have a border; 1, 2 and 3 give three other series of backs, and the cards have no border. The sample <code>Bauernhof.kxd</code> uses style 2.</p>"}},
 "About Super Klappix",
 "<p>Super Klappix is a memory game for families, made in the Klappix workshop for children from about four, their parents and their grandparents. It speaks German, English, Spanish, French and Dutch.</p><p>Version 26.51.</p><h2>Free of charge, and free software</h2><p>The game costs nothing. You may use it, pass it on and change it, as the licence allows. We would like you to pass it on free of charge – that is a wish, not a condition.</p><h2>Licence</h2><p>Super Klappix is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). You may use it, pass it on and change it. It comes without any warranty. More on the <a href=\"licence.html\">licence</a> page.</p>",
 "Thank you!",
 "<p>Super Klappix is free, and it will stay free. Nothing is paid here, and nobody needs to pay anything.</p><p>If you would still like to say thank you – with 10, 15 or 20 euros – the best place for it is a nursery, a school or a playground group near you. Or simply play one more round together: that is the nicest thanks of all.</p>"},

{"es", "Español", "Inicio", "Ayuda", "Reglas", "Juegos de imágenes", "Sobre el juego", "Gracias",
 "Super Klappix 26.51 – software libre bajo la GPL de GNU, versión 3 o posterior; gratis para todas las familias.",
 "Te damos la bienvenida a Super Klappix",
 "Super Klappix es un juego de memoria para toda la familia, para niños a partir de unos cuatro años y para todos los que disfrutan buscando parejas de imágenes. El juego es gratuito y lo seguirá siendo.",
 "Ayuda de Super Klappix",
 "Cómo se juega a Super Klappix, para qué sirve cada ventana y cómo añadir tus propias imágenes al juego.",
 {{"Cómo se juega",
   "<p>En tu turno das la vuelta a un naipe y después a otro. Dos imágenes iguales forman una pareja: 5 puntos, los naipes salen de la mesa y vuelves a jugar. Dos imágenes distintas no dan puntos y le toca al siguiente jugador. Un comodín resta 10 puntos y un naipe de bonificación suma 10. Después de cada paso, el juego espera un clic en la parte libre de la ventana o en la línea de mensajes para que todos vean los naipes. Lo demás está en las <a href=\"rules-es.html\">reglas</a>.</p>"},
  {"La ventana de inicio",
   "<p>START empieza el juego y EXIT cierra el programa enseguida. La imagen de la cabeza que habla abre las opciones con la elección del idioma. «Las reglas» abre las reglas como documento y «Klappix - Web», esta página web.</p>"},
  {"La barra de botones",
   "<ul><li>Dado: una partida nueva.</li><li>Números: cuántos naipes, comodines y naipes de bonificación.</li><li>Familia: los nombres de los jugadores.</li><li>Marco: el tema de las imágenes.</li><li>Carpeta: abrir un <a href=\"sets-es.html\">juego de imágenes</a>.</li><li>Casa: tus propias imágenes; si aún no hay ninguna, allí haces un grupo con tus fotos.</li><li>Copa: volver a ver la lista de puntos.</li><li>Signo de interrogación: ayuda sobre los botones.</li><li>Globo terráqueo: páginas web e información sobre el programa.</li><li>Rueda dentada: idioma, sonido y otras opciones.</li><li>Naipes: el reverso de los naipes.</li><li>Flecha: oculta y vuelve a mostrar la barra.</li><li>Puerta: salir del programa.</li></ul><p>Durante una partida la barra está oculta y en su lugar aparecen el nombre y los puntos del jugador que tiene el turno. Si durante una partida eliges otros nombres, naipes, imágenes o reversos, el juego te pregunta antes si quieres dejarla; el idioma y el sonido cambian sin preguntar.</p>"},
  {"Número de naipes",
   "<p>Cada botón muestra una opción como naipes:comodines:naipes de bonificación, de 10 a 105 naipes. La lucecita azul se enciende junto al último botón pulsado; OK confirma la elección. Con muchos naipes el tablero se dibuja más pequeño, para que quepa en la pantalla.</p>"},
  {"Nombres de los jugadores",
   "<p>Escribe un nombre en la casilla blanca y colócalo en un campo de nombre con el lápiz que hay a su lado. Un clic en un nombre marca al jugador; hay que marcar al menos uno, y quien juega solo tiene todos los turnos. Los botones de ordenar colocan los nombres por orden alfabético o ponen primero a los jugadores marcados. Hay seis listas de nombres. El disquete guarda la lista, y OK la guarda y cierra la ventana; la lámpara está roja mientras haya un cambio sin guardar.</p>"},
  {"Tema de las imágenes",
   "<p>Haz clic en un grupo de imágenes a la izquierda: en el centro aparecen algunas de sus imágenes, su naipe de bonificación y sus comodines. Con las flechas pasas las imágenes, de 1 en 1, de 5 en 5 o de 10 en 10: el número está en el botón. Con OK juegas con ese grupo; si sales de la ventana sin OK, vuelves a jugar con el primer grupo de imágenes. El botón de la casa muestra del mismo modo tus propios grupos de imágenes; allí también haces un grupo nuevo con tus fotos.</p>"},
  {"Reverso de los naipes",
   "<p>Con las flechas pasas los reversos, de uno en uno o a saltos grandes, y con OK eliges uno. El reverso elegido se conserva para el próximo inicio.</p>"},
  {"La lista de puntos",
   "<p>Al final de la partida se abre la lista de puntos. Muestra los nombres de todos los jugadores en el orden sorteado al principio, con sus puntos, y debajo lo que valen las parejas, los comodines y los naipes de bonificación. «Juego nuevo» empieza enseguida la partida siguiente; «Ver imágenes» cierra la lista para que puedas mirar los naipes. El botón de la copa vuelve a mostrar la lista cuando quieras; durante una partida, con los puntos hasta ese momento.</p>"},
  {"Opciones",
   "<p>Aquí eliges el idioma (Deutsch, English, Español, Français, Nederlands), apagas y enciendes el sonido, decides si el juego pregunta al empezar por los nombres, las imágenes y el número de naipes, y abres esta ayuda o las reglas.</p>"},
  {"Ayuda e información",
   "<p>El botón del signo de interrogación muestra todos los botones con una breve explicación. El globo abre la lista de páginas web; cada fila abre una página y la ventana sigue abierta. Muchas ventanas tienen su propio botón de interrogación, que explica qué puedes hacer en ellas.</p>"},
  {"Imágenes propias",
   "<p>Tus propias imágenes (fotos de la familia, dibujos de los niños) van en tu carpeta de usuario <code>~/.local/share/superklappix/</code>. El juego busca primero ahí, y una versión nueva del juego no la toca. La carpeta <code>.local</code> está oculta; la mayoría de los gestores de archivos la muestran con Ctrl+H.</p><ol><li>Crea ahí una carpeta dentro de <code>PRI</code>, por ejemplo <code>~/.local/share/superklappix/PRI/Vacaciones/</code>.</li><li>Pon dentro las imágenes: <code>K0001.jpg</code>, <code>K0002.jpg</code>, etc. para las parejas, <code>K0000.jpg</code> para el naipe de bonificación y <code>J01.jpg</code>, <code>J02.jpg</code>… para los comodines (todos los comodines de una partida muestran una de estas imágenes). Con 52 imágenes basta para cualquier número de naipes; si tienes menos, elige menos naipes. Quedan mejor con 105 × 129 píxeles.</li><li>Anota el grupo en el archivo <code>~/.local/share/superklappix/Private.dat</code>, un dato por línea y los textos entre comillas: dos líneas de título, el número de grupos y, para cada grupo, un nombre (el juego lo muestra como nombre del grupo), su carpeta en <code>PRI</code>, el número de comodines y el número de imágenes. Puedes guardar el archivo en UTF-8.</li></ol><p>Para la carpeta <code>Vacaciones</code> con 2 comodines y 40 imágenes, <code>Private.dat</code> queda así:</p><p><code>\"Mis imágenes\"</code><br /><code>\"[Anzahl]\"</code><br /><code>1</code><br /><code>\"Vacaciones en el mar\"</code><br /><code>\"Vacaciones\"</code><br /><code>2</code><br /><code>40</code></p><p>Después, el botón de la casa muestra tu grupo. Tu <code>Private.dat</code> sustituye al archivo de ejemplo que viene con el juego.</p>"},
  {"Juegos de imágenes",
   "<p>Un juego de imágenes es un grupo de imágenes para compartir: una carpeta de imágenes con un pequeño archivo <code>.kxd</code> al lado. El botón de la carpeta lo abre. La página <a href=\"sets-es.html\">Juegos de imágenes</a> explica qué es un juego de imágenes y cómo hacer uno tú mismo.</p>"}},
 "Juegos de imágenes",
 "Un juego de imágenes es un grupo de imágenes en su propia carpeta: las imágenes y, a su lado, un pequeño archivo de texto con la extensión .kxd que las describe. El botón de la carpeta de la barra de botones abre la ventana en la que eliges un juego de imágenes; con OK juegas con sus imágenes hasta que elijas otro grupo de imágenes.",
 {{"El ejemplo: Bauernhof (la granja)",
   "<p>Super Klappix trae un juego de imágenes de ejemplo: <code>DLO/Bauernhof.kxd</code> con la carpeta de imágenes <code>DLO/Bauernhof/</code>, animales y cosas de la granja y del bosque. Mientras no tengas una carpeta <code>DLO</code> propia, la ventana del botón de la carpeta se abre justo ahí: haz clic en <code>Bauernhof.kxd</code> y luego en OK.</p>"},
  {"¿Descargas?",
   "<p>Aquí no hay nada que descargar: el ejemplo ya viene con el juego, y los demás juegos de imágenes los haces tú, como se explica abajo. Puedes pasar a otros un juego de imágenes terminado, por ejemplo en una memoria USB: la ventana abre juegos de imágenes de cualquier carpeta.</p>"},
  {"Cómo hacer un juego de imágenes",
   "<ol><li>Crea una carpeta para las imágenes, mejor en tu carpeta de usuario <code>~/.local/share/superklappix/DLO/</code> (así la ventana del botón de la carpeta se abre ahí), por ejemplo <code>~/.local/share/superklappix/DLO/Zoo/</code>.</li><li>Pon dentro las imágenes: <code>K0001.jpg</code>, <code>K0002.jpg</code>, etc. para las parejas, <code>K0000.jpg</code> para el naipe de bonificación y <code>J01.jpg</code>, <code>J02.jpg</code>… para los comodines. Quedan mejor con 105 × 129 píxeles; con 52 imágenes basta para cualquier número de naipes.</li><li>Junto a la carpeta, escribe un archivo de texto con la extensión <code>.kxd</code>, por ejemplo <code>Zoo.kxd</code>, con cinco líneas: un nombre (el juego lo muestra como nombre del grupo), el nombre de la carpeta de imágenes, el número de comodines, el número de imágenes y el estilo del reverso. Los textos van entre comillas; puedes guardar el archivo en UTF-8.</li></ol><p>Con 3 comodines y 40 imágenes, <code>Zoo.kxd</code> queda así:</p><p><code>\"Animales del zoo\"</code><br /><code>\"Zoo\"</code><br /><code>3</code><br /><code>40</code><br /><code>0</code></p>"},
  {"El estilo del reverso",
   "<p>El último número elige los reversos: 0 da los reversos de siempre, y los naipes tienen borde; 1, 2 y 3 dan otras tres series de reversos, y los naipes no tienen borde. El ejemplo <code>Bauernhof.kxd</code> usa el estilo 2.</p>"}},
 "Sobre Super Klappix",
 "<p>Super Klappix es un juego de memoria para familias, hecho en el taller Klappix para niños a partir de unos cuatro años, sus padres y sus abuelos. Habla alemán, inglés, español, francés y neerlandés.</p><p>Versión 26.51.</p><h2>Gratis y libre</h2><p>El juego no cuesta nada. Puedes usarlo, pasarlo a otros y modificarlo, como permite la licencia. Nos gustaría que lo pasaras gratis: es un deseo, no una condición.</p><h2>Licencia</h2><p>Super Klappix es software libre bajo la Licencia Pública General de GNU, versión 3 o (a tu elección) cualquier versión posterior (GPL-3.0-or-later). Puedes usarlo, pasarlo a otros y modificarlo. Se distribuye sin ninguna garantía. Más información en la página de la <a href=\"licence.html\">licencia</a>.</p>",
 "¡Gracias!",
 "<p>Super Klappix es gratuito y lo seguirá siendo. Aquí no se paga nada y nadie tiene que pagar nada.</p><p>Si aun así quieres dar las gracias con 10, 15 o 20 euros, lo mejor es regalarlos a una guardería, a una escuela o a una asociación infantil de tu barrio. O juega otra ronda con los tuyos: es el mejor agradecimiento.</p>"},

{"fr", "Français", "Accueil", "Aide", "Règles", "Jeux d'images", "À propos du jeu", "Merci",
 "Super Klappix 26.51 – logiciel libre sous licence GNU GPL, version 3 ou ultérieure ; gratuit pour toutes les familles.",
 "Bienvenue dans Super Klappix",
 "Super Klappix est un jeu de mémoire pour toute la famille, pour les enfants dès quatre ans environ et pour tous ceux qui aiment chercher des paires d'images. Le jeu est gratuit et le restera.",
 "Aide de Super Klappix",
 "Comment jouer à Super Klappix, à quoi sert chaque fenêtre et comment ajouter vos propres images au jeu.",
 {{"Comment jouer",
   "<p>À votre tour, retournez une carte, puis une deuxième. Deux images identiques forment une paire : 5 points, les cartes quittent la table et vous rejouez. Deux images différentes ne rapportent rien, et c'est au joueur suivant de jouer. Un joker coûte 10 points, une carte bonus en rapporte 10. Après chaque étape, le jeu attend un clic sur la partie libre de la fenêtre ou sur la ligne des messages, pour que tout le monde voie les cartes. Le reste est dans les <a href=\"rules-fr.html\">règles</a>.</p>"},
  {"L'écran de départ",
   "<p>START lance le jeu, EXIT ferme aussitôt le programme. L'image de la tête qui parle ouvre les paramètres avec le choix de la langue. « Les règles » ouvre les règles dans un document, « Klappix - Web » ouvre ce site.</p>"},
  {"La barre de boutons",
   "<ul><li>Dé : une nouvelle partie.</li><li>Chiffres : le nombre de cartes, de jokers et de cartes bonus.</li><li>Famille : les noms des joueurs.</li><li>Cadre : le thème des images.</li><li>Dossier : ouvrir un <a href=\"sets-fr.html\">jeu d'images</a>.</li><li>Maison : vos propres images ; s'il n'y en a pas encore, vous y faites un groupe avec vos photos.</li><li>Coupe : revoir la liste des points.</li><li>Point d'interrogation : l'aide sur les boutons.</li><li>Globe : des pages web et des informations sur le programme.</li><li>Roue dentée : la langue, le son et d'autres paramètres.</li><li>Cartes : le dos des cartes.</li><li>Flèche : masque et réaffiche la barre.</li><li>Porte : quitter le programme.</li></ul><p>Pendant une partie, la barre est masquée et laisse place au nom et aux points du joueur qui doit jouer. Si vous choisissez d'autres noms, cartes, images ou dos pendant une partie, le jeu demande d'abord s'il faut l'arrêter ; la langue et le son changent sans question.</p>"},
  {"Nombre de cartes",
   "<p>Chaque bouton montre un choix sous la forme cartes:jokers:bonus, de 10 à 105 cartes. La petite lampe bleue s'allume à côté du dernier bouton choisi ; OK valide le choix. Avec beaucoup de cartes, le plateau est dessiné plus petit pour tenir sur l'écran.</p>"},
  {"Noms des joueurs",
   "<p>Tapez un nom dans la case blanche et placez-le dans un champ de nom avec le crayon à côté de ce champ. Un clic sur un nom marque le joueur ; il en faut au moins un, et un joueur seul a tous les tours. Les boutons de tri classent les noms par ordre alphabétique ou mettent les joueurs marqués en tête. Il y a six listes de noms. La disquette enregistre la liste, OK l'enregistre et ferme la fenêtre ; la lampe reste rouge tant qu'un changement n'est pas enregistré.</p>"},
  {"Thème des images",
   "<p>Cliquez sur un groupe d'images à gauche : au milieu apparaissent quelques-unes de ses images, sa carte bonus et ses jokers. Les flèches font défiler les images, de 1, 5 ou 10 : le nombre est écrit sur le bouton. Avec OK, vous jouez avec ce groupe ; si vous quittez la fenêtre sans OK, vous rejouez avec le premier groupe d'images. Le bouton de la maison montre de la même façon vos propres groupes d'images ; vous y faites aussi un nouveau groupe avec vos photos.</p>"},
  {"Dos des cartes",
   "<p>Faites défiler les dos de cartes avec les flèches, un par un ou par grands pas, et validez votre choix avec OK. Le dos choisi est conservé pour le prochain démarrage.</p>"},
  {"La liste des points",
   "<p>À la fin d'une partie, la liste des points s'ouvre. Elle montre les noms de tous les joueurs dans l'ordre tiré au sort au début, avec leurs points, et en dessous ce que valent les paires, les jokers et les cartes bonus. « Nouveau jeu » lance tout de suite la partie suivante ; « Regarder » ferme la liste pour que vous puissiez regarder les cartes. Le bouton de la coupe réaffiche la liste à tout moment ; pendant une partie, avec les points obtenus jusque-là.</p>"},
  {"Paramètres",
   "<p>Ici, vous choisissez la langue (Deutsch, English, Español, Français, Nederlands), coupez ou remettez le son, décidez si le jeu demande au démarrage les noms, les images et le nombre de cartes, et ouvrez cette aide ou les règles.</p>"},
  {"Aide et informations",
   "<p>Le bouton au point d'interrogation montre tous les boutons avec une courte explication. Le globe ouvre la liste des pages web ; chaque ligne ouvre une page et la fenêtre reste ouverte. Beaucoup de fenêtres ont leur propre bouton au point d'interrogation, qui explique ce que vous pouvez y faire.</p>"},
  {"Vos propres images",
   "<p>Vos propres images – photos de famille, dessins d'enfants – vont dans votre dossier utilisateur <code>~/.local/share/superklappix/</code>. Le jeu y cherche en premier, et une nouvelle version du jeu n'y touche pas. Le dossier <code>.local</code> est caché ; la plupart des gestionnaires de fichiers l'affichent avec Ctrl+H.</p><ol><li>Créez-y un dossier sous <code>PRI</code>, par exemple <code>~/.local/share/superklappix/PRI/Vacances/</code>.</li><li>Mettez-y les images : <code>K0001.jpg</code>, <code>K0002.jpg</code>, etc. pour les paires, <code>K0000.jpg</code> pour la carte bonus et <code>J01.jpg</code>, <code>J02.jpg</code>… pour les jokers (tous les jokers d'une partie montrent l'une de ces images). 52 images suffisent pour tous les nombres de cartes ; avec moins d'images, choisissez moins de cartes. Elles rendent le mieux en 105 × 129 pixels.</li><li>Inscrivez le groupe dans le fichier <code>~/.local/share/superklappix/Private.dat</code>, une donnée par ligne, les textes entre guillemets : deux lignes de titre, le nombre de groupes puis, pour chaque groupe, un nom (le jeu l'affiche comme nom du groupe), son dossier sous <code>PRI</code>, son nombre de jokers et son nombre d'images. Le fichier peut être enregistré en UTF-8.</li></ol><p>Pour le dossier <code>Vacances</code> avec 2 jokers et 40 images, <code>Private.dat</code> ressemble à ceci :</p><p><code>\"Mes images\"</code><br /><code>\"[Anzahl]\"</code><br /><code>1</code><br /><code>\"Vacances à la mer\"</code><br /><code>\"Vacances\"</code><br /><code>2</code><br /><code>40</code></p><p>Le bouton de la maison montre ensuite votre groupe. Votre <code>Private.dat</code> remplace le fichier d'exemple livré avec le jeu.</p>"},
  {"Jeux d'images",
   "<p>Un jeu d'images est un groupe d'images à transmettre : un dossier d'images avec, à côté, un petit fichier portant l'extension <code>.kxd</code>. Le bouton du dossier l'ouvre. La page <a href=\"sets-fr.html\">Jeux d'images</a> explique ce qu'est un jeu d'images et comment en faire un vous-même.</p>"}},
 "Jeux d'images",
 "Un jeu d'images est un groupe d'images dans son propre dossier : les images et, à côté, un petit fichier texte portant l'extension .kxd qui les décrit. Le bouton du dossier, dans la barre de boutons, ouvre la fenêtre où vous choisissez un jeu d'images ; validez-le avec OK et vous jouez avec ses images jusqu'à ce que vous choisissiez un autre groupe d'images.",
 {{"L'exemple : Bauernhof (la ferme)",
   "<p>Super Klappix est livré avec un jeu d'images d'exemple : <code>DLO/Bauernhof.kxd</code> avec le dossier d'images <code>DLO/Bauernhof/</code>, des animaux et des choses de la ferme et de la forêt. Tant que vous n'avez pas votre propre dossier <code>DLO</code>, la fenêtre du bouton du dossier s'ouvre directement là : cliquez sur <code>Bauernhof.kxd</code>, puis sur OK.</p>"},
  {"Des téléchargements ?",
   "<p>Il n'y a rien à télécharger ici : l'exemple est déjà livré avec le jeu, et les autres jeux d'images, c'est vous qui les faites, comme expliqué ci-dessous. Un jeu d'images terminé se transmet facilement, sur une clé USB par exemple : la fenêtre ouvre les jeux d'images de n'importe quel dossier.</p>"},
  {"Faire un jeu d'images",
   "<ol><li>Créez un dossier pour les images, de préférence dans votre dossier utilisateur <code>~/.local/share/superklappix/DLO/</code> (c'est là que s'ouvre la fenêtre du bouton du dossier), par exemple <code>~/.local/share/superklappix/DLO/Zoo/</code>.</li><li>Mettez-y les images : <code>K0001.jpg</code>, <code>K0002.jpg</code>, etc. pour les paires, <code>K0000.jpg</code> pour la carte bonus et <code>J01.jpg</code>, <code>J02.jpg</code>… pour les jokers. Elles rendent le mieux en 105 × 129 pixels ; 52 images suffisent pour tous les nombres de cartes.</li><li>À côté du dossier, écrivez un fichier texte portant l'extension <code>.kxd</code>, par exemple <code>Zoo.kxd</code>, avec cinq lignes : un nom (le jeu l'affiche comme nom du groupe), le nom du dossier d'images, le nombre de jokers, le nombre d'images et le style du dos. Les textes sont entre guillemets ; le fichier peut être enregistré en UTF-8.</li></ol><p>Avec 3 jokers et 40 images, <code>Zoo.kxd</code> ressemble à ceci :</p><p><code>\"Animaux du zoo\"</code><br /><code>\"Zoo\"</code><br /><code>3</code><br /><code>40</code><br /><code>0</code></p>"},
  {"Le style du dos",
   "<p>Le dernier nombre choisit les dos des cartes : 0 donne les dos habituels, et les cartes ont un bord ; 1, 2 et 3 donnent trois autres séries de dos, et les cartes n'ont pas de bord. L'exemple <code>Bauernhof.kxd</code> utilise le style 2.</p>"}},
 "À propos de Super Klappix",
 "<p>Super Klappix est un jeu de mémoire pour les familles, créé à l'atelier Klappix pour les enfants dès quatre ans environ, leurs parents et leurs grands-parents. Il parle allemand, anglais, espagnol, français et néerlandais.</p><p>Version 26.51.</p><h2>Gratuit et libre</h2><p>Le jeu ne coûte rien. Vous pouvez l'utiliser, le transmettre et le modifier, comme le permet la licence. Nous souhaitons que vous le transmettiez gratuitement : c'est un souhait, pas une condition.</p><h2>Licence</h2><p>Super Klappix est un logiciel libre sous la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure (GPL-3.0-or-later). Vous pouvez l'utiliser, le transmettre et le modifier. Il est fourni sans aucune garantie. Plus de détails sur la page <a href=\"licence.html\">Licence</a>.</p>",
 "Merci !",
 "<p>Super Klappix est gratuit et le restera. Ici, rien n'est payant, et personne n'a rien à payer.</p><p>Si vous voulez tout de même dire merci avec 10, 15 ou 20 euros, le mieux est de les offrir à une crèche, à une école ou à une association pour enfants près de chez vous. Ou jouez simplement une partie de plus ensemble : c'est le plus beau des mercis.</p>"},

{"nl", "Nederlands", "Start", "Help", "Spelregels", "Plaatjessets", "Over het spel", "Bedankt",
 "Super Klappix 26.51 – vrije software onder de GNU GPL, versie 3 of later; gratis voor elk gezin.",
 "Welkom bij Super Klappix",
 "Super Klappix is een geheugenspel voor het hele gezin, voor kinderen vanaf ongeveer vier jaar en voor iedereen die graag paren plaatjes zoekt. Het spel is gratis en blijft dat ook.",
 "Help bij Super Klappix",
 "Hoe je Super Klappix speelt, wat elk venster doet en hoe je je eigen plaatjes in het spel zet.",
 {{"Zo speel je",
   "<p>Als je aan de beurt bent, draai je een kaart om en daarna nog een. Twee dezelfde plaatjes zijn een paar: 5 punten, de kaarten gaan van tafel en je mag nog een keer. Twee verschillende plaatjes leveren niets op en de volgende speler is aan de beurt. Een joker kost 10 punten, een bonuskaart levert 10 punten op. Na elke stap wacht het spel op een klik op het vrije deel van het venster of op de berichtregel, zodat iedereen de kaarten kan zien. De rest staat in de <a href=\"rules-nl.html\">spelregels</a>.</p>"},
  {"Het startscherm",
   "<p>START begint het spel, EXIT sluit het programma meteen af. Het plaatje met het pratende hoofd opent de instellingen met de taalkeuze. ‘De regels’ opent de spelregels als document, ‘Klappix - Web’ opent deze website.</p>"},
  {"De knoppenbalk",
   "<ul><li>Dobbelsteen: een nieuw spel.</li><li>Cijfers: hoeveel kaarten, jokers en bonuskaarten.</li><li>Gezin: de namen van de spelers.</li><li>Fotolijst: het thema van de plaatjes.</li><li>Map: een <a href=\"sets-nl.html\">plaatjesset</a> openen.</li><li>Huis: je eigen plaatjes; zijn er nog geen, dan maak je daar een groep van je foto's.</li><li>Beker: de puntenlijst nog eens tonen.</li><li>Vraagteken: hulp bij de knoppen.</li><li>Wereldbol: websites en informatie over het programma.</li><li>Tandwiel: taal, geluid en andere instellingen.</li><li>Kaarten: de achterkant van de kaarten.</li><li>Pijl: verbergt de balk en toont hem weer.</li><li>Deur: het programma afsluiten.</li></ul><p>Tijdens een spel is de balk verborgen; daar staan dan de naam en de punten van de speler die aan de beurt is. Kies je tijdens een spel andere namen, kaarten, plaatjes of achterkanten, dan vraagt het spel eerst of het moet stoppen; taal en geluid veranderen zonder vraag.</p>"},
  {"Aantal kaarten",
   "<p>Elke knop toont een keuze als kaarten:jokers:bonuskaarten, van 10 tot 105 kaarten. Het blauwe lampje brandt naast de laatst gekozen knop; met OK bevestig je de keuze. Bij veel kaarten wordt het speelveld kleiner getekend, zodat het op het scherm past.</p>"},
  {"Namen van de spelers",
   "<p>Typ een naam in het witte vak en zet hem met het potlood naast een naamveld in dat veld. Een klik op een naam markeert de speler; er moet er minstens één gemarkeerd zijn, en wie alleen speelt, is steeds aan de beurt. De sorteerknoppen zetten de namen in alfabetische volgorde of zetten de gemarkeerde spelers vooraan. Er zijn zes namenlijsten. De diskette bewaart de lijst, OK bewaart hem en sluit het venster; het lampje is rood zolang een wijziging niet bewaard is.</p>"},
  {"Thema van de plaatjes",
   "<p>Klik links op een plaatjesgroep: in het midden verschijnen enkele van de plaatjes, de bonuskaart en de jokers. Met de pijlknoppen blader je door de plaatjes, 1, 5 of 10 tegelijk: het getal staat op de knop. Met OK speel je met deze groep; verlaat je het venster zonder OK, dan speel je weer met de eerste plaatjesgroep. De knop met het huis toont op dezelfde manier je eigen plaatjesgroepen; daar maak je ook van je foto's een nieuwe groep.</p>"},
  {"Achterkant van de kaarten",
   "<p>Blader met de pijlknoppen door de achterkanten, één voor één of met grote stappen, en bevestig je keuze met OK. De gekozen achterkant blijft ook bij de volgende start bewaard.</p>"},
  {"De puntenlijst",
   "<p>Aan het eind van een spel gaat de puntenlijst open. Je ziet de namen van alle spelers in de volgorde die bij het begin is geloot, met hun punten, en daaronder wat paren, jokers en bonuskaarten opleveren. ‘Start spel’ begint meteen het volgende spel; ‘Kijken’ sluit de lijst, zodat je de kaarten kunt bekijken. De bekerknop toont de lijst altijd opnieuw; tijdens een spel met de punten tot dan toe.</p>"},
  {"Instellingen",
   "<p>Hier kies je de taal (Deutsch, English, Español, Français, Nederlands), zet je het geluid uit en aan, bepaal je of het spel bij de start naar namen, plaatjes en het aantal kaarten vraagt, en open je deze help of de spelregels.</p>"},
  {"Help en informatie",
   "<p>De vraagtekenknop toont alle knoppen met een korte uitleg. De wereldbol opent de lijst met websites; elke regel opent een pagina en het venster blijft open. Veel vensters hebben een eigen vraagtekenknop die uitlegt wat je er kunt doen.</p>"},
  {"Eigen plaatjes",
   "<p>Je eigen plaatjes – foto's van het gezin, tekeningen van de kinderen – horen in je gebruikersmap <code>~/.local/share/superklappix/</code>. Het spel kijkt daar eerst, en een nieuwe versie van het spel laat die map met rust. De map <code>.local</code> is verborgen; de meeste bestandsbeheerders tonen hem met Ctrl+H.</p><ol><li>Maak daarin een map onder <code>PRI</code>, bijvoorbeeld <code>~/.local/share/superklappix/PRI/Vakantie/</code>.</li><li>Zet de plaatjes erin: <code>K0001.jpg</code>, <code>K0002.jpg</code> enzovoort voor de paren, <code>K0000.jpg</code> voor de bonuskaart en <code>J01.jpg</code>, <code>J02.jpg</code> … voor de jokers (alle jokers van een spel tonen een van deze plaatjes). 52 plaatjes zijn genoeg voor elk aantal kaarten; met minder plaatjes kies je minder kaarten. Ze zien er het best uit op 105 × 129 pixels.</li><li>Zet de groep in het bestand <code>~/.local/share/superklappix/Private.dat</code>, één gegeven per regel, teksten tussen aanhalingstekens: twee kopregels, het aantal groepen en dan voor elke groep een naam (het spel toont hem als naam van de groep), de map onder <code>PRI</code>, het aantal jokers en het aantal plaatjes. Het bestand mag als UTF-8 opgeslagen zijn.</li></ol><p>Voor de map <code>Vakantie</code> met 2 jokers en 40 plaatjes ziet <code>Private.dat</code> er zo uit:</p><p><code>\"Mijn plaatjes\"</code><br /><code>\"[Anzahl]\"</code><br /><code>1</code><br /><code>\"Vakantie aan zee\"</code><br /><code>\"Vakantie\"</code><br /><code>2</code><br /><code>40</code></p><p>Daarna toont de knop met het huis je groep. Jouw <code>Private.dat</code> komt in de plaats van het voorbeeldbestand dat bij het spel hoort.</p>"},
  {"Plaatjessets",
   "<p>Een plaatjesset is een plaatjesgroep om door te geven: een map met plaatjes en daarnaast een klein bestand met de extensie <code>.kxd</code>. De mapknop opent hem. Wat een plaatjesset is en hoe je er zelf een maakt, staat op de pagina <a href=\"sets-nl.html\">Plaatjessets</a>.</p>"}},
 "Plaatjessets",
 "Een plaatjesset is een plaatjesgroep in een eigen map: de plaatjes en daarnaast een klein tekstbestand met de extensie .kxd dat ze beschrijft. De mapknop op de knoppenbalk opent het venster waarin je een plaatjesset kiest; bevestig je hem met OK, dan speel je met zijn plaatjes tot je een andere plaatjesgroep kiest.",
 {{"Het voorbeeld: Bauernhof (de boerderij)",
   "<p>Er komt één plaatjesset met het spel mee: <code>DLO/Bauernhof.kxd</code> met de plaatjesmap <code>DLO/Bauernhof/</code>, dieren en dingen van de boerderij en uit het bos. Zolang je geen eigen map <code>DLO</code> hebt, opent het venster van de mapknop meteen daar: klik op <code>Bauernhof.kxd</code> en dan op OK.</p>"},
  {"Downloaden?",
   "<p>Hier valt niets te downloaden: het voorbeeld zit al bij het spel, en andere plaatjessets maak je zelf, zoals hieronder staat. Een kant-en-klare set kun je doorgeven, bijvoorbeeld op een USB-stick: het venster opent plaatjessets uit elke map.</p>"},
  {"Zelf een plaatjesset maken",
   "<ol><li>Maak een map voor de plaatjes, het liefst in je gebruikersmap <code>~/.local/share/superklappix/DLO/</code> (dan opent het venster van de mapknop daar), bijvoorbeeld <code>~/.local/share/superklappix/DLO/Dierentuin/</code>.</li><li>Zet de plaatjes erin: <code>K0001.jpg</code>, <code>K0002.jpg</code> enzovoort voor de paren, <code>K0000.jpg</code> voor de bonuskaart en <code>J01.jpg</code>, <code>J02.jpg</code> … voor de jokers. Ze zien er het best uit op 105 × 129 pixels; 52 plaatjes zijn genoeg voor elk aantal kaarten.</li><li>Schrijf naast de map een tekstbestand met de extensie <code>.kxd</code>, bijvoorbeeld <code>Dierentuin.kxd</code>, met vijf regels: een naam (het spel toont hem als naam van de groep), de naam van de plaatjesmap, het aantal jokers, het aantal plaatjes en de stijl van de achterkant. Teksten staan tussen aanhalingstekens; het bestand mag als UTF-8 opgeslagen zijn.</li></ol><p>Met 3 jokers en 40 plaatjes ziet <code>Dierentuin.kxd</code> er zo uit:</p><p><code>\"Dieren in de dierentuin\"</code><br /><code>\"Dierentuin\"</code><br /><code>3</code><br /><code>40</code><br /><code>0</code></p>"},
  {"De stijl van de achterkant",
   "<p>Het laatste getal kiest de achterkanten: 0 geeft de gewone achterkanten, en de kaarten hebben een rand; 1, 2 en 3 geven drie andere reeksen achterkanten, en de kaarten hebben geen rand. Het voorbeeld <code>Bauernhof.kxd</code> heeft stijl 2.</p>"}},
 "Over Super Klappix",
 "<p>Super Klappix is een geheugenspel voor gezinnen, gemaakt in de Klappix-werkplaats voor kinderen vanaf ongeveer vier jaar, hun ouders en hun grootouders. Het spreekt Duits, Engels, Spaans, Frans en Nederlands.</p><p>Versie 26.51.</p><h2>Gratis en vrij</h2><p>Het spel kost niets. Je mag het gebruiken, doorgeven en aanpassen, zoals de licentie toestaat. We zouden graag zien dat je het gratis doorgeeft: dat is een wens, geen voorwaarde.</p><h2>Licentie</h2><p>Super Klappix is vrije software onder de GNU General Public License, versie 3 of (naar keuze) een latere versie (GPL-3.0-or-later). Je mag het gebruiken, doorgeven en aanpassen. Het wordt geleverd zonder enige garantie. Meer daarover op de pagina <a href=\"licence.html\">Licentie</a>.</p>",
 "Bedankt!",
 "<p>Super Klappix is gratis en dat blijft zo. Hier wordt niets betaald en niemand hoeft iets te betalen.</p><p>Wil je toch bedanken met 10, 15 of 20 euro? Geef ze dan het liefst aan een kinderopvang, een school of een speeltuinvereniging bij jou in de buurt. Of speel gewoon samen nog een potje: dat is het mooiste bedankje.</p>"},
};

// The workshop's own page, in German and English.
const char* const kWorkshop =
    "<section lang=\"de\"><h2>Die Klappix-Werkstatt</h2><p>Die Klappix-Werkstatt ist keine Firma und kein Laden: Hier entstehen in freien Abendstunden Spiele für Familien, zuerst für die eigenen Kinder und Enkel und ihre Freunde, dann für alle. Es gibt nichts zu kaufen, keine Werbung und keine Anmeldung, und das Spiel sammelt keine Daten.</p><p>Super Klappix ist unser Memory-Spiel. Die Bilder der Karten zeichnet das Spiel beim Bauen selbst, die meisten aus den Emoji-Grafiken von Noto Color Emoji (Apache 2.0); eine Auswahl zeigt die <a href=\"gallery.html\">Galerie</a>.</p></section>"
    "<section lang=\"en\"><h2>The Klappix workshop</h2><p>The Klappix workshop is no company and no shop: it makes games for families in spare evenings, first for its own children, grandchildren and their friends, then for everyone. There is nothing to buy, no advertising and no sign-up, and the game collects no data.</p><p>Super Klappix is our memory game. The game draws the card pictures itself when it is built, most of them from the Noto Color Emoji graphics (Apache 2.0); the <a href=\"gallery.html\">gallery</a> shows a selection.</p></section>";

// The licence notice: short in every language, the formal notice in English.
const char* const kLicence =
    "<p lang=\"de\">Super Klappix ist freie Software: Ihr dürft es unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version, benutzen, weitergeben und verändern. Es kostet nichts. Wir wünschen uns, dass ihr es kostenlos weitergebt – das ist eine Bitte, keine Bedingung.</p>"
    "<p lang=\"en\">Super Klappix is free software: you may use it, pass it on and change it under the terms of the GNU General Public License, version 3 or any later version. It costs nothing. We would like you to pass it on free of charge – that is a wish, not a condition.</p>"
    "<p lang=\"es\">Super Klappix es software libre: puedes usarlo, pasarlo a otros y modificarlo según los términos de la Licencia Pública General de GNU, versión 3 o cualquier versión posterior. No cuesta nada. Nos gustaría que lo pasaras gratis: es un deseo, no una condición.</p>"
    "<p lang=\"fr\">Super Klappix est un logiciel libre : vous pouvez l'utiliser, le transmettre et le modifier selon les termes de la licence publique générale GNU, version 3 ou toute version ultérieure. Il ne coûte rien. Nous souhaitons que vous le transmettiez gratuitement : c'est un souhait, pas une condition.</p>"
    "<p lang=\"nl\">Super Klappix is vrije software: je mag het gebruiken, doorgeven en aanpassen volgens de GNU General Public License, versie 3 of een latere versie. Het kost niets. We zouden graag zien dat je het gratis doorgeeft: dat is een wens, geen voorwaarde.</p>"
    "<h2 lang=\"en\">Licence notice</h2>"
    "<blockquote lang=\"en\"><p>Super Klappix – a memory game for families.</p><p>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</p><p>This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</p><p>SPDX-License-Identifier: GPL-3.0-or-later</p></blockquote>";
// clang-format on

const char* const kStyle = R"(/* Super Klappix: one small style sheet for every page. */
html { background: #e0e0e0; }
body {
  margin: 0 auto;
  max-width: 48em;
  padding: 0 1em 2em;
  font-family: "Liberation Sans", Arial, Helvetica, sans-serif;
  font-size: 1.05em;
  line-height: 1.5;
  color: #1f2933;
}
header {
  background: #009ad6;
  color: #fff;
  border-radius: 0 0 0.8em 0.8em;
  padding: 0.6em 1.2em 0.8em;
  box-shadow: 0 0.15em 0.4em rgba(0, 0, 0, 0.25);
}
header .brand { margin: 0; font-size: 1.7em; font-weight: bold; }
header .brand a { color: #fff; text-decoration: none; }
nav, .languages { margin: 0.3em 0 0; }
nav a, .languages a {
  display: inline-block;
  margin: 0.2em 0.35em 0 0;
  padding: 0.1em 0.7em;
  border-radius: 1em;
  background: rgba(255, 255, 255, 0.9);
  color: #00658c;
  text-decoration: none;
  font-weight: bold;
}
nav a:hover, .languages a:hover { background: #ffff80; }
.languages { font-size: 0.85em; }
main {
  background: #fff;
  margin-top: 1.2em;
  padding: 0.4em 1.6em 1.2em;
  border-radius: 0.8em;
  box-shadow: 0 0.1em 0.3em rgba(0, 0, 0, 0.15);
}
h1 { color: #009ad6; font-size: 1.8em; margin: 0.6em 0 0.4em; }
h2 { color: #c0392b; font-size: 1.25em; margin: 1.2em 0 0.3em; }
a { color: #00658c; }
code { background: #eef6fa; padding: 0 0.2em; border-radius: 0.2em; }
li { margin: 0.2em 0; }
blockquote { margin: 1em 0; padding: 0.2em 1em; border-left: 0.3em solid #009ad6; background: #f5f9fb; }
.pages { columns: 2 14em; padding-left: 1.2em; }
.gallery { display: flex; flex-wrap: wrap; gap: 1em; padding: 0; list-style: none; }
.gallery figure { margin: 0; text-align: center; width: 8.5em; }
.gallery img { border-radius: 0.4em; box-shadow: 0 0.1em 0.3em rgba(0, 0, 0, 0.3); }
.gallery figcaption { font-size: 0.85em; }
footer { margin-top: 1.2em; font-size: 0.85em; color: #555; text-align: center; }
)";

// Relative file name of a per-language page, made of the kind and the language code: kind "sets"
// with code "fr" gives "sets-fr.html". The same name serves as href and, behind kDir, as the saved
// path. Links written by hand into section bodies, such as rules-de.html or sets-en.html, must
// follow this pattern to hit a real file.
QString pageFile(const char* kind, const SiteLanguage& l) {
    return QStringLiteral("%1-%2.html").arg(QLatin1String(kind), QLatin1String(l.code));
}

// Decodes the UTF-8 literal and replaces <, >, & and the double quote with entities, so the result
// fits both in element text and in double-quoted attributes such as alt. Single quotes stay as
// they are; every attribute written in this file uses double quotes.
QString escaped(const char* text) {
    return QString::fromUtf8(text).toHtmlEscaped();
}

// The pages every language has, in the order of the navigation and the home page's lists.
struct PageLink {
    // File-name stem. pageFile combines it with the language code of whichever page the link is
    // written into.
    const char* kind;
    // Label already in the page's language; it is escaped where it is written.
    const char* label;
};
// The five per-language pages in the order help, rules, sets, about, thanks. page uses this list
// for its navigation and homePage for each language's list, so both show the same order. A kind
// added here also needs its file written by writeWebSite, or every new link leads to a missing
// page.
std::array<PageLink, 5> languagePages(const SiteLanguage& l) {
    return {{{"help", l.navHelp},
             {"rules", l.navRules},
             {"sets", l.navSets},
             {"about", l.navAbout},
             {"thanks", l.navThanks}}};
}

// The brand as it appears in titles. browserTitle searches for it, and homePage uses it as its
// whole title. The header link in page spells the same words out separately.
const QString kBrand = QStringLiteral("Super Klappix");

// The browser's title names the game once: a page title that names it already stands alone.
QString browserTitle(const QString& title) {
    // Appends " – Super Klappix" only when the title lacks the brand: "Danke!" becomes "Danke! –
    // Super Klappix", while "Hilfe zu Super Klappix" stays as it is. Titles arrive already
    // escaped, and the brand contains no character that escaping changes, so the search works on
    // escaped text as well.
    return title.contains(kBrand) ? title : title + QStringLiteral(" – ") + kBrand;
}

// A whole page. `kind` names the per-language page ("help") so the language links lead to the
// same page in the other languages; null for pages that stand for every language.
QByteArray page(const SiteLanguage& l, const char* kind, const QString& title,
                const QString& body) {
    // The page is assembled as one QString and converted to bytes only at the end, so the literals
    // and arguments can mix freely.
    QString html;
    // The document language is l's code, even on pages that hold several languages. Parts in other
    // languages carry their own lang attribute inside the body.
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n").arg(l.code);
    // Declares UTF-8, matching the toUtf8 conversion of the finished page.
    html += QStringLiteral("<meta charset=\"utf-8\" />\n");
    // Lets mobile browsers lay the page out at the device width, so the style sheet's max-width
    // applies rather than a zoomed-out desktop width.
    html += QStringLiteral(
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n");
    // The title goes into <title> here and into the h1 below without escaping. Callers therefore
    // pass titles that are already escaped, or literals that contain no markup characters.
    html += QStringLiteral("<title>") + browserTitle(title) + QStringLiteral("</title>\n");
    // Every page links the one style sheet by a relative name, so the sheet must sit next to the
    // pages in kDir.
    html += QStringLiteral("<link rel=\"stylesheet\" href=\"klappix.css\" />\n</head>\n<body>\n");
    // The brand in the header links to the home page from every page, whatever its language.
    html += QStringLiteral("<header>\n<p class=\"brand\"><a href=\"index.html\">Super "
                           "Klappix</a></p>\n<nav>");
    // The navigation starts with the home link, followed by the five per-language pages. All
    // labels are in l's language and all targets are l's own files.
    html += QStringLiteral("<a href=\"index.html\">%1</a>").arg(escaped(l.navHome));
    // The same order as the home page's lists, since both come from languagePages.
    for (const PageLink& link : languagePages(l))
        html += QStringLiteral(" <a href=\"%1\">%2</a>")
                    .arg(pageFile(link.kind, l), escaped(link.label));
    // Ends the navigation before the optional line of language links.
    html += QStringLiteral("</nav>\n");
    // Only per-language pages get links to their counterparts. Pages written with a null kind
    // (home, workshop, licence, gallery) exist once for all languages, so they have nothing to
    // link to.
    if (kind) {
        html += QStringLiteral("<p class=\"languages\">");
        // Walks all five languages and skips this page's own by address. That works because every
        // caller passes an element of kLanguages itself, which leaves four links.
        for (const SiteLanguage& other : kLanguages) {
            // Compares addresses, not codes, since l is one of the array's own entries.
            if (&other == &l)
                continue;
            // Each link leads to the same kind of page in the other language: on help-de.html the
            // link named English leads to help-en.html. hreflang marks the target's language, and
            // lang marks the label as written in that language.
            html += QStringLiteral("<a href=\"%1\" hreflang=\"%2\" lang=\"%2\">%3</a> ")
                        .arg(pageFile(kind, other), QLatin1String(other.code), escaped(other.name));
        }
        // Removes the space after the last link. With five languages and one skipped there are
        // always four links, so the last character is always that space.
        html.chop(1);
        // Closes the paragraph of language links, which exists only on per-language pages.
        html += QStringLiteral("</p>\n");
    }
    // The h1 shows the title as passed in, without the brand that browserTitle may add to the
    // browser title.
    html += QStringLiteral("</header>\n<main>\n<h1>") + title + QStringLiteral("</h1>\n");
    // The body is inserted exactly as given; callers escape whatever in it is plain text.
    html += body;
    // The footer text is escaped and always taken from l, so it matches the navigation's language.
    html += QStringLiteral("\n</main>\n<footer><p>%1</p></footer>\n</body>\n</html>\n")
                .arg(escaped(l.footer));
    // UTF-8 bytes, as the meta charset declares.
    return html.toUtf8();
}

// Builds the single home page for all languages. It holds one section per language with that
// language's heading, text and links to its five pages, then one section with the shared pages.
// The page uses the German entry's header and footer and has no language links. Its title is the
// bare brand, which browserTitle leaves unchanged.
QByteArray homePage() {
    // The body collects all five language sections before page wraps it.
    QString body;
    for (const SiteLanguage& l : kLanguages) {
        // The lang attribute on each section marks its language, because the page as a whole is
        // declared as German. Heading and text are plain text and are escaped.
        body +=
            QStringLiteral("<section lang=\"%1\">\n<h2>%2</h2>\n<p>%3</p>\n<ul class=\"pages\">")
                .arg(QLatin1String(l.code), escaped(l.homeHeading), escaped(l.homeText));
        // The same five links in the same order as the navigation, labelled in this section's
        // language and pointing to this language's files.
        for (const PageLink& link : languagePages(l))
            body += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                        .arg(pageFile(link.kind, l), escaped(link.label));
        // Closes the list and the section before the next language begins.
        body += QStringLiteral("</ul>\n</section>\n");
    }
    // Links to the three pages that exist once, labelled in German and English. Each target must
    // be written by writeWebSite under exactly these file names.
    body += QStringLiteral(
        "<section>\n<h2>Klappix</h2>\n<ul class=\"pages\"><li><a href=\"workshop.html\">Klappix-"
        "Werkstatt / workshop</a></li><li><a href=\"gallery.html\">Galerie / "
        "gallery</a></li><li><a "
        "href=\"licence.html\">Lizenz / licence</a></li></ul>\n</section>");
    // kLanguages[0] is the German entry, so the page gets lang de, German navigation and the
    // German footer. A null kind means no language links.
    return page(kLanguages[0], nullptr, kBrand, body);
}

// The help's section on the keys, in the order of kLanguages: the whole game works without a
// mouse, and a screen reader reads every card and every turn.
// clang-format off
const Section kKeys[5] = {
{"Ohne Maus spielen",
 "<p>Das ganze Spiel geht auch mit der Tastatur, und ein Bildschirmleser liest jede Karte und jeden Zug vor.</p>"
 "<ul><li>F1: Hilfe zu den Tasten</li><li>F2: neues Spiel</li><li>F3: Anzahl der Karten</li><li>F4: Namen der Spieler</li><li>F5: Thema der Bilder</li><li>F6: Punkteliste</li><li>F7: Rückseite der Karten</li><li>F8: Einstellungen und Sprache</li><li>F9: Tastenleiste ein und aus</li><li>F11: so groß, wie der Bildschirm erlaubt</li><li>Strg+Plus, Strg+Minus: größer, kleiner; Strg+0: normale Größe</li></ul>"
 "<p>Auf dem Spielfeld wandert ein dicker blauer Rahmen mit den Pfeiltasten von Karte zu Karte (Pos1 und Ende: erste und letzte Karte). Leertaste oder Eingabetaste dreht die Karte um und ist auch der Klick, mit dem es nach einem Zug weitergeht. Tab und Umschalt+Tab erreichen jede Taste eines Fensters, Leertaste oder Eingabetaste drückt sie, Escape verlässt das Fenster. In den Fragen heißt Eingabe „ja“ und Escape „nein“.</p>"},
{"Playing without a mouse",
 "<p>The whole game works from the keyboard, and a screen reader reads out every card and every turn.</p>"
 "<ul><li>F1: help on the buttons</li><li>F2: new game</li><li>F3: number of cards</li><li>F4: players' names</li><li>F5: subject of the pictures</li><li>F6: score list</li><li>F7: back of the cards</li><li>F8: settings and language</li><li>F9: button bar on and off</li><li>F11: as large as the screen allows</li><li>Ctrl+Plus, Ctrl+Minus: larger, smaller; Ctrl+0: normal size</li></ul>"
 "<p>On the board a thick blue frame moves from card to card with the arrow keys (Home and End: first and last card). Space or Enter turns the card over and is also the click that goes on after a turn. Tab and Shift+Tab reach every button of a window, Space or Enter presses it, Escape leaves the window. In the questions Enter means yes and Escape no.</p>"},
{"Jugar sin ratón",
 "<p>Todo el juego funciona con el teclado, y un lector de pantalla lee cada naipe y cada jugada.</p>"
 "<ul><li>F1: ayuda sobre los botones</li><li>F2: partido nuevo</li><li>F3: cantidad de naipes</li><li>F4: nombres de los jugadores</li><li>F5: grupo de imágenes</li><li>F6: lista de puntos</li><li>F7: reverso de los naipes</li><li>F8: opciones e idioma</li><li>F9: barra de botones sí o no</li><li>F11: tan grande como permite la pantalla</li><li>Ctrl+Más, Ctrl+Menos: más grande, más pequeño; Ctrl+0: tamaño normal</li></ul>"
 "<p>En el tablero, un marco azul grueso pasa de naipe en naipe con las flechas (Inicio y Fin: primer y último naipe). La barra espaciadora o Intro da la vuelta al naipe y es también el clic que sigue después de una jugada. Tab y Mayús+Tab llegan a cada botón de una ventana, la barra espaciadora o Intro lo pulsa, Escape sale de la ventana. En las preguntas, Intro es sí y Escape no.</p>"},
{"Jouer sans souris",
 "<p>Tout le jeu se joue au clavier, et un lecteur d'écran lit chaque carte et chaque tour.</p>"
 "<ul><li>F1 : aide aux boutons</li><li>F2 : nouveau jeu</li><li>F3 : nombre de cartes</li><li>F4 : noms des joueurs</li><li>F5 : sujet des images</li><li>F6 : liste des points</li><li>F7 : dos des cartes</li><li>F8 : paramètres et langue</li><li>F9 : barre des boutons on / off</li><li>F11 : aussi grand que l'écran le permet</li><li>Ctrl+Plus, Ctrl+Moins : plus grand, plus petit ; Ctrl+0 : taille normale</li></ul>"
 "<p>Sur le plateau, un gros cadre bleu passe de carte en carte avec les flèches (Début et Fin : première et dernière carte). Espace ou Entrée retourne la carte et sert aussi de clic pour continuer après un tour. Tab et Maj+Tab atteignent chaque bouton d'une fenêtre, Espace ou Entrée l'actionne, Échap quitte la fenêtre. Dans les questions, Entrée veut dire oui et Échap non.</p>"},
{"Spelen zonder muis",
 "<p>Het hele spel werkt met het toetsenbord, en een schermlezer leest elke kaart en elke beurt voor.</p>"
 "<ul><li>F1: help voor de knoppen</li><li>F2: nieuw spel</li><li>F3: aantal kaarten</li><li>F4: namen van de spelers</li><li>F5: plaatjesgroep</li><li>F6: puntenlijst</li><li>F7: achterkant van de kaarten</li><li>F8: instellingen en taal</li><li>F9: knoppenbalk aan en uit</li><li>F11: zo groot als het scherm toelaat</li><li>Ctrl+Plus, Ctrl+Min: groter, kleiner; Ctrl+0: normale grootte</li></ul>"
 "<p>Op het speelveld gaat een dik blauw kader met de pijltjestoetsen van kaart naar kaart (Home en End: eerste en laatste kaart). De spatiebalk of Enter draait de kaart om en is ook de klik waarmee het spel na een beurt verdergaat. Tab en Shift+Tab bereiken elke knop van een venster, de spatiebalk of Enter drukt hem in, Escape verlaat het venster. Bij de vragen betekent Enter ja en Escape nee.</p>"},
};
// clang-format on

// A page of an introduction and sections with headings.
QByteArray sectionPage(const SiteLanguage& l, const char* kind, const char* title,
                       const char* intro, std::span<const Section> sections) {
    // The intro is plain text and becomes one escaped paragraph. Each section then follows as an
    // escaped h2 heading with its body as raw markup on its own line.
    QString body = QStringLiteral("<p>") + escaped(intro) + QStringLiteral("</p>\n");
    // A span accepts both the four-element sets array and the help vector of thirteen sections.
    for (const Section& s : sections)
        body += QStringLiteral("<h2>") + escaped(s.heading) + QStringLiteral("</h2>\n") +
                QString::fromUtf8(s.body) + QLatin1Char('\n');
    // The title is escaped here, because page places it unescaped into both the browser title and
    // the h1.
    return page(l, kind, escaped(title), body);
}

// The help: its sections, then the keys.
QByteArray helpPage(const SiteLanguage& l) {
    // Copies the twelve help sections into a vector, so the key section can be appended without
    // touching kLanguages.
    std::vector<Section> sections(std::begin(l.help), std::end(l.help));
    // The pointer difference gives l's index: for the French entry, &kLanguages[3] - kLanguages is
    // 3, which picks kKeys[3]. kKeys must therefore keep the order of kLanguages.
    sections.push_back(kKeys[&l - kLanguages]); // l is one of kLanguages
    // The key section comes last, after the section on picture sets. The vector converts to the
    // span parameter.
    return sectionPage(l, "help", l.helpTitle, l.helpIntro, sections);
}

// Writes the web version of the rules from the same Rules entry that writeRules turns into RTF.
// Unlike the help bodies, every rules text is plain text and is escaped: the intro and each
// section paragraph as a p, each heading as an h2.
QByteArray rulesPage(const SiteLanguage& l, const Rules& r) {
    // The same introduction that opens the RTF document, here as the first paragraph below the h1.
    QString body = QStringLiteral("<p>") + escaped(r.intro) + QStringLiteral("</p>\n");
    for (const auto& s : r.sections)
        body += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n").arg(escaped(s[0]), escaped(s[1]));
    // The closing line stands last, in bold, in a paragraph of its own.
    body += QStringLiteral("<p><strong>") + escaped(r.closing) + QStringLiteral("</strong></p>");
    // Every rules title begins with the brand, so browserTitle adds nothing. The kind "rules"
    // gives this page links to the other four rules pages.
    return page(l, "rules", escaped(r.title), body);
}

// The card pictures of the groups, one each, with their titles in German and English.
QByteArray galleryPage(Tree& tree) {
    // The gallery's intro is German with an English span marked lang en, matching the German
    // header and footer the page receives.
    QString body = QStringLiteral(
        "<p>Bilder aus den Bildergruppen des Spiels. <span lang=\"en\">Pictures from the game's "
        "picture groups.</span></p>\n<ul class=\"gallery\">");
    // Flushing makes sure pictures saved earlier in this run are on disk before QFile opens them.
    // The group pictures must therefore be generated before writeWebSite runs; otherwise each
    // group is skipped and the gallery is written with an empty list.
    tree.flush(); // the pictures are read back from the tree
    // One entry per standard group, in the order standardGroups returns them.
    for (const GroupDef& g : standardGroups()) {
        // The image name is the group's folder in lower case: a folder "ABC" gives "abc.jpg". The
        // image is saved under img/ in kDir and linked by that relative name.
        const QString name = QString::fromLatin1(g.folder).toLower() + QStringLiteral(".jpg");
        // The group's first pair picture, K0001.jpg, stands for the whole group. tree.path turns
        // the tree-relative name into a path QFile can open.
        QFile source(tree.path(QStringLiteral("KXP/%1/K0001.jpg").arg(QLatin1String(g.folder))));
        // A group whose picture is missing or cannot be read is skipped without an error. It gets
        // neither an image file nor a list entry.
        if (!source.open(QIODevice::ReadOnly))
            continue;
        // Copies the bytes unchanged; the image is neither decoded nor scaled.
        tree.saveBytes(QLatin1String(kDir) + QStringLiteral("img/") + name, source.readAll());
        // %2 appears twice, and the multi-argument arg fills both with the German title, once as
        // alt text and once as the caption, with the English title below it in a span marked as
        // English. Width and height state the 105 × 129 picture size that the help texts name.
        body += QStringLiteral("<li><figure><img src=\"img/%1\" width=\"105\" height=\"129\" "
                               "alt=\"%2\" /><figcaption>%2<br /><span lang=\"en\">%3</span>"
                               "</figcaption></figure></li>")
                    .arg(name, escaped(g.de.title), escaped(g.en.title));
    }
    // Closes the list, which stays empty when no group's picture could be read.
    body += QStringLiteral("</ul>");
    // A null kind makes this one gallery for all languages, with German navigation and footer.
    return page(kLanguages[0], nullptr, QStringLiteral("Galerie / Gallery"), body);
}

} // namespace

// Writes the whole site into kDir: the style sheet and the four shared pages first, then the help,
// sets, rules, about and thanks pages for each of the five languages, thirty files in all besides
// the gallery images. The gallery reads pictures back from the tree, so this must run after the
// group pictures are saved.
void writeWebSite(Tree& tree) {
    // Prefix for every saved path; the links inside the pages stay relative.
    const QString dir = QLatin1String(kDir);
    // Written verbatim. Its name must match the stylesheet link that page writes into every head.
    tree.saveBytes(dir + QStringLiteral("klappix.css"), QByteArray(kStyle));
    // The home page holds all five languages and the links to the shared pages.
    tree.saveBytes(dir + QStringLiteral("index.html"), homePage());
    // The workshop text carries its own lang-marked German and English sections; the German entry
    // supplies the header, footer and html lang.
    tree.saveBytes(dir + QStringLiteral("workshop.html"),
                   page(kLanguages[0], nullptr, QStringLiteral("Klappix-Werkstatt"),
                        QString::fromUtf8(kWorkshop)));
    // kLanguages[1] is the English entry, so the licence page is declared as English, with English
    // navigation and footer. The formal notice inside is English, and each short notice carries
    // its own lang.
    tree.saveBytes(dir + QStringLiteral("licence.html"),
                   page(kLanguages[1], nullptr, QStringLiteral("Lizenz / Licence"),
                        QString::fromUtf8(kLicence)));
    // galleryPage both copies the images into img/ and returns the page.
    tree.saveBytes(dir + QStringLiteral("gallery.html"), galleryPage(tree));
    // i indexes kLanguages and, through rulesIn, the rules table. Both use the order de, en, es,
    // fr, nl, so each language's rules page gets that language's text.
    for (int i = 0; i < 5; ++i) {
        // A reference into the array, which page and helpPage need for their address comparison
        // and index arithmetic.
        const SiteLanguage& l = kLanguages[i];
        // The help page's twelve sections plus the key section.
        tree.saveBytes(dir + pageFile("help", l), helpPage(l));
        // The four-element sets array converts directly to the span parameter.
        tree.saveBytes(dir + pageFile("sets", l),
                       sectionPage(l, "sets", l.setsTitle, l.setsIntro, l.sets));
        // The same index i selects the matching Rules entry, so the web rules and the RTF rules
        // share one text.
        tree.saveBytes(dir + pageFile("rules", l), rulesPage(l, rulesIn(i)));
        // The about body is markup and goes in unescaped; only the title is escaped.
        tree.saveBytes(dir + pageFile("about", l),
                       page(l, "about", escaped(l.aboutTitle), QString::fromUtf8(l.about)));
        // The thanks page is built like the about page: escaped title, raw markup body.
        tree.saveBytes(dir + pageFile("thanks", l),
                       page(l, "thanks", escaped(l.thanksTitle), QString::fromUtf8(l.thanks)));
    }
}
