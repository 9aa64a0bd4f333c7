/*
 * Tests the window that asks whether to go on with an unfinished saved game. It checks which
 * answer each button, key or close gives, the texts, heading picture and accessible names in each
 * language, how player names and scores are listed, and how the window's height follows the number
 * of players. The game helper builds a SavedGame, and every test builds a ResumeQuestion from it
 * over a state that init resets and prepares in the DialogFolder before each test. Answers to the
 * modal window come from a callback registered with whenModalOpens before openModal is called,
 * because openModal only returns once the window is answered.
 */
#include "dialogs/resumequestion.h"
#include "widgets/picturebox.h"
#include "widgets/units.h"

#include "dialogsupport.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

// Three players, 12 cards left, Ben's turn.
SavedGame game(int players = 3, int cardsLeft = 12) {
    // All 15 places get card code 1, then places cardsLeft to 14 are taken, so cardsLeft cards
    // stay; e.g. 12 takes places 12, 13 and 14. The first player scores 15 and player i scores
    // 5*i, so three players give Anna (15), Ben (5), Zoë (10); names past the third become "Kind
    // n" with n = i + 1.
    SavedGame g;
    g.cardCount = 15;
    g.game.board.lay(QVector<CardCode>(15, 1));
    for (int p = cardsLeft; p < 15; ++p)
        g.game.board.take(p);
    const QStringList names{"Anna", "Ben", "Zoë"};
    for (int i = 0; i < players; ++i)
        g.game.players.append({i < names.size() ? names[i] : QStringLiteral("Kind %1").arg(i + 1),
                               qint16(i == 0 ? 15 : 5 * i)});
    g.game.current = 1;
    g.game.phase = TurnPhase::FirstCard;
    return g;
}

} // namespace

class TestFortsetzen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void answers_data();
    void answers();
    void texts_data();
    void texts();
    void playersAsTheyAreWritten();
    void eighteenLongNamesFit();
    void heightFollowsThePlayers();

private:
    DialogFolder m_folder;
    GameState m_state;
};

// A fresh state for every test, so a language or name set by one test does not reach the next; the
// folder is prepared again for it.
void TestFortsetzen::init() {
    m_state = GameState();
    m_folder.prepare(m_state);
}

// "how" is a small script: a button name or key for answerModal, "Tab" to move focus first, or
// "window" to press Return on the window itself rather than on the focused control.
void TestFortsetzen::answers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("yes") << "ja1" << int(QDialog::Accepted);
    QTest::newRow("no") << "nein1" << int(QDialog::Rejected);
    QTest::newRow("Enter is yes") << "Enter" << int(QDialog::Accepted);
    QTest::newRow("Enter on the focused no") << "Tab Enter" << int(QDialog::Rejected);
    QTest::newRow("Enter with no control in focus") << "window Enter" << int(QDialog::Accepted);
    QTest::newRow("Escape is no") << "Escape" << int(QDialog::Rejected);
    QTest::newRow("window manager close is no") << "close" << int(QDialog::Rejected);
}

void TestFortsetzen::answers() {
    QFETCH(QString, how);
    QFETCH(int, result);
    RecordingSound sound(m_state);
    ResumeQuestion question(m_state, sound, game());
    bool answered = false;
    // The callback runs once the question has opened modally inside openModal; it checks that the
    // modal window is this question and records that it ran.
    whenModalOpens([&](QWidget* modal) {
        QCOMPARE(modal, &question);
        answered = true;
        // The keys go where the keyboard is: "yes" has it when the window opens.
        QCOMPARE(modal->focusWidget()->objectName(), QStringLiteral("ja1"));
        // One Tab moves the focus from ja1 to nein1, so the Return that follows answers no.
        if (how.startsWith(QLatin1String("Tab"))) {
            QTest::keyClick(modal->focusWidget(), Qt::Key_Tab);
            QCOMPARE(modal->focusWidget()->objectName(), QStringLiteral("nein1"));
        }
        if (how.startsWith(QLatin1String("window")))
            QTest::keyClick(modal, Qt::Key_Return);
        else if (how.endsWith(QLatin1String("Enter")))
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        else
            answerModal(modal, how);
    });
    // openModal returns the dialog code only after the callback has answered. The window is then
    // hidden, and exactly one "Ding" has been played whichever answer was given.
    QCOMPARE(question.openModal(), result);
    QVERIFY(answered);
    QVERIFY(!question.isVisible());
    QCOMPARE(sound.played, QStringList{QStringLiteral("Ding")});
}

// Rows with one card check the singular forms ("Noch 1 Karte", "Queda 1 naipe"). The code "en" is
// none of the five codes "D", "E", "S", "F" and "NL", so it expects the German texts and no
// heading picture.
void TestFortsetzen::texts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("cardsLeft");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("texts"); // question, cards left, ja, nein
    QTest::addColumn<QStringList>("names"); // of ja1, nein1 and the window, for a screen reader
    QTest::newRow("D") << "D" << 12 << "Y_Punkte_de.jpg"
                       << QStringList{"Ein Spiel wurde nicht zu Ende gespielt. Wollt ihr es "
                                      "weiterspielen?",
                                      "Noch 12 Karten auf dem Tisch.", "ja", "nein"}
                       << QStringList{"Weiterspielen", "Spiel verwerfen", "Unterbrochenes Spiel"};
    QTest::newRow("D, one card") << "D" << 1 << "Y_Punkte_de.jpg"
                                 << QStringList{"Ein Spiel wurde nicht zu Ende gespielt. Wollt "
                                                "ihr es weiterspielen?",
                                                "Noch 1 Karte auf dem Tisch.", "ja", "nein"}
                                 << QStringList{"Weiterspielen", "Spiel verwerfen",
                                                "Unterbrochenes Spiel"};
    QTest::newRow("E") << "E" << 12 << "Y_Punkte_en.jpg"
                       << QStringList{"A game was not played to the end. Do you want to go on "
                                      "with it?",
                                      "12 cards left on the table.", "yes", "no"}
                       << QStringList{"Go on playing", "Discard the game", "Unfinished game"};
    QTest::newRow("S") << "S" << 1 << "Y_Punkte_es.jpg"
                       << QStringList{"Hay una partida sin terminar. ¿Quieres seguir jugándola?",
                                      "Queda 1 naipe en la mesa.", "sí", "no"}
                       << QStringList{"Seguir jugando", "Descartar la partida",
                                      "Partida sin terminar"};
    QTest::newRow("F") << "F" << 12 << "Y_Punkte_fr.jpg"
                       << QStringList{"Une partie n'a pas été terminée. Voulez-vous la continuer ?",
                                      "Il reste 12 cartes sur la table.", "oui", "non"}
                       << QStringList{"Continuer la partie", "Abandonner la partie",
                                      "Partie inachevée"};
    QTest::newRow("NL") << "NL" << 12 << "Y_Punkte_nl.jpg"
                        << QStringList{"Er is nog een spel dat niet is uitgespeeld. Willen "
                                       "jullie het verder spelen?",
                                       "Nog 12 kaarten op tafel.", "ja", "nee"}
                        << QStringList{"Verder spelen", "Spel weggooien", "Onderbroken spel"};
    // Outside the five: the designed German texts, no heading.
    QTest::newRow("unknown") << "en" << 12 << ""
                             << QStringList{"Ein Spiel wurde nicht zu Ende gespielt. Wollt ihr "
                                            "es weiterspielen?",
                                            "Noch 12 Karten auf dem Tisch.", "ja", "nein"}
                             << QStringList{"Weiterspielen", "Spiel verwerfen",
                                            "Unterbrochenes Spiel"};
}

void TestFortsetzen::texts() {
    QFETCH(QString, language);
    QFETCH(int, cardsLeft);
    QFETCH(QString, heading);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, names);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    ResumeQuestion question(m_state, sound, game(3, cardsLeft));
    // Kopf has a picture only for the five codes, and its file name ends in that language's
    // heading file.
    auto* kopf = question.findChild<PictureBox*>("Kopf");
    QCOMPARE(kopf->hasPicture(), !heading.isEmpty());
    if (!heading.isEmpty())
        QVERIFY(kopf->pictureFile().endsWith(heading));
    QStringList shown;
    for (const char* label : {"Frage", "Kartenrest", "Ja", "nein"})
        shown << question.findChild<QLabel*>(label)->text();
    QCOMPARE(shown, texts);
    // The score line does not change with the language: names in saved order, each with its score
    // in parentheses, joined by a comma and two spaces.
    QCOMPARE(question.findChild<QLabel*>("Spielstand")->text(),
             QStringLiteral("Anna (15),  Ben (5),  Zoë (10)"));
    QCOMPARE(question.findChild<QWidget*>("ja1")->accessibleName(), names[0]);
    QCOMPARE(question.findChild<QWidget*>("nein1")->accessibleName(), names[1]);
    // The tooltip of ja1 is its accessible name with one space before and after it.
    QCOMPARE(question.findChild<QWidget*>("ja1")->toolTip(), QLatin1Char(' ') + names[0] + ' ');
    // Named for itself: the question is read as shown, once.
    QCOMPARE(question.accessibleName(), names[2]);
    // The width is the same in every language.
    QCOMPARE(question.width(), lu(7200, 100));
}

// A name is shown as it was typed, never as markup.
void TestFortsetzen::playersAsTheyAreWritten() {
    RecordingSound sound(m_state);
    SavedGame g = game(2);
    g.game.players[0].name = QStringLiteral("<b>Tom</b>");
    ResumeQuestion question(m_state, sound, g);
    auto* players = question.findChild<QLabel*>("Spielstand");
    // Plain text format makes the label show the angle brackets instead of reading them as bold.
    QCOMPARE(players->textFormat(), Qt::PlainText);
    QCOMPARE(players->text(), QStringLiteral("<b>Tom</b> (15),  Ben (5)"));
}

// 18 players with names as long as the names window lets through (17 characters), each with a
// five-digit score, still fit.
void TestFortsetzen::eighteenLongNamesFit() {
    RecordingSound sound(m_state);
    SavedGame g = game(18);
    for (int i = 0; i < 18; ++i) {
        // 32767 is the largest qint16, so each score has five digits.
        g.game.players[i] = {QStringLiteral("Maximilian-Johann"), 32767};
    }
    ResumeQuestion question(m_state, sound, g);
    auto* players = question.findChild<QLabel*>("Spielstand");
    // heightForWidth gives the height the wrapped score line needs at its present width; that
    // height must not be more than the label has, and the failure message prints the height
    // needed.
    QVERIFY2(players->heightForWidth(players->width()) <= players->height(),
             qPrintable(QString::number(players->heightForWidth(players->width()))));
    QVERIFY(question.height() <= lu(6900, 100));
}

// The window is as high as its players need: no gap for a family of three, and the cards left,
// the line and the answers keep their order below the players, inside the window.
void TestFortsetzen::heightFollowsThePlayers() {
    RecordingSound sound(m_state);
    ResumeQuestion few(m_state, sound, game(3));
    // With three players the window stays more than lu(1500, 100) below the largest height allowed
    // for 18 players.
    QVERIFY(few.height() < lu(6900, 100) - lu(1500, 100));
    QWidget* previous = few.findChild<QLabel*>("Spielstand");
    // Each widget in the chain Spielstand, Kartenrest, Line1_2, ja1, Ja must start no higher than
    // the bottom of the one before it, and the last must end inside the window.
    for (const char* name : {"Kartenrest", "Line1_2", "ja1", "Ja"}) {
        QWidget* next = few.findChild<QWidget*>(name);
        QVERIFY2(next->y() >= previous->geometry().bottom(), name);
        previous = next;
    }
    QVERIFY(previous->geometry().bottom() < few.height());
}

QTEST_MAIN(TestFortsetzen)
#include "test_resumequestion.moc"
