/*
 * Builds and runs the card-count window: for every card-count row, a lamp picture and a push
 * button captioned cards:jokers:bonus, laid out in columns of fourteen. A click on either one
 * calls select, which lights that lamp alone, shows the row's counts and the pictures-and-pairs
 * line, stores the row in countRow.countSelection and reveals OK. takeChoice then makes that row
 * countChoice and applies it, while leave sets countSelection to 999 instead. Static helpers map a
 * button to its table row and give its caption and spoken text. The event filter swaps the
 * buttons' hand cursors and turns Enter into a click.
 */
#include "cardcountdialog.h"

#include "dialogs/infowindow.h"
#include "engine/cardcount.h"
#include "widgets/accessibility.h"
#include "widgets/cursors.h"
#include "widgets/picturebutton.h"
#include "widgets/style.h"

#include <QByteArray>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <vector>

namespace {

// One push button and one lamp per card-count row; the caption table is sized to match, so button
// b shows captions[b].
constexpr int Buttons = CountChoiceRows;
// Buttons fill one column from top to bottom before the next column starts. Button b stands in
// column b / 14 at place b % 14, so button 15 is the second button of the second column.
constexpr int ButtonsPerColumn = 14;

// As designed, blanks included; each matches the row its button selects.
constexpr std::array<const char*, Buttons> captions = {
    " 10:0:0",   " 14:0:0", " 15:1:0", " 15:1:2", " 15:0:1", "18:0:0",  "18:1:1",  "20:2:0",
    "32:0:0",    "32:2:0",  "32:1:1",  "40:0:0",  "40:2:0",  "40:1:3",  " 40:2:4", "44:0:0",
    " 44:2:0",   "45:1:0",  "45:1:2",  "45:2:3",  "50:0:0",  "50:2:0",  "50:3:1",  "50:4:2",
    "50:1:1",    "50:2:2",  "60:0:0",  "60:2:0",  "60:4:0",  "60:1:3",  "60:3:5",  "66:0:0",
    "66:2:0",    "66:3:1",  "66:1:1",  "66:2:2",  "66:3:3",  "66:2:4",  "76:0:0",  "77:1:0",
    "77:3:0",    "77:1:2",  "77:2:3",  "77:2:5",  "77:1:10", "84:0:0",  "84:2:0",  "84:3:1",
    "84:2:2",    "84:2:4",  "84:2:10", "90:0:0",  "91:1:0",  "91:4:1",  "91:2:3",  "91:3:8",
    "98:0:0",    "98:2:0",  "98:3:1",  "98:1:3",  "98:3:5",  "98:3:7",  "98:5:11", "105:2:3",
    "105:10:11", "105:8:9", "105:5:6", "105:4:5", "105:3:4", "105:1:0",
};

// Left edge of each column's push buttons, 2640 layout units apart; each lamp stands 600 units
// further left. For button 15 that is 3720 for the button and 3120 for its lamp.
const int columnLeft[] = {1080, 3720, 6360, 9000, 11640};

// The line under the three fields reads this text, the picture count, the pairs text and then the
// pair count (see picturesLine).
const LangText cardsText = {"Karten: ", "Cards: ", "Naipes: ", "Cartes: ", "Kaarten: "};
const LangText pairsText = {
    "   Paare: ", "   Pairs: ", "   Parejas: ", "   Paires: ", "   Paren: "};

// A choice as a screen reader says it; one and many in each language.
const LangText cardsSpoken = {"%1 Karten", "%1 cards", "%1 naipes", "%1 cartes", "%1 kaarten"};
// The singular texts carry no %1. spokenChoice uses them only for a count of exactly one, and the
// plural with %1 for every other count, zero included.
const LangText jokerSpoken = {"1 Joker", "1 joker", "1 comodín", "1 joker", "1 joker"};
const LangText jokersSpoken = {"%1 Joker", "%1 jokers", "%1 comodines", "%1 jokers", "%1 jokers"};
const LangText bonusSpoken = {"1 Bonuskarte", "1 bonus card", "1 naipe de bonificación",
                              "1 carte bonus", "1 bonuskaart"};
const LangText bonusesSpoken = {"%1 Bonuskarten", "%1 bonus cards", "%1 naipes de bonificación",
                                "%1 cartes bonus", "%1 bonuskaarten"};
// The row in force when the window opens: no lamp is lit then.
const LangText inForceSpoken = {"jetzt eingestellt", "current setting", "configuración actual",
                                "réglage actuel", "huidige instelling"};

constexpr int FieldFlags = ControlFlag::Bold | ControlFlag::Centred;

// The empty arrow picture drawn behind one count field, at the same place and size as the field
// and stretched to fill it.
ControlSpec arrow(const char* name, int left) {
    return {.name = name,
            .kind = ControlKind::Picture,
            .left = left,
            .top = 450,
            .width = 975,
            .height = 375,
            .picture = "Pfeil_leer.jpg",
            .flags = ControlFlag::Stretch};
}

// One of the three count fields over its arrow. The constructor sets its text from countRow, and
// select sets it again from the chosen row.
ControlSpec field(const char* name, int left) {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = 450,
            .width = 975,
            .height = 375,
            .fontSize = 12,
            .font = "MS Sans Serif",
            .flags = FieldFlags};
}

// A column title above its arrow and field, using the accent colour.
ControlSpec columnTitle(const char* name, int left, const char* text) {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = 120,
            .width = 975,
            .height = 375,
            .text = text,
            .fontSize = 9.75,
            .flags = ControlFlag::Centred,
            .foreground = Colors::Accent};
}

// Every control apart from the lamps and push buttons, which the constructor adds from the caption
// table. Berechne_Karten_ohne_JB shows 0 until select writes the pictures line. OKTaste starts
// hidden, so takeChoice can only follow a select.
const ControlSpec fixedControls[] = {
    headingPicture(3975, 1095),
    columnTitle("Label2_0", 4095, "Karten"),
    columnTitle("Label2_1", 5190, "Joker"),
    columnTitle("Label2_2", 6285, "Bonus"),
    arrow("Pfeil_leer_0", 4080),
    arrow("Pfeil_leer_1", 5160),
    arrow("Pfeil_leer_2", 6240),
    // The fields after their arrows, so they lie on top.
    field("KartenFeld", 4080),
    field("JokerFeld", 5160),
    field("BonusFeld", 6240),
    {.name = "Berechne_Karten_ohne_JB",
     .kind = ControlKind::Label,
     .left = 4200,
     .top = 840,
     .width = 6495,
     .height = 375,
     .text = "0",
     .fontSize = 12,
     .flags = ControlFlag::Bold,
     .foreground = Colors::Accent},
    pictureButton("Q1", 9360, 120, "Button09n.jpg", "Button09g.jpg"),
    {.name = "Label2_4",
     .kind = ControlKind::Label,
     .left = 10200,
     .top = 225,
     .width = 1575,
     .height = 855,
     .text = "Auswahl annehmen",
     .fontSize = 12,
     .flags = ControlFlag::Bold | ControlFlag::Centred | ControlFlag::WordWrap,
     .foreground = Colors::Accent},
    {.name = "OKTaste",
     .kind = ControlKind::PictureButton,
     .left = 11880,
     .top = 120,
     .width = 750,
     .height = 750,
     .normal = "OK_N.jpg",
     .pressed = "OK_G.jpg",
     .flags = ControlFlag::Stretch | ControlFlag::Hidden,
     .tooltip = "Fertig!"},
    exitPicture(12600),
    {.name = "Line1_1",
     .kind = ControlKind::Line,
     .left = 0,
     .top = 1220,
     .width = 13560,
     .height = 30,
     .foreground = Colors::Accent},
    {.name = "Line1_0",
     .kind = ControlKind::Line,
     .left = 0,
     .top = 8150,
     .width = 13560,
     .height = 30,
     .foreground = Colors::Accent},
    {.name = "Label2_3",
     .kind = ControlKind::Label,
     .left = 360,
     .top = 8280,
     .width = 12855,
     .height = 375,
     .fontSize = 12,
     .foreground = Colors::Accent},
};

// Tooltips and captions per language for the controls named here, matched by objectName.
const WindowText texts[] = {
    {"Q1", TextSlot::Tooltip, {" Hilfe ", " Help ", " Ayuda ", " Aide ", " Help-pagina "}},
    {"OKTaste",
     TextSlot::Tooltip,
     {" Auswahl annehmen ", " Accept choice ", " Elegir ", " Choisir ", " Keuze bevestigen "}},
    {"Label2_0", TextSlot::Caption, {"Karten", "Cards", "Naipes", "Cartes", "Kaarten"}},
    {"Label2_4",
     TextSlot::Caption,
     {"Auswahl annehmen", "Accept choice", "Elegir", "Choisir", "Kiezen"}},
    {"Label2_3",
     TextSlot::Caption,
     {"Bitte beachten: Bei vielen Karten wird das Spielfeld kleiner, damit es auf den "
      "Bildschirm passt.",
      "Mind: with many cards the board is drawn smaller, so that it fits on the screen.",
      "Ten en cuenta: con muchos naipes el tablero se hace más pequeño para que quepa en la "
      "pantalla.",
      "Veuillez noter : avec beaucoup de cartes, le plateau devient plus petit pour tenir sur "
      "l'écran.",
      "Let op: bij veel kaarten wordt het speelveld kleiner, zodat het op het scherm past."}},
};

// Not sunken: the one window without the edge.
const DialogDescription cardCountWindow = {.name = "A3_Kartenzahl",
                                           .width = 13560,
                                           .height = 8640,
                                           .heading = "Y_Kartenzahl",
                                           .exitTip = &ExitTips::Abandonar,
                                           .sunkenEdge = false,
                                           .controls = fixedControls,
                                           .texts = texts};

// Object names of the per-row controls, such as Schalter2_15 for the push button of button 15.
QString rowName(const char* stem, int i) {
    return QString::fromLatin1(stem) + QLatin1Char('_') + QString::number(i);
}

// A number with one blank before a value of 0 or more.
QString withSign(int value) {
    // A value of zero or more gets one blank, a negative value its minus sign, so both take the
    // same width: 12 gives " 12" and -3 gives "-3".
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

// A lamp picture decoded once by one lamp, for the size the lamps are drawn at, and shared.
QPixmap lampPicture(PictureBox& lamp, const QString& file) {
    // Loads the file into this one lamp and returns the decoded pixmap, or a null pixmap when
    // loading fails. The constructor's loop later sets that lamp's picture again.
    return lamp.loadPicture(file) ? lamp.picture() : QPixmap();
}

} // namespace

// Searches the table for the row whose button field equals the given button, so the table's order
// need not follow the buttons' order. Returns -1 for any button that no row names, including one
// out of range.
int CardCountDialog::rowOfButton(int button) {
    const auto& table = countChoiceTable();
    for (int row = 0; row < CountChoiceRows; ++row) {
        if (table[row].button == button)
            return row;
    }
    return -1;
}

// A null string for any index outside 0..Buttons-1. Otherwise the caption exactly as designed,
// leading blank kept.
QString CardCountDialog::caption(int button) {
    return button >= 0 && button < Buttons ? QString::fromLatin1(captions[button]) : QString();
}

// Null when the button has no row or the language has no column. The card count always takes the
// plural text. Jokers and bonus cards take the singular text for exactly one and the plural for
// any other number. A row of 15 cards, 1 joker and 2 bonus cards reads "15 cards, 1 joker, 2 bonus
// cards" in English.
QString CardCountDialog::spokenChoice(int button, const QString& language) {
    const int row = rowOfButton(button);
    if (row < 0 || languageColumn(language) < 0)
        return QString();
    const CountChoice& choice = countChoiceTable()[row];
    const auto counted = [&language](int n, const LangText& one, const LangText& many) {
        return n == 1 ? pickText(one, language) : pickText(many, language).arg(n);
    };
    return pickText(cardsSpoken, language).arg(choice.cards) + QStringLiteral(", ") +
           counted(choice.jokers, jokerSpoken, jokersSpoken) + QStringLiteral(", ") +
           counted(choice.bonus, bonusSpoken, bonusesSpoken);
}

// The picture cards are the cards minus jokers and bonus cards, and the pairs are half of that,
// rounded down by integer division. For 77:1:10 that gives 66 pictures and 33 pairs; for 15:1:0 it
// gives 14 and 7.
QString CardCountDialog::picturesLine(int cards, int jokers, int bonus, const QString& language) {
    if (languageColumn(language) < 0)
        return QString();
    const int pictures = cards - (jokers + bonus);
    return pickText(cardsText, language) + withSign(pictures) + pickText(pairsText, language) +
           withSign(pictures / 2);
}

// Builds the lamps and buttons from the caption table and wires them. It then fills the fields
// with the counts in force and puts keyboard focus on the button of the row in force.
CardCountDialog::CardCountDialog(GameState& state, SoundPlayer& sound, QWidget* parent)
    : KlappixDialog(state, sound, cardCountWindow, parent), m_state(state) {
    // names owns the objectName bytes that each ControlSpec points into. Reserving room for all of
    // them keeps push_back from moving earlier names while rows still refers to them, and both
    // vectors must live until addControls has used them.
    std::vector<QByteArray> names;
    std::vector<ControlSpec> rows;
    names.reserve(2 * Buttons);
    rows.reserve(2 * Buttons);
    for (int b = 0; b < Buttons; ++b) {
        const int left = columnLeft[b / ButtonsPerColumn];
        // Rows are 480 units apart, starting at 1320, just below Line1_1 at 1220. The fourteenth
        // place of a column is at 1320 + 480 * 13 = 7560, and its button ends at 8025, above
        // Line1_0 at 8150.
        const int top = 1320 + 480 * (b % ButtonsPerColumn);
        names.push_back(rowName("Schalter1", b).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Picture,
                        .left = left - 600,
                        .top = top,
                        .width = 540,
                        .height = 495,
                        .flags = ControlFlag::Stretch});
        names.push_back(rowName("Schalter2", b).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::PushButton,
                        .left = left,
                        .top = top,
                        .width = 1695,
                        .height = 465,
                        .text = captions[b],
                        .fontSize = 12,
                        .flags = ControlFlag::Bold,
                        .background = Colors::Window});
    }
    addControls(rows);

    // Each lamp picture is decoded once and shared by all seventy lamps.
    auto* firstLamp = control<PictureBox>(rowName("Schalter1", 0));
    // Both pictures are decoded through the first lamp, so they have the size the lamps are drawn
    // at. A missing file leaves a null pixmap.
    m_lampOn = lampPicture(*firstLamp, state.folders.graphicsDir + QStringLiteral("Lampe_an.jpg"));
    m_lampOff =
        lampPicture(*firstLamp, state.folders.graphicsDir + QStringLiteral("Lampe_aus.jpg"));
    m_openHand = openHandCursor(state.folders);
    m_grabHand = grabHandCursor(state.folders);
    // The lamps get a cursor from their own icon file, separate from the push buttons' open and
    // grabbing hands.
    const QCursor lampHand = cursorFromIco(
        state.folders.graphicsDir + QStringLiteral("X_GreifHand_re2.ico"), Qt::OpenHandCursor);
    for (int b = 0; b < Buttons; ++b) {
        auto* lamp = control<PictureBox>(rowName("Schalter1", b));
        // Every lamp starts unlit, whatever count is in force. select later compares pictureFile
        // against this same path to find the lamps it must turn off.
        lamp->setPicture(m_lampOff, state.folders.graphicsDir + QStringLiteral("Lampe_aus.jpg"));
        lamp->setCursor(lampHand);
        // The lamp and the button of a place both call select with the same button index b.
        connect(lamp, &PictureBox::clicked, this, [this, b] { select(b); });
        m_lamps.append(lamp);
        auto* button = control<QPushButton>(rowName("Schalter2", b));
        button->setCursor(m_openHand);
        // The filter swaps the hand cursors and handles Enter and Space; see eventFilter.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, b] { select(b); });
        // The lit lamp is the checked choice; the caption's three numbers said in words.
        setAccessibleRole(button, QAccessible::RadioButton);
        setAccessibleChecked(button, false);
        // Null for an unknown language; in that case no accessible name is set here.
        const QString spoken = spokenChoice(b, state.settings.language);
        if (!spoken.isNull())
            button->setAccessibleName(spoken);
        m_buttons.append(button);
    }

    // The fields open on the counts in force, not on those of any table row. The pictures line
    // keeps its designed 0 until a row is selected.
    control<QLabel>(QStringLiteral("KartenFeld"))
        ->setText(QString::number(state.countRow.cardCount));
    control<QLabel>(QStringLiteral("JokerFeld"))
        ->setText(QString::number(state.countRow.jokerCount));
    control<QLabel>(QStringLiteral("BonusFeld"))
        ->setText(QString::number(state.countRow.bonusCount));
    control<QLabel>(QStringLiteral("Label2_3"))->setWordWrap(true);

    connect(control<PictureButton>(QStringLiteral("OKTaste")), &PictureButton::clicked, this,
            &CardCountDialog::takeChoice);
    connect(control<PictureButton>(QStringLiteral("Q1")), &PictureButton::clicked, this,
            &CardCountDialog::openHelp);

    // The keyboard starts at the count in force: Enter or Space picks it, a second Enter takes it.
    // No count is the dialog's default button, which would be drawn marked for the mouse as well.
    for (QWidget* button : m_buttons)
        static_cast<QPushButton*>(button)->setAutoDefault(false);
    const int row = state.countRow.countChoice;
    // A countChoice outside 0..CountChoiceRows-1 starts the focus on button 0. value() with the
    // first button as fallback also covers a row whose button has no widget in the list.
    const int first = row >= 0 && row < CountChoiceRows ? countChoiceTable()[row].button : 0;
    m_buttons.value(first, m_buttons.first())->setFocus();
    const QString inForce = pickText(inForceSpoken, state.settings.language);
    // Only the button of a valid row in force is described as the current setting, and only when
    // the language has that text.
    if (row >= 0 && row < CountChoiceRows && !inForce.isNull())
        m_buttons.value(first)->setAccessibleDescription(inForce);
}

// Selecting does not change countChoice yet: only countSelection is written, and OK's takeChoice
// turns it into the choice.
void CardCountDialog::select(int button) {
    const int row = rowOfButton(button);
    // A button with no table row changes nothing: no lamp, field or selection.
    if (row < 0)
        return;
    const QString offFile = m_state.folders.graphicsDir + QStringLiteral("Lampe_aus.jpg");
    // Only a lamp whose file is not the unlit one is redrawn, normally just the lamp lit before,
    // so a click does not repaint every lamp.
    for (PictureBox* lamp : m_lamps) {
        if (lamp->pictureFile() != offFile)
            lamp->setPicture(m_lampOff, offFile);
    }
    // The lamp at the clicked button's index is lit; the counts below come from the table row
    // found for it.
    m_lamps[button]->setPicture(m_lampOn,
                                m_state.folders.graphicsDir + QStringLiteral("Lampe_an.jpg"));
    for (int b = 0; b < m_buttons.size(); ++b)
        setAccessibleChecked(m_buttons[b], b == button);
    // Enter now takes the choice; the dotted frame shows only to whom picked by key.
    QWidget* ok = control(QStringLiteral("OKTaste"));
    ok->show();
    // Focus moves to OK so that the next Enter takes the choice. Tab focus reason draws the focus
    // frame and any other reason does not, so a mouse pick leaves OK unmarked.
    ok->setFocus(m_pickedByKey ? Qt::TabFocusReason : Qt::OtherFocusReason);
    // The flag covers one pick only; the next mouse or key event on a button sets it afresh.
    m_pickedByKey = false;

    const CountChoice& choice = countChoiceTable()[row];
    auto* cards = control<QLabel>(QStringLiteral("KartenFeld"));
    auto* jokers = control<QLabel>(QStringLiteral("JokerFeld"));
    auto* bonus = control<QLabel>(QStringLiteral("BonusFeld"));
    cards->setText(QString::number(choice.cards));
    jokers->setText(QString::number(choice.jokers));
    bonus->setText(QString::number(choice.bonus));
    // Stored as the table row, not as the button index; takeChoice applies exactly this row.
    m_state.countRow.countSelection = qint16(row);

    // Read back from the fields, as the player sees them.
    const QString line = picturesLine(cards->text().toInt(), jokers->text().toInt(),
                                      bonus->text().toInt(), m_state.settings.language);
    // For an unknown language the line keeps its previous text.
    if (!line.isNull())
        control<QLabel>(QStringLiteral("Berechne_Karten_ohne_JB"))->setText(line);
}

// Reachable only after a select, since OK starts hidden and only select shows it. applyCountRow
// then sets the counts from that row.
void CardCountDialog::takeChoice() {
    showBusyPointer();
    m_state.countRow.countChoice = m_state.countRow.countSelection;
    applyCountRow(m_state.countRow, m_state.countRow.countChoice);
    finish(QDialog::Accepted);
}

void CardCountDialog::leave() {
    // 999 lies outside the table's rows and marks that nothing was taken. countChoice and the
    // counts keep their values.
    m_state.countRow.countSelection = 999;
    finish(QDialog::Rejected);
}

void CardCountDialog::openHelp() {
    // Modal over this window; control returns here when the help closes.
    InfoWindow help(m_state, sound(), InfoTopic::CardCount, this);
    help.openModal();
}

// The push buttons take the grabbing hand while held, the open hand again on release; Enter and
// Space on a focused one pick its count.
bool CardCountDialog::eventFilter(QObject* watched, QEvent* event) {
    // Anything that is not a push button goes to the base filter unchanged.
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button)
        return KlappixDialog::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        m_pickedByKey = false;
        // A mouse press or release means the next pick is not by key, so OK will get no focus
        // frame.
        button->setCursor(type == QEvent::MouseButtonPress ? m_grabHand : m_openHand);
    } else if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Space is left to QPushButton, which clicks on the release. The flag only marks that
        // click as a key pick.
        if (key->key() == Qt::Key_Space) {
            m_pickedByKey = true; // the button clicks on the release
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Not a default button, so Enter is the window's to give to the focused count.
            if (!key->isAutoRepeat()) {
                m_pickedByKey = true;
                button->click();
            }
            return true;
        }
    }
    return KlappixDialog::eventFilter(watched, event);
}
