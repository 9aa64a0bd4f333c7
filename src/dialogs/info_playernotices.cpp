/*
 * Describes the two warnings shown when the names window closes with no player marked (info07) or
 * with exactly one player marked (info08). Both use the shared twoParagraphs layout, which sets
 * the heading picture, the exit picture and two paragraphs under accent lines. Each window adds
 * its own red label beside the header, through its controls array. Each texts table fills that
 * label and the same two paragraph names in five languages. The two descriptions differ in the
 * label's font and weight, the texts, and the exit tooltip.
 */
#include "infowindow_descriptions.h"

#include "widgets/style.h"

#include <iterator>

namespace {

// A heading beside the header picture, two paragraphs under accent lines.
const ControlSpec twoParagraphs[] = {
    headingPicture(4215, 975),
    exitPicture(9360, 120, ExitTips::Designed),
    accentLine("Line1_0", 0, 1080, 10275),
    paragraph("TextFeld_0", 360, 1440, 9555, 1680),
    accentLine("Line1_1", 360, 3300, 9555),
    paragraph("TextFeld_1", 360, 3540, 9555, 1935),
};

// ---- Info07: no player is marked ----

const ControlSpec info07Controls[] = {
    {.name = "Label1",
     .kind = ControlKind::Label,
     .left = 4320,
     .top = 600,
     .width = 4920,
     .height = 375,
     .text = "Keine Spieler bestimmt",
     .fontSize = 14.25,
     .foreground = Colors::Red},
};

// The label caption comes first; TextFeld_0 and TextFeld_1 fill the paragraphs that twoParagraphs
// defines, not info07Controls. The entries can therefore name controls from either array. The
// German label string repeats the .text of the label spec, so the two should change together.
const WindowText info07Texts[] = {
    {"Label1",
     TextSlot::Caption,
     {"Keine Spieler bestimmt", "No players chosen", "Ningún jugador elegido",
      "Aucun joueur choisi", "Geen spelers gekozen"}},
    {"TextFeld_0",
     TextSlot::Caption,
     {"Es wurden keine Spieler markiert. Die Spieler müssen nicht nur eingetragen, sondern auch "
      "markiert werden. Der Radiergummi neben dem weißen Eingabefeld leert dieses Feld, und der "
      "Stift neben einem Namensfeld schreibt den unten eingetippten Namen in dieses Namensfeld.",
      "No players have been marked. Players must not only be entered, they must also be marked. "
      "The eraser next to the white entry box clears it, and the pencil next to a name field "
      "writes the name typed below into that name field.",
      "No se ha marcado ningún jugador. No basta con escribir los nombres de los jugadores: "
      "también hay que marcarlos. La goma junto a la caja blanca la vacía, y el lápiz junto a un "
      "campo de nombre escribe en ese campo el nombre tecleado abajo.",
      "Aucun joueur n'a été marqué. Il ne suffit pas d'inscrire les joueurs, il faut aussi les "
      "marquer. La gomme à côté de la case blanche la vide, et le crayon à côté d'un champ de nom "
      "écrit dans ce champ le nom tapé en dessous.",
      "Er zijn geen spelers gemarkeerd. Spelers moeten niet alleen worden ingevuld, maar ook "
      "gemarkeerd. De gum naast het witte invoervak maakt het leeg, en het potlood naast een "
      "naamveld schrijft de hieronder getypte naam in dat naamveld."}},
    {"TextFeld_1",
     TextSlot::Caption,
     {"Ein Klick auf ein Namensfeld markiert diesen Namen als Spieler. Es muss mindestens ein "
      "Spieler markiert sein.",
      "Click a name field to mark that name as a player. At least one player must be marked.",
      "Un clic en un campo de nombre marca ese nombre como jugador. Hay que marcar al menos un "
      "jugador.",
      "Un clic sur un champ de nom marque ce nom comme joueur. Il faut marquer au moins un "
      "joueur.",
      "Klik op een naamveld om die naam als speler te markeren. Er moet minstens één speler "
      "gemarkeerd zijn."}},
};

// ---- Info08: only one player is marked ----

const ControlSpec info08Controls[] = {
    {.name = "Label1",
     .kind = ControlKind::Label,
     .left = 4320,
     .top = 600,
     .width = 4920,
     .height = 375,
     .text = "Nur 1 Spieler wurde markiert.",
     .fontSize = 12,
     .flags = ControlFlag::Bold,
     .foreground = Colors::Red},
};

// The table has the same three targets as info07Texts: the label from info08Controls and the two
// paragraphs of the shared layout. The first German string again matches the label spec's .text.
// The texts explain both what one player means for the turn order and how to mark more players.
const WindowText info08Texts[] = {
    {"Label1",
     TextSlot::Caption,
     {"Nur 1 Spieler wurde markiert.", "Just one player marked.", "Solo 1 jugador ha sido marcado.",
      "Un seul joueur a été marqué.", "Er is slechts één speler getagd!"}},
    {"TextFeld_0",
     TextSlot::Caption,
     {"Es wurde nur ein Spieler ausgewählt: Er spielt allein und ist nach jedem Zug wieder an der "
      "Reihe. Wollt ihr zu mehreren spielen, markiert weitere Namen.",
      "Only one player has been chosen: that player plays alone and has every turn. To play "
      "together, mark more names.",
      "Solo se ha elegido un jugador: juega solo y tiene todos los turnos. Para jugar con otros, "
      "marca más nombres.",
      "Un seul joueur a été choisi : il joue seul et a tous les tours. Pour jouer à plusieurs, "
      "marquez d'autres noms.",
      "Er is maar één speler gekozen: die speelt alleen en is steeds aan de beurt. Willen jullie "
      "samen spelen, markeer dan meer namen."}},
    {"TextFeld_1",
     TextSlot::Caption,
     {"Der Stift neben jedem Namensfeld schreibt den eingetippten Namen in dieses Feld. Ein Klick "
      "auf ein Namensfeld markiert diesen Spieler.",
      "The pencil next to each name field writes the typed name into that field. Click a name "
      "field to mark that player.",
      "El lápiz junto a cada campo de nombre escribe en ese campo el nombre tecleado. Un clic en "
      "un campo de nombre marca a ese jugador.",
      "Le crayon à côté de chaque champ de nom y écrit le nom tapé. Un clic sur un champ de nom "
      "marque ce joueur.",
      "Het potlood naast elk naamveld schrijft de getypte naam in dat veld. Klik op een naamveld "
      "om die speler te markeren."}},
};

// Info08's English exit tooltip has no blank at its end.
constexpr LangText info08ExitTip = {" Verlassen ", " Exit", " Abandonar ", " Quitter ", " Exit "};

} // namespace

// With a height of 6330, the layout fits: the first paragraph spans 1440 to 3120 (1440 + 1680),
// the second accent line sits at 3300, and the second paragraph ends at 5475. The label in
// info07Controls spans 4320 to 9240, so it stays left of the exit picture placed at 9360. The
// sound plays before the texts.
const DialogDescription info07 = {.name = "Info07",
                                  .width = 10275,
                                  .height = 6330,
                                  .heading = "Y_Infos",
                                  .exitTip = &ExitTips::Abandonar,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::BeforeTexts,
                                  .layout = twoParagraphs,
                                  .controls = info07Controls,
                                  .texts = info07Texts};

// The window shares its size, layout and sound timing with info07. Its exit tooltip points at
// info08ExitTip, which has static storage in this file, so the pointer stays valid for the whole
// run. The label is bold at size 12, against 14.25 for info07.
const DialogDescription info08 = {.name = "Info08",
                                  .width = 10275,
                                  .height = 6330,
                                  .heading = "Y_Infos",
                                  .exitTip = &info08ExitTip,
                                  .sound = "Hallo",
                                  .soundMoment = SoundMoment::BeforeTexts,
                                  .layout = twoParagraphs,
                                  .controls = info08Controls,
                                  .texts = info08Texts};
