/*
 * Describes the three information windows on choosing card pictures: a picture group of the game,
 * a group of one's own pictures, and a card back. info01 and info11 share the same outer size,
 * header and first paragraph. info11 swaps in a shorter second paragraph plus a push button, and
 * info05 has a single, taller paragraph. Each window pairs a constant controls array with a
 * five-language texts table whose entries name their controls. connectOwnPicturesLink is the only
 * code that runs. It must be given a window built from info11, because it looks up that window's
 * button and makes it open the help web page in the player's language.
 */
#include "infowindow_descriptions.h"

#include "platform/document.h"
#include "platform/website.h"
#include "widgets/cursors.h"
#include "widgets/style.h"

#include <QPushButton>

namespace {

// Info01 and Info11: two paragraphs under the header.
const ControlSpec choosingControls[] = {
    headingPicture(4215, 975),
    exitPicture(9480),
    accentLine("Line1_0", 0, 1140, 10275),
    paragraph("TextFeld_0", 240, 1320, 9615, 2055),
    accentLine("Line1_1", 240, 3405, 9615),
    paragraph("TextFeld_1", 240, 3480, 9375, 2535),
};

// ---- Info01: choosing a picture group ----

const WindowText info01Texts[] = {
    {"TextFeld_0",
     TextSlot::Caption,
     {"So wählt ihr eine Bildergruppe: Links eine der Gruppen anklicken. Sie erscheint dann in der "
      "Mitte und lässt sich mit OK übernehmen. Darunter stehen einige Beispielkarten der Gruppe, "
      "die Bonuskarte (jede Gruppe hat eine) und rechts daneben ihre Joker. Mit den Pfeiltasten "
      "blättert ihr durch die Bilder, um 1, 5 oder 10 Bilder – die Zahl steht auf der Taste.",
      "How to choose a picture group: click one of the groups on the left. It then appears in the "
      "middle; confirm it with OK. Below it you see some of the group's cards, its bonus card "
      "(every group has one) and, to the right of it, its jokers. The arrow buttons browse the "
      "pictures by 1, 5 or 10 – the number is on the button.",
      "Así eliges un grupo de imágenes: haz clic en uno de los grupos de la izquierda. Aparece en "
      "el centro y lo aceptas con OK. Debajo ves algunos naipes del grupo, su naipe de "
      "bonificación (cada grupo tiene uno) y, a su derecha, sus comodines. Con las flechas pasas "
      "las imágenes de 1 en 1, de 5 en 5 o de 10 en 10: el número está en el botón.\nAsí puedes "
      "mirar las imágenes antes de jugar y aceptar la elección con OK.",
      "Pour choisir un groupe d'images : cliquez sur l'un des groupes à gauche. Il apparaît alors "
      "au milieu et se valide avec OK. En dessous, quelques cartes du groupe, sa carte bonus "
      "(chaque groupe en a une) et, à droite, ses jokers. Les flèches font défiler les images de "
      "1, 5 ou 10 : le nombre est écrit sur le bouton.",
      "Zo kiezen jullie een groep plaatjes: klik links op een van de groepen. Die verschijnt dan "
      "in het "
      "midden; bevestig hem met OK. Daaronder staan enkele voorbeeldkaarten, de bonuskaart (elke "
      "groep heeft er één) en rechts daarvan de jokers. Met de pijlen bladeren jullie door de "
      "plaatjes, "
      "1, 5 of 10 tegelijk: het getal staat op de knop."}},
    {"TextFeld_1",
     TextSlot::Caption,
     {"Der Titel der gewählten Gruppe steht im weißen Kästchen in der Mitte, ihre Beschreibung "
      "rechts daneben. Fahrt ihr mit der Maus über die kleinen Bilder links, erscheint oben die "
      "Beschreibung jeder Gruppe mit ihrer Bilderzahl. Die große Karte zeigt eines der Bilder der "
      "gewählten Gruppe; mit OK spielt ihr mit ihr.",
      "The title of the chosen group is in the white box in the middle, its description right "
      "beside it. Move the mouse over the small pictures on the left, and each group's "
      "description with its number of pictures appears at the top. The large card shows one of "
      "the chosen group's pictures; with OK you play with it.",
      "El título del grupo elegido está en la casilla blanca del centro, y su descripción justo a "
      "la derecha. Si pasas el ratón sobre las imágenes pequeñas de la izquierda, arriba aparece "
      "la descripción de cada grupo con su número de imágenes. El naipe grande muestra una de las "
      "imágenes del grupo elegido; con OK juegas con él.",
      "Le titre du groupe choisi s'affiche dans la case blanche au milieu, sa description juste à "
      "droite. Si vous passez la souris sur les petites images à gauche, la description de chaque "
      "groupe et son nombre d'images apparaissent en haut. La grande carte montre une des images "
      "du groupe choisi ; avec OK, vous jouez avec ce groupe.",
      "De titel van de gekozen groep staat in het witte vak in het midden, de beschrijving rechts "
      "ernaast. Gaan jullie met de muis over de kleine plaatjes links, dan verschijnt bovenaan de "
      "beschrijving van elke groep met het aantal plaatjes. De grote kaart toont een van de "
      "plaatjes van de gekozen groep; met OK spelen jullie met die groep."}},
};

// ---- Info11: choosing a group of one's own pictures ----

// The second paragraph is shorter here: below it a button opens the help page on own pictures.
const ControlSpec info11Controls[] = {
    headingPicture(4215, 975),
    exitPicture(9480),
    accentLine("Line1_0", 0, 1140, 10275),
    paragraph("TextFeld_0", 240, 1320, 9615, 2055),
    accentLine("Line1_1", 240, 3405, 9615),
    paragraph("TextFeld_1", 240, 3480, 9615, 1215),
    {.name = "Webseite",
     .kind = ControlKind::PushButton,
     .left = 240,
     .top = 4800,
     .width = 6015,
     .height = 495,
     .text = "Hilfe / Help",
     .fontSize = 11.25,
     .background = Colors::LightBlue},
};

// The Webseite entry gives the push button a caption in each language, while its spec carries the
// fixed two-language text "Hilfe / Help". The folder path and file names in the second paragraph
// are plain text inside the strings, so the words here must change along with any change to where
// own groups are stored. Each of the five second-paragraph texts ends with a colon that leads the
// eye to the button placed below it.
const WindowText info11Texts[] = {
    {"TextFeld_0",
     TextSlot::Caption,
     {"Hier wählt ihr eine Gruppe aus euren eigenen Bildern – genau wie bei den Bildergruppen "
      "des Spiels: links eine Gruppe anklicken, in der Mitte durchblättern und mit OK "
      "übernehmen.",
      "Here you choose a group made of your own pictures – just as with the game's picture "
      "groups: click a group on the left, browse it in the middle and confirm it with OK.",
      "Aquí eliges un grupo de tus propias imágenes, igual que con los grupos del juego: haz "
      "clic en un grupo a la izquierda, mira sus imágenes en el centro y confírmalo con OK.",
      "Ici, vous choisissez un groupe de vos propres images, comme pour les groupes du jeu : "
      "cliquez sur un groupe à gauche, parcourez-le au milieu et validez-le avec OK.",
      "Hier kiezen jullie een groep met jullie eigen plaatjes, net als bij de groepen van het "
      "spel: klik "
      "links op een groep, blader er in het midden door en bevestig hem met OK."}},
    {"TextFeld_1",
     TextSlot::Caption,
     {"Eigene Bildergruppen legt ihr im Ordner ~/.local/share/superklappix an: jede Gruppe als "
      "Ordner unter PRI/ und als Eintrag in der Datei Private.dat. Wie das Schritt für Schritt "
      "geht, steht auf der Hilfeseite des Spiels:",
      "Your own picture groups go into the folder ~/.local/share/superklappix: each group as a "
      "folder below PRI/ and as an entry in the file Private.dat. The game's help page explains "
      "it step by step:",
      "Tus grupos de imágenes propios van en la carpeta ~/.local/share/superklappix: cada grupo "
      "en una carpeta dentro de PRI/ y con una entrada en el archivo Private.dat. La página de "
      "ayuda del juego lo explica paso a paso:",
      "Vos propres groupes d'images se placent dans le dossier ~/.local/share/superklappix : "
      "chaque groupe dans un dossier sous PRI/ et inscrit dans le fichier Private.dat. La page "
      "d'aide du jeu l'explique pas à pas :",
      "Eigen groepen plaatjes komen in de map ~/.local/share/superklappix: elke groep als map "
      "onder PRI/ en als regel in het bestand Private.dat. De helppagina van het spel legt het "
      "stap voor stap uit:"}},
    {"Webseite",
     TextSlot::Caption,
     {"Hilfeseite „Eigene Bilder“ öffnen", "Open the help page on your own pictures",
      "Abrir la ayuda sobre imágenes propias", "Ouvrir l'aide sur vos propres images",
      "Helppagina over eigen plaatjes openen"}},
};

// ---- Info05: card backs ----

const ControlSpec info05Controls[] = {
    headingPicture(4215, 975),
    exitPicture(9480, 120, ExitTips::Designed),
    accentLine("Line1_0", 0, 1140, 10275),
    paragraph("TextFeld_3", 600, 1320, 8295, 2895),
    accentLine("Line1_1", 600, 4380, 8295),
};

// The only entry fills TextFeld_3, the single paragraph of info05Controls, in the same German,
// English, Spanish, French and Dutch order as the other tables.
const WindowText info05Texts[] = {
    {"TextFeld_3",
     TextSlot::Caption,
     {"Jede Spielkarte hat eine Rückseite mit einem Muster oder einer Farbe. In diesem Spiel könnt "
      "ihr die Rückseite aus vielen aussuchen; manche sind sehr bunt, und nicht mit allen spielt "
      "es sich gleich angenehm. Die Pfeiltasten blättern um 1, 5 oder 10 Rückseiten vor und zurück "
      "– die Zahl steht auf der Taste.",
      "Every playing card has a back with a pattern or a colour. In this game you can pick the "
      "back from many; some are very colourful, and not all of them are equally pleasant to play "
      "with. The arrow buttons move forward and back by 1, 5 or 10 backs – the number is on the "
      "button.",
      "Cada naipe tiene un reverso con un dibujo o un color. En este juego puedes elegir el "
      "reverso entre muchos; algunos son muy coloridos y no con todos se juega igual de a gusto. "
      "Las flechas avanzan y retroceden de 1 en 1, de 5 en 5 o de 10 en 10: el número está en el "
      "botón.",
      "Chaque carte a un dos avec un motif ou une couleur. Dans ce jeu, vous pouvez choisir le dos "
      "parmi beaucoup d'autres ; certains sont très colorés, et tous ne sont pas aussi agréables "
      "pour jouer. Les flèches avancent et reculent de 1, 5 ou 10 dos : le nombre est écrit sur le "
      "bouton.",
      "Elke speelkaart heeft een achterkant met een patroon of een kleur. In dit spel kiezen "
      "jullie de "
      "achterkant uit vele; sommige zijn heel kleurrijk, en met niet allemaal speelt het even "
      "prettig. De pijlen bladeren 1, 5 of 10 achterkanten vooruit of terug: het getal staat op de "
      "knop."}},
};

} // namespace

// The height of 6465 fits choosingControls. The first paragraph spans 1320 to 3375 (1320 + 2055),
// the accent line follows at 3405, and the second paragraph runs from 3480 to 6015, leaving 450
// below it. info11 keeps these outer measures even though its own content ends higher.
const DialogDescription info01 = {.name = "Info01",
                                  .width = 10275,
                                  .height = 6465,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Salida,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::AfterTexts,
                                  .controls = choosingControls,
                                  .texts = info01Texts};

// This is the tallest of the three windows, at 7200. Its one paragraph spans 1320 to 4215 (1320 +
// 2895), and the closing accent line sits at 4380. The window plays its sound before the texts are
// placed and uses the Abandonar exit tooltip. Its exit picture, however, is built with
// ExitTips::Designed, so the two settings are separate values.
const DialogDescription info05 = {.name = "Info05",
                                  .width = 10275,
                                  .height = 7200,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Abandonar,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::BeforeTexts,
                                  .controls = info05Controls,
                                  .texts = info05Texts};

// This window has the same size, heading, tooltip and sound timing as info01, but uses its own
// controls and texts. The shortened second paragraph ends at 4695 (3480 + 1215), and the button
// below it spans 4800 to 5295. A window built from this description is the one that
// connectOwnPicturesLink expects.
const DialogDescription info11 = {.name = "Info11",
                                  .width = 10275,
                                  .height = 6465,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Salida,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::AfterTexts,
                                  .controls = info11Controls,
                                  .texts = info11Texts};

// The function turns the Webseite push button of a window built from info11 into a link to the
// game's help page. The page address is worked out once, from the folders and the language setting
// in state, at the moment of the call. It returns the button so the caller can keep using it, for
// example to place focus on it or read its text.
QWidget* connectOwnPicturesLink(QWidget* window, const GameState& state) {
    // The button is found by the same name that info11Controls and info11Texts use for it. If that
    // name changes in the specs, it must change here too.
    auto* link = control<QPushButton>(window, QStringLiteral("Webseite"));
    // setAccessibleName copies the caption as it stands at this moment. Calling this function
    // after the per-language texts are applied gives screen readers the translated caption. A
    // later change of caption does not update the accessible name.
    link->setAccessibleName(link->text());
    // The cursor comes from the folders in state, so hovering over the button shows a hand cursor
    // like other links.
    link->setCursor(openHandCursor(state.folders));
    // The language and the page key "help" are resolved here, once. A change of language setting
    // after this call leaves the button opening the page chosen now.
    const QString page =
        webPageInLanguage(state.folders, state.settings.language, QStringLiteral("help"));
    // The lambda holds its own copy of the page string, so it does not depend on this function's
    // local variable. Passing link as the context object means Qt drops the connection when the
    // button is destroyed.
    QObject::connect(link, &QPushButton::clicked, link, [page] { openDocument(page); });
    // The same button that was looked up is returned, now carrying its accessible name, cursor and
    // click handler.
    return link;
}
