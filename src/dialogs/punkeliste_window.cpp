/*
 * The score list shown at the end of a game. The constructor plays "SpielEnde", builds the fixed
 * controls and then three controls for each possible player row, and fills in the scoring legend
 * (fitLegend grows it if needed) and each player's name and score from GameState. Only face_0 is
 * shown; the hidden face_N pictures are sources that showFace copies into it as the pointer moves
 * over the window, the face or the help button. SpielBeginn sets newGameRequested and leaves,
 * Verlassen just leaves, and Q1 opens help topic 4 as a modal window.
 */
#include "punkeliste_window.h"

#include "dialogs/info_window.h"
#include "platform/sound.h"
#include "ui/common/cursors.h"
#include "ui/common/picturebutton.h"
#include "ui/common/tastenablage.h"
#include "ui/common/units.h"
#include "ui/common/windowtexts.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

#include <vector>

namespace {

// The window's size in the same layout units as every ControlSpec position below.
constexpr int WidthLu = 10410;
constexpr int HeightLu = 7650;
// One row of controls for each player slot; rows beyond the player count stay built but unlit and
// empty.
constexpr int Rows = Card::MaxPlayers;
// Rows 0 to 8 fill the first column and the next rows start a new column 4320 units to the right.
// For example, row 10 lands at column offset 4320 and top 1560 + 480 * 1 = 2040.
constexpr int RowsPerColumn = 9;
constexpr QRgb Accent = qRgb(0, 154, 214);
constexpr QRgb DarkRed = qRgb(128, 0, 0);

// All face_N pictures sit at the same spot. face_0 is the visible one, and the hidden ones only
// hold pictures for showFace to copy.
const ControlSpec fixedControls[] = {
    {"Kopf", ControlKind::Picture, 0, 0, 4575, 1215, nullptr, nullptr, nullptr, 0,
     ControlFlag::Stretch},
    {"Image1", ControlKind::Picture, 5055, 120, 825, 705, nullptr, "Gesichtrahmen.jpg", nullptr, 0,
     ControlFlag::Stretch},
    {"face_0", ControlKind::Picture, 5220, 345, 480, 480, nullptr, "Gesicht0.jpg", nullptr, 0,
     ControlFlag::Stretch},
    {"face_1", ControlKind::Picture, 5220, 345, 480, 480, nullptr, "Gesicht1.jpg", nullptr, 0,
     ControlFlag::Stretch | ControlFlag::Hidden},
    {"face_2", ControlKind::Picture, 5220, 345, 480, 480, nullptr, "Gesicht2.jpg", nullptr, 0,
     ControlFlag::Stretch | ControlFlag::Hidden},
    {"face_3", ControlKind::Picture, 5220, 345, 480, 480, nullptr, "Gesicht3.jpg", nullptr, 0,
     ControlFlag::Stretch | ControlFlag::Hidden},
    {"face_5", ControlKind::Picture, 5220, 345, 480, 480, nullptr, "Gesicht5.jpg", nullptr, 0,
     ControlFlag::Stretch | ControlFlag::Hidden},
    {"SpielBeginn", ControlKind::PictureButton, 6000, 120, 750, 750, nullptr, "Button01g.jpg",
     "Button01n.jpg", 0, ControlFlag::Stretch},
    {"Label1_0", ControlKind::Label, 5220, 840, 2295, 375, "Neues Spiel", nullptr, nullptr, 9.75,
     ControlFlag::Bold | ControlFlag::Centred, Accent},
    {"Q1", ControlKind::PictureButton, 7440, 120, 750, 750, nullptr, "Button09g.jpg",
     "Button09n.jpg", 0, ControlFlag::Stretch},
    {"Image4", ControlKind::Picture, 8880, 240, 570, 390, nullptr, "Punkte_Deko.jpg", nullptr, 0,
     ControlFlag::Stretch},
    {"Verlassen", ControlKind::PictureButton, 9480, 120, 750, 750, nullptr, "EXIT_G.jpg",
     "EXIT_N.jpg", 0, ControlFlag::Stretch},
    {"Label1_1", ControlKind::Label, 8880, 840, 1335, 375, "Ansehen", nullptr, nullptr, 9.75,
     ControlFlag::Bold | ControlFlag::Centred, Accent},
    {"Text1", ControlKind::Label, 600, 6240, 9495, 1215, nullptr, nullptr, nullptr, 11.25,
     ControlFlag::Bold},
};

// Tooltips and captions, one column per language, applied by applyWindowTexts after the legend is
// built.
const WindowText texts[] = {
    {"SpielBeginn",
     TextSlot::Tooltip,
     {" Spiel sofort beginnen ", " Start to play ", " Comience el juego de nuevo inmediatamente ",
      " Recommencez le jeu immédiatement ", " Start het spel onmiddellijk opnieuw "}},
    {"Verlassen",
     TextSlot::Tooltip,
     {" Verlassen ", " Exit ", " Canselar ", " Quitter ", " Exit "}},
    {"Q1", TextSlot::Tooltip, {" Hilfe ", " Help ", " Ayuda ", " Aide ", " Help-pagina "}},
    {"Label1_0",
     TextSlot::Caption,
     {"Neues Spiel", "New game", "Juego nuevo", "Nouveau jeu", "Start spel"}},
    {"Label1_1", TextSlot::Caption, {"Ansehen", "See", "Ver imágenes", "Regarder", "Kijken"}},
};

// The legend's parts; a line break is written as '\n'.
const LangText legendHeading = {"Punkte im Spiel:  ", "List of possible scores: ",
                                "Puntos de juego:", "Points dans le jeu:", "Wedstrijdpunten:  "};
const LangText pairLabel = {
    "Pärchen:  ", "Pairs = ", "Pareja:  ", "2 mêmes cartes:  ", "Dezelfde kaarten:  "};
const LangText jokerLabel = {"Jokerkarte:  ", "Joker:  ", "Joker:  ", "Joker:  ", "Jokerkaart:  "};
const LangText bonusLabel = {
    "Bonuskarte:  ", "Bonus:  ", "Gratificación:  ", "Bonus:  ", "Bonuskaart:  "};
const LangText unequalLabel = {"   Ungleiche Karten:  ", "   Different:  ", "    Disparejo:  ",
                               "    Cartes inégales:  ", "    Ongelijke kaarten:  "};
// In the French column each separator is a line break, so that legend runs over several lines.
// fitLegend makes room for it.
const LangText separator = {"   ", "   ", "   ", "\n", "   "};

// One blank before a value of 0 or more, the minus sign before a negative one.
QString points(qint16 value) {
    // Keeps values aligned: 5 becomes " 5" and -2 becomes "-2".
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

// For example, ("NamenFeld", 3) gives "NamenFeld_3". showFace also uses it to build "face_2" and
// similar names.
QString rowName(const char* stem, int i) {
    return QString::fromLatin1(stem) + QLatin1Char('_') + QString::number(i);
}

} // namespace

B4_Punkeliste::B4_Punkeliste(GameState& state, SoundPlayer& sound, QWidget* parent)
    : KlappixDialog(state, WidthLu, HeightLu, parent), m_sound(sound) {
    setObjectName(QStringLiteral("B4_Punkeliste"));
    m_sound.play(QStringLiteral("SpielEnde"));

    m_controls = buildControls(this, state, fixedControls);
    // Each row: the score left of the name plate, the name on the plate.
    std::vector<QByteArray> names;
    std::vector<ControlSpec> rows;
    names.reserve(3 * Rows);
    for (int i = 0; i < Rows; ++i) {
        // Integer division picks the column and the remainder picks the line within it.
        const int column = 4320 * (i / RowsPerColumn);
        const int top = 1560 + 480 * (i % RowsPerColumn);
        names.push_back(rowName("NamenFeld", i).toLatin1());
        rows.push_back({names.back().constData(), ControlKind::Picture, 2160 + column, top, 2535,
                        375, nullptr, nullptr, nullptr, 0, ControlFlag::Stretch});
        names.push_back(rowName("NamenText", i).toLatin1());
        rows.push_back({names.back().constData(), ControlKind::Label, 2280 + column, top + 15, 2415,
                        375, nullptr, nullptr, nullptr, 12,
                        ControlFlag::Bold | ControlFlag::Transparent});
        names.push_back(rowName("PunkteText", i).toLatin1());
        rows.push_back({names.back().constData(), ControlKind::Label, 1200 + column, top + 15, 855,
                        375, nullptr, nullptr, nullptr, 12,
                        ControlFlag::Bold | ControlFlag::Transparent, DarkRed});
    }
    // The row controls join the same name-to-widget map as the fixed ones, so later lookups by
    // name find both.
    m_controls.insert(buildControls(this, state, rows.data(), int(rows.size())));

    // Every plate starts with the unlit picture. showScores lights only the rows that have a
    // player.
    TastenAblage store(state);
    const QPixmap unlit = store.picture(QStringLiteral("NamenAus"));
    for (int i = 0; i < Rows; ++i) {
        static_cast<PictureBox*>(m_controls.value(rowName("NamenFeld", i)))
            ->setPicture(unlit, store.fileOf(QStringLiteral("NamenAus")));
        // Right alignment lines the score numbers up against the name plate to their right.
        static_cast<QLabel*>(m_controls.value(rowName("PunkteText", i)))
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    loadHeading(static_cast<PictureBox*>(m_controls.value(QStringLiteral("Kopf"))), state,
                QStringLiteral("Y_Punkte"));
    const QString legendText = legend(state, state.language);
    // A null legend (unknown language) leaves Text1 with its empty text.
    if (!legendText.isNull())
        static_cast<QLabel*>(m_controls.value(QStringLiteral("Text1")))->setText(legendText);
    // Must run after the text is set, since it measures that text.
    fitLegend();
    applyWindowTexts(m_controls, texts, state.language);

    showNormalPointer();
    // The rows are filled before the pointer and face wiring, so the window is complete when first
    // shown.
    showScores();

    // The pointer: the open hand everywhere, the face reacts to it.
    setCursor(openHandCursor(state));
    setMouseTracking(true);
    // The only face that is displayed. Every later face change replaces its picture rather than
    // showing another widget.
    m_face = static_cast<PictureBox*>(m_controls.value(QStringLiteral("face_0")));
    m_face->setCursor(cursorFromIco(state.graphicsDir + QStringLiteral("X_GreifHand_re2.ico"),
                                    Qt::OpenHandCursor));
    m_help = m_controls.value(QStringLiteral("Q1"));
    // Mouse moves over these two children go to them and not to the window. The filter lets the
    // window react to moves over the face and over the help button separately.
    for (QWidget* watched : {static_cast<QWidget*>(m_face), m_help}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
    connect(m_face, &PictureBox::clicked, this, [this] { showFace(5); });

    connect(static_cast<PictureButton*>(m_controls.value(QStringLiteral("SpielBeginn"))),
            &PictureButton::clicked, this, [this] {
                // Set before leave() so that the opener finds the request once the window has
                // closed.
                m_state.newGameRequested = 1;
                leave();
            });
    connect(static_cast<PictureButton*>(m_controls.value(QStringLiteral("Verlassen"))),
            &PictureButton::clicked, this, &B4_Punkeliste::leave);
    connect(static_cast<PictureButton*>(m_help), &PictureButton::clicked, this,
            &B4_Punkeliste::openHelp);
}

QString B4_Punkeliste::legend(const GameState& state, const QString& language) {
    // An unknown language code yields a null string, which the constructor takes to mean "leave
    // Text1 alone".
    if (languageColumn(language) < 0)
        return QString();
    const QString sep = pickText(separator, language);
    const QChar lineBreak = QLatin1Char('\n');
    // In English with a pair value of 10 this reads "List of possible scores: ", a break, then "
    // Pairs =  10" and so on. In French every sep is '\n', and each doubled sep leaves a blank
    // line.
    return pickText(legendHeading, language) + lineBreak + sep + pickText(pairLabel, language) +
           points(state.pointsPair) + sep + sep + pickText(jokerLabel, language) +
           points(state.pointsJoker) + sep + sep + pickText(bonusLabel, language) +
           points(state.pointsBonus) + sep + lineBreak + pickText(unequalLabel, language) +
           points(state.pointsUnequal);
}

void B4_Punkeliste::showScores() {
    TastenAblage store(m_state);
    const QPixmap lit = store.picture(QStringLiteral("NamenEin"));
    // playerCount is clamped to 0..Rows, so a count that is too large or negative cannot address
    // rows that do not exist.
    const int count = qBound(0, int(m_state.playerCount), Rows);
    for (int i = 0; i < count; ++i) {
        // Names and scores are keyed from 1, so row i shows player i + 1. value() gives an empty
        // name or 0 for a missing key.
        static_cast<QLabel*>(m_controls.value(rowName("NamenText", i)))
            ->setText(m_state.playerNames.value(i + 1));
        static_cast<PictureBox*>(m_controls.value(rowName("NamenFeld", i)))
            ->setPicture(lit, store.fileOf(QStringLiteral("NamenEin")));
        static_cast<QLabel*>(m_controls.value(rowName("PunkteText", i)))
            ->setText(QString::number(m_state.playerScores.value(i + 1)));
    }
}

// Where every separator is a line break (French) the legend is taller than its place: the
// label and the window grow so that no line is cut off.
void B4_Punkeliste::fitLegend() {
    auto* label = static_cast<QLabel*>(m_controls.value(QStringLiteral("Text1")));
    const QFontMetrics metrics(label->font());
    // A height of 0x7fff acts as unlimited room at the label's width. Without a word-wrap flag,
    // only the explicit '\n' breaks add lines.
    const int needed = metrics
                           .boundingRect(QRect(0, 0, label->width(), 0x7fff),
                                         Qt::AlignLeft | Qt::AlignTop, label->text())
                           .height();
    if (needed <= label->height())
        return;
    // The window grows by the same amount, because the legend sits at the bottom and would
    // otherwise be cut off.
    const int grow = needed - label->height();
    label->resize(label->width(), needed);
    setFixedSize(width(), height() + grow);
}

void B4_Punkeliste::showFace(int index) {
    // An index with no face control (there is no face_4) finds nothing, and the face is left as it
    // is.
    auto* source = static_cast<PictureBox*>(m_controls.value(rowName("face", index)));
    if (source && m_face)
        m_face->setPicture(source->picture(), source->pictureFile());
}

bool B4_Punkeliste::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the move, so the face chosen here is not replaced on the same move.
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_face) {
            showFace(3);
            // Plays on every move event over the face, not just once on entering it.
            m_sound.play(QStringLiteral("Mmh"));
            return true;
        }
        if (watched == m_help) {
            showFace(1);
            return true;
        }
    }
    return KlappixDialog::eventFilter(watched, event);
}

void B4_Punkeliste::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the window's own background show face 2. The base class still gets the event.
    showFace(2);
    KlappixDialog::mouseMoveEvent(event);
}

void B4_Punkeliste::openHelp() {
    // A local window shown modally; it is destroyed when openHelp returns.
    InfoWindow help(m_state, m_sound, 4, this);
    help.openModal();
}

void B4_Punkeliste::leave() {
    // The busy pointer is shown only while accept() runs, then the normal one returns.
    showBusyPointer();
    accept();
    showNormalPointer();
}
