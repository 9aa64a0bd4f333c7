/*
 * The score-list information window, described as data: one table places the header picture, the
 * exit picture, three accent lines, an intro paragraph, a red bold heading and four scoring lines,
 * and a second table gives named controls their captions in five languages. The DialogDescription
 * info04 joins both tables with the window size, heading, exit tip and sound. InfoWindow::describe
 * returns it for InfoTopic::ScoreList.
 */
#include "infowindow_descriptions.h"

#include "widgets/style.h"

#include <iterator>

namespace {

// Coordinates use the same units as the window size in info04. The four scoring lines share left
// 1440 and width 8235, and are each 375 high, with tops 600 apart (3360, 3960, 4560, 5160).
// Line1_2 at 5880 closes the block below the last line, which ends at 5535.
const ControlSpec info04Controls[] = {
    headingPicture(4215, 975),
    exitPicture(9480, 120, ExitTips::Designed),
    accentLine("Line1_0", 0, 1080, 10275),
    paragraph("TextFeld_3", 600, 1320, 9075, 1440),
    accentLine("Line1_1", 600, 2880, 9075),
    {.name = "Label1",
     .kind = ControlKind::Label,
     .left = 600,
     .top = 2940,
     .width = 9075,
     .height = 375,
     .text = "Text",
     .fontSize = 12,
     .flags = ControlFlag::Bold,
     .foreground = Colors::Red},
    paragraph("TextFeld_4", 1440, 3360, 8235, 375),
    paragraph("TextFeld_5", 1440, 3960, 8235, 375),
    paragraph("TextFeld_6", 1440, 4560, 8235, 375),
    paragraph("TextFeld_0", 1440, 5160, 8235, 375),
    accentLine("Line1_2", 600, 5880, 9075),
};

// Each entry reaches its control only through the name string, so a renamed control in
// info04Controls needs the same new name here. The strings run German, English, Spanish, French,
// Dutch. The point values are plain captions and are not taken from any score calculation.
const WindowText info04Texts[] = {
    {"TextFeld_3",
     TextSlot::Caption,
     {"In der Punkteliste stehen die Namen in der Reihenfolge, die zu Beginn des Spiels ausgelost "
      "wurde. Deshalb könnt ihr sie hier nicht sortieren. Mit „Neues Spiel“ beginnt sofort die "
      "nächste Runde mit denselben Spielern, mit „Ansehen“ schließt ihr die Liste und schaut euch "
      "das Spielfeld noch einmal an.",
      "The score list shows the names in the order drawn at the start of the game, so they cannot "
      "be sorted here. \"New game\" starts the next round at once with the same players; \"See\" "
      "closes the list so that you can look at the board again.",
      "En la lista de puntos los nombres aparecen en el orden sorteado al comienzo del juego; por "
      "eso aquí no se pueden ordenar. «Juego nuevo» empieza enseguida otra partida con los mismos "
      "jugadores, y «Ver imágenes» cierra la lista para que vuelvas a mirar el tablero.",
      "Dans la liste des points, les noms apparaissent dans l'ordre tiré au sort au début du jeu ; "
      "vous ne pouvez donc pas les trier ici. « Nouveau jeu » lance aussitôt une nouvelle partie "
      "avec les mêmes joueurs, et « Regarder » ferme la liste pour que vous revoyiez le plateau.",
      "In de puntenlijst staan de namen in de volgorde die aan het begin van het spel is geloot; "
      "daarom kunnen jullie ze hier niet sorteren. Met \"Start spel\" begint meteen een nieuw spel "
      "met "
      "dezelfde spelers, en met \"Kijken\" sluiten jullie de lijst en bekijken jullie het "
      "speelveld nog "
      "eens."}},
    {"Label1",
     TextSlot::Caption,
     {"Wie die Punkte berechnet werden:", "How are the scores counted?",
      "Cómo calcular los puntos:", "Comment calculer les points:",
      "Hoe de punten (scores) worden berekend:"}},
    {"TextFeld_4",
     TextSlot::Caption,
     {"2 gleiche Karten gefunden = 5 Punkte", "Each pair: +5",
      "2 naipes iguales encontrados = 5 puntos", "2 mêmes cartes trouvées = 5 points",
      "2 dezelfde kaarten gevonden = 5 punten"}},
    {"TextFeld_5",
     TextSlot::Caption,
     {"Karten sind nicht gleich = 0 Punkte", "Different cards: 0",
      "Los naipes no son iguales = 0 puntos", "Les cartes ne sont pas égales = 0 point",
      "Kaarten zijn niet gelijk = 0 punten"}},
    {"TextFeld_6",
     TextSlot::Caption,
     {"Joker erwischt = minus 10 Punkte", "Each joker: -10", "Joker = menos 10 puntos",
      "Joker attrapé = moins 10 points", "Joker gevangen = minus 10 punten"}},
    {"TextFeld_0",
     TextSlot::Caption,
     {"Bonuskarte gefunden = 10", "Each bonus card: +10", "Naipe de bonificación encontrado = 10",
      "Carte Bonus trouvée = 10", "Bonuskaart gevonden = 10"}},
};

} // namespace

// The width 10275 equals the length of Line1_0, which starts at 0, so the top accent line spans
// the whole window. This window asks for AfterTexts, while the leave questions ask for
// BeforeTexts.
const DialogDescription info04 = {.name = "Info04",
                                  .width = 10275,
                                  .height = 7155,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Abandonar,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::AfterTexts,
                                  .controls = info04Controls,
                                  .texts = info04Texts};
