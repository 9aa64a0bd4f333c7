// The game's web site, shipped in the data tree (Web/): plain, well-formed pages in five
// languages, one small style sheet, no scripts and nothing from outside. Every link of the game
// (start frame, options, web links, picture sets) lands on one of these pages, also offline.

#include "content.h"
#include "groups.h"
#include "rules.h"

#include <QFile>

using namespace gen;

namespace {

const char* const kDir = "Web/";

// A section of a page: its heading and its body, written as well-formed markup.
struct Section {
    const char* heading;
    const char* body;
};

struct SiteLanguage {
    const char* code; // html lang and file suffix
    const char* name; // in its own language
    const char* navHome;
    const char* navHelp;
    const char* navRules;
    const char* navAbout;
    const char* navThanks;
    const char* footer;
    const char* homeHeading; // the language's part of the home page
    const char* homeText;
    const char* helpTitle;
    const char* helpIntro;
    Section help[12];
    const char* aboutTitle;
    const char* about;
    const char* thanksTitle;
    const char* thanks;
};

// clang-format off
const SiteLanguage kLanguages[5] = {
{"de", "Deutsch", "Start", "Hilfe", "Spielregeln", "Über das Spiel", "Danke",
 "Super Klappix 26.51 – kostenlos für alle Familien, nicht zu verkaufen. Lizenz: GPL-3.0-or-later.",
 "Willkommen bei Super Klappix",
 "Super Klappix ist ein Memory-Spiel für die ganze Familie, für Kinder ab etwa vier Jahren und für alle, die gern Bilderpaare suchen. Das Spiel ist kostenlos und bleibt es.",
 "Hilfe zu Super Klappix",
 "Hier steht, wie Super Klappix gespielt wird, was jedes Fenster kann und wie eigene Bilder ins Spiel kommen.",
 {{"So wird gespielt",
   "<p>Wer an der Reihe ist, deckt eine Karte auf und dann eine zweite. Zwei gleiche Bilder sind ein Paar: 5 Punkte, die Karten verschwinden, und derselbe Spieler macht weiter. Zwei verschiedene Bilder bringen nichts, und der Nächste ist dran. Ein Joker kostet 10 Punkte, eine Bonuskarte bringt 10 Punkte. Nach jedem Schritt wartet das Spiel auf einen Klick auf die freie Fläche oder die Meldezeile, damit alle die Karten sehen können. Alles Weitere steht in den <a href=\"rules-de.html\">Spielregeln</a>.</p>"},
  {"Das Startfenster",
   "<p>START beginnt das Spiel, EXIT beendet das Programm sofort. Das Bild mit dem sprechenden Kopf öffnet die Einstellungen mit der Sprachwahl. „Die Spielregeln“ öffnet die Regeln als Dokument, „Klappix - Web“ diese Webseite.</p>"},
  {"Die Tastenleiste",
   "<ul><li>Würfel: ein neues Spiel.</li><li>Zahlen: die Anzahl der Karten, Joker und Bonuskarten.</li><li>Familie: die Namen der Spieler.</li><li>Bilderrahmen: das Thema der Bilder.</li><li>Ordner: einen Bildersatz aus einer Datei öffnen.</li><li>Haus: eigene Bilder, wenn es welche gibt.</li><li>Pokal: die Punkteliste noch einmal zeigen.</li><li>Fragezeichen: die Hilfe zu den Tasten.</li><li>Weltkugel: Webseiten und Informationen zum Programm.</li><li>Zahnrad: Sprache, Ton und weitere Einstellungen.</li><li>Karten: die Rückseite der Karten.</li><li>Pfeil: blendet die Leiste aus und wieder ein.</li><li>Tür: das Programm beenden.</li></ul><p>Während eines Spiels ist die Leiste ausgeblendet; dort stehen dann Name und Punkte des Spielers, der an der Reihe ist. Wer während eines Spiels eine Einstellung ändern will, wird vorher gefragt, ob das Spiel abgebrochen werden soll.</p>"},
  {"Anzahl der Karten",
   "<p>Jede Taste zeigt eine Auswahl als Karten:Joker:Bonuskarten, von 10 bis 105 Karten. Das blaue Lämpchen leuchtet neben der zuletzt gewählten Taste; OK übernimmt die Wahl. Fangt mit wenigen Karten an und probiert, ob der Bildschirm groß genug ist.</p>"},
  {"Namen der Spieler",
   "<p>Einen Namen in das weiße Feld tippen und mit dem Stift neben einem Namensfeld dort eintragen. Ein Klick auf ein Namensfeld markiert den Spieler; es müssen mindestens zwei markiert sein. Die Sortiertasten ordnen nach dem Alphabet oder stellen die markierten Spieler nach vorn. Es gibt sechs Namenlisten; OK speichert die Liste, die Lampe zeigt, ob sich etwas geändert hat.</p>"},
  {"Thema der Bilder",
   "<p>Links eine Bildergruppe anklicken: In der Mitte erscheinen einige ihrer Bilder, die Bonuskarte und die Joker. Mit den Pfeiltasten blättert ihr durch die Bilder, mit den kleinen um ein Bild, mit den großen um fünf. OK spielt mit dieser Gruppe; wer das Fenster verlässt, spielt wieder mit der Standardgruppe. Die Taste mit dem Haus zeigt auf dieselbe Weise eure eigenen Bildergruppen.</p>"},
  {"Rückseite der Karten",
   "<p>Mit den Pfeiltasten durch die Rückseiten blättern, einzeln oder in großen Schritten. Die gewählte Rückseite bleibt auch beim nächsten Start.</p>"},
  {"Die Punkteliste",
   "<p>Am Ende eines Spiels öffnet sich die Punkteliste mit allen Spielern in der ausgelosten Reihenfolge und ihren Jokern und Bonuskarten. Von dort geht es gleich in ein neues Spiel. Die Pokal-Taste zeigt die Liste noch einmal, falls sie zu schnell geschlossen wurde.</p>"},
  {"Einstellungen",
   "<p>Hier wählt ihr die Sprache (Deutsch, English, Español, Français, Nederlands), schaltet den Ton aus und ein, bestimmt, ob das Spiel beim Start nach Namen, Bildern und Kartenzahl fragt, und öffnet diese Hilfe oder die Spielregeln.</p>"},
  {"Hilfe und Informationen",
   "<p>Die Fragezeichen-Taste zeigt alle Tasten mit einer kurzen Erklärung. Die Weltkugel öffnet die Liste der Webseiten; jede Zeile öffnet eine Seite, und das Fenster bleibt offen. Viele Fenster haben ein eigenes Hilfebild, das erklärt, was dort zu tun ist.</p>"},
  {"Eigene Bilder",
   "<ol><li>Einen Ordner unter <code>PRI</code> im Ordner des Spiels anlegen, zum Beispiel <code>PRI/Urlaub</code>.</li><li>Die Bilder hineinlegen: <code>K0001.jpg</code>, <code>K0002.jpg</code> und so weiter (für 105 Karten mindestens 52 Bilder), <code>K0000.jpg</code> als Bonuskarte und <code>J01.jpg</code>, <code>J02.jpg</code> … als Joker. Am schönsten sind sie 105 × 129 Pixel groß.</li><li>Den Ordner in der Datei <code>Private.dat</code> im Ordner des Spiels eintragen: ein Feld pro Zeile, Texte in Anführungszeichen – eine Kopfzeile, die Zeile <code>\"[Anzahl]\"</code>, die Zahl der Gruppen und für jede Gruppe ihren Namen, ihren Ordner, die Zahl der Joker und die Zahl der Bilder.</li><li>Die erste Zeile ändern (zum Beispiel in <code>\"Meine Bilder\"</code>), dann bleibt die Datei bei jeder neuen Version des Spiels erhalten.</li></ol><p>Danach zeigt die Taste mit dem Haus eure Gruppe.</p>"},
  {"Bildersätze",
   "<p>Ein Bildersatz ist eine Datei mit der Endung <code>.kxd</code> neben ihrem Bilderordner, im Ordner <code>DLO</code>. Sie enthält, wieder ein Feld pro Zeile: einen Namen, den Ordner, die Zahl der Joker, die Zahl der Bilder und den Stil der Rückseite (0 bis 3). Die Ordner-Taste öffnet einen solchen Satz; <code>DLO/Bauernhof.kxd</code> ist ein Beispiel.</p>"}},
 "Über Super Klappix",
 "<p>Super Klappix ist ein Memory-Spiel für Familien, gemacht in der Klappix-Werkstatt für Kinder ab etwa vier Jahren, ihre Eltern und Großeltern. Es spricht Deutsch, Englisch, Spanisch, Französisch und Niederländisch.</p><p>Version 26.51.</p><h2>Kostenlos und nicht zu verkaufen</h2><p>Das Spiel kostet nichts und wird nicht verkauft. Gebt es gern weiter – bitte kostenlos und so, wie ihr es bekommen habt.</p><h2>Lizenz</h2><p>Super Klappix ist freie Software unter der GNU General Public License, Version 3 oder (nach eurer Wahl) jeder späteren Version (GPL-3.0-or-later). Ihr dürft es benutzen, weitergeben und untersuchen. Das Programm wird ohne jede Gewährleistung weitergegeben. Mehr dazu auf der Seite <a href=\"licence.html\">Lizenz</a>.</p>",
 "Danke!",
 "<p>Super Klappix ist kostenlos, und das bleibt so. Hier wird nichts bezahlt, und niemand braucht etwas zu bezahlen.</p><p>Wer trotzdem Danke sagen möchte – mit 10, 15 oder 20 Euro –, schenkt sie am besten einem Kindergarten, einer Schule oder einem Spielplatzverein in der Nähe. Oder ihr spielt einfach noch eine Runde zusammen: Das ist der schönste Dank.</p>"},

{"en", "English", "Home", "Help", "Rules", "About the game", "Thanks",
 "Super Klappix 26.51 – free for every family, not for sale. Licence: GPL-3.0-or-later.",
 "Welcome to Super Klappix",
 "Super Klappix is a memory game for the whole family, for children from about four and for everybody who likes hunting for pairs of pictures. The game is free and will stay free.",
 "Super Klappix help",
 "How to play Super Klappix, what every window does, and how to bring your own pictures into the game.",
 {{"How to play",
   "<p>On your turn, turn over one card and then a second one. Two equal pictures are a pair: 5 points, the cards leave the board and you go again. Two different pictures score nothing and the next player goes. A joker costs 10 points, a bonus card gives 10 points. After each step the game waits for a click on the free area or the message line, so that everybody can see the cards. The <a href=\"rules-en.html\">rules</a> tell the rest.</p>"},
  {"The start screen",
   "<p>START begins the game, EXIT ends the program at once. The picture of the speaking head opens the settings with the choice of language. “The rules” opens the rules as a document, “Klappix - Web” opens this web site.</p>"},
  {"The button bar",
   "<ul><li>Dice: a new game.</li><li>Numbers: how many cards, jokers and bonus cards.</li><li>Family: the players' names.</li><li>Picture frame: the subject of the pictures.</li><li>Folder: open a picture set from a file.</li><li>House: your own pictures, if there are any.</li><li>Cup: show the score list again.</li><li>Question mark: help on the buttons.</li><li>Globe: web pages and information about the program.</li><li>Gear wheel: language, sound and other settings.</li><li>Cards: the back of the cards.</li><li>Arrow: hides and shows the bar.</li><li>Door: leave the program.</li></ul><p>During a game the bar is hidden and shows the name and score of the player whose turn it is. If you change a setting during a game, the game asks first whether to stop it.</p>"},
  {"Number of cards",
   "<p>Each button shows one choice as cards:jokers:bonus cards, from 10 to 105 cards. The blue lamp lights up beside the button you clicked last; OK confirms the choice. Start with a few cards and check that your screen is big enough.</p>"},
  {"Players' names",
   "<p>Type a name into the white box and put it into a name field with the pencil beside that field. Click a name field to mark the player; at least two must be marked. The sort buttons order the names alphabetically or put the marked players first. There are six lists of names; OK saves the list, and the lamp shows whether something has changed.</p>"},
  {"Subject of the pictures",
   "<p>Click a picture group on the left: the middle shows some of its pictures, its bonus card and its jokers. The arrow buttons browse the pictures, the small ones one at a time, the large ones five at a time. OK plays with this group; leaving the window goes back to the standard group. The house button shows your own picture groups in the same way.</p>"},
  {"Back of the cards",
   "<p>Browse the card backs with the arrow buttons, one by one or in big steps. The back you choose is kept for the next start.</p>"},
  {"The score list",
   "<p>At the end of a game the score list opens with all players in the order drawn at the start, with their jokers and bonus cards. From there you can go straight into a new game. The cup button shows the list again if it was closed too quickly.</p>"},
  {"Settings",
   "<p>Choose the language (Deutsch, English, Español, Français, Nederlands), switch the sound off and on, decide whether the game asks for names, pictures and the number of cards at the start, and open this help or the rules.</p>"},
  {"Help and information",
   "<p>The question-mark button shows every button with a short explanation. The globe opens the list of web pages; each row opens a page and the window stays open. Many windows have a help picture of their own that explains what to do there.</p>"},
  {"Your own pictures",
   "<ol><li>Make a folder below <code>PRI</code> in the game's folder, for example <code>PRI/Holiday</code>.</li><li>Put the pictures into it: <code>K0001.jpg</code>, <code>K0002.jpg</code> and so on (at least 52 pictures for 105 cards), <code>K0000.jpg</code> for the bonus card and <code>J01.jpg</code>, <code>J02.jpg</code> … for the jokers. They look best at 105 × 129 pixels.</li><li>List the folder in the file <code>Private.dat</code> in the game's folder: one field per line, texts in double quotes – a header line, the line <code>\"[Anzahl]\"</code>, the number of groups, and for each group its name, its folder, its number of jokers and its number of pictures.</li><li>Change the first line (to <code>\"My pictures\"</code>, say): then the file is kept whenever the game is updated.</li></ol><p>The house button then shows your group.</p>"},
  {"Picture sets",
   "<p>A picture set is a file ending in <code>.kxd</code> beside its picture folder, in the folder <code>DLO</code>. Again one field per line, it holds a name, the folder, the number of jokers, the number of pictures and the style of the card back (0 to 3). The folder button opens such a set; <code>DLO/Bauernhof.kxd</code> is an example.</p>"}},
 "About Super Klappix",
 "<p>Super Klappix is a memory game for families, made in the Klappix workshop for children from about four, their parents and their grandparents. It speaks German, English, Spanish, French and Dutch.</p><p>Version 26.51.</p><h2>Free, and not for sale</h2><p>The game costs nothing and is never sold. Please pass it on – free of charge and just as you received it.</p><h2>Licence</h2><p>Super Klappix is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). You may use it, share it and study it. It comes without any warranty. More on the <a href=\"licence.html\">licence</a> page.</p>",
 "Thank you!",
 "<p>Super Klappix is free, and it will stay free. Nothing is paid here, and nobody needs to pay anything.</p><p>If you would still like to say thank you – with 10, 15 or 20 euros – the best place for it is a nursery, a school or a playground group near you. Or simply play one more round together: that is the nicest thanks of all.</p>"},

{"es", "Español", "Inicio", "Ayuda", "Reglas", "Sobre el juego", "Gracias",
 "Super Klappix 26.51 – gratis para todas las familias, no se vende. Licencia: GPL-3.0-or-later.",
 "Bienvenidos a Super Klappix",
 "Super Klappix es un juego de memoria para toda la familia, para niños a partir de unos cuatro años y para todos a los que les gusta buscar parejas de imágenes. El juego es gratuito y lo seguirá siendo.",
 "Ayuda de Super Klappix",
 "Cómo se juega a Super Klappix, para qué sirve cada ventana y cómo añadir imágenes propias al juego.",
 {{"Cómo se juega",
   "<p>En tu turno das la vuelta a un naipe y después a otro. Dos imágenes iguales forman una pareja: 5 puntos, los naipes salen del tablero y vuelves a jugar. Dos imágenes distintas no dan puntos y juega el siguiente. Un comodín resta 10 puntos y un naipe de bonificación suma 10. Después de cada paso, el juego espera un clic en la parte libre de la ventana o en la línea de mensajes para que todos vean los naipes. Lo demás está en las <a href=\"rules-es.html\">reglas</a>.</p>"},
  {"La ventana de inicio",
   "<p>START empieza el juego y EXIT cierra el programa enseguida. La imagen de la cabeza que habla abre las opciones con la elección del idioma. «Las reglas» abre las reglas como documento y «Klappix - Web», esta página web.</p>"},
  {"La barra de botones",
   "<ul><li>Dado: una partida nueva.</li><li>Números: cuántos naipes, comodines y naipes de bonificación.</li><li>Familia: los nombres de los jugadores.</li><li>Marco: el tema de las imágenes.</li><li>Carpeta: abrir un juego de imágenes desde un archivo.</li><li>Casa: tus propias imágenes, si las hay.</li><li>Copa: volver a ver la lista de puntos.</li><li>Signo de interrogación: ayuda sobre los botones.</li><li>Globo terráqueo: páginas web e información sobre el programa.</li><li>Rueda dentada: idioma, sonido y otras opciones.</li><li>Naipes: el reverso de los naipes.</li><li>Flecha: oculta y vuelve a mostrar la barra.</li><li>Puerta: salir del programa.</li></ul><p>Durante una partida la barra está oculta y en su lugar aparecen el nombre y los puntos del jugador que tiene el turno. Si cambias una opción durante una partida, el juego pregunta antes si quieres dejarla.</p>"},
  {"Número de naipes",
   "<p>Cada botón muestra una opción como naipes:comodines:bonificaciones, de 10 a 105 naipes. La lucecita azul se enciende junto al último botón pulsado; OK confirma la elección. Empezad con pocos naipes y comprobad si la pantalla es lo bastante grande.</p>"},
  {"Nombres de los jugadores",
   "<p>Escribe un nombre en la casilla blanca y colócalo en un campo de nombre con el lápiz que hay a su lado. Un clic en un campo de nombre marca al jugador; hay que marcar al menos dos. Los botones de ordenar colocan los nombres por orden alfabético o ponen primero a los jugadores marcados. Hay seis listas de nombres; OK guarda la lista y la lámpara indica si algo ha cambiado.</p>"},
  {"Tema de las imágenes",
   "<p>Haz clic en un grupo de imágenes a la izquierda: en el centro aparecen algunas de sus imágenes, su naipe de bonificación y sus comodines. Con las flechas pasas las imágenes, con las pequeñas de una en una y con las grandes de cinco en cinco. OK juega con ese grupo; al salir de la ventana se vuelve al grupo estándar. El botón de la casa muestra del mismo modo tus propios grupos de imágenes.</p>"},
  {"Reverso de los naipes",
   "<p>Con las flechas recorres los reversos, de uno en uno o a saltos grandes. El reverso elegido se conserva para el próximo inicio.</p>"},
  {"La lista de puntos",
   "<p>Al final de la partida se abre la lista de puntos con todos los jugadores en el orden sorteado al principio y con sus comodines y bonificaciones. Desde allí se puede empezar enseguida una partida nueva. El botón de la copa vuelve a mostrar la lista si se cerró demasiado pronto.</p>"},
  {"Opciones",
   "<p>Aquí eliges el idioma (Deutsch, English, Español, Français, Nederlands), apagas y enciendes el sonido, decides si el juego pregunta al empezar por los nombres, las imágenes y el número de naipes, y abres esta ayuda o las reglas.</p>"},
  {"Ayuda e información",
   "<p>El botón del signo de interrogación muestra todos los botones con una breve explicación. El globo abre la lista de páginas web; cada fila abre una página y la ventana sigue abierta. Muchas ventanas tienen su propia imagen de ayuda que explica qué hacer en ellas.</p>"},
  {"Imágenes propias",
   "<ol><li>Crea una carpeta dentro de <code>PRI</code> en la carpeta del juego, por ejemplo <code>PRI/Vacaciones</code>.</li><li>Pon dentro las imágenes: <code>K0001.jpg</code>, <code>K0002.jpg</code>, etc. (al menos 52 imágenes para 105 naipes), <code>K0000.jpg</code> como naipe de bonificación y <code>J01.jpg</code>, <code>J02.jpg</code>… como comodines. Quedan mejor con 105 × 129 píxeles.</li><li>Anota la carpeta en el archivo <code>Private.dat</code> de la carpeta del juego: un dato por línea, los textos entre comillas: una línea de título, la línea <code>\"[Anzahl]\"</code>, el número de grupos y, para cada grupo, su nombre, su carpeta, el número de comodines y el número de imágenes.</li><li>Cambia la primera línea (por ejemplo por <code>\"Mis imágenes\"</code>): así el archivo se conserva cuando se actualiza el juego.</li></ol><p>Después, el botón de la casa muestra tu grupo.</p>"},
  {"Juegos de imágenes",
   "<p>Un juego de imágenes es un archivo con la extensión <code>.kxd</code> junto a su carpeta de imágenes, en la carpeta <code>DLO</code>. También con un dato por línea, contiene un nombre, la carpeta, el número de comodines, el número de imágenes y el estilo del reverso (de 0 a 3). El botón de la carpeta abre un juego así; <code>DLO/Bauernhof.kxd</code> es un ejemplo.</p>"}},
 "Sobre Super Klappix",
 "<p>Super Klappix es un juego de memoria para familias, hecho en el taller Klappix para niños a partir de unos cuatro años, sus padres y sus abuelos. Habla alemán, inglés, español, francés y neerlandés.</p><p>Versión 26.51.</p><h2>Gratis y no se vende</h2><p>El juego no cuesta nada y nunca se vende. Pasadlo a quien queráis, pero gratis y tal como lo recibisteis.</p><h2>Licencia</h2><p>Super Klappix es software libre bajo la Licencia Pública General de GNU, versión 3 o (a vuestra elección) cualquier versión posterior (GPL-3.0-or-later). Podéis usarlo, compartirlo y estudiarlo. Se distribuye sin ninguna garantía. Más información en la página de la <a href=\"licence.html\">licencia</a>.</p>",
 "¡Gracias!",
 "<p>Super Klappix es gratuito y lo seguirá siendo. Aquí no se paga nada y nadie tiene que pagar nada.</p><p>Si aun así queréis dar las gracias con 10, 15 o 20 euros, lo mejor es regalarlos a una guardería, a una escuela o a una asociación infantil de vuestro barrio. O jugad juntos una ronda más: es el mejor agradecimiento.</p>"},

{"fr", "Français", "Accueil", "Aide", "Règles", "À propos du jeu", "Merci",
 "Super Klappix 26.51 – gratuit pour toutes les familles, pas à vendre. Licence : GPL-3.0-or-later.",
 "Bienvenue dans Super Klappix",
 "Super Klappix est un jeu de mémoire pour toute la famille, pour les enfants dès quatre ans environ et pour tous ceux qui aiment chercher des paires d'images. Le jeu est gratuit et le restera.",
 "Aide de Super Klappix",
 "Comment jouer à Super Klappix, à quoi sert chaque fenêtre et comment ajouter vos propres images au jeu.",
 {{"Comment jouer",
   "<p>À votre tour, retournez une carte, puis une deuxième. Deux images identiques forment une paire : 5 points, les cartes quittent le plateau et vous rejouez. Deux images différentes ne rapportent rien et c'est au joueur suivant. Un joker coûte 10 points, une carte bonus en rapporte 10. Après chaque étape, le jeu attend un clic sur la partie libre de la fenêtre ou sur la ligne des messages, pour que tout le monde voie les cartes. Le reste est dans les <a href=\"rules-fr.html\">règles</a>.</p>"},
  {"L'écran de départ",
   "<p>START lance le jeu, EXIT ferme aussitôt le programme. L'image de la tête qui parle ouvre les paramètres avec le choix de la langue. « Les règles » ouvre les règles dans un document, « Klappix - Web » ouvre ce site.</p>"},
  {"La barre de boutons",
   "<ul><li>Dé : une nouvelle partie.</li><li>Chiffres : le nombre de cartes, de jokers et de cartes bonus.</li><li>Famille : les noms des joueurs.</li><li>Cadre : le thème des images.</li><li>Dossier : ouvrir une série d'images depuis un fichier.</li><li>Maison : vos propres images, s'il y en a.</li><li>Coupe : revoir la liste des points.</li><li>Point d'interrogation : l'aide sur les boutons.</li><li>Globe : des pages web et des informations sur le programme.</li><li>Roue dentée : la langue, le son et d'autres réglages.</li><li>Cartes : le dos des cartes.</li><li>Flèche : masque et réaffiche la barre.</li><li>Porte : quitter le programme.</li></ul><p>Pendant une partie, la barre est masquée et laisse place au nom et aux points du joueur dont c'est le tour. Si vous changez un réglage pendant une partie, le jeu demande d'abord s'il faut l'arrêter.</p>"},
  {"Nombre de cartes",
   "<p>Chaque bouton montre un choix sous la forme cartes:jokers:bonus, de 10 à 105 cartes. La petite lampe bleue s'allume à côté du dernier bouton choisi ; OK confirme le choix. Commencez avec peu de cartes et vérifiez que l'écran est assez grand.</p>"},
  {"Noms des joueurs",
   "<p>Tapez un nom dans la case blanche et placez-le dans un champ de nom avec le crayon à côté de ce champ. Un clic sur un champ de nom marque le joueur ; il en faut au moins deux. Les boutons de tri classent les noms par ordre alphabétique ou mettent les joueurs marqués en tête. Il y a six listes de noms ; OK enregistre la liste, et la lampe indique si quelque chose a changé.</p>"},
  {"Thème des images",
   "<p>Cliquez sur un groupe d'images à gauche : au milieu apparaissent quelques-unes de ses images, sa carte bonus et ses jokers. Les flèches font défiler les images, les petites une par une, les grandes cinq par cinq. OK joue avec ce groupe ; quitter la fenêtre revient au groupe standard. Le bouton de la maison montre de la même façon vos propres groupes d'images.</p>"},
  {"Dos des cartes",
   "<p>Faites défiler les dos de cartes avec les flèches, un par un ou par grands pas. Le dos choisi est gardé pour le prochain démarrage.</p>"},
  {"La liste des points",
   "<p>À la fin d'une partie, la liste des points s'ouvre avec tous les joueurs dans l'ordre tiré au sort au début, avec leurs jokers et leurs cartes bonus. De là, on peut enchaîner tout de suite sur une nouvelle partie. Le bouton de la coupe réaffiche la liste si elle a été fermée trop vite.</p>"},
  {"Paramètres",
   "<p>Ici, vous choisissez la langue (Deutsch, English, Español, Français, Nederlands), coupez ou remettez le son, décidez si le jeu demande au démarrage les noms, les images et le nombre de cartes, et ouvrez cette aide ou les règles.</p>"},
  {"Aide et informations",
   "<p>Le bouton au point d'interrogation montre tous les boutons avec une courte explication. Le globe ouvre la liste des pages web ; chaque ligne ouvre une page et la fenêtre reste ouverte. Beaucoup de fenêtres ont leur propre image d'aide qui explique ce qu'on y fait.</p>"},
  {"Vos propres images",
   "<ol><li>Créez un dossier sous <code>PRI</code> dans le dossier du jeu, par exemple <code>PRI/Vacances</code>.</li><li>Mettez-y les images : <code>K0001.jpg</code>, <code>K0002.jpg</code>, etc. (au moins 52 images pour 105 cartes), <code>K0000.jpg</code> pour la carte bonus et <code>J01.jpg</code>, <code>J02.jpg</code>… pour les jokers. Elles rendent le mieux en 105 × 129 pixels.</li><li>Inscrivez le dossier dans le fichier <code>Private.dat</code> du dossier du jeu : une donnée par ligne, les textes entre guillemets – une ligne de titre, la ligne <code>\"[Anzahl]\"</code>, le nombre de groupes puis, pour chaque groupe, son nom, son dossier, son nombre de jokers et son nombre d'images.</li><li>Modifiez la première ligne (par exemple en <code>\"Mes images\"</code>) : le fichier sera alors conservé à chaque mise à jour du jeu.</li></ol><p>Le bouton de la maison montre ensuite votre groupe.</p>"},
  {"Séries d'images",
   "<p>Une série d'images est un fichier portant l'extension <code>.kxd</code>, placé à côté de son dossier d'images dans le dossier <code>DLO</code>. Toujours une donnée par ligne, il contient un nom, le dossier, le nombre de jokers, le nombre d'images et le style du dos (de 0 à 3). Le bouton du dossier ouvre une telle série ; <code>DLO/Bauernhof.kxd</code> en est un exemple.</p>"}},
 "À propos de Super Klappix",
 "<p>Super Klappix est un jeu de mémoire pour les familles, créé à l'atelier Klappix pour les enfants dès quatre ans environ, leurs parents et leurs grands-parents. Il parle allemand, anglais, espagnol, français et néerlandais.</p><p>Version 26.51.</p><h2>Gratuit et pas à vendre</h2><p>Le jeu ne coûte rien et n'est jamais vendu. Transmettez-le volontiers, mais gratuitement et tel que vous l'avez reçu.</p><h2>Licence</h2><p>Super Klappix est un logiciel libre sous la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure (GPL-3.0-or-later). Vous pouvez l'utiliser, le partager et l'étudier. Il est fourni sans aucune garantie. Plus de détails sur la page <a href=\"licence.html\">Licence</a>.</p>",
 "Merci !",
 "<p>Super Klappix est gratuit et le restera. Ici, on ne paie rien, et personne n'a rien à payer.</p><p>Si vous voulez tout de même dire merci avec 10, 15 ou 20 euros, le mieux est de les offrir à une crèche, à une école ou à une association pour enfants près de chez vous. Ou jouez simplement une partie de plus ensemble : c'est le plus beau des mercis.</p>"},

{"nl", "Nederlands", "Start", "Help", "Spelregels", "Over het spel", "Bedankt",
 "Super Klappix 26.51 – gratis voor elk gezin, niet te koop. Licentie: GPL-3.0-or-later.",
 "Welkom bij Super Klappix",
 "Super Klappix is een geheugenspel voor het hele gezin, voor kinderen vanaf ongeveer vier jaar en voor iedereen die graag paren plaatjes zoekt. Het spel is gratis en blijft dat ook.",
 "Help bij Super Klappix",
 "Hoe je Super Klappix speelt, wat elk venster doet en hoe je je eigen plaatjes in het spel zet.",
 {{"Zo speel je",
   "<p>Als je aan de beurt bent, draai je een kaart om en daarna nog een. Twee dezelfde plaatjes zijn een paar: 5 punten, de kaarten gaan van tafel en je mag nog een keer. Twee verschillende plaatjes leveren niets op en de volgende is aan de beurt. Een joker kost 10 punten, een bonuskaart levert 10 punten op. Na elke stap wacht het spel op een klik op het vrije deel van het venster of op de berichtregel, zodat iedereen de kaarten kan zien. De rest staat in de <a href=\"rules-nl.html\">spelregels</a>.</p>"},
  {"Het startscherm",
   "<p>START begint het spel, EXIT sluit het programma meteen af. Het plaatje met het pratende hoofd opent de instellingen met de taalkeuze. ‘De regels’ opent de spelregels als document, ‘Klappix - Web’ opent deze website.</p>"},
  {"De knoppenbalk",
   "<ul><li>Dobbelsteen: een nieuw spel.</li><li>Cijfers: hoeveel kaarten, jokers en bonuskaarten.</li><li>Gezin: de namen van de spelers.</li><li>Fotolijst: het thema van de plaatjes.</li><li>Map: een plaatjesset uit een bestand openen.</li><li>Huis: je eigen plaatjes, als die er zijn.</li><li>Beker: de puntenlijst nog eens tonen.</li><li>Vraagteken: hulp bij de knoppen.</li><li>Wereldbol: websites en informatie over het programma.</li><li>Tandwiel: taal, geluid en andere instellingen.</li><li>Kaarten: de achterkant van de kaarten.</li><li>Pijl: verbergt de balk en toont hem weer.</li><li>Deur: het programma afsluiten.</li></ul><p>Tijdens een spel is de balk verborgen; daar staan dan de naam en de punten van de speler die aan de beurt is. Wie tijdens een spel iets aan de instellingen verandert, krijgt eerst de vraag of het spel moet stoppen.</p>"},
  {"Aantal kaarten",
   "<p>Elke knop toont een keuze als kaarten:jokers:bonuskaarten, van 10 tot 105 kaarten. Het blauwe lampje brandt naast de laatst gekozen knop; OK bevestigt de keuze. Begin met weinig kaarten en kijk of het scherm groot genoeg is.</p>"},
  {"Namen van de spelers",
   "<p>Typ een naam in het witte vak en zet hem met het potlood naast een naamveld in dat veld. Een klik op een naamveld markeert de speler; er moeten er minstens twee gemarkeerd zijn. De sorteerknoppen zetten de namen op alfabet of zetten de gemarkeerde spelers vooraan. Er zijn zes namenlijsten; OK bewaart de lijst, en het lampje laat zien of er iets veranderd is.</p>"},
  {"Thema van de plaatjes",
   "<p>Klik links op een groep plaatjes: in het midden verschijnen enkele van de plaatjes, de bonuskaart en de jokers. Met de pijlknoppen blader je door de plaatjes, met de kleine per plaatje, met de grote per vijf. OK speelt met deze groep; wie het venster verlaat, speelt weer met de standaardgroep. De knop met het huis toont op dezelfde manier je eigen groepen.</p>"},
  {"Achterkant van de kaarten",
   "<p>Blader met de pijlknoppen door de achterkanten, één voor één of met grote stappen. De gekozen achterkant blijft ook bij de volgende start bewaard.</p>"},
  {"De puntenlijst",
   "<p>Aan het eind van een spel gaat de puntenlijst open met alle spelers in de volgorde die bij het begin is geloot, met hun jokers en bonuskaarten. Van daaruit begin je meteen een nieuw spel. De bekerknop toont de lijst nog eens als hij te snel dicht is gegaan.</p>"},
  {"Instellingen",
   "<p>Hier kies je de taal (Deutsch, English, Español, Français, Nederlands), zet je het geluid uit en aan, bepaal je of het spel bij de start naar namen, plaatjes en het aantal kaarten vraagt, en open je deze help of de spelregels.</p>"},
  {"Help en informatie",
   "<p>De vraagtekenknop toont alle knoppen met een korte uitleg. De wereldbol opent de lijst met websites; elke regel opent een pagina en het venster blijft open. Veel vensters hebben een eigen helpplaatje dat uitlegt wat je er kunt doen.</p>"},
  {"Eigen plaatjes",
   "<ol><li>Maak een map onder <code>PRI</code> in de map van het spel, bijvoorbeeld <code>PRI/Vakantie</code>.</li><li>Zet de plaatjes erin: <code>K0001.jpg</code>, <code>K0002.jpg</code> enzovoort (minstens 52 plaatjes voor 105 kaarten), <code>K0000.jpg</code> als bonuskaart en <code>J01.jpg</code>, <code>J02.jpg</code> … als jokers. Ze zien er het best uit op 105 × 129 pixels.</li><li>Zet de map in het bestand <code>Private.dat</code> in de map van het spel: één gegeven per regel, teksten tussen aanhalingstekens – een kopregel, de regel <code>\"[Anzahl]\"</code>, het aantal groepen en voor elke groep de naam, de map, het aantal jokers en het aantal plaatjes.</li><li>Verander de eerste regel (bijvoorbeeld in <code>\"Mijn plaatjes\"</code>): dan blijft het bestand bewaard als het spel wordt bijgewerkt.</li></ol><p>Daarna toont de knop met het huis je groep.</p>"},
  {"Plaatjessets",
   "<p>Een plaatjesset is een bestand met de extensie <code>.kxd</code> naast de map met plaatjes, in de map <code>DLO</code>. Ook hier één gegeven per regel: een naam, de map, het aantal jokers, het aantal plaatjes en de stijl van de achterkant (0 tot 3). De mapknop opent zo'n set; <code>DLO/Bauernhof.kxd</code> is een voorbeeld.</p>"}},
 "Over Super Klappix",
 "<p>Super Klappix is een geheugenspel voor gezinnen, gemaakt in de Klappix-werkplaats voor kinderen vanaf ongeveer vier jaar, hun ouders en hun grootouders. Het spreekt Duits, Engels, Spaans, Frans en Nederlands.</p><p>Versie 26.51.</p><h2>Gratis en niet te koop</h2><p>Het spel kost niets en wordt nooit verkocht. Geef het gerust door – gratis en zoals je het gekregen hebt.</p><h2>Licentie</h2><p>Super Klappix is vrije software onder de GNU General Public License, versie 3 of (naar keuze) een latere versie (GPL-3.0-or-later). Je mag het gebruiken, delen en bestuderen. Het wordt geleverd zonder enige garantie. Meer daarover op de pagina <a href=\"licence.html\">Licentie</a>.</p>",
 "Bedankt!",
 "<p>Super Klappix is gratis en dat blijft zo. Hier wordt niets betaald en niemand hoeft iets te betalen.</p><p>Wil je toch bedanken met 10, 15 of 20 euro? Geef ze dan het liefst aan een kinderopvang, een school of een speeltuinvereniging bij jou in de buurt. Of speel gewoon samen nog een potje: dat is het mooiste bedankje.</p>"},
};

// The workshop's own page, in German and English.
const char* const kWorkshop =
    "<section lang=\"de\"><h2>Die Klappix-Werkstatt</h2><p>Die Klappix-Werkstatt ist keine Firma und kein Laden: Hier entstehen in freien Abendstunden Spiele für Familien, zuerst für die eigenen Kinder und Enkel und ihre Freunde, dann für alle. Es gibt nichts zu kaufen, keine Werbung und keine Anmeldung, und das Spiel sammelt keine Daten.</p><p>Super Klappix ist unser Memory-Spiel. Die Bilder der Karten sind im Spiel selbst gezeichnet; eine Auswahl zeigt die <a href=\"gallery.html\">Galerie</a>.</p></section>"
    "<section lang=\"en\"><h2>The Klappix workshop</h2><p>The Klappix workshop is no company and no shop: it makes games for families in spare evenings, first for its own children, grandchildren and their friends, then for everyone. There is nothing to buy, no advertising and no sign-up, and the game collects no data.</p><p>Super Klappix is our memory game. The card pictures are drawn by the game itself; the <a href=\"gallery.html\">gallery</a> shows a selection.</p></section>";

// The licence notice: short in every language, the formal notice in English.
const char* const kLicence =
    "<p lang=\"de\">Super Klappix ist freie Software: Ihr dürft es unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version, benutzen, weitergeben und verändern. Es kostet nichts und wird nicht verkauft.</p>"
    "<p lang=\"en\">Super Klappix is free software: you may use, share and change it under the terms of the GNU General Public License, version 3 or any later version. It costs nothing and is not for sale.</p>"
    "<p lang=\"es\">Super Klappix es software libre: podéis usarlo, compartirlo y modificarlo según los términos de la Licencia Pública General de GNU, versión 3 o cualquier versión posterior. No cuesta nada y no se vende.</p>"
    "<p lang=\"fr\">Super Klappix est un logiciel libre : vous pouvez l'utiliser, le partager et le modifier selon les termes de la licence publique générale GNU, version 3 ou toute version ultérieure. Il ne coûte rien et n'est pas à vendre.</p>"
    "<p lang=\"nl\">Super Klappix is vrije software: je mag het gebruiken, delen en aanpassen volgens de GNU General Public License, versie 3 of een latere versie. Het kost niets en is niet te koop.</p>"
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

QString pageFile(const char* kind, const SiteLanguage& l) {
    return QStringLiteral("%1-%2.html").arg(QLatin1String(kind), QLatin1String(l.code));
}

QString escaped(const char* text) {
    return QString::fromUtf8(text).toHtmlEscaped();
}

// A whole page. `kind` names the per-language page ("help") so the language links lead to the
// same page in the other languages; null for pages that stand for every language.
QByteArray page(const SiteLanguage& l, const char* kind, const QString& title,
                const QString& body) {
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n").arg(l.code);
    html += QStringLiteral("<meta charset=\"utf-8\" />\n");
    html += QStringLiteral(
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n");
    html += QStringLiteral("<title>") + title + QStringLiteral(" – Super Klappix</title>\n");
    html += QStringLiteral("<link rel=\"stylesheet\" href=\"klappix.css\" />\n</head>\n<body>\n");
    html += QStringLiteral("<header>\n<p class=\"brand\"><a href=\"index.html\">Super "
                           "Klappix</a></p>\n<nav>");
    const std::pair<const char*, const char*> nav[] = {
        {"help", l.navHelp}, {"rules", l.navRules}, {"about", l.navAbout}, {"thanks", l.navThanks}};
    html += QStringLiteral("<a href=\"index.html\">%1</a>").arg(escaped(l.navHome));
    for (const auto& [target, label] : nav)
        html += QStringLiteral(" <a href=\"%1\">%2</a>").arg(pageFile(target, l), escaped(label));
    html += QStringLiteral("</nav>\n");
    if (kind) {
        html += QStringLiteral("<p class=\"languages\">");
        for (const SiteLanguage& other : kLanguages) {
            if (&other == &l)
                continue;
            html += QStringLiteral("<a href=\"%1\" hreflang=\"%2\" lang=\"%2\">%3</a> ")
                        .arg(pageFile(kind, other), QLatin1String(other.code), escaped(other.name));
        }
        html.chop(1);
        html += QStringLiteral("</p>\n");
    }
    html += QStringLiteral("</header>\n<main>\n<h1>") + title + QStringLiteral("</h1>\n");
    html += body;
    html += QStringLiteral("\n</main>\n<footer><p>%1</p></footer>\n</body>\n</html>\n")
                .arg(escaped(l.footer));
    return html.toUtf8();
}

QByteArray homePage() {
    QString body;
    for (const SiteLanguage& l : kLanguages) {
        body +=
            QStringLiteral("<section lang=\"%1\">\n<h2>%2</h2>\n<p>%3</p>\n<ul class=\"pages\">")
                .arg(QLatin1String(l.code), escaped(l.homeHeading), escaped(l.homeText));
        const std::pair<const char*, const char*> links[] = {{"help", l.navHelp},
                                                             {"rules", l.navRules},
                                                             {"about", l.navAbout},
                                                             {"thanks", l.navThanks}};
        for (const auto& [target, label] : links)
            body += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                        .arg(pageFile(target, l), escaped(label));
        body += QStringLiteral("</ul>\n</section>\n");
    }
    body += QStringLiteral(
        "<section>\n<h2>Klappix</h2>\n<ul class=\"pages\"><li><a href=\"workshop.html\">Klappix-"
        "Werkstatt / workshop</a></li><li><a href=\"gallery.html\">Galerie / "
        "gallery</a></li><li><a "
        "href=\"licence.html\">Lizenz / licence</a></li></ul>\n</section>");
    return page(kLanguages[0], nullptr, QStringLiteral("Super Klappix"), body);
}

// The help's section on the keys, in the order of kLanguages: the whole game works without a
// mouse, and a screen reader reads every card and every turn.
// clang-format off
const Section kKeys[5] = {
{"Ohne Maus spielen",
 "<p>Das ganze Spiel geht auch mit der Tastatur, und ein Bildschirmleser liest jede Karte und jeden Zug vor.</p>"
 "<ul><li>F1: Hilfe zu den Tasten</li><li>F2: neues Spiel</li><li>F3: Anzahl der Karten</li><li>F4: Namen der Spieler</li><li>F5: Thema der Bilder</li><li>F6: Punkteliste</li><li>F7: Rückseite der Karten</li><li>F8: Einstellungen und Sprache</li><li>F9: Tastenleiste ein und aus</li></ul>"
 "<p>Auf dem Spielfeld wandert ein dicker blauer Rahmen mit den Pfeiltasten von Karte zu Karte (Pos1 und Ende: erste und letzte Karte). Leertaste oder Eingabetaste dreht die Karte um und ist auch der Klick, mit dem es nach einem Zug weitergeht. Tab und Umschalt+Tab erreichen jede Taste eines Fensters, Leertaste oder Eingabetaste drückt sie, Escape verlässt das Fenster. In den Fragen heißt Eingabe „ja“ und Escape „nein“.</p>"},
{"Playing without a mouse",
 "<p>The whole game works from the keyboard, and a screen reader reads out every card and every turn.</p>"
 "<ul><li>F1: help on the buttons</li><li>F2: new game</li><li>F3: number of cards</li><li>F4: players' names</li><li>F5: subject of the pictures</li><li>F6: score list</li><li>F7: back of the cards</li><li>F8: settings and language</li><li>F9: button bar on and off</li></ul>"
 "<p>On the board a thick blue frame moves from card to card with the arrow keys (Home and End: first and last card). Space or Enter turns the card over and is also the click that goes on after a turn. Tab and Shift+Tab reach every button of a window, Space or Enter presses it, Escape leaves the window. In the questions Enter means yes and Escape no.</p>"},
{"Jugar sin ratón",
 "<p>Todo el juego funciona con el teclado, y un lector de pantalla lee cada naipe y cada jugada.</p>"
 "<ul><li>F1: ayuda sobre los botones</li><li>F2: partido nuevo</li><li>F3: cantidad de naipes</li><li>F4: nombres de los jugadores</li><li>F5: grupo de imágenes</li><li>F6: lista de puntos</li><li>F7: reverso de los naipes</li><li>F8: opciones e idioma</li><li>F9: barra de botones sí o no</li></ul>"
 "<p>En el tablero, un marco azul grueso pasa de naipe en naipe con las flechas (Inicio y Fin: primer y último naipe). La barra espaciadora o Intro da la vuelta al naipe y es también el clic que sigue después de una jugada. Tab y Mayús+Tab llegan a cada botón de una ventana, la barra espaciadora o Intro lo pulsa, Escape sale de la ventana. En las preguntas, Intro es sí y Escape no.</p>"},
{"Jouer sans souris",
 "<p>Tout le jeu se joue au clavier, et un lecteur d'écran lit chaque carte et chaque tour.</p>"
 "<ul><li>F1 : aide aux boutons</li><li>F2 : nouveau jeu</li><li>F3 : nombre de cartes</li><li>F4 : noms des joueurs</li><li>F5 : sujet des images</li><li>F6 : liste des points</li><li>F7 : dos des cartes</li><li>F8 : paramètres et langue</li><li>F9 : barre des boutons on / off</li></ul>"
 "<p>Sur le plateau, un gros cadre bleu passe de carte en carte avec les flèches (Début et Fin : première et dernière carte). Espace ou Entrée retourne la carte et sert aussi de clic pour continuer après un tour. Tab et Maj+Tab atteignent chaque bouton d'une fenêtre, Espace ou Entrée l'actionne, Échap quitte la fenêtre. Dans les questions, Entrée veut dire oui et Échap non.</p>"},
{"Spelen zonder muis",
 "<p>Het hele spel werkt met het toetsenbord, en een schermlezer leest elke kaart en elke beurt voor.</p>"
 "<ul><li>F1: help voor de knoppen</li><li>F2: nieuw spel</li><li>F3: aantal kaarten</li><li>F4: namen van de spelers</li><li>F5: thema van de beelden</li><li>F6: puntenlijst</li><li>F7: achterkant van de kaarten</li><li>F8: instellingen en taal</li><li>F9: knoppenbalk aan en uit</li></ul>"
 "<p>Op het speelveld gaat een dik blauw kader met de pijltjestoetsen van kaart naar kaart (Home en End: eerste en laatste kaart). De spatiebalk of Enter draait de kaart om en is ook de klik waarmee het spel na een beurt verdergaat. Tab en Shift+Tab bereiken elke knop van een venster, de spatiebalk of Enter drukt hem in, Escape verlaat het venster. Bij de vragen betekent Enter ja en Escape nee.</p>"},
};
// clang-format on

QByteArray helpPage(const SiteLanguage& l) {
    QString body = QStringLiteral("<p>") + escaped(l.helpIntro) + QStringLiteral("</p>\n");
    for (const Section& s : l.help)
        body += QStringLiteral("<h2>") + escaped(s.heading) + QStringLiteral("</h2>\n") +
                QString::fromUtf8(s.body) + QLatin1Char('\n');
    const Section& keys = kKeys[&l - kLanguages]; // l is one of kLanguages
    body += QStringLiteral("<h2>") + escaped(keys.heading) + QStringLiteral("</h2>\n") +
            QString::fromUtf8(keys.body) + QLatin1Char('\n');
    return page(l, "help", escaped(l.helpTitle), body);
}

QByteArray rulesPage(const SiteLanguage& l, const Rules& r) {
    QString body = QStringLiteral("<p>") + escaped(r.intro) + QStringLiteral("</p>\n");
    for (const auto& s : r.sections)
        body += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n").arg(escaped(s[0]), escaped(s[1]));
    body += QStringLiteral("<p><strong>") + escaped(r.closing) + QStringLiteral("</strong></p>");
    return page(l, "rules", escaped(r.title), body);
}

// The card pictures of the groups, one each, with their titles in German and English.
QByteArray galleryPage(Tree& tree) {
    QString body = QStringLiteral(
        "<p>Bilder aus den Bildergruppen des Spiels. <span lang=\"en\">Pictures from the game's "
        "picture groups.</span></p>\n<ul class=\"gallery\">");
    for (const GroupDef& g : standardGroups()) {
        const QString name = QString::fromLatin1(g.folder).toLower() + QStringLiteral(".jpg");
        QFile source(tree.path(QStringLiteral("KXP/%1/K0001.jpg").arg(QLatin1String(g.folder))));
        if (!source.open(QIODevice::ReadOnly))
            continue;
        tree.saveBytes(QLatin1String(kDir) + QStringLiteral("img/") + name, source.readAll());
        body += QStringLiteral("<li><figure><img src=\"img/%1\" width=\"105\" height=\"129\" "
                               "alt=\"%2\" /><figcaption>%2<br /><span lang=\"en\">%3</span>"
                               "</figcaption></figure></li>")
                    .arg(name, escaped(g.de.title), escaped(g.en.title));
    }
    body += QStringLiteral("</ul>");
    return page(kLanguages[0], nullptr, QStringLiteral("Galerie / Gallery"), body);
}

} // namespace

void writeWebSite(Tree& tree) {
    const QString dir = QLatin1String(kDir);
    tree.saveBytes(dir + QStringLiteral("klappix.css"), QByteArray(kStyle));
    tree.saveBytes(dir + QStringLiteral("index.html"), homePage());
    tree.saveBytes(dir + QStringLiteral("workshop.html"),
                   page(kLanguages[0], nullptr, QStringLiteral("Klappix-Werkstatt"),
                        QString::fromUtf8(kWorkshop)));
    tree.saveBytes(dir + QStringLiteral("licence.html"),
                   page(kLanguages[1], nullptr, QStringLiteral("Lizenz / Licence"),
                        QString::fromUtf8(kLicence)));
    tree.saveBytes(dir + QStringLiteral("gallery.html"), galleryPage(tree));
    for (int i = 0; i < 5; ++i) {
        const SiteLanguage& l = kLanguages[i];
        tree.saveBytes(dir + pageFile("help", l), helpPage(l));
        tree.saveBytes(dir + pageFile("rules", l), rulesPage(l, rulesIn(i)));
        tree.saveBytes(dir + pageFile("about", l),
                       page(l, "about", escaped(l.aboutTitle), QString::fromUtf8(l.about)));
        tree.saveBytes(dir + pageFile("thanks", l),
                       page(l, "thanks", escaped(l.thanksTitle), QString::fromUtf8(l.thanks)));
    }
}
