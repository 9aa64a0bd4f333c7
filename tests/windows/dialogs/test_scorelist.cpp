/*
 * Tests the score list window: 18 rows of plate, name and score in two columns, the sentence a
 * screen reader reads for each row and for the winner, and the score legend with its fit in each
 * language. It also checks captions and tooltips, the ways of closing, the face picture that
 * changes as the pointer moves, and the help button. init resets the state and game before each
 * test, and givePlayers fills the game with numbered players. askNewGame runs the window modally,
 * so tests that call it first register a whenModalOpens callback that answers the window from
 * inside its loop.
 */
#include "dialogs/infowindow.h"
#include "dialogs/scorelist.h"
#include "widgets/picturebox.h"
#include "widgets/units.h"

#include "dialogsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace {

// Builds a row control's object name, e.g. ("NamenText", 9) gives "NamenText_9".
QString rowName(const char* stem, int i) {
    return QString::fromLatin1(stem) + QLatin1Char('_') + QString::number(i);
}

// Sends one pointer move (no button held) to a control, as the window system would.
void moveOver(QWidget* widget) {
    // The point is the centre of the widget, given both in its own coordinates and on screen.
    // sendEvent delivers the move at once, so its effect can be checked on the next line.
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, inside, widget->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

class TestPunkeliste : public QObject {
    Q_OBJECT

private slots:
    void init();

    void rows_data();
    void rows();
    void rowsReadAsOneSentence_data();
    void rowsReadAsOneSentence();
    void winnerReadFirstAtTheEnd_data();
    void winnerReadFirstAtTheEnd();
    void legend_data();
    void legend();
    void legendFitsInEveryLanguage();
    void captionsAndTooltips_data();
    void captionsAndTooltips();

    void closing_data();
    void closing();
    void faceFollowsThePointer();
    void helpOpensInfo04();

private:
    void givePlayers(int count);

    DialogFolder m_folder;
    GameState m_state;
    Game m_game;
};

void TestPunkeliste::init() {
    m_state = GameState();
    m_game = Game();
    m_folder.prepare(m_state);
}

// Player i is named "Spieler i" and scores (i - 1) * 5, so three players score 0, 5 and 10.
void TestPunkeliste::givePlayers(int count) {
    m_game.players.clear();
    for (int i = 1; i <= count; ++i)
        m_game.players.append({QStringLiteral("Spieler %1").arg(i), qint16((i - 1) * 5)});
    if (count == 0)
        m_game.players.append(Player{}); // nobody marked: the nameless stand-in
}

void TestPunkeliste::rows_data() {
    QTest::addColumn<int>("players");
    QTest::newRow("three players") << 3;
    QTest::newRow("eighteen players") << 18;
    QTest::newRow("nobody yet") << 0;
}

void TestPunkeliste::rows() {
    QFETCH(int, players);
    givePlayers(players);
    // The last player's score becomes -10; with three players the third row must show "-10".
    if (players > 0)
        m_game.players[players - 1].score = -10; // shown with its sign, no blank
    RecordingSound sound(m_state);
    ScoreList list(m_state, m_game, sound);

    // All 18 rows exist whatever the number of players. Rows past the last player have empty texts
    // and the NamenAus plate. With no players, every row is empty, even though givePlayers added
    // one nameless player.
    for (int i = 0; i < 18; ++i) {
        auto* plate = control<PictureBox>(&list, rowName("NamenFeld", i));
        auto* name = control<QLabel>(&list, rowName("NamenText", i));
        auto* score = control<QLabel>(&list, rowName("PunkteText", i));
        QVERIFY(plate && name && score);
        if (i < players) {
            QCOMPARE(name->text(), QStringLiteral("Spieler %1").arg(i + 1));
            QCOMPARE(name->textFormat(), Qt::PlainText); // "<b>Tom" shows as typed
            QCOMPARE(name->font().family(), QString("MS Sans Serif"));
            QCOMPARE(score->text(),
                     i + 1 == players ? QStringLiteral("-10") : QString::number(i * 5));
            QVERIFY(plate->pictureFile().endsWith(QStringLiteral("NamenEin.jpg")));
        } else {
            QVERIFY(name->text().isEmpty());
            QVERIFY(score->text().isEmpty());
            QVERIFY(plate->pictureFile().endsWith(QStringLiteral("NamenAus.jpg")));
        }
        QVERIFY(plate->hasPicture());
        // Nine rows a column; the score stands left of the plate, level with the name.
        const int column = 4320 * (i / 9);
        const int top = 1560 + 480 * (i % 9);
        QCOMPARE(plate->geometry(), luRect(2160 + column, top, 2535, 375, 100));
        QCOMPARE(name->geometry(), luRect(2280 + column, top + 15, 2415, 375, 100));
        QCOMPARE(score->geometry(), luRect(1200 + column, top + 15, 855, 375, 100));
        QVERIFY(score->alignment() & Qt::AlignRight);
    }
    // The first player always scores 0.
    if (players > 0)
        QCOMPARE(control<QLabel>(&list, "PunkteText_0")->text(), QStringLiteral("0"));
    if (players == 18) // player 10 heads the right column
        QCOMPARE(control<QLabel>(&list, "NamenText_9")->geometry().topLeft(),
                 QPoint(lu(6600, 100), lu(1575, 100)));
    // The list is built but not shown, and it has already played exactly one "SpielEnde".
    QCOMPARE(sound.played, QStringList{QStringLiteral("SpielEnde")});
}

// The player names stay as they are in every language; only the unit and the sign word change.
// French puts a space before the colon and uses the singular "point" for 0.
void TestPunkeliste::rowsReadAsOneSentence_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("D") << "D"
                       << QStringList{"Spieler 1: 0 Punkte.", "Spieler 2: 5 Punkte.",
                                      "Spieler 3: minus 10 Punkte."};
    QTest::newRow("E") << "E"
                       << QStringList{"Spieler 1: 0 points.", "Spieler 2: 5 points.",
                                      "Spieler 3: minus 10 points."};
    QTest::newRow("F") << "F"
                       << QStringList{"Spieler 1 : 0 point.", "Spieler 2 : 5 points.",
                                      "Spieler 3 : moins 10 points."};
}

// A screen reader passes over a bare name or number: each row is read as one sentence.
void TestPunkeliste::rowsReadAsOneSentence() {
    QFETCH(QString, language);
    QFETCH(QStringList, rows);
    m_state.settings.language = language;
    givePlayers(3);
    m_game.players[2].score = -10;
    RecordingSound sound(m_state);
    ScoreList list(m_state, m_game, sound);
    for (int i = 0; i < 3; ++i) {
        // The accessible name of each NamenText label carries name, score and unit, so a screen
        // reader gets the whole row from one control.
        QAccessibleInterface* row =
            QAccessible::queryAccessibleInterface(control<QLabel>(&list, rowName("NamenText", i)));
        QVERIFY(row);
        QCOMPARE(row->text(QAccessible::Name), rows[i]);
    }
}

// running -1 gives a game still in its first-card phase with 6 cards on the board; 0 gives a
// finished game with an empty board. With scores 0, 5 and 10, "Spieler 3" wins with 10.
void TestPunkeliste::winnerReadFirstAtTheEnd_data() {
    QTest::addColumn<int>("running");
    QTest::addColumn<int>("cardsLeft");
    QTest::addColumn<QString>("said"); // empty: nothing read
    QTest::newRow("the game is over") << 0 << 0 << "Spieler 3 gewinnt und hat 10 Punkte.";
    QTest::newRow("during a game (F6)") << -1 << 6 << "";
}

// At the end of a game the winner is read with the list, first of its texts; it shows nothing.
void TestPunkeliste::winnerReadFirstAtTheEnd() {
    QFETCH(int, running);
    QFETCH(int, cardsLeft);
    QFETCH(QString, said);
    givePlayers(3);
    m_game.board.lay(QVector<CardCode>(cardsLeft, 1));
    m_game.phase = running == -1 ? TurnPhase::FirstCard : TurnPhase::Over;
    RecordingSound sound(m_state);
    ScoreList list(m_state, m_game, sound);
    // The list is shown so that isVisible reports whether the label is really visible, since a
    // child of a hidden window is never visible.
    list.show();
    auto* result = control<QLabel>(&list, QStringLiteral("Ergebnis"));
    QVERIFY(result);
    QCOMPARE(result->isVisible(), !said.isEmpty());
    // Ergebnis never shows text; the winner sentence exists only as its accessible name. Every
    // other visible label must lie strictly lower, so the winner is read first.
    QVERIFY(result->text().isEmpty());
    if (said.isEmpty())
        return;
    QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name), said);
    for (QLabel* label : list.findChildren<QLabel*>()) {
        if (label != result && label->isVisible())
            QVERIFY(label->geometry().top() > result->geometry().top());
    }
}

void TestPunkeliste::legend_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("joker");
    QTest::addColumn<QString>("expected");
    // The joker value is put into the legend as it is set, e.g. -10 or 3. For code "X" the test
    // expects Text1 to hold no text.
    QTest::newRow("German") << "D" << -10
                            << QStringLiteral("Punkte im Spiel:  \n"
                                              "   Pärchen:   5      Jokerkarte:  -10      "
                                              "Bonuskarte:   10   \n"
                                              "   Ungleiche Karten:   0");
    QTest::newRow("French: a line for every item")
        << "F" << -10
        << QStringLiteral("Points dans le jeu:\n\n2 mêmes cartes:   5\n\nJoker:  -10\n\n"
                          "Bonus:   10\n\n    Cartes différentes:   0");
    QTest::newRow("English, other joker value")
        << "E" << 3
        << QStringLiteral("List of possible scores: \n   Pairs =  5      Joker:   3      "
                          "Bonus:   10   \n   Different:   0");
    QTest::newRow("unknown language keeps the designed text") << "X" << -10 << QString();
}

void TestPunkeliste::legend() {
    QFETCH(QString, language);
    QFETCH(int, joker);
    QFETCH(QString, expected);
    m_state.settings.language = language;
    m_state.scoring.joker = qint16(joker);
    RecordingSound sound(m_state);
    ScoreList list(m_state, m_game, sound);
    QCOMPARE(control<QLabel>(&list, "Text1")->text(), expected);
}

// French puts every item on a line of its own; no line may be cut off by the label or the window.
void TestPunkeliste::legendFitsInEveryLanguage() {
    // A fresh list is built for each of the five codes. The needed box is measured at the label's
    // width with room for 10000 rows of height. The flags have no word wrap, so each line split at
    // a newline must fit the width on its own.
    for (const char* language : {"D", "E", "S", "F", "NL"}) {
        m_state.settings.language = QString::fromLatin1(language);
        RecordingSound sound(m_state);
        ScoreList list(m_state, m_game, sound);
        auto* text = control<QLabel>(&list, "Text1");
        const QFontMetrics metrics(text->font());
        const QRect needed = metrics.boundingRect(QRect(0, 0, text->width(), 10000),
                                                  Qt::AlignLeft | Qt::AlignTop, text->text());
        QVERIFY2(needed.height() <= text->height(), language);
        QVERIFY2(needed.width() <= text->width(), language);
        QVERIFY2(text->geometry().bottom() < list.height(), language);
        QCOMPARE(list.width(), lu(10410, 100));
        // The width is fixed in every language; the height is fixed too, except in French, whose
        // legend has more lines.
        if (m_state.settings.language != QLatin1String("F"))
            QCOMPARE(list.height(), lu(7650, 100));
    }
}

// Tooltips carry a space on each side. The code "nl" in lower case is none of the five, so it
// expects the German captions, no heading picture and no tooltips.
void TestPunkeliste::captionsAndTooltips_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("captions"); // Label1_0, Label1_1
    QTest::addColumn<QStringList>("tooltips"); // SpielBeginn, Verlassen, Q1
    QTest::newRow("D") << "D"
                       << "Y_Punkte_de.jpg" << QStringList{"Neues Spiel", "Ansehen"}
                       << QStringList{" Spiel sofort beginnen ", " Verlassen ", " Hilfe "};
    QTest::newRow("F") << "F"
                       << "Y_Punkte_fr.jpg" << QStringList{"Nouveau jeu", "Regarder"}
                       << QStringList{" Recommencez le jeu immédiatement ", " Quitter ", " Aide "};
    QTest::newRow("S") << "S"
                       << "Y_Punkte_es.jpg" << QStringList{"Juego nuevo", "Ver imágenes"}
                       << QStringList{" Empezar de nuevo enseguida ", " Cancelar ", " Ayuda "};
    QTest::newRow("NL") << "NL"
                        << "Y_Punkte_nl.jpg" << QStringList{"Start spel", "Kijken"}
                        << QStringList{" Start het spel onmiddellijk opnieuw ", " Exit ",
                                       " Help-pagina "};
    QTest::newRow("unknown") << "nl"
                             << "" << QStringList{"Neues Spiel", "Ansehen"}
                             << QStringList{"", "", ""};
}

void TestPunkeliste::captionsAndTooltips() {
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, tooltips);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    ScoreList list(m_state, m_game, sound);
    auto* kopf = control<PictureBox>(&list, "Kopf");
    QCOMPARE(kopf->hasPicture(), !heading.isEmpty());
    if (!heading.isEmpty())
        QVERIFY(kopf->pictureFile().endsWith(heading));
    QCOMPARE(control<QLabel>(&list, "Label1_0")->text(), captions[0]);
    QCOMPARE(control<QLabel>(&list, "Label1_1")->text(), captions[1]);
    QCOMPARE(control<QWidget>(&list, "SpielBeginn")->toolTip(), tooltips[0]);
    QCOMPARE(control<QWidget>(&list, "Verlassen")->toolTip(), tooltips[1]);
    QCOMPARE(control<QWidget>(&list, "Q1")->toolTip(), tooltips[2]);
}

// Only the SpielBeginn button asks for a new game; the board button, the window manager's close
// and Escape all give false.
void TestPunkeliste::closing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("newGame");
    QTest::newRow("new game") << "SpielBeginn" << true;
    QTest::newRow("look at the board") << "Verlassen" << false;
    QTest::newRow("window manager") << "close" << false;
    QTest::newRow("Escape") << "Escape" << false;
}

void TestPunkeliste::closing() {
    QFETCH(QString, how);
    QFETCH(bool, newGame);
    givePlayers(3);
    RecordingSound sound(m_state);
    ScoreList list(m_state, m_game, sound);
    bool answered = false;
    whenModalOpens([&](QWidget* modal) {
        QCOMPARE(modal, &list);
        answerModal(modal, how);
        answered = true;
    });
    // After askNewGame returns, the list is hidden and no override cursor is left set.
    QCOMPARE(list.askNewGame(), newGame);
    QVERIFY(answered);
    QVERIFY(!list.isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestPunkeliste::faceFollowsThePointer() {
    RecordingSound sound(m_state);
    ScoreList list(m_state, m_game, sound);
    list.show();
    // The face starts on Gesicht0, and both the face and the window show the open hand; the sound
    // of the game's end is cleared so only the sounds of the moves are counted.
    auto* face = control<PictureBox>(&list, "face_0");
    QVERIFY(face->pictureFile().endsWith(QStringLiteral("Gesicht0.jpg")));
    QVERIFY(sameCursor(face->cursor(), m_folder.openHand()));
    QVERIFY(sameCursor(list.cursor(), m_folder.openHand()));
    sound.played.clear();

    // Two moves over the face switch it to Gesicht3 and play "Mmh" each time.
    moveOver(face);
    moveOver(face);
    QVERIFY(face->pictureFile().endsWith(QStringLiteral("Gesicht3.jpg")));
    QCOMPARE(sound.played, (QStringList{"Mmh", "Mmh"})); // every move starts it again

    // A move over Q1 shows Gesicht1, a move over the window shows Gesicht2 and a click on the face
    // shows Gesicht5. None of these plays a sound, so the count stays at the two from the face.
    moveOver(control<QWidget>(&list, "Q1"));
    QVERIFY(face->pictureFile().endsWith(QStringLiteral("Gesicht1.jpg")));
    moveOver(&list);
    QVERIFY(face->pictureFile().endsWith(QStringLiteral("Gesicht2.jpg")));
    QTest::mouseClick(face, Qt::LeftButton);
    QVERIFY(face->pictureFile().endsWith(QStringLiteral("Gesicht5.jpg")));
    QVERIFY(face->hasPicture());
    QCOMPARE(sound.played.count(), 2);
}

void TestPunkeliste::helpOpensInfo04() {
    RecordingSound sound(m_state);
    ScoreList list(m_state, m_game, sound);
    QString seen;
    // The second whenModalOpens is given the list as its last argument. Its callback runs for the
    // help window that the click on Q1 opens modally inside the list's own loop: it records the
    // help's object name and closes it.
    whenModalOpens([&](QWidget* modal) {
        // The help runs modally inside the click; it is answered from its own loop.
        whenModalOpens(
            [&](QWidget* help) {
                seen = help->objectName();
                help->close();
            },
            modal);
        QTest::mouseClick(modal->findChild<QWidget*>("Q1"), Qt::LeftButton);
        // Once the help is closed, control is back in the list, which is still open; leave then
        // ends it, so askNewGame returns false.
        QVERIFY(modal->isVisible()); // back in the list
        list.leave();
    });
    QVERIFY(!list.askNewGame());
    QCOMPARE(seen, QStringLiteral("Info04"));
}

QTEST_MAIN(TestPunkeliste)
#include "test_scorelist.moc"
