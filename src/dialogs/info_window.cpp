/*
 * Builds the numbered information windows from a table of InfoDescription rows. The constructor
 * looks up its row with describe(), which falls back to a header-and-exit-only row for unknown
 * numbers. It builds the header and exit picture, then the row's shared layout and own controls,
 * all into one name-to-widget hash. It then top-aligns the paragraphs, wires the exit picture to
 * leave(), loads the heading, and applies the exit tooltip and the texts in the current language.
 * The sound plays either before or after the texts, as the row asks. leave() shows the busy
 * pointer only while the dialog is rejected.
 */
#include "info_window.h"

#include "platform/sound.h"
#include "ui/common/cursors.h"
#include "ui/common/picturebutton.h"
#include "ui/common/windowtexts.h"

#include <QLabel>

#include <iterator>

namespace {

// Colour of every accent line in the layouts below.
constexpr QRgb Accent = qRgb(0, 154, 214);
constexpr QRgb Red = qRgb(255, 0, 0);
// Flags for paragraph labels: the text wraps inside its box and the box has no background of its
// own.
constexpr int TextFlags = ControlFlag::WordWrap | ControlFlag::Transparent;

// When the window's sound plays.
enum class SoundMoment {
    BeforeTexts, // always, before the language is looked at
    AfterTexts,  // after the texts; with an unknown language instead of them
};

// One row per window, keyed by number; sizes and positions share the units of ControlSpec
// coordinates. Each pointer travels with its count, and both go unchanged to buildControls or
// applyWindowTexts, so a null pointer must come with a count of 0.
struct InfoDescription {
    // The value describe() searches for. plainInfo's 0 is not in infoWindows.
    int number = 0;
    int widthLu = 0;
    int heightLu = 0;
    // Besides the header and the exit picture every window has: a layout that several windows
    // share, and the window's own controls.
    const ControlSpec* layout = nullptr;
    // 0 when the window has no shared layout, as with Info04.
    int layoutCount = 0;
    const ControlSpec* own = nullptr;
    int ownCount = 0;
    const WindowText* texts = nullptr;
    int textCount = 0;
    int exitLeftLu = 9480;                 // the exit picture `Verlassen` at (exitLeftLu, 120)
    const char* designedExitTip = nullptr; // shown only with an unknown language
    // Five language strings set as the tooltip of the exit picture Verlassen.
    LangText exitTip = {};
    // Passed to SoundPlayer::play after conversion from UTF-8.
    const char* sound = "Hallo";
    SoundMoment soundMoment = SoundMoment::AfterTexts;
};

// A heading beside the header picture, two paragraphs under accent lines.
const ControlSpec twoParagraphs[] = {
    {"Line1_0", ControlKind::Line, 0, 1080, 10275, 30, nullptr, nullptr, nullptr, 0, 0, Accent},
    {"TextFeld_0", ControlKind::Label, 360, 1440, 9555, 1680, "Text", nullptr, nullptr, 11.25,
     TextFlags},
    {"Line1_1", ControlKind::Line, 360, 3300, 9555, 30, nullptr, nullptr, nullptr, 0, 0, Accent},
    {"TextFeld_1", ControlKind::Label, 360, 3540, 9555, 1935, "Text", nullptr, nullptr, 11.25,
     TextFlags},
};

// ---- Info07: no player is marked ----

const ControlSpec info07Controls[] = {
    {"Label1", ControlKind::Label, 4320, 600, 4920, 375, "Keine Spieler bestimmt", nullptr, nullptr,
     14.25, ControlFlag::Transparent, Red},
};

// TextFeld_0 and TextFeld_1 are created by the shared twoParagraphs layout, not by info07Controls.
// Label1 has no entry here, so its caption is the German text given in info07Controls.
const WindowText info07Texts[] = {
    {"TextFeld_0",
     TextSlot::Caption,
     {"Es wurden keine Spieler markiert. Die Spieler müssen nicht nur eingetragen, sondern auch "
      "markiert werden. Das Männchen neben dem weißen Eingabefeld leert dieses Feld, und das "
      "Männchen neben einem Namensfeld schreibt den unten eingetippten Namen in dieses grüne "
      "Feld.",
      "No players have been marked. Players must not only be entered, they must also be marked. "
      "The little man next to the white entry box clears it, and the little man next to a name "
      "field writes the name typed below into that green field.",
      "No se ha marcado ningún jugador. No basta con escribir los nombres de los jugadores: "
      "también hay que marcarlos. El muñequito junto a la casilla blanca la vacía, y el muñequito "
      "junto a un campo de nombre escribe en ese campo verde el nombre tecleado abajo.",
      "Aucun joueur n'a été marqué. Il ne suffit pas d'inscrire les joueurs, il faut aussi les "
      "marquer. Le petit bonhomme à côté de la case blanche la vide, et le petit bonhomme à côté "
      "d'un champ de nom écrit dans ce champ vert le nom tapé en dessous.",
      "Er zijn geen spelers gemarkeerd. Spelers moeten niet alleen worden ingevuld, maar ook "
      "gemarkeerd. Het mannetje naast het witte invoervak maakt het leeg, en het mannetje naast "
      "een naamveld schrijft de hieronder getypte naam in dat groene veld."}},
    {"TextFeld_1",
     TextSlot::Caption,
     {"Ein Klick auf ein Namensschild markiert diesen Namen als Spieler. Es müssen mindestens "
      "zwei Spieler markiert sein.",
      "Click a name plate to mark that name as a player. At least two players must be marked.",
      "Al hacer clic en una placa de nombre, ese nombre queda marcado como jugador. Hay que "
      "marcar al menos dos jugadores.",
      "Un clic sur une plaque de nom marque ce nom comme joueur. Il faut marquer au moins deux "
      "joueurs.",
      "Klik op een naambordje om die naam als speler te markeren. Er moeten minstens twee "
      "spelers gemarkeerd zijn."}},
};

// ---- Info08: only one player is marked ----

const ControlSpec info08Controls[] = {
    {"Label1", ControlKind::Label, 4320, 600, 4920, 375, "Nur 1 Spieler wurde markiert.", nullptr,
     nullptr, 12, ControlFlag::Bold | ControlFlag::Transparent, Red},
};

// Unlike Info07, Label1 has an entry here, so the caption written into info08Controls is the one
// set before the language texts are applied.
const WindowText info08Texts[] = {
    {"Label1",
     TextSlot::Caption,
     {"Nur 1 Spieler wurde markiert.", "Just one player marked.", "Solo 1 jugador ha sido marcado.",
      "Un seul joueur a été marqué.", "Er is slechts één speler getagd!"}},
    {"TextFeld_0",
     TextSlot::Caption,
     {"Es wurde nur ein Spieler ausgewählt, für ein Spiel braucht man aber mindestens zwei. Wer "
      "allein spielen möchte, trägt sich bei den Namen einfach zweimal ein, zum Beispiel als "
      "Spieler 1 und als Spieler 2.",
      "Only one player has been chosen, but a game needs at least two. If you want to play "
      "alone, simply enter yourself twice in the names, for example as player 1 and as player 2.",
      "Solo se ha elegido un jugador, pero para jugar hacen falta al menos dos. Quien quiera "
      "jugar solo puede inscribirse dos veces en los nombres, por ejemplo como jugador 1 y como "
      "jugador 2.",
      "Un seul joueur a été choisi, mais il en faut au moins deux pour jouer. Si vous voulez "
      "jouer seul, inscrivez-vous simplement deux fois dans les noms, par exemple comme joueur 1 "
      "et comme joueur 2.",
      "Er is maar één speler gekozen, maar voor een spel zijn er minstens twee nodig. Wie alleen "
      "wil spelen, vult zichzelf bij de namen gewoon twee keer in, bijvoorbeeld als speler 1 en "
      "als speler 2."}},
    {"TextFeld_1",
     TextSlot::Caption,
     {"Das Männchen neben jedem Namensfeld schreibt den eingetippten Namen in dieses Feld. Ein "
      "Klick auf ein Namensschild markiert diesen Spieler.",
      "The little man next to each name field writes the typed name into that field. Click a "
      "name plate to mark that player.",
      "El muñequito junto a cada campo de nombre escribe en ese campo el nombre tecleado. Al "
      "hacer clic en una placa de nombre, ese jugador queda marcado.",
      "Le petit bonhomme à côté de chaque champ de nom y écrit le nom tapé. Un clic sur une "
      "plaque de nom marque ce joueur.",
      "Het mannetje naast elk naamveld schrijft de getypte naam in dat veld. Klik op een "
      "naambordje om die speler te markeren."}},
};

// ---- Info04: the score list and how points are counted ----

const ControlSpec info04Controls[] = {
    {"Line1_0", ControlKind::Line, 0, 1080, 10275, 30, nullptr, nullptr, nullptr, 0, 0, Accent},
    {"TextFeld_3", ControlKind::Label, 600, 1320, 9075, 1440, "Text", nullptr, nullptr, 11.25,
     TextFlags},
    {"Line1_1", ControlKind::Line, 600, 2880, 9075, 30, nullptr, nullptr, nullptr, 0, 0, Accent},
    {"Label1", ControlKind::Label, 600, 2940, 9075, 375, "Text", nullptr, nullptr, 12,
     ControlFlag::Bold | ControlFlag::Transparent, Red},
    {"TextFeld_4", ControlKind::Label, 1440, 3360, 8235, 375, "Text", nullptr, nullptr, 11.25,
     TextFlags},
    {"TextFeld_5", ControlKind::Label, 1440, 3960, 8235, 375, "Text", nullptr, nullptr, 11.25,
     TextFlags},
    {"TextFeld_6", ControlKind::Label, 1440, 4560, 8235, 375, "Text", nullptr, nullptr, 11.25,
     TextFlags},
    {"TextFeld_0", ControlKind::Label, 1440, 5160, 8235, 375, "Text", nullptr, nullptr, 11.25,
     TextFlags},
    {"Line1_2", ControlKind::Line, 600, 5880, 9075, 30, nullptr, nullptr, nullptr, 0, 0, Accent},
};

// The point values here are plain text: they match the game's scoring but are not computed.
const WindowText info04Texts[] = {
    {"TextFeld_3",
     TextSlot::Caption,
     {"In der Punkteliste stehen die Namen in der Reihenfolge, die zu Beginn des Spiels "
      "ausgelost wurde. Deshalb kann man sie hier nicht sortieren. Mit „Neues Spiel“ beginnt "
      "sofort die nächste Runde mit denselben Spielern, mit „Ansehen“ schließt man die Liste "
      "und schaut sich das Spielfeld noch einmal an.",
      "The score list shows the names in the order drawn at the start of the game, so they "
      "cannot be sorted here. \"New game\" starts the next round at once with the same players; "
      "\"See\" closes the list so that you can look at the board again.",
      "En la lista de puntos los nombres aparecen en el orden sorteado al comienzo del juego; "
      "por eso aquí no se pueden ordenar. «Juego nuevo» empieza enseguida otra partida con los "
      "mismos jugadores, y «Ver imágenes» cierra la lista para volver a mirar el tablero.",
      "Dans la liste des points, les noms apparaissent dans l'ordre tiré au sort au début du "
      "jeu ; on ne peut donc pas les trier ici. « Nouveau jeu » lance aussitôt une nouvelle "
      "partie avec les mêmes joueurs, et « Regarder » ferme la liste pour revoir le plateau.",
      "In de puntenlijst staan de namen in de volgorde die aan het begin van het spel is "
      "geloot; daarom kun je ze hier niet sorteren. Met \"Start spel\" begint meteen een nieuw "
      "spel met dezelfde spelers, en met \"Kijken\" sluit je de lijst en bekijk je het "
      "speelveld nog eens."}},
    {"Label1",
     TextSlot::Caption,
     {"Wie die Punkte berechnet werden:", "How are the scores counted?",
      "Cómo calcular los puntos:", "Comment calculer les points:",
      "Hoe de punten (scores) worden berekend:"}},
    {"TextFeld_4",
     TextSlot::Caption,
     {"2 gleiche Karten gefunden = 5 Punkte", "2 pairs: +5",
      "2 naipes iguales encontradas = 5 puntos", "2 mêmes cartes trouvées = 5 points",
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
     {"Bonuskarte gefunden = 10", "Each bonus card: +10", "Tarjeta extra encontrada = 10",
      "Carte Bonus trouvée = 10", "Bonuskaart gevonden = 10"}},
};

// Windows 7 and 8 share twoParagraphs, so their paragraphs sit in the same places and only Label1
// differs. Window 4 brings all its controls itself. Every count comes from std::size of its own
// array, so adding a control or text entry needs no count edit.
const InfoDescription infoWindows[] = {
    {.number = 4,
     .widthLu = 10275,
     .heightLu = 7155,
     .own = info04Controls,
     .ownCount = int(std::size(info04Controls)),
     .texts = info04Texts,
     .textCount = int(std::size(info04Texts)),
     .exitLeftLu = 9480,
     .designedExitTip = "Klick OK",
     .exitTip = {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "},
     .sound = "Hallo",
     .soundMoment = SoundMoment::AfterTexts},
    {.number = 7,
     .widthLu = 10275,
     .heightLu = 6330,
     .layout = twoParagraphs,
     .layoutCount = int(std::size(twoParagraphs)),
     .own = info07Controls,
     .ownCount = int(std::size(info07Controls)),
     .texts = info07Texts,
     .textCount = int(std::size(info07Texts)),
     .exitLeftLu = 9360,
     .designedExitTip = "Klick OK",
     .exitTip = {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "},
     .sound = "Hallo",
     .soundMoment = SoundMoment::BeforeTexts},
    {.number = 8,
     .widthLu = 10275,
     .heightLu = 6330,
     .layout = twoParagraphs,
     .layoutCount = int(std::size(twoParagraphs)),
     .own = info08Controls,
     .ownCount = int(std::size(info08Controls)),
     .texts = info08Texts,
     .textCount = int(std::size(info08Texts)),
     .exitLeftLu = 9360,
     .designedExitTip = "Klick OK",
     .exitTip = {" Verlassen ", " Exit", " Abandonar ", " Quitter ", " Exit "},
     .sound = "Hallo",
     .soundMoment = SoundMoment::BeforeTexts},
};

// A window whose texts are not written yet: header and exit picture only.
const InfoDescription plainInfo = {
    .number = 0,
    .widthLu = 10275,
    .heightLu = 6465,
    .exitLeftLu = 9480,
    .exitTip = {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit "},
    .sound = "Hallo",
    .soundMoment = SoundMoment::AfterTexts};

// A linear search in which the first row with a matching number wins. Any other number, such as 1,
// 12 or 0, gets plainInfo, which has no layout, own controls or texts. The returned reference
// points at namespace-scope constants, so it stays valid for the program's lifetime.
const InfoDescription& describe(int number) {
    for (const InfoDescription& info : infoWindows) {
        if (info.number == number)
            return info;
    }
    return plainInfo;
}

} // namespace

// describe() runs twice in the initializer list because the base class needs the width and height
// before the body can keep the row in a local.
InfoWindow::InfoWindow(GameState& state, SoundPlayer& sound, int number, QWidget* parent)
    : KlappixDialog(state, describe(number).widthLu, describe(number).heightLu, parent),
      m_sound(sound), m_number(number) {
    const InfoDescription& info = describe(number);
    // The number is padded to at least two digits: 7 gives "Info07", 12 gives "Info12", and 123
    // gives "Info123".
    setObjectName(QStringLiteral("Info%1").arg(number, 2, 10, QLatin1Char('0')));

    // The frame is built here and not in a table because the exit picture's left edge and designed
    // tooltip change from row to row. For example, window 4 puts it at 9480 and windows 7 and 8 at
    // 9360.
    const ControlSpec frame[] = {
        {"Kopf", ControlKind::Picture, 0, 0, 4215, 975, nullptr, nullptr, nullptr, 0,
         ControlFlag::Stretch},
        {"Verlassen", ControlKind::PictureButton, info.exitLeftLu, 120, 750, 750, nullptr,
         "EXIT_G.jpg", "EXIT_N.jpg", 0, ControlFlag::Stretch, 0, 0, info.designedExitTip},
    };
    // QHash::insert with a whole hash replaces values for keys already present. So if a name
    // repeats, a layout control overrides the frame, and an own control overrides both.
    QHash<QString, QWidget*> built = buildControls(this, state, frame);
    // Called even when the row has no layout; the pointer is then null and the count 0.
    built.insert(buildControls(this, state, info.layout, info.layoutCount));
    built.insert(buildControls(this, state, info.own, info.ownCount));
    // Paragraphs read from the top, whatever their length.
    for (QWidget* control : std::as_const(built)) {
        // The static_cast relies on every control whose name starts with TextFeld being a label,
        // which holds for every TextFeld spec in this file.
        if (control->objectName().startsWith(QLatin1String("TextFeld")))
            static_cast<QLabel*>(control)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Verlassen is always in the frame, so the lookup finds the exit picture built above.
    connect(static_cast<PictureButton*>(built.value(QStringLiteral("Verlassen"))),
            &PictureButton::clicked, this, &InfoWindow::leave);

    showNormalPointer();
    // With BeforeTexts the sound starts before the heading is loaded and before any language text
    // is looked at.
    if (info.soundMoment == SoundMoment::BeforeTexts)
        m_sound.play(QString::fromUtf8(info.sound));
    // Every window, including plainInfo, gets the Y_Infos heading in its Kopf picture.
    loadHeading(static_cast<PictureBox*>(built.value(QStringLiteral("Kopf"))), state,
                QStringLiteral("Y_Infos"));
    // Wrapping the exit tooltip as a one-entry WindowText lets the same applyWindowTexts call
    // handle it. It is applied before the row's own texts.
    const WindowText exitTip = {"Verlassen", TextSlot::Tooltip, info.exitTip};
    applyWindowTexts(built, &exitTip, 1, state.language);
    applyWindowTexts(built, info.texts, info.textCount, state.language);
    // With AfterTexts the sound starts only once the heading and all texts are in place.
    if (info.soundMoment == SoundMoment::AfterTexts)
        m_sound.play(QString::fromUtf8(info.sound));
}

// The busy pointer is set before reject() and the normal pointer after it, so the busy pointer
// shows for whatever work closing the dialog does.
void InfoWindow::leave() {
    showBusyPointer();
    reject();
    showNormalPointer();
}
