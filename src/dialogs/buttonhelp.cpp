/*
 * Builds the button-help window from a fixed table of the window's own pictures and explanation
 * labels, plus the main window's buttons that the caller passes in as HelpedButton entries. The
 * constructor adds those buttons' pictures in one batch and sets their explanations in the current
 * language. It then stores each button's command under its picture name in m_commands, puts its
 * picture just under its label and adds its key hint to the tooltip and accessible name. Texts are
 * fitted to the zoom only after all captions and names are final, and the zoom-key hint goes on
 * the window itself.
 */
#include "buttonhelp.h"

#include "widgets/keys.h"
#include "widgets/style.h"

#include <QLabel>

#include <vector>

namespace {

using namespace ControlFlag;

// Square 750 by 750 stretched picture. The buttons passed in at run time are built with it too, so
// every button shown here has the same size.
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

// Word-wrapped, top-left label at 9 points. Its caption stays its own name until texts or a
// HelpedButton's explanation sets it; Text1, Text8, Label1 and others get their wording only that
// way.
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

// The window's own controls. The main window's buttons come with their pictures, places and
// explanations; the labels for those explanations are the window's own.
// clang-format off
const ControlSpec controls[] = {
    // Left column.
    explanation("Text1", 960, 120, 3135, 1335),
    button("BeendenTaste", 120, 1440, "EXIT_N.jpg"),
    explanation("Text4", 960, 1440, 3135, 735),
    explanation("Text8", 960, 2160, 3135, 1335),
    button("Info", 120, 3480, "Button12n.jpg"),
    explanation("Text10", 960, 3480, 3135, 1455),
    button("ABC", 120, 4920, "Alpha1n.jpg"),
    button("BCA", 120, 5640, "Alpha2n.jpg"),
    explanation("Text13", 960, 4920, 3135, 1575),
    explanation("Text17", 960, 6480, 3135, 975),
    explanation("Text15", 960, 7560, 3135, 855),
    // Middle column.
    button("DeutscheSprache", 4320, 120, "SpDeN.jpg"),
    button("EnglischeSprache", 5040, 120, "SpEnN.jpg"),
    button("FranzösischeSprache", 5760, 120, "SpFrN.jpg"),
    button("SpanischeSprache", 6480, 120, "SpEsN.jpg"),
    button("NiederländischeSprache", 7200, 120, "SpNLN.jpg"),
    explanation("Text2", 4320, 960, 2895, 615),
    explanation("Text5", 5160, 1560, 3255, 1935),
    explanation("Text9", 5160, 3600, 3135, 1455),
    explanation("Text14", 5160, 5280, 3135, 1695),
    button("Ohr", 4320, 7080, "Button07n.jpg"),
    explanation("Text7", 5160, 7080, 3135, 1335),
    // Right column: the name plate as the main window shows it during a game.
    {.name = "Image1", .kind = ControlKind::Picture, .left = 8160, .top = 120, .width = 3300, .height = 735, .picture = "Namensleiste.jpg", .flags = Stretch},
    {.name = "NamenAnzeigeFeld", .kind = ControlKind::Label, .left = 8160, .top = 360, .width = 3255, .height = 375, .text = "Name", .fontSize = 12, .flags = Bold | Centred},
    explanation("Text3", 7680, 960, 5895, 615),
    explanation("Text12", 9480, 1680, 3975, 1215),
    explanation("Text11", 9480, 3480, 3975, 1215),
    explanation("Label1", 9480, 5040, 4095, 1335),
    explanation("Label2", 9480, 6600, 4095, 1335),
    explanation("Label3", 9480, 7920, 4095, 855),
    {.name = "Text16", .kind = ControlKind::Label, .left = 120, .top = 8880, .width = 13455, .height = 495, .text = "Text16", .fontSize = 9.75, .font = "MS Sans Serif", .flags = Bold | Centred | Border, .foreground = Colors::White, .background = Colors::Accent},
    exitPicture(12840),
};
// clang-format on

const WindowText texts[] = {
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
    {"NamenAnzeigeFeld",
     TextSlot::Caption,
     {"Spieler-Name", "Player's Name", "Nombre", "Nom du joueur", "Naam van de speler"}},
};

// The window has no heading picture: its name for screen readers.
const LangText title = {"Hilfe zu den Tasten", "Help on the buttons", "Ayuda sobre los botones",
                        "Aide aux boutons", "Help voor de knoppen"};

// Has no heading picture, so title gives the window its screen-reader name and the exit uses the
// shared Abandonar tooltip. The 13695 width holds the three columns and Text16, which runs from
// 120 to 13575. No firstFocus is named.
const DialogDescription buttonHelp = {.name = "C2_Hilfe",
                                      .width = 13695,
                                      .height = 9375,
                                      .title = &title,
                                      .exitTip = &ExitTips::Abandonar,
                                      .controls = controls,
                                      .texts = texts};

} // namespace

ButtonHelp::ButtonHelp(const GameState& state, SoundPlayer& sound,
                       std::span<const HelpedButton> buttons, QWidget* parent)
    : KlappixDialog(state, sound, buttonHelp, parent) {
    // Collected first so that all pictures go in with one addControls call and all texts with one
    // applyWindowTexts call. Which of the main window's buttons are explained is up to the caller.
    std::vector<ControlSpec> pictures;
    std::vector<WindowText> explanations;
    // Each entry names a picture control, its place and file, the explanation label in the table
    // above it belongs to, and that label's text in the five languages.
    for (const HelpedButton& shown : buttons) {
        pictures.push_back(button(shown.picture, shown.left, shown.top, shown.file));
        explanations.push_back({shown.explanation, TextSlot::Caption, shown.text});
    }
    // The pictures must exist before the loop below looks them up by name and before their labels'
    // texts are applied.
    addControls(pictures);
    applyWindowTexts(this, explanations, state.settings.language);
    for (const HelpedButton& shown : buttons) {
        const QString name = QString::fromUtf8(shown.picture);
        // Keyed by the picture's control name, the same name the window knows the picture by.
        m_commands.insert(name, shown.command);
        auto* text = control<QLabel>(QString::fromUtf8(shown.explanation));
        // Read just before what it explains.
        control(name)->stackUnder(text);
        const QString hint = keyHint(shown.key, state.settings.language);
        // Only a null hint skips: a button without a key gets neither a tooltip nor a changed
        // accessible name. An empty but non-null hint would still be used.
        if (hint.isNull())
            continue;
        // Each button's own key, on its picture; a screen reader reads the texts of the window,
        // not its pictures: the explanation says the key first.
        control(name)->setToolTip(QLatin1Char(' ') + hint + QLatin1Char(' '));
        // The key comes before the explanation; a hint K and a text T give the accessible name "K:
        // T", while the visible caption stays T.
        text->setAccessibleName(hint + QStringLiteral(": ") + text->text());
    }
    // Runs after every caption and accessible name is set, so the fitting at state.zoom.percent
    // works on the final texts.
    fitTextsAtZoom(this, state.zoom.percent);
    // The zoom keys belong to no button: the window tells them wherever no button is.
    const QString zoomHint = zoomKeysHint(state.settings.language);
    // The tooltip is set on the window itself. It shows wherever the child under the pointer has
    // no tooltip of its own, which covers the gaps between the buttons and labels; a null hint
    // leaves the window without one.
    if (!zoomHint.isNull())
        setToolTip(QLatin1Char(' ') + zoomHint + QLatin1Char(' '));
}
