/*
 * Describes three help windows as plain data: two control layouts, caption texts for each
 * paragraph in five languages (German first, then English, Spanish, French and Dutch), and one
 * DialogDescription per window that ties its name, size, heading, exit tip and greeting sound to a
 * layout and a text table. Info01 and Info11 share one layout and differ only in their texts,
 * while Info05 has its own layout with a single paragraph. After a window's texts are in place,
 * showOwnPicturesSite puts the game's web address into the paragraph that leaves a %1 for it.
 */
#include "infowindow_descriptions.h"

#include "platform/website.h"
#include "widgets/style.h"

#include <QLabel>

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
     {"So wird eine Bildergruppe gewählt: Links eine der Gruppen anklicken. Sie erscheint dann in "
      "der Mitte und kann mit OK übernommen werden. Darunter stehen einige Beispielkarten der "
      "Gruppe, die Bonuskarte (jede Gruppe hat eine) und rechts daneben ihre Joker. Mit den "
      "Pfeiltasten blättert man durch die Bilder: die kleinen gehen einen Schritt, die großen "
      "fünf.",
      "How to choose a picture group: click one of the groups on the left. It then appears in the "
      "middle, ready to be taken with OK. Below it you see some of the group's cards, its bonus "
      "card (every group has one) and, to the right of it, its jokers. The arrow buttons leaf "
      "through the pictures: the small ones one step, the large ones five.",
      "Así se elige un grupo de imágenes: haga clic en uno de los grupos de la izquierda. "
      "Aparece en el centro y se acepta con OK. Debajo se ven algunos naipes del grupo, su "
      "naipe de bonus (cada grupo tiene uno) y, a su derecha, sus comodines. Las flechas hojean "
      "las imágenes: las pequeñas un paso, las grandes cinco.\n"
      "Así puede mirar las imágenes antes de jugar y aceptar la elección con OK.",
      "Pour choisir un groupe d'images : cliquez sur l'un des groupes à gauche. Il apparaît "
      "alors au milieu et se prend avec OK. En dessous, quelques cartes du groupe, sa carte "
      "bonus (chaque groupe en a une) et, à droite, ses jokers. Les flèches font défiler les "
      "images : les petites d'un pas, les grandes de cinq.",
      "Zo kies je een groep beelden: klik links op een van de groepen. Die verschijnt dan in het "
      "midden en wordt met OK overgenomen. Daaronder staan enkele voorbeeldkaarten, de "
      "bonuskaart (elke groep heeft er één) en rechts daarvan de jokers. Met de pijlen blader je "
      "door de beelden: de kleine één stap, de grote vijf."}},
    {"TextFeld_1",
     TextSlot::Caption,
     {"Der Name der Gruppe steht im Kästchen unter der Überschrift, ihre Beschreibung rechts "
      "daneben. Fährt die Maus über die kleinen Bilder links, erscheint oben der Titel jeder "
      "Gruppe. Ist eine Gruppe gewählt, zeigt die große Karte eines ihrer Bilder; OK startet das "
      "Spiel mit ihr.",
      "Where the pictures come from: photos and drawings made by the Klappix workshop, and "
      "pictures painted by children from several places. Move the mouse over the small pictures "
      "on the left to read what each group shows; OK starts the game with the group you chose.",
      "De dónde vienen las imágenes: fotos y dibujos del taller Klappix e imágenes pintadas por "
      "niños de varios lugares. Pase el ratón sobre las imágenes pequeñas de la izquierda para "
      "leer qué muestra cada grupo; OK empieza el juego con el grupo elegido.",
      "Le nom du groupe s'affiche dans la case sous le titre, sa description à droite. En "
      "passant la souris sur les petites images à gauche, le titre de chaque groupe apparaît en "
      "haut. Une fois le groupe choisi, la grande carte montre une de ses images ; OK lance le "
      "jeu avec lui.",
      "De naam van de groep staat in het vakje onder de kop, de beschrijving rechts ernaast. Ga "
      "met de muis over de kleine beelden links en bovenaan verschijnt de titel van elke groep. "
      "Is een groep gekozen, dan toont de grote kaart een van de beelden; OK start het spel "
      "ermee."}},
};

// ---- Info11: choosing a group of one's own pictures ----

const WindowText info11Texts[] = {
    {"TextFeld_0",
     TextSlot::Caption,
     {"Hier wird eine Gruppe aus eigenen Bildern gewählt – genau wie bei den Bildergruppen des "
      "Spiels: links eine Gruppe anklicken, in der Mitte durchblättern und mit OK übernehmen.",
      "Here you choose a group made of your own pictures – just as with the game's picture "
      "groups: click a group on the left, leaf through it in the middle and take it with OK.",
      "Aquí se elige un grupo de imágenes propias, igual que con los grupos del juego: haga clic "
      "en un grupo a la izquierda, hojéelo en el centro y acéptelo con OK.",
      "Ici, vous choisissez un groupe de vos propres images, comme pour les groupes du jeu : "
      "cliquez sur un groupe à gauche, feuilletez-le au milieu et prenez-le avec OK.",
      "Hier kies je een groep met eigen foto's, net als bij de groepen van het spel: klik links "
      "op een groep, blader er in het midden door en neem hem met OK over."}},
    {"TextFeld_1",
     TextSlot::Caption,
     {"Wie man eigene Bildergruppen anlegt und hinzufügt (Ordner unter PRI, Eintrag in "
      "Private.dat), steht auf der Webseite des Spiels: %1",
      "How to make your own picture groups and add them (a folder below PRI, an entry in "
      "Private.dat) is explained on the game's web site: %1",
      "Cómo crear y añadir grupos de imágenes propios (una carpeta en PRI, una entrada en "
      "Private.dat) se explica en la página web del juego: %1",
      "Comment créer et ajouter vos propres groupes d'images (un dossier sous PRI, une entrée "
      "dans Private.dat) est expliqué sur le site web du jeu : %1",
      "Hoe je eigen groepen maakt en toevoegt (een map onder PRI, een regel in Private.dat) "
      "staat op de website van het spel: %1"}},
};

// ---- Info05: card backs ----

const ControlSpec info05Controls[] = {
    headingPicture(4215, 975),
    exitPicture(9480, 120, ExitTips::Designed),
    accentLine("Line1_0", 0, 1140, 10275),
    paragraph("TextFeld_3", 600, 1320, 8295, 2895),
    accentLine("Line1_1", 600, 4380, 8295),
};

// Holds one entry because info05Controls has only one paragraph; its first field is the name given
// to that paragraph there, "TextFeld_3", so renaming the control means renaming it here too.
const WindowText info05Texts[] = {
    {"TextFeld_3",
     TextSlot::Caption,
     {"Jede Spielkarte hat eine Rückseite mit einem Muster oder einer Farbe. In diesem Spiel "
      "kann die Rückseite aus vielen ausgesucht werden; manche sind sehr bunt, und nicht mit "
      "allen spielt es sich gleich angenehm. Die Pfeiltasten blättern vor und zurück: die "
      "kleinen einen Schritt, die großen fünf.",
      "Every playing card has a back with a pattern or a colour. In this game you can pick the "
      "back from many; some are very colourful, and not all of them are equally pleasant to play "
      "with. The arrow buttons move forward and back: the small ones one step, the large ones "
      "five.",
      "Cada naipe tiene un reverso con un dibujo o un color. En este juego se puede elegir el "
      "reverso entre muchos; algunos son muy coloridos y no con todos se juega igual de a gusto. "
      "Las flechas avanzan y retroceden: las pequeñas un paso, las grandes cinco.",
      "Chaque carte a un dos avec un motif ou une couleur. Dans ce jeu, vous pouvez choisir le "
      "dos parmi beaucoup d'autres ; certains sont très colorés, et tous ne sont pas aussi "
      "agréables pour jouer. Les flèches avancent et reculent : les petites d'un pas, les "
      "grandes de cinq.",
      "Elke speelkaart heeft een achterkant met een patroon of een kleur. In dit spel kies je "
      "de achterkant uit vele; sommige zijn heel kleurrijk, en met niet allemaal speelt het even "
      "prettig. De pijlen bladeren vooruit en terug: de kleine één stap, de grote vijf."}},
};

} // namespace

// The width equals the length of the top accent line, which starts at 0, so that line runs edge to
// edge. The height leaves room below the last paragraph: it starts at 3480 and is 2535 high, so it
// ends at 6015, 450 short of 6465. The greeting sound comes after the texts are set.
const DialogDescription info01 = {.name = "Info01",
                                  .width = 10275,
                                  .height = 6465,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Salida,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::AfterTexts,
                                  .controls = choosingControls,
                                  .texts = info01Texts};

// Taller than Info01 although it has only one paragraph, since that paragraph ends at 1320 + 2895
// = 4215 and a second accent line sits below it at 4380. Unlike the other two windows it plays its
// sound before the texts and uses a different exit tip, matching its exit picture, which asks for
// the Designed tips.
const DialogDescription info05 = {.name = "Info05",
                                  .width = 10275,
                                  .height = 7200,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Abandonar,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::BeforeTexts,
                                  .controls = info05Controls,
                                  .texts = info05Texts};

// Shares choosingControls and every setting except name and texts with info01, so any change to
// that layout or those sizes moves both windows at once.
const DialogDescription info11 = {.name = "Info11",
                                  .width = 10275,
                                  .height = 6465,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Salida,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::AfterTexts,
                                  .controls = choosingControls,
                                  .texts = info11Texts};

// Fills the game's web address into the second paragraph of a window, as Info11's texts ask for in
// every language. For any other window it does nothing: Info01 also has a TextFeld_1, but none of
// its texts contains %1, so the check below fails and the label is left as it is.
void showOwnPicturesSite(QWidget* window, const GameState& state) {
    // The label is found by object name among all descendants of the window, not only its direct
    // children; a window without such a label gives null and is left alone.
    auto* text = window->findChild<QLabel*>(QStringLiteral("TextFeld_1"));
    // The %1 test makes the call harmless when repeated: the first call replaces the placeholder
    // with the address, so a second call finds none and leaves the text unchanged, and
    // QString::arg is never called on a text without a placeholder, which Qt would report as a
    // missing argument.
    if (text && text->text().contains(QLatin1String("%1")))
        text->setText(text->text().arg(webPage(state)));
}
