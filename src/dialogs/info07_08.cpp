/*
 * Describes two information dialogs, Info07 and Info08, as constant data that share one layout.
 * twoParagraphs holds the header and exit pictures, two accent lines and the two paragraph fields.
 * Each dialog's descriptor passes that layout as .layout and adds only its own red Label1 through
 * .controls. Both text tables fill TextFeld_0 and TextFeld_1, which exist only in the shared
 * layout, so those keys must stay equal to the names given to paragraph() there. Both dialogs'
 * texts ask for at least two marked players.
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

// Fills the two shared paragraphs with five strings each, ordered German, English, Spanish,
// French, Dutch. Info07's Label1 has no entry here, so its only text is the German .text in
// info07Controls. In the layout, TextFeld_0 starts at 1440 and is 1680 high, so it ends at 3120.
// The accent line at 3300 then separates it from TextFeld_1, which starts at 3540.
const WindowText info07Texts[] = {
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
     {"Ein Klick auf ein Namensfeld markiert diesen Namen als Spieler. Es müssen mindestens zwei "
      "Spieler markiert sein.",
      "Click a name field to mark that name as a player. At least two players must be marked.",
      "Un clic en un campo de nombre marca ese nombre como jugador. Hay que marcar al menos dos "
      "jugadores.",
      "Un clic sur un champ de nom marque ce nom comme joueur. Il faut marquer au moins deux "
      "joueurs.",
      "Klik op een naamveld om die naam als speler te markeren. Er moeten minstens twee spelers "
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

// Unlike info07Texts, this table starts with Label1, so the red headline at left 4320, top 600
// also has a caption for each language. Its German string repeats the .text set in info08Controls.
// The paragraph entries use the same control names as info07Texts because both dialogs take those
// controls from twoParagraphs.
const WindowText info08Texts[] = {
    {"Label1",
     TextSlot::Caption,
     {"Nur 1 Spieler wurde markiert.", "Just one player marked.", "Solo 1 jugador ha sido marcado.",
      "Un seul joueur a été marqué.", "Er is slechts één speler getagd!"}},
    {"TextFeld_0",
     TextSlot::Caption,
     {"Es wurde nur ein Spieler ausgewählt, für ein Spiel braucht ihr aber mindestens zwei. Wer "
      "allein spielen möchte, trägt sich in der Namenliste einfach zweimal ein, zum Beispiel als "
      "Spieler 1 und als Spieler 2.",
      "Only one player has been chosen, but a game needs at least two. If you want to play alone, "
      "simply enter yourself twice in the list of names, for example as player 1 and as player 2.",
      "Solo se ha elegido un jugador, pero para jugar hacen falta al menos dos. Si quieres jugar "
      "solo, escríbete dos veces en la lista de nombres, por ejemplo como jugador 1 y como jugador "
      "2.",
      "Un seul joueur a été choisi, mais il en faut au moins deux pour jouer. Si vous voulez jouer "
      "seul, inscrivez-vous simplement deux fois dans la liste des noms, par exemple comme joueur "
      "1 et comme joueur 2.",
      "Er is maar één speler gekozen, maar voor een spel zijn er minstens twee nodig. Wie alleen "
      "wil spelen, zet zichzelf gewoon twee keer in de namenlijst, bijvoorbeeld als speler 1 en "
      "als speler 2."}},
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

// Info07 and Info08 share the size of 10275 by 6330, the heading and the sound. The second
// paragraph ends at 3540 + 1935 = 5475, so the 6330 height leaves space below it. The exit tooltip
// here is the common ExitTips::Abandonar.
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

// Differs from info07 only in .exitTip, .controls and .texts. The exit tooltip points to
// info08ExitTip. As a namespace-scope constexpr object it has static storage duration, so the
// pointer stays valid for the whole run even though the object cannot be seen outside this file.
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
