/*
 * Describes the Info09 help dialog as constant data that explains the card-count choice.
 * info09Controls places sample controls in a left column at left 600: a push button showing "
 * 10:0:0", the lit lamp picture and the empty arrow picture. Beside each sample is a paragraph at
 * left 2520, and below them come an accent line and a wider fourth paragraph. info09Texts gives
 * the four paragraph captions for each language, keyed by the TextFeld names passed to paragraph()
 * here. info09 then joins both tables with the size, heading, exit tooltip and sound. The samples
 * have no text entries, so their ControlSpec values are all they show.
 */
#include "infowindow_descriptions.h"

#include "widgets/style.h"

namespace {

// Samples of the card-count window's controls beside the paragraphs that explain them; none
// of them reacts.
const ControlSpec info09Controls[] = {
    headingPicture(4215, 975),
    exitPicture(9360),
    {.name = "Line1_0",
     .kind = ControlKind::Line,
     .left = 0,
     .top = 1080,
     .width = 10275,
     .height = 30,
     .foreground = Colors::Accent},
    {.name = "Schalter2_0",
     .kind = ControlKind::PushButton,
     .left = 600,
     .top = 1440,
     .width = 1695,
     .height = 465,
     .text = " 10:0:0",
     .fontSize = 12,
     .font = "MS Sans Serif",
     .flags = ControlFlag::Bold,
     .background = Colors::Window},
    paragraph("TextFeld_0", 2520, 1320, 7395, 1080),
    {.name = "Schalter1_0",
     .kind = ControlKind::Picture,
     .left = 600,
     .top = 2520,
     .width = 540,
     .height = 495,
     .picture = "Lampe_an.jpg", // lit, as beside the button last clicked
     .flags = ControlFlag::Stretch},
    paragraph("TextFeld_1", 2520, 2400, 7395, 1200),
    {.name = "Pfeil_leer",
     .kind = ControlKind::Picture,
     .left = 600,
     .top = 3720,
     .width = 975,
     .height = 375,
     .picture = "Pfeil_leer.jpg",
     .flags = ControlFlag::Stretch},
    paragraph("TextFeld_2", 2520, 3720, 7395, 1080),
    {.name = "Line1_1",
     .kind = ControlKind::Line,
     .left = 600,
     .top = 4920,
     .width = 9315,
     .height = 30,
     .foreground = Colors::Accent},
    paragraph("TextFeld_3", 600, 5040, 9315, 1920),
};

// Each entry gives German, English, Spanish, French and Dutch strings for one paragraph.
// TextFeld_0 explains the cards:jokers:bonus format, which the sample button beside it follows: "
// 10:0:0" reads as 10 cards, 0 jokers and 0 bonus cards. TextFeld_1 sits beside the lamp picture,
// starting at 2400 against the lamp's 2520. TextFeld_2 sits beside the arrow, and both start at
// 3720. TextFeld_3 starts at 5040, under the accent line at 4920, and is 1920 high, so it ends at
// 6960, within the 7170 window height.
const WindowText info09Texts[] = {
    {"TextFeld_0",
     TextSlot::Caption,
     {"Jede Auswahltaste zeigt, wie viele Karten, Joker und Bonuskarten zu dieser Auswahl gehören, "
      "in der Form Karten:Joker:Bonus.",
      "Each choice button shows how many cards, jokers and bonus cards belong to that choice, "
      "written as cards:jokers:bonus.",
      "Cada botón de selección muestra cuántos naipes, comodines y naipes de bonificación tiene "
      "esa opción, escrito como naipes:comodines:bonificación.",
      "Chaque bouton de choix indique le nombre de cartes, de jokers et de cartes bonus de ce "
      "choix, écrit sous la forme cartes:jokers:bonus.",
      "Elke keuzeknop toont hoeveel kaarten, jokers en bonuskaarten bij die keuze horen, "
      "geschreven als kaarten:jokers:bonus."}},
    {"TextFeld_1",
     TextSlot::Caption,
     {"Das blaue Licht leuchtet neben der zuletzt angeklickten Auswahltaste auf und zeigt so eure "
      "Auswahl. Bestätigt sie mit OK.",
      "The blue light comes on beside the choice button you clicked last and so shows your choice. "
      "Confirm it with OK.",
      "La luz azul se enciende junto al último botón de selección que pulsaste y así muestra tu "
      "elección. Confírmala con OK.",
      "Le voyant bleu s'allume à côté du dernier bouton de choix cliqué et montre ainsi votre "
      "choix. Validez-le avec OK.",
      "Het blauwe lampje gaat aan naast de keuzeknop waarop jullie het laatst hebben geklikt en "
      "toont zo jullie keuze. Bevestig die met OK."}},
    {"TextFeld_2",
     TextSlot::Caption,
     {"Die Informationsfelder oben wiederholen die Werte der Auswahl.",
      "The information fields at the top repeat the numbers of your choice.",
      "Los campos de información de arriba repiten los valores de la elección.",
      "Les champs d'information en haut reprennent les valeurs du choix.",
      "De informatievelden bovenaan herhalen de waarden van de keuze."}},
    {"TextFeld_3",
     TextSlot::Caption,
     {"Bei vielen Karten wird das Spielfeld kleiner gezeichnet, damit es ganz auf euren "
      "Bildschirm passt.",
      "With many cards the board is drawn smaller, so that it fits on your screen as a whole.",
      "Con muchos naipes el tablero se dibuja más pequeño, para que quepa entero en tu pantalla.",
      "Avec beaucoup de cartes, le plateau est dessiné plus petit, pour tenir entier sur votre "
      "écran.",
      "Bij veel kaarten wordt het speelveld kleiner getekend, zodat het helemaal op het scherm "
      "past."}},
};

} // namespace

// "Hallo" only in Spanish.
const DialogDescription info09 = {.name = "Info09",
                                  .width = 10275,
                                  .height = 7170,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Abandonar,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::AfterTexts,
                                  .soundLanguage = "S",
                                  .controls = info09Controls,
                                  .texts = info09Texts};
