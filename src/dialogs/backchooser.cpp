/*
 * Builds the card-back chooser from a fixed control table and its five-language texts, then wires
 * the six arrows, the last-number field, OK and help. m_shownBack is the only state the dialog
 * keeps: the constructor starts it at the saved backNumber, step and toLastBack move it, and
 * showCandidate redraws the counter and the candidate picture from it. backNumber is written only
 * in takeBack, which also writes the start settings and closes the dialog with Accepted; until
 * then the chooser only changes what it shows.
 */
#include "backchooser.h"

#include "dialogs/infowindow.h"
#include "files/picturefiles.h"
#include "files/settings.h"
#include "paging.h"
#include "widgets/cursors.h"
#include "widgets/picturebutton.h"
#include "widgets/style.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// Bit mask shared by the two number fields, Zähler and aufMax: a bordered, centred, bold white
// box.
constexpr int Numbers = ControlFlag::Border | ControlFlag::Centred | ControlFlag::Bold;

// Heading label of a fixed 1575 by 255 size, centred and bold in the accent colour; used over the
// candidate and over the back in use.
ControlSpec caption(const char* name, int left, int top, const char* text) {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = top,
            .width = 1575,
            .height = 255,
            .text = text,
            .fontSize = 9.75,
            .flags = ControlFlag::Centred | ControlFlag::Bold,
            .foreground = Colors::Accent};
}

// Picture box of 1560 by 1875 with Stretch set, so a back picture of any size fills the same area;
// used for both the candidate and the back in use.
ControlSpec back(const char* name, int left, int top) {
    return {.name = name,
            .kind = ControlKind::Picture,
            .left = left,
            .top = top,
            .width = 1560,
            .height = 1875,
            .flags = ControlFlag::Stretch};
}

// Places are in the same units as the dialog's 8790 by 6360. The left arrows are at x 1800, the
// candidate and its two numbers at 2760, the right arrows at 4560 and the back in use at 6600;
// heading, help, OK and exit are above the line at y 1200, and the instructions are below the line
// at y 4560. The constructor looks controls up by these names, so a name changed here must change
// there too.
const ControlSpec controls[] = {
    headingPicture(4695, 975),
    pictureButton("H1", 6000, 120, "Button09n.jpg", "Button09g.jpg"),
    pictureButton("OKTaste", 7200, 120, "JaN.jpg", "JaG.jpg"),
    exitPicture(7920),
    accentLine("Line1_1", 0, 1200, 8790),
    pictureButton("PfeilLi01", 1800, 1320, "01-Li_normal.jpg", "01-Li_gedrückt.jpg"),
    pictureButton("PfeilLi05", 1800, 2160, "05-Li_normal.jpg", "05-Li_gedrückt.jpg"),
    pictureButton("PfeilLi10", 1800, 3000, "10-Li_normal.jpg", "10-Li_gedrückt.jpg"),
    caption("Text3", 2760, 1440, "Neue Karte"),
    back("NeuRückenkarte", 2760, 1800),
    pictureButton("PfeilRe01", 4560, 1320, "01-Re_normal.jpg", "01-Re_gedrückt.jpg"),
    pictureButton("PfeilRe05", 4560, 2160, "05-Re_normal.jpg", "05-Re_gedrückt.jpg"),
    pictureButton("PfeilRe10", 4560, 3000, "10-Re_normal.jpg", "10-Re_gedrückt.jpg"),
    {.name = "Zähler",
     .kind = ControlKind::Label,
     .left = 2760,
     .top = 3720,
     .width = 1575,
     .height = 375,
     .fontSize = 12,
     .flags = Numbers,
     .background = Colors::White,
     .tooltip = "Nummer der Karte"},
    {.name = "aufMax",
     .kind = ControlKind::Label,
     .left = 2760,
     .top = 4080,
     .width = 1575,
     .height = 375,
     .fontSize = 12,
     .flags = Numbers,
     .background = Colors::White,
     .tooltip = "auf die letzte Karte"},
    caption("Text2", 6600, 1560, "Vorherige Karte"),
    back("AlteRückenkarte", 6600, 2040),
    accentLine("Line1_0", 0, 4560, 8790),
    {.name = "Text1",
     .kind = ControlKind::Label,
     .left = 120,
     .top = 4680,
     .width = 8415,
     .height = 1575,
     .fontSize = 9.75,
     .flags = ControlFlag::WordWrap | ControlFlag::TopLeft},
};

// For each named control, five texts in the order German, English, Spanish, French, Dutch, set
// into the slot given (caption or tooltip); the German captions match the designed ones in
// controls.
const WindowText texts[] = {
    {"Text2",
     TextSlot::Caption,
     {"Vorherige Karte", "Previous", "Naipe anterior", "Carte précédente", "Vorige kaart"}},
    {"Text3",
     TextSlot::Caption,
     {"Neue Karte", "New one", "Naipe nuevo", "Nouvelle carte", "Nieuwe kaart"}},
    {"PfeilLi01",
     TextSlot::Tooltip,
     {" 1 Bild zurück ", " 1 backward ", " 1 hacia atrás ", " 1 image retour ", " 1 terug "}},
    {"PfeilLi05",
     TextSlot::Tooltip,
     {" 5 Bilder zurück ", " 5 backward ", " 5 hacia atrás ", " 5 images retour ", " 5 terug "}},
    {"PfeilRe01",
     TextSlot::Tooltip,
     {" 1 Bild vor ", " 1 forward ", " 1 adelante ", " 1 image avant ", " 1 vooruit "}},
    {"PfeilRe05",
     TextSlot::Tooltip,
     {" 5 Bilder vor ", " 5 forward ", " 5 adelante ", " 5 images avant ", " 5 vooruit "}},
    {"Zähler",
     TextSlot::Tooltip,
     {"Nummer der Karte", "Number of the card", "Número del naipe", "Numéro de la carte",
      "Nummer van de kaart"}},
    {"aufMax",
     TextSlot::Tooltip,
     {"auf die letzte Karte", "to the last card", "al último naipe", "à la dernière carte",
      "naar de laatste kaart"}},
    {"OKTaste",
     TextSlot::Tooltip,
     {" Auswahl annehmen ", " Accept choice ", " Elegir ", " Faire une sélection ", " Kiezen "}},
    {"H1", TextSlot::Tooltip, {" Hilfe ", " Help ", " Ayuda ", " Aide ", " Help "}},
    {"NeuRückenkarte",
     TextSlot::Tooltip,
     {" Karte zur Auswahl - annehmen mit 'OK' ", " Card to be chosen - accept with 'OK' ",
      " Elegir con 'OK' ", " Carte à choisir - accepter avec 'OK'",
      " Kaart om te kiezen - accepteer met 'OK' "}},
    {"AlteRückenkarte",
     TextSlot::Tooltip,
     {" Vorherige Karte ", " Previous card ", " Naipe anterior ", " Carte précédente ",
      " Vorige kaart "}},
    {"Text1",
     TextSlot::Caption,
     {"Die Pfeiltasten blättern um 1, 5 oder 10 Karten zurück oder vor; die Zahl steht auf der "
      "Taste. Zum Schluss 'OK' klicken. Die gewählte Rückseite wird gespeichert und erscheint von "
      "selbst in jedem neuen Spiel, bis sie wieder geändert wird.",
      "The arrows go 1, 5 or 10 cards back or forward; the number is on the button. Click 'OK' "
      "when finished. The chosen back is saved and appears by itself in every new game until it "
      "is changed again.",
      "Las flechas retroceden o avanzan de 1 en 1, de 5 en 5 o de 10 en 10 naipes; el número está "
      "en el botón. Al terminar, pulsa 'OK'. El reverso elegido se guarda y aparece solo en cada "
      "partida nueva hasta que lo cambies.",
      "Les flèches reculent ou avancent de 1, 5 ou 10 cartes ; le nombre est écrit sur le bouton. "
      "Pour finir, cliquez sur 'OK'. Le dos choisi est enregistré et revient tout seul à chaque "
      "nouvelle partie, jusqu'à ce que vous le changiez.",
      "De pijlen gaan 1, 5 of 10 kaarten terug of vooruit; het getal staat op de knop. Klik tot "
      "slot op 'OK'. De gekozen achterkant wordt bewaard en komt vanzelf terug in elk nieuw spel, "
      "tot jullie hem weer veranderen."}},
};

// Exit tooltip in the same five-language order; the description holds it by address, so it has to
// outlive the dialog, which it does as a namespace-scope constant.
const LangText exitTip = {" Verlassen", " Exit ", " abandonar ", " Quitter", " Exit"};

// For screen readers: the big arrows have no tooltip, and the field that jumps to the last back
// shows only a number.
const WindowText keyTexts[] = {
    {"PfeilLi10",
     TextSlot::AccessibleName,
     {"10 Bilder zurück", "10 backward", "10 hacia atrás", "10 images retour", "10 terug"}},
    {"PfeilRe10",
     TextSlot::AccessibleName,
     {"10 Bilder vor", "10 forward", "10 adelante", "10 images avant", "10 vooruit"}},
    {"aufMax",
     TextSlot::AccessibleName,
     {"Zur letzten Karte", "To the last card", "Al último naipe", "À la dernière carte",
      "Naar de laatste kaart"}},
};

// Ties the tables together for KlappixDialog; keyTexts are not part of it and are applied in the
// constructor instead. Keyboard focus starts on the one-step right arrow.
const DialogDescription backChooser = {.name = "B2_RueckenKarte",
                                       .width = 8790,
                                       .height = 6360,
                                       .heading = "Y_Rückseite",
                                       .exitTip = &exitTip,
                                       .controls = controls,
                                       .texts = texts,
                                       .firstFocus = "PfeilRe01"};

} // namespace

BackChooser::BackChooser(GameState& state, SoundPlayer& sound, QWidget* parent)
    : KlappixDialog(state, sound, backChooser, parent), m_state(state) {
    // Starts at the back in use, so pressing OK at once keeps the same number.
    m_shownBack = state.settings.backNumber;
    control<QLabel>(QStringLiteral("Zähler"))->setText(QString::number(m_shownBack));
    // Shows the highest back number in brackets; for example, backMax 24 gives "(24)". The same
    // field is also the jump to that back.
    control<QLabel>(QStringLiteral("aufMax"))
        ->setText(QLatin1Char('(') + QString::number(state.backs.backMax) + QLatin1Char(')'));
    // Both pictures start as the back in use. Afterwards only the candidate changes, in
    // showCandidate, so the two can be compared.
    const QString inUse = backPictureFile(state, state.settings.backNumber);
    control<PictureBox>(QStringLiteral("NeuRückenkarte"))->loadPicture(inUse);
    control<PictureBox>(QStringLiteral("AlteRückenkarte"))->loadPicture(inUse);

    // The arrows act when pressed, not on release.
    const std::pair<const char*, int> steps[] = {{"PfeilLi01", -1},  {"PfeilLi05", -5},
                                                 {"PfeilLi10", -10}, {"PfeilRe01", 1},
                                                 {"PfeilRe05", 5},   {"PfeilRe10", 10}};
    // The init-capture copies delta into each lambda, so every arrow keeps its own step after this
    // loop and the local steps array are gone.
    for (const auto& [name, delta] : steps)
        connect(control<PictureButton>(QString::fromLatin1(name)), &PictureButton::pressed, this,
                [this, delta = delta] { step(delta); });
    // aufMax is a plain label with no click signal: the event filter turns a left-button release
    // on it into toLastBack, and the open-hand cursor shows that it can be clicked.
    auto* last = control<QLabel>(QStringLiteral("aufMax"));
    last->setCursor(openHandCursor(state.folders));
    last->installEventFilter(this);
    // Makes the label usable by keyboard and announced to screen readers as a button whose action
    // is toLastBack.
    addKeyControl(
        last, QAccessible::Button, [this] { toLastBack(); }, control(QStringLiteral("PfeilRe10")));
    // Gives the two ten-step arrows and the last-number field their screen-reader names in the
    // current language, since they have no tooltip or only show a number.
    applyWindowTexts(this, keyTexts, state.settings.language);
    // OK reacts on click, unlike the arrows, which react as soon as they are pressed.
    connect(control<PictureButton>(QStringLiteral("OKTaste")), &PictureButton::clicked, this,
            &BackChooser::takeBack);
    connect(control<PictureButton>(QStringLiteral("H1")), &PictureButton::clicked, this,
            &BackChooser::openHelp);
}

// stepWithJump works out the next number from the current one, the step and backMax; the result is
// then shown at once.
void BackChooser::step(int delta) {
    m_shownBack = stepWithJump(m_shownBack, delta, m_state.backs.backMax);
    showCandidate();
}

// Reached both by a mouse release on aufMax and by that field's key control.
void BackChooser::toLastBack() {
    m_shownBack = m_state.backs.backMax;
    showCandidate();
}

// Updates the counter first, so the number is right even when the picture does not change; the
// back in use stays as the constructor loaded it.
void BackChooser::showCandidate() {
    control<QLabel>(QStringLiteral("Zähler"))->setText(QString::number(m_shownBack));
    // A back that cannot be loaded leaves the picture as it was; the number still counts.
    control<PictureBox>(QStringLiteral("NeuRückenkarte"))
        ->loadPicture(backPictureFile(m_state, m_shownBack));
}

// Only aufMax has this filter installed, but the object name is checked anyway. Every event,
// including the handled release, is still passed on to KlappixDialog's filter.
bool BackChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched->objectName() == QLatin1String("aufMax") &&
        event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        toLastBack();
    return KlappixDialog::eventFilter(watched, event);
}

// backNumber is set before writing, because writeStartSettings saves the settings held in m_state;
// the dialog then closes with Accepted.
void BackChooser::takeBack() {
    showBusyPointer();
    m_state.settings.backNumber = m_shownBack;
    writeStartSettings(m_state);
    finish(QDialog::Accepted);
}

// The help window is a local object parented to this chooser, opened on the card-backs topic; it
// lives only as long as openModal runs.
void BackChooser::openHelp() {
    InfoWindow help(m_state, sound(), InfoTopic::CardBacks, this);
    help.openModal();
}
