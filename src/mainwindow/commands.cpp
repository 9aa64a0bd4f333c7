/*
 * Holds the table of the main window's commands and the lookups built from it. Each row gives a
 * button's objectName, its place and pictures on the bar, its key, its tooltip in five languages,
 * its entry in the button help, and either a ButtonFlow or a MainWindow member of its own.
 * commands() exposes the table, and the two command() overloads find one row by id or by name.
 * barButtons, commandTooltips and helpedButtons derive the bar's buttons, the tooltip texts and
 * the help entries from it. Each of these keeps the table's order, and helpedButtons matches rows
 * to actions by their index in the table.
 */
#include "commands.h"

#include "dialogs/backchooser.h"
#include "dialogs/cardcountdialog.h"
#include "dialogs/groupchooser.h"
#include "dialogs/namesdialog.h"
#include "dialogs/opensetdialog.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/weblinksdialog.h"
#include "mainwindow.h"

namespace {

using S = FlowStep;

// The top of the bar's buttons, layout units.
constexpr int BarTop = 400;

// The settings button of the bar and that of the start frame open one window.
const WindowOpener optionsWindow = {"B1_Optionen", openModal<OptionsDialog>};

// The commands of the main window, one row each. To add one: write its window (a dialog in
// src/dialogs/), then add its row here, in the place of its button on the bar: the button's
// objectName, place and pictures, key, tooltip in the five languages, its picture's place and
// explanation in the button help (the label beside the picture is the help's own: one row in
// its table), and its flow, whose `.window` names the window and opens it
// ({"Name", openModal<TheDialog>}). The button, its action, key, texts and help follow.
const std::vector<Command> table = {
    {.name = "SpielBeginn",
     .id = CommandId::NewGame,
     .left = 0,
     .normal = "Button01n.jpg",
     .pressed = "Button01g.jpg",
     .key = Qt::Key_F2,
     .tooltip = {" Neues Spiel ", " New game ", " Partido nuevo ", " Nouveau jeu ", " Nieuw spel "},
     .help =
         {.left = 8640,
          .top = 1680,
          .explanation = "Text12",
          .text =
              {"Ein neues Spiel beginnen. Läuft gerade ein Spiel, wird vorher gefragt, ob es "
               "abgebrochen werden soll.",
               "Start a new game. If a game is running, you are asked first whether to stop it.",
               "Empezar una partida nueva. Si ya hay una en curso, primero se te pregunta si "
               "quieres dejarla.",
               "Commencer une nouvelle partie. Si une partie est en cours, le jeu demande d'abord "
               "s'il faut l'arrêter.",
               "Een nieuw spel beginnen. Loopt er al een spel, dan wordt eerst gevraagd of het "
               "moet stoppen."}},
     .flow = {.before = {S::HideStartFrame, S::RequireDeal},
              .asksFirst = true,
              .after = {S::NewGame}}},
    {.name = "BilderZahl",
     .id = CommandId::CardCount,
     .left = 720,
     .normal = "Button02n.jpg",
     .pressed = "Button02g.jpg",
     .key = Qt::Key_F3,
     .tooltip = {" Anzahl der Karten ", " Amount of cards ", " Cantidad de naipes ",
                 " Nombre de cartes ", " Aantal kaarten "},
     .help = {.left = 4320,
              .top = 3600,
              .explanation = "Text9",
              .text = {"Wählen, mit wie vielen Bildern, Jokern und Bonuskarten gespielt wird – von "
                       "10 bis 105 Karten.",
                       "Choose how many pictures, jokers and bonus cards to play with – from 10 to "
                       "105 cards.",
                       "Elegir con cuántas imágenes, comodines y naipes de bonificación se juega: "
                       "de 10 a 105 naipes.",
                       "Choisir avec combien d'images, de jokers et de cartes bonus on joue : de "
                       "10 à 105 cartes.",
                       "Kiezen met hoeveel plaatjes, jokers en bonuskaarten er gespeeld wordt: van "
                       "10 tot 105 kaarten."}},
     .flow = {.before = {S::Busy, S::ClearMessage},
              .asksFirst = true,
              .restoreOnNo = true,
              .window = {"A3_Kartenzahl", openModal<CardCountDialog>},
              .after = {S::NewGame, S::Normal}}},
    {.name = "NamenWahl",
     .id = CommandId::Names,
     .left = 1440,
     .normal = "Button03n.jpg",
     .pressed = "Button03g.jpg",
     .key = Qt::Key_F4,
     .tooltip = {" Namen der Spieler ", " Players, Names ", " Nombres de los jugadores ",
                 " Noms des joueurs ", " Namen van de spelers "},
     .help =
         {.left = 4320,
          .top = 1560,
          .explanation = "Text5",
          .text = {"Die Namen der Spieler eintragen und markieren, wer mitspielt. Die Namenliste "
                   "wird dauerhaft gespeichert und ist beim nächsten Start wieder da.",
                   "Enter the players' names and mark who is playing. The list of names is saved "
                   "for good and is there again the next time you start.",
                   "Escribir los nombres de los jugadores y marcar quién juega. La lista de "
                   "nombres se guarda para siempre y vuelve a estar ahí la próxima vez.",
                   "Inscrire les noms des joueurs et marquer ceux qui jouent. La liste des noms "
                   "est enregistrée durablement et se retrouve au prochain démarrage.",
                   "De namen van de spelers invullen en markeren wie meespeelt. De namenlijst "
                   "wordt blijvend bewaard en is er de volgende keer gewoon weer."}},
     .flow = {.before = {S::Busy, S::ClearMessage},
              .asksFirst = true,
              .restoreOnNo = true,
              .window = {"A2_Namen", openModal<NamesDialog>},
              .after = {S::NewGame, S::Normal}}},
    {.name = "BilderGruppenTaste",
     .id = CommandId::PictureGroup,
     .left = 2160,
     .normal = "Button04n.jpg",
     .pressed = "Button04g.jpg",
     .key = Qt::Key_F5,
     .tooltip = {" Thema der Bilder ", " Subject ", " Grupo de imágenes ", " Sujet des images ",
                 " Thema van de plaatjes "},
     .help = {.left = 8640,
              .top = 3480,
              .explanation = "Text11",
              .text = {"Das Thema der Bilder wählen, mit denen gespielt wird: Tiere, Fahrzeuge, "
                       "Musik und vieles mehr.",
                       "Choose the subject of the pictures to play with: animals, vehicles, music "
                       "and much more.",
                       "Elegir el tema de las imágenes con las que se juega: animales, vehículos, "
                       "música y mucho más.",
                       "Choisir le thème des images avec lesquelles on joue : animaux, véhicules, "
                       "musique et bien plus encore.",
                       "Het thema kiezen van de plaatjes waarmee jullie spelen: dieren, "
                       "voertuigen, muziek en nog veel meer."}},
     .flow = {.before = {S::PlainCards, S::BackStyleOff, S::ReloadStartData, S::BarTexts, S::Busy,
                         S::ClearMessage},
              .asksFirst = true,
              .restoreOnNo = true,
              .window = {"BilderWahl1", openChooser<StandardGroupChooser>},
              .after = {S::GroupBackStyle, S::NewGame, S::Normal, S::ShowDirectory}}},
    {.name = "OpenButton",
     .left = 2880,
     .normal = "Open_normal.jpg",
     .pressed = "Open_gedrückt.jpg",
     .tooltip = {" Bilddatei öffnen ", " Open image file ", " Abrir archivo de imagen ",
                 " Ouvrir le fichier image ", " Plaatjesbestand openen "},
     .help =
         {.left = 8640,
          .top = 6600,
          .explanation = "Label2",
          .text =
              {"Bilder aus einer Datei einlesen: ein Bildersatz mit einer einzelnen Bildergruppe.",
               "Import images from a file: a picture set holding a single image group.",
               "Importar imágenes desde un archivo: un juego de imágenes con un solo grupo de "
               "imágenes.",
               "Importer des images à partir d'un fichier : un jeu d'images avec un seul groupe "
               "d'images.",
               "Plaatjes uit een bestand inlezen: een plaatjesset met één groep plaatjes."}},
     .flow = {.before = {S::PlainCards, S::CatalogueTypeOff, S::Busy, S::ClearMessage},
              .asksFirst = true,
              .restoreOnNo = true,
              .beforeWindow = {S::BarTexts},
              .window = {"C1_OEffnen",
                         [](const WindowContext&
                                context) { openModal<OpenSetDialog>(context, context.failure); }},
              .after = {S::SetBackStyle, S::ReloadWithoutSet, S::NewGame, S::Normal,
                        S::ShowDirectory}}},
    {.name = "PrivatButton",
     .left = 3600,
     .normal = "Haus_normal.jpg",
     .pressed = "Haus_gedrückt.jpg",
     .tooltip = {" Private Bilder ", " Private pictures ", " Imágenes privadas ",
                 " Photos privées ", " Eigen foto's "},
     .help = {.left = 8640,
              .top = 5040,
              .explanation = "Label1",
              .text = {"Taste für eigene Bilder. Gibt es noch keine, macht ihr hier aus euren "
                       "Fotos eine Bildergruppe.",
                       "Button for your own pictures. If there are none yet, make a picture group "
                       "from your photos here.",
                       "Botón para tus propias imágenes. Si aún no hay ninguna, aquí haces un "
                       "grupo de imágenes con tus fotos.",
                       "Bouton pour vos propres images. S'il n'y en a pas encore, faites ici un "
                       "groupe d'images avec vos photos.",
                       "Knop voor jullie eigen plaatjes. Zijn er nog geen, maak dan hier van "
                       "jullie foto's een groep plaatjes."},
              .picture = "Image3"},
     .flow = {.before = {S::PlainCards, S::BackStyleOff, S::CatalogueTypeOff, S::BarTexts,
                         S::ReloadWithPrivate, S::RequirePrivateGroups, S::Busy, S::ClearMessage},
              .asksFirst = true,
              .restoreOnNo = true,
              .window = {"BilderWahl2", openChooser<OwnGroupChooser>},
              .after = {S::NewGame, S::Normal, S::ShowDirectory}}},
    {.name = "Punkte1",
     .left = 4320,
     .normal = "Button08n.jpg",
     .pressed = "Button08g.jpg",
     .key = Qt::Key_F6,
     .tooltip = {" Punkteliste ", " Score list ", " Los puntos ", " Liste des points ",
                 " Lijst met punten "},
     .help = {.left = 120,
              .top = 6480,
              .explanation = "Text17",
              .text = {"Zeigt die Punkteliste noch einmal, falls sie zu schnell geschlossen wurde.",
                       "Shows the score list once more, in case it was closed too quickly.",
                       "Vuelve a mostrar la lista de puntos si se cerró demasiado pronto.",
                       "Réaffiche la liste des points si elle a été fermée trop vite.",
                       "Toont de puntenlijst nog eens als die te snel gesloten werd."}},
     .flow = {.before = {S::Busy, S::ScoreList}, .after = {S::Normal, S::NewGameIfRequested}}},
    {.name = "H1",
     .left = 5040,
     .normal = "Button09n.jpg",
     .pressed = "Button09g.jpg",
     .key = Qt::Key_F1,
     .tooltip = {" Hilfe zu den Tasten ", " Help ", " Ayuda ", " Aide aux boutons ",
                 " Help voor de knoppen "},
     .help =
         {.left = 120,
          .top = 2160,
          .explanation = "Text8",
          .text = {"Diese Hilfe zu den Tasten. Viele Fenster haben dazu ihre eigene "
                   "Fragezeichen-Taste; mehr Informationen gibt es hinter der Weltkugel.",
                   "This help on the buttons. Many windows have a question-mark button of their "
                   "own; more information is behind the globe button.",
                   "Esta ayuda sobre los botones. Muchas ventanas tienen su propio botón de "
                   "interrogación; hay más información detrás del botón del globo.",
                   "Cette aide sur les boutons. Beaucoup de fenêtres ont leur propre bouton point "
                   "d'interrogation ; d'autres informations se trouvent derrière le globe.",
                   "Deze hulp bij de knoppen. Veel vensters hebben een eigen vraagtekenknop; meer "
                   "informatie vinden jullie achter de knop met de wereldbol."}},
     .flow = {.before = {S::ClearMessage, S::Busy},
              .window = {"C2_Hilfe",
                         [](const WindowContext&
                                context) { openModal<ButtonHelp>(context, context.helped); }},
              .after = {S::Normal}}},
    {.name = "Home",
     .left = 5760,
     .normal = "Button11n.jpg",
     .pressed = "Button11g.jpg",
     .tooltip = {" Webseiten / freie Software ", " Web pages / Free software ",
                 " Sitios web / Software libre ", " Sites Web / Logiciel libre ",
                 " Websites / Vrije software "},
     .help = {.left = 120,
              .top = 4200,
              .explanation = "Text10",
              .text = {"Die Weltkugel öffnet eine Liste von Webseiten, die mit dem Spiel kommen. "
                       "In diesem Fenster zeigt die i-Taste Informationen zum Programm.",
                       "The globe opens a list of web pages that come with the game. In that "
                       "window, the i button shows information about the program.",
                       "El globo abre una lista de páginas web que vienen con el juego. En esa "
                       "ventana, el botón i muestra información sobre el programa.",
                       "Le globe ouvre une liste de pages web fournies avec le jeu. Dans cette "
                       "fenêtre, le bouton i donne des informations sur le programme.",
                       "De wereldbol opent een lijst met webpagina's die bij het spel horen. In "
                       "dat venster toont de i-knop informatie over het programma."}},
     .flow = {.before = {S::ClearMessage, S::Busy},
              .window = {"B3_Webseiten", openModal<WebLinksDialog>},
              .after = {S::Normal}}},
    {.name = "Einstellungen_Taste",
     .left = 6480,
     .normal = "Button06n.jpg",
     .pressed = "Button06g.jpg",
     .key = Qt::Key_F8,
     .tooltip = {" Einstellungen ", " Settings ", " Opciones ", " Paramètres ",
                 " Taal en instellingen "},
     .help = {.left = 120,
              .top = 7560,
              .explanation = "Text15",
              .text = {"Taste für Einstellungen.", "Options.", "Botón para la configuración.",
                       "Bouton pour les paramètres de Langues et extensions ultérieures.",
                       "Knop voor instellingen en talen."}},
     .flow = {.window = optionsWindow, .after = {S::BarTexts}}},
    {.name = "RückenTaste",
     .left = 7200,
     .normal = "Button05n.jpg",
     .pressed = "Button05g.jpg",
     .key = Qt::Key_F7,
     .tooltip = {" Rückseite ", " Backside of cards ", " Dorso de los naipes ", " Dos des cartes ",
                 " Verander de achterkant "},
     .help = {.left = 4320,
              .top = 5280,
              .explanation = "Text14",
              .text = {"Die Rückseite der Karten aus vielen Mustern und Farben wählen. Sie bleibt "
                       "auch für das nächste Mal.",
                       "Choose the back of the cards from many patterns and colours. It is kept "
                       "for next time.",
                       "Elegir el reverso de los naipes entre muchos dibujos y colores. Se "
                       "conserva para la próxima vez.",
                       "Choisir le dos des cartes parmi de nombreux motifs et couleurs. Il est "
                       "gardé pour la prochaine fois.",
                       "De achterkant van de kaarten kiezen uit veel patronen en kleuren. Die "
                       "blijft ook voor de volgende keer."}},
     .flow = {.before = {S::ClearMessage, S::Busy},
              .asksFirst = true,
              .restoreOnNo = true,
              .window = {"B2_RueckenKarte", openModal<BackChooser>},
              .after = {S::Normal, S::NewGame}}},
    {.name = "Umschalter",
     .id = CommandId::ToggleBar,
     .left = 7920,
     .normal = "Button10n.jpg",
     .pressed = "Button10g.jpg",
     .key = Qt::Key_F9,
     .tooltip = {" Tasten ein/aus ", " Buttons on/off ", " Botones sí o no ", " Boutons on / off ",
                 " Knoppen aan / uit "},
     .help = {.left = 120,
              .top = 120,
              .explanation = "Text1",
              .text = {"Blendet die anderen Tasten aus und wieder ein. Während eines Spiels stehen "
                       "an ihrer Stelle Name und Punkte des Spielers, der an der Reihe ist.",
                       "Hides the other buttons and shows them again. During a game, the name and "
                       "score of the player whose turn it is take their place.",
                       "Oculta los demás botones y los vuelve a mostrar. Durante una partida, en "
                       "su lugar aparecen el nombre y los puntos del jugador al que le toca.",
                       "Masque les autres boutons et les réaffiche. Pendant une partie, le nom et "
                       "les points du joueur qui doit jouer prennent leur place.",
                       "Verbergt de andere knoppen en toont ze weer. Tijdens een spel staan daar "
                       "de naam en de punten van de speler die aan de beurt is."}},
     .own = &MainWindow::toggleBar},
    {.name = "Verlassen",
     .id = CommandId::Exit,
     .left = 11880,
     .normal = "EXIT_normal.jpg",
     .pressed = "EXIT_gedrückt.jpg",
     .tooltip = {" ENDE ", " EXIT ", " FIN ", " FIN ", " EINDE "},
     .help = {.left = 8640,
              .top = 7920,
              .explanation = "Label3",
              .text = {"Programm verlassen", "Leave program / Exit.", "Salir del programa.",
                       "Quitter le programme.", "Programma verlaten."},
              .picture = "ExitProg"},
     .own = &MainWindow::exitClicked},
    {.name = "Optionen_normal",
     .flow = {.before = {S::Busy},
              .window = optionsWindow,
              .after = {S::Normal, S::StartFrameTexts}}},
};

} // namespace

// There is one table for the whole program, so references and pointers into it stay valid for as
// long as the program runs. Its order is the order of the buttons on the bar and the index that
// helpedButtons uses to pick an action.
const std::vector<Command>& commands() {
    return table;
}

// Only the rows for new game, card count, names, picture group, bar toggle and exit set an id. The
// search goes through the table in order and returns the first row whose id matches.
const Command& command(CommandId id) {
    for (const Command& row : table) {
        if (row.id == id)
            return row;
    }
    // qFatal does not return: asking for an id with no row ends the program. Every id used must
    // therefore have a row in the table.
    qFatal("no command of id %d", int(id));
}

// Looks a command up by its objectName, for example "RückenTaste" for the card-back button. It
// returns nullptr when no row has that name, so callers must check the result.
const Command* command(const QString& name) {
    for (const Command& row : table) {
        // Several names contain non-ASCII letters, such as the ü in "RückenTaste". Reading the
        // row's bytes as UTF-8 lets them compare equal to the QString name of the button.
        if (name == QString::fromUtf8(row.name))
            return &row;
    }
    return nullptr;
}

// Builds a new list on every call, in table order. Each row that passes onBar becomes a picture
// button at its own left and the shared BarTop; for example, "BilderZahl" gets left 720 and top
// 400 in layout units, with Button02n.jpg and Button02g.jpg as its normal and pressed pictures.
std::vector<ControlSpec> barButtons() {
    std::vector<ControlSpec> buttons;
    for (const Command& row : table) {
        if (row.onBar())
            buttons.push_back(pictureButton(row.name, row.left, BarTop, row.normal, row.pressed));
    }
    return buttons;
}

std::span<const WindowText> commandTooltips() {
    // The list is built once, on the first call, and the static keeps it alive. The span returned
    // therefore never dangles, and later calls reuse the same rows.
    static const std::vector<WindowText> tooltips = [] {
        std::vector<WindowText> rows;
        for (const Command& row : table) {
            // A row whose German tooltip pointer is null adds no tooltip row, so only commands
            // that carry tooltip texts reach the window's text table.
            if (row.tooltip.de)
                rows.push_back({row.name, TextSlot::Tooltip, row.tooltip});
        }
        return rows;
    }();
    return tooltips;
}

std::vector<HelpedButton> helpedButtons(std::span<QAction* const> actions) {
    std::vector<HelpedButton> buttons;
    // The loop counts by index because the action for a row is actions[i], at that row's place in
    // the table. Rows skipped for having no help still use up their index, so the actions must
    // follow the table's order row for row, not the order of the helped rows.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Command& row = table[i];
        // A row without a help explanation gets no entry in the button help.
        if (!row.help.explanation)
            continue;
        // The help picture is the button's own name unless the row names a separate picture;
        // "PrivatButton" uses "Image3" and "Verlassen" uses "ExitProg". The file shown is always
        // the row's normal picture.
        buttons.push_back({.picture = row.help.picture ? row.help.picture : row.name,
                           .file = row.normal,
                           .left = row.help.left,
                           .top = row.help.top,
                           .explanation = row.help.explanation,
                           .text = row.help.text,
                           .key = row.key ? QKeySequence(row.key) : QKeySequence(),
                           .command = i < actions.size() ? actions[i] : nullptr});
    }
    return buttons;
}
