#include "buttonhelp.h"

#include "widgets/keys.h"
#include "widgets/style.h"

#include <QLabel>

namespace {

using namespace ControlFlag;

constexpr ControlSpec button(const char* name, int left, int top, const char* picture) {
    return {.name = name,
            .kind = ControlKind::Picture,
            .left = left,
            .top = top,
            .width = 750,
            .height = 750,
            .picture = picture,
            .flags = Stretch};
}

constexpr ControlSpec explanation(const char* name, int left, int top, int width, int height) {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = name, // the designed caption is the label's name ("Text1", "Label3")
            .fontSize = 9,
            .flags = WordWrap | TopLeft};
}

// The explanation beside each button that has a key.
struct Explained {
    const char* button;
    const char* explanation;
};
const Explained explained[] = {
    {"Umschalter", "Text1"},
    {"H1", "Text8"},
    {"Punkte1", "Text17"},
    {"NamenWahl", "Text5"},
    {"BilderZahl", "Text9"},
    {"RückenTaste", "Text14"},
    {"SpielBeginn", "Text12"},
    {"BilderGruppenTaste", "Text11"},
    {"Einstellungen_Taste", "Text15"},
};

// clang-format off
const ControlSpec controls[] = {
    // Left column.
    button("Umschalter", 120, 120, "Button10n.jpg"),
    explanation("Text1", 960, 120, 3135, 1335),
    button("BeendenTaste", 120, 1440, "EXIT_N.jpg"),
    explanation("Text4", 960, 1440, 3135, 735),
    button("H1", 120, 2160, "Button09n.jpg"),
    explanation("Text8", 960, 2160, 3135, 1335),
    button("Info", 120, 3480, "Button12n.jpg"),
    button("Home", 120, 4200, "Button11n.jpg"),
    explanation("Text10", 960, 3480, 3135, 1455),
    button("ABC", 120, 4920, "Alpha1n.jpg"),
    button("BCA", 120, 5640, "Alpha2n.jpg"),
    explanation("Text13", 960, 4920, 3135, 1575),
    button("Punkte1", 120, 6480, "Button08n.jpg"),
    explanation("Text17", 960, 6480, 3135, 975),
    button("Einstellungen_Taste", 120, 7560, "Button06n.jpg"),
    explanation("Text15", 960, 7560, 3135, 855),
    // Middle column.
    button("DeutscheSprache", 4320, 120, "SpDeN.jpg"),
    button("EnglischeSprache", 5040, 120, "SpEnN.jpg"),
    button("FranzösischeSprache", 5760, 120, "SpFrN.jpg"),
    button("SpanischeSprache", 6480, 120, "SpEsN.jpg"),
    button("NiederländischeSprache", 7200, 120, "SpNLN.jpg"),
    explanation("Text2", 4320, 960, 2895, 615),
    button("NamenWahl", 4320, 1560, "Button03n.jpg"),
    explanation("Text5", 5160, 1560, 3255, 1935),
    button("BilderZahl", 4320, 3600, "Button02n.jpg"),
    explanation("Text9", 5160, 3600, 3135, 1455),
    button("RückenTaste", 4320, 5280, "Button05n.jpg"),
    explanation("Text14", 5160, 5280, 3135, 1695),
    button("Ohr", 4320, 7080, "Button07n.jpg"),
    explanation("Text7", 5160, 7080, 3135, 1335),
    // Right column: the name plate as the main window shows it during a game.
    {.name = "Image1", .kind = ControlKind::Picture, .left = 8160, .top = 120, .width = 3300, .height = 735, .picture = "Namensleiste.jpg", .flags = Stretch},
    {.name = "NamenAnzeigeFeld", .kind = ControlKind::Label, .left = 8160, .top = 360, .width = 3255, .height = 375, .text = "Name", .fontSize = 12, .flags = Bold | Centred},
    explanation("Text3", 7680, 960, 5895, 615),
    button("SpielBeginn", 8640, 1680, "Button01n.jpg"),
    explanation("Text12", 9480, 1680, 3975, 1215),
    button("BilderGruppenTaste", 8640, 3480, "Button04n.jpg"),
    explanation("Text11", 9480, 3480, 3975, 1215),
    button("Image3", 8640, 5040, "Haus_normal.jpg"),
    explanation("Label1", 9480, 5040, 4095, 1335),
    button("OpenButton", 8640, 6600, "Open_normal.jpg"),
    explanation("Label2", 9480, 6600, 4095, 1335),
    button("ExitProg", 8640, 7920, "EXIT_normal.jpg"),
    explanation("Label3", 9480, 7920, 4095, 855),
    {.name = "Text16", .kind = ControlKind::Label, .left = 120, .top = 8880, .width = 13455, .height = 495, .text = "Text16", .fontSize = 9.75, .font = "MS Sans Serif", .flags = Bold | Centred | Border, .foreground = Colors::White, .background = Colors::Accent},
    exitPicture(12840),
};
// clang-format on

const WindowText texts[] = {
    {"Text1",
     TextSlot::Caption,
     {"Blendet die anderen Tasten aus und wieder ein. Während eines Spiels stehen an ihrer Stelle "
      "Name und Punkte des Spielers, der an der Reihe ist.",
      "Hides the other buttons and shows them again. During a game, the name and score of the "
      "player whose turn it is take their place.",
      "Oculta los demás botones y los vuelve a mostrar. Durante una partida, en su lugar aparecen "
      "el nombre y los puntos del jugador al que le toca.",
      "Masque les autres boutons et les réaffiche. Pendant une partie, le nom et les points du "
      "joueur qui doit jouer prennent leur place.",
      "Verbergt de andere knoppen en toont ze weer. Tijdens een spel staan daar de naam en de "
      "punten van de speler die aan de beurt is."}},
    {"Text2",
     TextSlot::Caption,
     {"Sprache / Language", "Language / Sprache", "Idioma / Sprache / Language",
      "Langue / Sprache / Language / Idioma", "Sprache / Language / Taal"}},
    {"Text3",
     TextSlot::Caption,
     {"Achtet auf das Namensschild: Dort steht, wer gerade an der Reihe ist und wie viele Punkte "
      "er hat.",
      "Watch the name plate: it shows whose turn it is and how many points they have.",
      "Fíjate en la placa del nombre: muestra a quién le toca y cuántos puntos tiene.",
      "Regardez la plaque du nom : elle indique qui doit jouer et combien de points il a.",
      "Let op het naambordje: daar staat wie er aan de beurt is en hoeveel punten hij heeft."}},
    {"Text4",
     TextSlot::Caption,
     {"Verlassen. Bei Bilderwahl wird auf Standard gesetzt.",
      "Exit. Picture selection is set to default.",
      "Salir. La selección de imágenes está configurada de manera predeterminada.",
      "Quitter. La sélection d'image est définie par défaut.",
      "Verlaten. De plaatjeskeuze is ingesteld op de standaardinstelling."}},
    {"Text5",
     TextSlot::Caption,
     {"Die Namen der Spieler eintragen und markieren, wer mitspielt. Die Namenliste wird dauerhaft "
      "gespeichert und ist beim nächsten Start wieder da.",
      "Enter the players' names and mark who is playing. The list of names is saved for good and "
      "is there again the next time you start.",
      "Escribir los nombres de los jugadores y marcar quién juega. La lista de nombres se guarda "
      "para siempre y vuelve a estar ahí la próxima vez.",
      "Inscrire les noms des joueurs et marquer ceux qui jouent. La liste des noms est enregistrée "
      "durablement et se retrouve au prochain démarrage.",
      "De namen van de spelers invullen en markeren wie meespeelt. De namenlijst wordt blijvend "
      "bewaard en is er de volgende keer gewoon weer."}},
    {"Text7",
     TextSlot::Caption,
     {"Im Fenster der Einstellungen schaltet das Ohr die Töne aus und ein. Das gilt ab dem "
      "nächsten Ton; die Anfangsmelodie spielt noch zu Ende.",
      "In the settings window, the ear switches the sounds off and on. This takes effect from "
      "the next sound; the opening tune still plays to its end.",
      "En la ventana de opciones, la oreja apaga y enciende los sonidos. El cambio vale desde el "
      "próximo sonido; la melodía del principio suena hasta el final.",
      "Dans la fenêtre des paramètres, l'oreille coupe et remet les sons. Cela vaut dès le son "
      "suivant ; la mélodie d'ouverture joue jusqu'au bout.",
      "In het venster met instellingen zet het oor de geluiden uit en aan. Dat geldt vanaf het "
      "volgende geluid; de beginmelodie speelt nog tot het eind."}},
    {"Text8",
     TextSlot::Caption,
     {"Diese Hilfe zu den Tasten. Viele Fenster haben dazu ihre eigene Fragezeichen-Taste; mehr "
      "Informationen gibt es hinter der Weltkugel.",
      "This help on the buttons. Many windows have a question-mark button of their own; more "
      "information is behind the globe button.",
      "Esta ayuda sobre los botones. Muchas ventanas tienen su propio botón de interrogación; hay "
      "más información detrás del botón del globo.",
      "Cette aide sur les boutons. Beaucoup de fenêtres ont leur propre bouton point "
      "d'interrogation ; d'autres informations se trouvent derrière le globe.",
      "Deze hulp bij de knoppen. Veel vensters hebben een eigen vraagtekenknop; meer informatie "
      "vinden jullie achter de knop met de wereldbol."}},
    {"Text9",
     TextSlot::Caption,
     {"Wählen, mit wie vielen Bildern, Jokern und Bonuskarten gespielt wird – von 10 bis 105 "
      "Karten.",
      "Choose how many pictures, jokers and bonus cards to play with – from 10 to 105 cards.",
      "Elegir con cuántas imágenes, comodines y naipes de bonificación se juega: de 10 a 105 "
      "naipes.",
      "Choisir avec combien d'images, de jokers et de cartes bonus on joue : de 10 à 105 "
      "cartes.",
      "Kiezen met hoeveel plaatjes, jokers en bonuskaarten er gespeeld wordt: van 10 tot 105 "
      "kaarten."}},
    {"Text10",
     TextSlot::Caption,
     {"Die Weltkugel öffnet eine Liste von Webseiten, die mit dem Spiel kommen. In diesem Fenster "
      "zeigt die i-Taste Informationen zum Programm.",
      "The globe opens a list of web pages that come with the game. In that window, the i button "
      "shows information about the program.",
      "El globo abre una lista de páginas web que vienen con el juego. En esa ventana, el botón i "
      "muestra información sobre el programa.",
      "Le globe ouvre une liste de pages web fournies avec le jeu. Dans cette fenêtre, le bouton i "
      "donne des informations sur le programme.",
      "De wereldbol opent een lijst met webpagina's die bij het spel horen. In dat venster toont "
      "de i-knop informatie over het programma."}},
    {"Text11",
     TextSlot::Caption,
     {"Das Thema der Bilder wählen, mit denen gespielt wird: Tiere, Fahrzeuge, Musik und vieles "
      "mehr.",
      "Choose the subject of the pictures to play with: animals, vehicles, music and much more.",
      "Elegir el tema de las imágenes con las que se juega: animales, vehículos, música y mucho "
      "más.",
      "Choisir le thème des images avec lesquelles on joue : animaux, véhicules, musique et bien "
      "plus encore.",
      "Het thema kiezen van de plaatjes waarmee jullie spelen: dieren, voertuigen, muziek en nog "
      "veel "
      "meer."}},
    {"Text12",
     TextSlot::Caption,
     {"Ein neues Spiel beginnen. Läuft gerade ein Spiel, wird vorher gefragt, ob es abgebrochen "
      "werden soll.",
      "Start a new game. If a game is running, you are asked first whether to stop it.",
      "Empezar una partida nueva. Si ya hay una en curso, primero se te pregunta si quieres "
      "dejarla.",
      "Commencer une nouvelle partie. Si une partie est en cours, le jeu demande d'abord s'il faut "
      "l'arrêter.",
      "Een nieuw spel beginnen. Loopt er al een spel, dan wordt eerst gevraagd of het moet "
      "stoppen."}},
    {"Text13",
     TextSlot::Caption,
     {"Im Namensfenster sortieren diese Tasten die Namen nach dem Alphabet oder stellen die "
      "markierten Spieler nach vorn.",
      "In the names window these buttons sort the names alphabetically or put the marked players "
      "first.",
      "En la ventana de nombres, estos botones ordenan los nombres alfabéticamente o ponen primero "
      "a los jugadores marcados.",
      "Dans la fenêtre des noms, ces boutons trient les noms par ordre alphabétique ou placent les "
      "joueurs marqués en tête.",
      "In het namenvenster zetten deze knoppen de namen in alfabetische volgorde of de gemarkeerde "
      "spelers vooraan."}},
    {"Text14",
     TextSlot::Caption,
     {"Die Rückseite der Karten aus vielen Mustern und Farben wählen. Sie bleibt auch für das "
      "nächste Mal.",
      "Choose the back of the cards from many patterns and colours. It is kept for next time.",
      "Elegir el reverso de los naipes entre muchos dibujos y colores. Se conserva para la "
      "próxima vez.",
      "Choisir le dos des cartes parmi de nombreux motifs et couleurs. Il est gardé pour la "
      "prochaine fois.",
      "De achterkant van de kaarten kiezen uit veel patronen en kleuren. Die blijft ook voor de "
      "volgende keer."}},
    {"Text15",
     TextSlot::Caption,
     {"Taste für Einstellungen.", "Options.", "Botón para la configuración.",
      "Bouton pour les paramètres de Langues et extensions ultérieures.",
      "Knop voor instellingen en talen."}},
    {"Text16",
     TextSlot::Caption,
     {"© Klappix-Werkstatt – Super Klappix ist freie Software (GNU GPL, Version 3 oder später). "
      "Bitte gebt es kostenlos weiter.",
      "© Klappix workshop – Super Klappix is free software (GNU GPL, version 3 or later). Please "
      "pass it on free of charge.",
      "© Taller Klappix – Super Klappix es software libre (GNU GPL, versión 3 o posterior). Por "
      "favor, pásalo gratis.",
      "© Atelier Klappix – Super Klappix, logiciel libre (GNU GPL, version 3 ou ultérieure). "
      "Merci de le transmettre gratuitement.",
      "© Klappix-werkplaats – Super Klappix is vrije software (GNU GPL, versie 3 of later). Geef "
      "het alsjeblieft gratis door."}},
    {"Text17",
     TextSlot::Caption,
     {"Zeigt die Punkteliste noch einmal, falls sie zu schnell geschlossen wurde.",
      "Shows the score list once more, in case it was closed too quickly.",
      "Vuelve a mostrar la lista de puntos si se cerró demasiado pronto.",
      "Réaffiche la liste des points si elle a été fermée trop vite.",
      "Toont de puntenlijst nog eens als die te snel gesloten werd."}},
    {"Label1",
     TextSlot::Caption,
     {"Taste für eigene Bilder. Gibt es noch keine, macht ihr hier aus euren Fotos eine "
      "Bildergruppe.",
      "Button for your own pictures. If there are none yet, make a picture group from your "
      "photos here.",
      "Botón para tus propias imágenes. Si aún no hay ninguna, aquí haces un grupo de imágenes "
      "con tus fotos.",
      "Bouton pour vos propres images. S'il n'y en a pas encore, faites ici un groupe d'images "
      "avec vos photos.",
      "Knop voor jullie eigen plaatjes. Zijn er nog geen, maak dan hier van jullie foto's een "
      "groep plaatjes."}},
    {"Label2",
     TextSlot::Caption,
     {"Bilder aus einer Datei einlesen: ein Bildersatz mit einer einzelnen Bildergruppe.",
      "Import images from a file: a picture set holding a single image group.",
      "Importar imágenes desde un archivo: un juego de imágenes con un solo grupo de imágenes.",
      "Importer des images à partir d'un fichier : un jeu d'images avec un seul groupe "
      "d'images.",
      "Plaatjes uit een bestand inlezen: een plaatjesset met één groep plaatjes."}},
    {"Label3",
     TextSlot::Caption,
     {"Programm verlassen", "Leave program / Exit.", "Salir del programa.", "Quitter le programme.",
      "Programma verlaten."}},
    {"NamenAnzeigeFeld",
     TextSlot::Caption,
     {"Spieler-Name", "Player's Name", "Nombre", "Nom du joueur", "Naam van de speler"}},
};

// The window has no heading picture: its name for screen readers.
const LangText title = {"Hilfe zu den Tasten", "Help on the buttons", "Ayuda sobre los botones",
                        "Aide aux boutons", "Help voor de knoppen"};

const DialogDescription buttonHelp = {.name = "C2_Hilfe",
                                      .width = 13695,
                                      .height = 9375,
                                      .title = &title,
                                      .exitTip = &ExitTips::Abandonar,
                                      .controls = controls,
                                      .texts = texts};

} // namespace

ButtonHelp::ButtonHelp(const GameState& state, SoundPlayer& sound, QWidget* parent)
    : KlappixDialog(state, sound, buttonHelp, parent) {
    // Each button's own key, on its picture here (the pictures have the buttons' names).
    for (const ButtonKey& entry : buttonKeys) {
        const QString button = QString::fromUtf8(entry.button);
        const QString hint = keyHint(button, state.language);
        if (!hint.isNull())
            control(button)->setToolTip(QLatin1Char(' ') + hint + QLatin1Char(' '));
    }
    // A screen reader reads the texts of the window, not its pictures: each explanation says
    // its button's key first.
    for (const Explained& row : explained) {
        const QString hint = keyHint(QString::fromUtf8(row.button), state.language);
        auto* text = control<QLabel>(QString::fromLatin1(row.explanation));
        if (!hint.isNull())
            text->setAccessibleName(hint + QStringLiteral(": ") + text->text());
    }
    // The zoom keys belong to no button: the window tells them wherever no button is.
    const QString zoomHint = zoomKeysHint(state.language);
    if (!zoomHint.isNull())
        setToolTip(QLatin1Char(' ') + zoomHint + QLatin1Char(' '));
}
