/*
 * The score list for a Game, with the scoring values and language taken from GameState. The
 * constructor builds the fixed controls from the scoreList description and adds three controls per
 * player row. It writes the legend (fitLegend grows the window when it needs more height), lights
 * and fills one row per named player, and gives screen readers a sentence per row and, once the
 * game is over, the winners. The face picture follows the pointer as in eventFilter and
 * mouseMoveEvent. askNewGame opens the window modally and reports whether SpielBeginn, rather than
 * another way out, closed it.
 */
#include "scorelist.h"

#include "dialogs/infowindow.h"
#include "engine/spokenturn.h"
#include "platform/sound.h"
#include "widgets/cursors.h"
#include "widgets/picturebutton.h"
#include "widgets/picturestore.h"
#include "widgets/style.h"
#include "widgets/windowtexts.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

#include <vector>

namespace {

// One row of controls for each player slot.
constexpr int Rows = Card::MaxPlayers;
// Rows 0 to 8 form the first column. Each further group of nine starts 4320 units to the right.
constexpr int RowsPerColumn = 9;

// face_0 is the face that is shown. The hidden face_1, face_2, face_3 and face_5 only hold
// pictures that showFace copies into it.
const ControlSpec fixedControls[] = {
    headingPicture(4575, 1215),
    {.name = "Image1",
     .kind = ControlKind::Picture,
     .left = 5055,
     .top = 120,
     .width = 825,
     .height = 705,
     .picture = "Gesichtrahmen.jpg",
     .flags = ControlFlag::Stretch},
    {.name = "face_0",
     .kind = ControlKind::Picture,
     .left = 5220,
     .top = 345,
     .width = 480,
     .height = 480,
     .picture = "Gesicht0.jpg",
     .flags = ControlFlag::Stretch},
    {.name = "face_1",
     .kind = ControlKind::Picture,
     .left = 5220,
     .top = 345,
     .width = 480,
     .height = 480,
     .picture = "Gesicht1.jpg",
     .flags = ControlFlag::Stretch | ControlFlag::Hidden},
    {.name = "face_2",
     .kind = ControlKind::Picture,
     .left = 5220,
     .top = 345,
     .width = 480,
     .height = 480,
     .picture = "Gesicht2.jpg",
     .flags = ControlFlag::Stretch | ControlFlag::Hidden},
    {.name = "face_3",
     .kind = ControlKind::Picture,
     .left = 5220,
     .top = 345,
     .width = 480,
     .height = 480,
     .picture = "Gesicht3.jpg",
     .flags = ControlFlag::Stretch | ControlFlag::Hidden},
    {.name = "face_5",
     .kind = ControlKind::Picture,
     .left = 5220,
     .top = 345,
     .width = 480,
     .height = 480,
     .picture = "Gesicht5.jpg",
     .flags = ControlFlag::Stretch | ControlFlag::Hidden},
    pictureButton("SpielBeginn", 6000, 120, "Button01n.jpg", "Button01g.jpg"),
    {.name = "Label1_0",
     .kind = ControlKind::Label,
     .left = 5220,
     .top = 840,
     .width = 2295,
     .height = 375,
     .text = "Neues Spiel",
     .fontSize = 9.75,
     .flags = ControlFlag::Bold | ControlFlag::Centred,
     .foreground = Colors::Accent},
    pictureButton("Q1", 7440, 120, "Button09n.jpg", "Button09g.jpg"),
    {.name = "Image4",
     .kind = ControlKind::Picture,
     .left = 8880,
     .top = 240,
     .width = 570,
     .height = 390,
     .picture = "Punkte_Deko.jpg",
     .flags = ControlFlag::Stretch},
    exitPicture(9480),
    {.name = "Label1_1",
     .kind = ControlKind::Label,
     .left = 8880,
     .top = 840,
     .width = 1335,
     .height = 375,
     .text = "Ansehen",
     .fontSize = 9.75,
     .flags = ControlFlag::Bold | ControlFlag::Centred,
     .foreground = Colors::Accent},
    {.name = "Text1",
     .kind = ControlKind::Label,
     .left = 600,
     .top = 6240,
     .width = 9495,
     .height = 1215,
     .fontSize = 11.25,
     .flags = ControlFlag::Bold},
    // Who won, for screen readers only: empty, so it paints nothing; top left, so it is read
    // first of the window's texts. Shown at the end of a game.
    {.name = "Ergebnis",
     .kind = ControlKind::Label,
     .left = 0,
     .top = 0,
     .width = 15,
     .height = 15,
     .flags = ControlFlag::Hidden},
};

// Tooltips and captions per language, one column per language.
const WindowText texts[] = {
    {"SpielBeginn",
     TextSlot::Tooltip,
     {" Spiel sofort beginnen ", " Start to play ", " Empezar de nuevo enseguida ",
      " Recommencez le jeu immédiatement ", " Start het spel onmiddellijk opnieuw "}},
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
    "Bonuskarte:  ", "Bonus:  ", "Bonificación:  ", "Bonus:  ", "Bonuskaart:  "};
const LangText unequalLabel = {
    "   Ungleiche Karten:  ", "   Different:  ", "    Naipes distintos:  ",
    "    Cartes différentes:  ", "    Ongelijke kaarten:  "};
// The French column uses line breaks in place of blanks, so that legend is taller and fitLegend
// has to grow the window.
const LangText separator = {"   ", "   ", "   ", "\n", "   "};

// SpielEnde plays before the texts are applied.
const DialogDescription scoreList = {.name = "B4_Punkeliste",
                                     .width = 10410,
                                     .height = 7650,
                                     .heading = "Y_Punkte",
                                     .exitTip = &ExitTips::Cancelar,
                                     .sound = "SpielEnde",
                                     .soundMoment = SoundMoment::BeforeTexts,
                                     .controls = fixedControls,
                                     .texts = texts,
                                     .firstFocus = "Verlassen"}; // Enter is OK

// One blank before a value of 0 or more, the minus sign before a negative one.
QString points(qint16 value) {
    // Keeps values aligned: 5 becomes " 5" and -2 becomes "-2".
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

// For example, ("PunkteText", 4) gives "PunkteText_4". showFace also uses it to build "face_3" and
// similar names.
QString rowName(const char* stem, int i) {
    return QString::fromLatin1(stem) + QLatin1Char('_') + QString::number(i);
}

} // namespace

ScoreList::ScoreList(const GameState& state, const Game& game, SoundPlayer& sound, QWidget* parent)
    : KlappixDialog(state, sound, scoreList, parent), m_state(state), m_game(game) {
    // Each row: the score left of the name plate, the name on the plate.
    std::vector<QByteArray> names;
    std::vector<ControlSpec> rows;
    names.reserve(3 * Rows);
    for (int i = 0; i < Rows; ++i) {
        // Row 10, for example, gets column offset 4320 and top 1560 + 480 * 1 = 2040.
        const int column = 4320 * (i / RowsPerColumn);
        const int top = 1560 + 480 * (i % RowsPerColumn);
        names.push_back(rowName("NamenFeld", i).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Picture,
                        .left = 2160 + column,
                        .top = top,
                        .width = 2535,
                        .height = 375,
                        .flags = ControlFlag::Stretch});
        names.push_back(rowName("NamenText", i).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Label,
                        .left = 2280 + column,
                        .top = top + 15,
                        .width = 2415,
                        .height = 375,
                        .fontSize = 12,
                        .font = "MS Sans Serif",
                        .flags = ControlFlag::Bold});
        names.push_back(rowName("PunkteText", i).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Label,
                        .left = 1200 + column,
                        .top = top + 15,
                        .width = 855,
                        .height = 375,
                        .fontSize = 12,
                        .flags = ControlFlag::Bold,
                        .foreground = Colors::DarkRed});
    }
    // Added after the fixed controls, so control() finds rows and fixed controls by name alike.
    addControls(rows);

    // All plates start unlit. Score labels are right-aligned so the numbers line up against the
    // plate beside them.
    PictureStore store(state.folders);
    const QPixmap unlit = store.picture(QStringLiteral("NamenAus"));
    for (int i = 0; i < Rows; ++i) {
        control<PictureBox>(rowName("NamenFeld", i))
            ->setPicture(unlit, store.fileOf(QStringLiteral("NamenAus")));
        control<QLabel>(rowName("PunkteText", i))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // A null legend (unknown language) leaves Text1 empty. fitLegend runs afterwards because it
    // measures the label's text.
    const QString legendText = legend(state.scoring, state.settings.language);
    if (!legendText.isNull())
        control<QLabel>(QStringLiteral("Text1"))->setText(legendText);
    fitLegend();

    showNormalPointer();
    showScores();
    // Winners are only announced for a finished game that has at least one named player. The label
    // stays empty, so only its accessible name is read.
    if (game.phase == TurnPhase::Over && game.namedPlayers() > 0) {
        auto* result = control<QLabel>(QStringLiteral("Ergebnis"));
        result->setAccessibleName(SpokenTurn::winners(state.settings.language, game));
        result->show();
    }

    // The pointer: the open hand everywhere, the face reacts to it.
    setCursor(openHandCursor(state.folders));
    setMouseTracking(true);
    // Only this face is ever displayed. Other faces are copied into it.
    m_face = control<PictureBox>(QStringLiteral("face_0"));
    m_face->setCursor(cursorFromIco(
        state.folders.graphicsDir + QStringLiteral("X_GreifHand_re2.ico"), Qt::OpenHandCursor));
    m_help = control(QStringLiteral("Q1"));
    // Moves over these children do not reach the window's mouseMoveEvent, so the filter handles
    // them.
    for (QWidget* watched : {static_cast<QWidget*>(m_face), m_help}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
    connect(m_face, &PictureBox::clicked, this, [this] { showFace(5); });

    connect(control<PictureButton>(QStringLiteral("SpielBeginn")), &PictureButton::clicked, this,
            [this] {
                // Set before leave() so that askNewGame returns true.
                m_newGameChosen = true;
                leave();
            });
    connect(control<PictureButton>(QStringLiteral("Q1")), &PictureButton::clicked, this,
            &ScoreList::openHelp);
}

QString ScoreList::legend(const Scoring& scoring, const QString& language) {
    // An unknown language gives a null string, and the constructor then leaves Text1 alone.
    if (languageColumn(language) < 0)
        return QString();
    const QString sep = pickText(separator, language);
    const QChar lineBreak = QLatin1Char('\n');
    // In English with a pair value of 10, this yields "List of possible scores: ", a line break,
    // then "   Pairs =  10", and so on. In French each doubled separator becomes a blank line.
    return pickText(legendHeading, language) + lineBreak + sep + pickText(pairLabel, language) +
           points(scoring.pair) + sep + sep + pickText(jokerLabel, language) +
           points(scoring.joker) + sep + sep + pickText(bonusLabel, language) +
           points(scoring.bonus) + sep + lineBreak + pickText(unequalLabel, language) +
           points(scoring.unequal);
}

void ScoreList::showScores() {
    PictureStore store(m_state.folders);
    const QPixmap lit = store.picture(QStringLiteral("NamenEin"));
    // The count is clamped to the rows that exist, and players are indexed from 0. Rows beyond the
    // count stay unlit and empty.
    const int count = qBound(0, m_game.namedPlayers(), Rows);
    for (int i = 0; i < count; ++i) {
        const QString& name = m_game.players[i].name;
        const qint16 score = m_game.players[i].score;
        auto* nameText = control<QLabel>(rowName("NamenText", i));
        nameText->setText(name);
        // A screen reader reads the row as a sentence of its own; a bare name or number it
        // passes over.
        nameText->setAccessibleName(
            SpokenTurn::sentence(SpokenTurn::score(m_state.settings.language, name, score)));
        control<PictureBox>(rowName("NamenFeld", i))
            ->setPicture(lit, store.fileOf(QStringLiteral("NamenEin")));
        // The score's number is shown without the leading blank that points() adds in the legend.
        control<QLabel>(rowName("PunkteText", i))->setText(QString::number(score));
    }
}

// Where every separator is a line break (French) the legend is taller than its place: the
// label and the window grow so that no line is cut off.
void ScoreList::fitLegend() {
    auto* label = control<QLabel>(QStringLiteral("Text1"));
    const QFontMetrics metrics(label->font());
    // A height of 0x7fff gives the measurement practically unlimited room below the text.
    const QRect room(0, 0, label->width(), 0x7fff);
    // As the label lays the text out, or as a plain block when that is taller: at some font
    // sizes the two differ by a pixel.
    const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
    const int needed = std::max(
        metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, label->text()).height(),
        metrics.boundingRect(room, int(label->alignment()) | wrap, label->text()).height());
    if (needed <= label->height())
        return;
    // The window grows by the same amount because the legend sits at its bottom.
    const int grow = needed - label->height();
    label->resize(label->width(), needed);
    setFixedSize(width(), height() + grow);
}

void ScoreList::showFace(int index) {
    // A missing face name (there is no face_4) yields null, and the face stays as it was.
    auto* source = findChild<PictureBox*>(rowName("face", index));
    if (source && m_face)
        m_face->setPicture(source->picture(), source->pictureFile());
}

bool ScoreList::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the move, so the face chosen for the face or help button stands.
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_face) {
            showFace(3);
            // Plays on every move event over the face, not only on entering it.
            sound().play(QStringLiteral("Mmh"));
            return true;
        }
        if (watched == m_help) {
            showFace(1);
            return true;
        }
    }
    return KlappixDialog::eventFilter(watched, event);
}

void ScoreList::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the window itself show face 2 before the base class handles the event.
    showFace(2);
    KlappixDialog::mouseMoveEvent(event);
}

void ScoreList::openHelp() {
    // A local modal window; it is gone when openHelp returns.
    InfoWindow help(m_state, sound(), InfoTopic::ScoreList, this);
    help.openModal();
}

bool ScoreList::askNewGame() {
    // Reset on each opening so that an earlier choice does not carry over. The flag is read once
    // openModal has returned.
    m_newGameChosen = false;
    openModal();
    return m_newGameChosen;
}

void ScoreList::leave() {
    // Both ways out finish as Accepted. Only m_newGameChosen tells them apart.
    finish(QDialog::Accepted);
}
