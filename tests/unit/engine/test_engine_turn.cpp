/*
 * Drives the turn engine through a port that records every call and a scripted random source, and
 * checks what each click does to the game, the board and the port. Table builds a running
 * three-player game on a board laid by hand by resuming it, then clears the log so each test sees
 * only its own calls. Most tests follow the engine's two-click rhythm: cardClicked judges a step
 * and leaves it waiting with the cards face up, and continueStep carries it out. Further tests
 * check resuming a saved game mid-step, the texts in each language, and the order of the port
 * calls at the end of a game.
 */
#include "fakeport.h"

#include <QTest>

using Places = QList<int>;
// Registers TurnOutcome so it can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TurnOutcome)

// A running game on a hand-laid board: places 0 and 1 are a pair, 2 and 5 another, 3 a joker,
// 4 a bonus card; three players, Anna's turn.
struct Table {
    GameState state;
    FakePort port{state};
    ScriptedRandom random;
    // Members are built in declaration order, so the engine, which is built from the state, the
    // port and the random source, has to come after all three.
    Engine engine{state, port, random};

    const Game& game() const { return engine.game(); }
    // The faces of the deal's places, 0 for those gone.
    QList<CardCode> faces() const {
        QList<CardCode> all;
        for (int p = 0; p < game().board.size(); ++p)
            all << game().board.face(p);
        return all;
    }
    // Gives the first place showing that face, or -1 when none does, because indexOf returns -1 on
    // no match; the last test of resumeGame relies on that -1.
    int placeWith(CardCode face) const { return int(faces().indexOf(face)); }
    Board::Side side(int place) const { return game().board.side(place); }
    // Players are counted from 1 here, so player 1 is index 0 of the players list.
    int score(int player) const { return game().players[player - 1].score; }
    int current() const { return game().current + 1; } // 1 for Anna
    // Changes a score by resuming an edited copy of the game with an empty message, then clears
    // the log so the resume's own port calls do not reach the test.
    void setScore(int player, int score) {
        Game changed = game();
        changed.players[player - 1].score = static_cast<qint16>(score);
        engine.resumeGame(changed, QString());
        port.log.clear();
    }
    // Cards, jokers and bonus cards left, space-separated, in the same form the port's status line
    // is compared against; the default deal reads "6 1 1".
    QString left() const {
        const Board& b = game().board;
        return QStringLiteral("%1 %2 %3").arg(b.cardsLeft()).arg(b.jokersLeft()).arg(b.bonusLeft());
    }

    // With the default deal, places 0 and 1 show face 3, places 2 and 5 show face 5, and 10000 and
    // 20000 are the joker and the bonus card.
    explicit Table(const QStringList& deal = {"3", "3", "5", "10000", "20000", "5"}) {
        port.engine = &engine;
        Game game;
        QVector<CardCode> faces;
        for (int i = 0; i < deal.size(); ++i) {
            faces << static_cast<CardCode>(deal[i].toInt());
            // Every place of the deal starts out shown in the port, so a later true in hidden can
            // only come from the engine taking the card.
            port.hidden[i] = false;
        }
        game.board.lay(faces);
        // The deal size is written to both counters in the state's count row, so the counts agree
        // with the board that is laid.
        state.countRow.cardCount = state.countRow.deckSize = static_cast<qint16>(deal.size());
        for (const char* name : {"Anna", "Ben", "Cleo"})
            game.players.append({QString::fromLatin1(name), 0});
        // Resuming in FirstCard leaves a game that is already running and waiting for Anna's first
        // card, with no begin call needed.
        game.phase = TurnPhase::FirstCard;
        engine.resumeGame(game, QString());
        port.log.clear();
    }
};

class TestTurn : public QObject {
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void ignoredClicks();
    void newDealDropsTheWaitingStep();
    void openCardAgain();
    void cardAt_data();
    void cardAt();
    void texts_data();
    void texts();
    void languageOfTheMessages();
    void unknownLanguageKeepsTheMessage();
    void endSequence_data();
    void endSequence();
    void resumeGame_data();
    void resumeGame();
};

// Each row gives the clicks of one step, Anna's score before and after it, what the judging click
// shows, and what the continuing click does: whether the turn passes, which places are taken,
// which are turned back, and how the left counts change.
void TestTurn::outcome_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second"); // -1: the step ends with the first card
    QTest::addColumn<int>("scoreBefore");
    QTest::addColumn<int>("scoreAfter");
    QTest::addColumn<TurnOutcome>("outcome");
    QTest::addColumn<QString>("pointer");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("judged");
    QTest::addColumn<QString>("carriedOut");
    QTest::addColumn<bool>("turnPasses");
    QTest::addColumn<Places>("taken");
    QTest::addColumn<Places>("backs");
    // These deltas are added to the counts "6 1 1" after the continuing click, so {-1, -1, 0}
    // means one card fewer, one of which was the joker.
    QTest::addColumn<Places>("leftDelta"); // cards, jokers, bonus

    using O = TurnOutcome;
    const QString jokerFirst = "Diese Karte ist ein Joker.  Neuer Spieler.";
    const QString jokerFirstDone = "Erste Karte: Joker.  Neuer Spieler!";
    const QString bonusFirst = "Die erste Karte ist ein Bonus.  Spieler macht weiter.";
    const QString bonusFirstDone = "Erste Karte: Bonus.  Gleicher Spieler. Neue 1. Karte.";

    // A joker as the first card costs 10 points, so 15 becomes 5, and it passes the turn to Ben.
    QTest::newRow("joker first") << 3 << -1 << 15 << 5 << O::JokerFirst << "pointerJoker"
                                 << "Joker" << jokerFirst << jokerFirstDone << true << Places{3}
                                 << Places{} << Places{-1, -1, 0};
    // The penalty stops at zero: 5 minus 10 leaves 0, not -5.
    QTest::newRow("joker first, floor") << 3 << -1 << 5 << 0 << O::JokerFirst << "pointerJoker"
                                        << "Joker" << jokerFirst << jokerFirstDone << true
                                        << Places{3} << Places{} << Places{-1, -1, 0};
    QTest::newRow("joker first, at 0") << 3 << -1 << 0 << 0 << O::JokerFirst << "pointerJoker"
                                       << "Joker" << jokerFirst << jokerFirstDone << true
                                       << Places{3} << Places{} << Places{-1, -1, 0};
    // A bonus card as the first card gives 10 points, so 0 becomes 10, and Anna keeps the turn.
    QTest::newRow("bonus first") << 4 << -1 << 0 << 10 << O::BonusFirst << "pointerBonus"
                                 << "APPLAUS1" << bonusFirst << bonusFirstDone << false << Places{4}
                                 << Places{} << Places{-1, 0, -1};
    // 16-bit scores saturate rather than wrap round to a negative score
    QTest::newRow("bonus first, saturates")
        << 4 << -1 << 32765 << 32767 << O::BonusFirst << "pointerBonus"
        << "APPLAUS1" << bonusFirst << bonusFirstDone << false << Places{4} << Places{}
        << Places{-1, 0, -1};
    // The first card, place 0, goes back face down and only the joker leaves the board.
    QTest::newRow("joker second") << 0 << 3 << 15 << 5 << O::JokerSecond << "pointerJoker"
                                  << "Joker"
                                  << "Die zweite Karte ist ein Joker.  Neuer Spieler."
                                  << "Zweite Karte: Joker.   Neuer Spieler." << true << Places{3}
                                  << Places{0} << Places{-1, -1, 0};
    // Place 2 goes back face down while the bonus at place 4 is taken.
    QTest::newRow("bonus second") << 2 << 4 << 0 << 10 << O::BonusSecond << "pointerBonus"
                                  << "APPLAUS1"
                                  << "Die zweite Karte ist ein Bonus.  Spieler macht weiter."
                                  << "Zweite Karte: Bonus.  Gleicher Spieler. Neue 1. Karte."
                                  << false << Places{4} << Places{2} << Places{-1, 0, -1};
    // A pair gives 5 points, so 7 becomes 12, and both of its cards leave the board.
    QTest::newRow("pair") << 1 << 0 << 7 << 12 << O::Pair << "pointerContinue"
                          << "APPLAUS2"
                          << "Die Karten sind gleich."
                          << "Die Karten waren gleich." << false << Places{1, 0} << Places{}
                          << Places{-2, 0, 0};
    QTest::newRow("pair, saturates")
        << 1 << 0 << 32767 << 32767 << O::Pair << "pointerContinue"
        << "APPLAUS2"
        << "Die Karten sind gleich."
        << "Die Karten waren gleich." << false << Places{1, 0} << Places{} << Places{-2, 0, 0};
    // A miss scores nothing and turns both cards back, place 5 before place 0, and the expected
    // showBackAt lines are checked in that order.
    QTest::newRow("unequal") << 5 << 0 << 7 << 7 << O::Unequal << "pointerContinue"
                             << "Ungleich"
                             << "Ungleiche Karten."
                             << "Die Karten waren ungleich." << true << Places{} << Places{5, 0}
                             << Places{0, 0, 0};
}

// Points, name, message, sound and pointers at the judging click; board, player and counters
// only at the continuing click.
void TestTurn::outcome() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, scoreBefore);
    QFETCH(int, scoreAfter);
    QFETCH(TurnOutcome, outcome);
    QFETCH(QString, pointer);
    QFETCH(QString, sound);
    QFETCH(QString, judged);
    QFETCH(QString, carriedOut);
    QFETCH(bool, turnPasses);
    QFETCH(Places, taken);
    QFETCH(Places, backs);
    QFETCH(Places, leftDelta);

    // Ben is given 20 points so that, when the turn passes, the name display can only read "Ben
    // (20)" if it was updated for the new player.
    Table t;
    t.setScore(1, scoreBefore);
    t.setScore(2, 20);
    // The faces are taken before any click, so the later comparison shows that judging alone
    // removes nothing from the board.
    const QList<CardCode> faces = t.faces();

    t.engine.cardClicked(first);
    if (second >= 0)
        t.engine.cardClicked(second);

    // Points are already booked by the judging click, which the continuing click later leaves
    // unchanged.
    QCOMPARE(t.score(1), scoreAfter);
    QCOMPARE(t.port.nameDisplay, QStringLiteral("Anna (%1)").arg(scoreAfter));
    QCOMPARE(t.port.message, judged);
    // The judging click plays exactly one sound, the one for its outcome.
    QCOMPARE(t.port.linesStartingWith("playSound"), QStringList{"playSound " + sound});
    QCOMPARE(t.port.pointer, pointer);
    QCOMPARE(t.game().waiting, outcome);
    QCOMPARE(t.game().phase, TurnPhase::Waiting);
    QCOMPARE(t.current(), 1);
    // Both cards lie face up, nothing is gone yet.
    QCOMPARE(t.faces(), faces);
    QCOMPARE(t.side(first), Board::Side::Up);
    QCOMPARE(t.game().firstPlace, first);
    QCOMPARE(t.game().secondPlace, second);
    if (second >= 0)
        QCOMPARE(t.side(second), Board::Side::Up);
    // The counters stay at the deal's "6 1 1" until the continuing click.
    QCOMPARE(t.left(), QStringLiteral("6 1 1"));
    QVERIFY(t.port.linesStartingWith("hideCard").isEmpty());
    QVERIFY(t.port.linesStartingWith("showBackAt").isEmpty());
    // The game is kept after a first picture (a cut-off game shows it again) and once more
    // when the step is judged.
    const QStringList kept = second >= 0 ? QStringList{"stepCompleted -1", "stepCompleted -1"}
                                         : QStringList{"stepCompleted -1"};
    QCOMPARE(t.port.linesStartingWith("stepCompleted"), kept);
    QCOMPARE(t.port.log.last(), QStringLiteral("stepCompleted -1"));

    // cards do not react while the step waits
    const QStringList judgedLog = t.port.log;
    t.engine.cardClicked(2);
    t.engine.cardClicked(first);
    QCOMPARE(t.port.log, judgedLog);

    t.port.log.clear();
    t.engine.continueStep();
    // After the continuing click the pointers are ready for a first card again.
    QCOMPARE(t.port.pointer, QStringLiteral("pointerReady 1"));
    QCOMPARE(t.port.message, carriedOut);
    QCOMPARE(t.current(), turnPasses ? 2 : 1);
    if (turnPasses)
        QCOMPARE(t.port.nameDisplay, QStringLiteral("Ben (20)"));
    QCOMPARE(t.score(1), scoreAfter);
    // Each of the six places is checked: it is hidden in the port and off the board exactly when
    // this row takes it.
    for (int p = 0; p < 6; ++p) {
        QCOMPARE(t.port.hidden[p], taken.contains(p));
        QCOMPARE(t.engine.isOnBoard(p), !taken.contains(p));
        if (taken.contains(p))
            QCOMPARE(t.engine.cardAt(p), 0); // a taken card never reads as its picture
        else if (backs.contains(p))
            QCOMPARE(t.side(p), Board::Side::Down);
    }
    QStringList expectedBacks;
    for (int p : backs)
        expectedBacks << QStringLiteral("showBackAt %1").arg(p);
    QCOMPARE(t.port.linesStartingWith("showBackAt"), expectedBacks);
    // The expected counts come from "6 1 1" plus the row's deltas, and they are checked both in
    // the game and on the port's status line.
    const QString left = QStringLiteral("%1 %2 %3")
                             .arg(6 + leftDelta[0])
                             .arg(1 + leftDelta[1])
                             .arg(1 + leftDelta[2]);
    QCOMPARE(t.left(), left);
    QCOMPARE(t.port.status, left);
    // The step is cleared entirely, so no place is remembered for the next first card.
    QCOMPARE(t.game().phase, TurnPhase::FirstCard);
    QCOMPARE(t.game().waiting, TurnOutcome::None);
    QCOMPARE(t.game().firstPlace, -1);
    QCOMPARE(t.game().secondPlace, -1);
    // Cards remain on the board, so no continuing click here may open the score list.
    QVERIFY(t.port.linesStartingWith("showScoreList").isEmpty());
    QCOMPARE(t.port.log.last(), QStringLiteral("stepCompleted -1"));

    // a second continuing click has nothing left to do
    t.port.log.clear();
    t.engine.continueStep();
    QVERIFY(t.port.log.isEmpty());
}

// After giveUp there is no game, so card clicks and continuing clicks must leave the port
// untouched.
void TestTurn::ignoredClicks() {
    Table t;
    t.engine.giveUp();
    t.engine.cardClicked(0);
    t.engine.continueStep();
    QVERIFY(t.port.log.isEmpty());
    QCOMPARE(t.game().phase, TurnPhase::NoGame);

    // begin restarts at FirstCard; clicks on -1, on Card::Places and on 6 lie outside this
    // six-card deal and are all ignored.
    t.engine.begin();
    t.engine.continueStep(); // nothing waits
    t.engine.cardClicked(-1);
    t.engine.cardClicked(Card::Places);
    t.engine.cardClicked(6); // beyond the deal
    QVERIFY(t.port.log.isEmpty());
    QCOMPARE(t.game().phase, TurnPhase::FirstCard);

    // a game left while a pair waits: the step is never carried out
    t.engine.cardClicked(0);
    t.engine.cardClicked(1);
    t.engine.giveUp();
    t.port.log.clear();
    t.engine.continueStep();
    QVERIFY(t.port.log.isEmpty());
    QCOMPARE(t.game().board.cardsLeft(), 6);
}

// A new deal while a step waits: the step of the old game is never carried out, and the cards
// react at once.
void TestTurn::newDealDropsTheWaitingStep() {
    Table t;
    t.engine.cardClicked(0);
    t.engine.cardClicked(1);
    QCOMPARE(t.game().phase, TurnPhase::Waiting);
    t.engine.giveUp();
    QCOMPARE(t.game().phase, TurnPhase::NoGame);
    t.port.log.clear();
    t.engine.continueStep();
    QVERIFY(t.port.log.isEmpty());
    QCOMPARE(t.game().board.cardsLeft(), 6);
    // Neither card of the dropped pair was hidden in the port.
    QVERIFY(!t.port.hidden[0] && !t.port.hidden[1]);

    // the new deal's game begins
    t.engine.begin();
    // Place 4 holds the bonus card, so this single click on the new game is judged at once.
    t.engine.cardClicked(4);
    QCOMPARE(t.port.message,
             QStringLiteral("Die erste Karte ist ein Bonus.  Spieler macht weiter."));
    QCOMPARE(t.game().waiting, TurnOutcome::BonusFirst);
}

// Reopening a card that is already face up changes nothing: no port call, and the step stays at
// SecondCard with place 2 as its first card.
void TestTurn::openCardAgain() {
    Table t;
    t.engine.cardClicked(2);
    // A showFace line gives the face and then the place, so this is face 5 shown at place 2.
    const QStringList shown{"showFace 5 2"};
    QCOMPARE(t.port.message, QStringLiteral("2. Karte wählen."));
    QCOMPARE(t.port.pointer, QStringLiteral("pointerReady 2"));
    QCOMPARE(t.port.linesStartingWith("showFace"), shown);
    QCOMPARE(t.port.linesStartingWith("stepCompleted"), QStringList{"stepCompleted -1"});
    const QStringList log = t.port.log;
    t.engine.cardClicked(2);
    t.engine.cardClicked(2);
    QCOMPARE(t.port.log, log);
    QCOMPARE(t.game().phase, TurnPhase::SecondCard);
    QCOMPARE(t.game().firstPlace, 2);
    t.engine.cardClicked(5);
    QCOMPARE(t.game().waiting, TurnOutcome::Pair);
    QCOMPARE(t.game().firstPlace, 2);
    QCOMPARE(t.game().secondPlace, 5);
}

// The pair at places 0 and 1 is taken before each row runs, so place 0 reads 0, as do place 6
// beyond the six-card deal and place -1.
void TestTurn::cardAt_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("code");
    QTest::newRow("picture") << 2 << 5;
    QTest::newRow("joker") << 3 << 10000;
    QTest::newRow("bonus") << 4 << 20000;
    QTest::newRow("gone") << 0 << 0;
    QTest::newRow("beyond the deal") << 6 << 0;
    QTest::newRow("no place") << -1 << 0;
}

// The card a click finds is what the board holds; a card gone reads as none.
void TestTurn::cardAt() {
    QFETCH(int, place);
    QFETCH(int, code);
    Table t;
    t.engine.cardClicked(0);
    t.engine.cardClicked(1);
    t.engine.continueStep(); // the pair on 0 and 1 is gone
    QCOMPARE(t.engine.cardAt(place), code);
}

// The language codes are upper-case: D, NL, F, S and E; a lower-case or empty code finds no text.
void TestTurn::texts_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    using T = TurnText;
    QTest::newRow("de second") << int(T::ChooseSecond) << "D"
                               << "2. Karte wählen.";
    QTest::newRow("nl second") << int(T::ChooseSecond) << "NL"
                               << "Selecteer de tweede kaart.";
    QTest::newRow("fr second") << int(T::ChooseSecond) << "F"
                               << "Sélectionnez la deuxième carte.";
    QTest::newRow("es joker") << int(T::JokerFirst) << "S"
                              << "Es un Joker.  Otro jugador.";
    QTest::newRow("en joker") << int(T::JokerFirst) << "E"
                              << "It is a Joker. Next player's turn.";
    QTest::newRow("es bonus 2") << int(T::BonusSecond) << "S"
                                << "Es un naipe de bonificación. El jugador continúa.";
    QTest::newRow("nl unequal") << int(T::Unequal) << "NL"
                                << "Ongelijke kaarten.";
    QTest::newRow("de joker 2 done") << int(T::ContinueJokerSecond) << "D"
                                     << "Zweite Karte: Joker.   Neuer Spieler.";
    QTest::newRow("fr bonus done")
        << int(T::ContinueBonusFirst) << "F"
        << "Première carte: Bonus. Le même joueur. Nouvelle 1ère carte !";
    // The leading spaces in some English and Spanish texts are part of the expected text and are
    // compared as they stand.
    QTest::newRow("en bonus 2 done") << int(T::ContinueBonusSecond) << "E"
                                     << " Second card Bonus. Player continues. New 1st card.";
    QTest::newRow("es bonus 2 done")
        << int(T::ContinueBonusSecond) << "S"
        << " Segundo naipe: bonificación. El jugador continúa. Nuevo primer naipe.";
    QTest::newRow("es unequal done") << int(T::ContinueUnequal) << "S"
                                     << "¡Los naipes eran distintos!";
    QTest::newRow("de end") << int(T::GameOver) << "D"
                            << "Ende des Spiels.";
    QTest::newRow("en end") << int(T::GameOver) << "E"
                            << "Game Over";
    QTest::newRow("es end") << int(T::GameOver) << "S"
                            << "Fin del partido";
    QTest::newRow("fr end") << int(T::GameOver) << "F"
                            << "Fin du jeu.";
    QTest::newRow("nl end") << int(T::GameOver) << "NL"
                            << "Einde van het spel.";
    QTest::newRow("lower case") << int(T::GameOver) << "d" << QString();
    QTest::newRow("empty") << int(T::Pair) << "" << QString();
}

void TestTurn::texts() {
    QFETCH(int, which);
    QFETCH(QString, language);
    QFETCH(QString, text);
    const QString actual = turnText(static_cast<TurnText>(which), language);
    QCOMPARE(actual, text);
    // An unknown code must give a null string, not merely an empty one, and the second comparison
    // is what tells the two apart.
    QCOMPARE(actual.isNull(), text.isNull());
}

// The language is set after the Table is built, so the engine must read it from the settings each
// time it writes a message.
void TestTurn::languageOfTheMessages() {
    Table t;
    t.state.settings.language = QStringLiteral("NL");
    t.engine.cardClicked(0);
    QCOMPARE(t.port.message, QStringLiteral("Selecteer de tweede kaart."));
    t.engine.cardClicked(1);
    QCOMPARE(t.port.message, QStringLiteral("De kaarten zijn hetzelfde."));
    t.engine.continueStep();
    QCOMPARE(t.port.message, QStringLiteral("De kaarten waren hetzelfde!"));
}

void TestTurn::unknownLanguageKeepsTheMessage() {
    // The deal is a joker and then a pair; the joker is taken first, then the pair, which is the
    // last card and ends the game.
    Table t({"10000", "4", "4"});
    t.state.settings.language = QStringLiteral("X");
    t.port.message = QStringLiteral("before");
    t.engine.cardClicked(0);
    t.engine.continueStep();
    t.engine.cardClicked(1);
    t.engine.cardClicked(2);
    t.engine.continueStep(); // the last card: the game ends
    QCOMPARE(t.game().phase, TurnPhase::Over);
    // Under a language with no texts, setMessage is never called, so the message set before the
    // game is left in place.
    QVERIFY(t.port.linesStartingWith("setMessage").isEmpty());
    QCOMPARE(t.port.message, QStringLiteral("before"));
}

// answer sets whether the port's score list asks for a new game, which adds one startNewGame call
// at the end.
void TestTurn::endSequence_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("no new game") << 0;
    QTest::newRow("new game") << 1;
}

// The last card is a joker: the game goes on until it is turned and taken off, then ends in
// this order.
void TestTurn::endSequence() {
    QFETCH(int, answer);
    // Places 0 and 2 hold a pair, and place 1 holds the joker, which is left as the last card.
    Table t({"4", "10000", "4"});
    t.port.scoreListAnswer = answer != 0;
    QStringList running;
    // Each port call is recorded by its name, followed by -1 while the game still counts as
    // running at that moment and by 0 once it does not.
    t.port.onCall = [&](const QString& line) {
        running << line.section(' ', 0, 0) + QStringLiteral(" %1").arg(t.game().running() ? -1 : 0);
    };
    t.engine.cardClicked(0);
    t.engine.cardClicked(2);
    t.engine.continueStep();
    QCOMPARE(t.game().board.cardsLeft(), 1);
    QVERIFY(t.game().running());
    QVERIFY(t.port.linesStartingWith("revealAll").isEmpty());

    // Turning the last card only judges it; the game is still running until the continuing click.
    t.engine.cardClicked(1);
    QVERIFY(t.game().running());
    running.clear();
    t.engine.continueStep();
    QStringList expected{"pointerReady -1",   "setMessage -1",   "setNameDisplay -1",
                         "hideCard -1",       "setMessage -1",   "showButtonBarIfHidden -1",
                         "revealAll -1",
                         "stepCompleted 0", // forgotten before the score list opens
                         "pointerGameOver 0", "showScoreList 0", "showNormalPointer 0"};
    if (answer == 1)
        expected << "startNewGame 0";
    // The status line is written last, after the score list and any new game.
    expected << "showStatus 0";
    QCOMPARE(running, expected);
    QCOMPARE(t.port.message, QStringLiteral("Ende des Spiels."));
    QCOMPARE(t.left(), QStringLiteral("0 0 0"));
    QCOMPARE(t.game().phase, TurnPhase::Over);

    // after the end, cards and the window area do nothing
    t.port.log.clear();
    // Once the game is over, a card click and a continuing click do nothing.
    t.engine.cardClicked(0);
    t.engine.continueStep();
    QVERIFY(t.port.log.isEmpty());
}

void TestTurn::resumeGame_data() {
    QTest::addColumn<QStringList>("deal");
    // A click of -1 stands for continueStep rather than a card place.
    QTest::addColumn<Places>("clicks"); // card places; -1 the continuing click
    // The expected showFace lines on resume, each giving the face and then the place of a card
    // that lies face up.
    QTest::addColumn<QStringList>("faces");
    using O = TurnOutcome;
    QTest::addColumn<TurnOutcome>("waiting");
    const QStringList board{"3", "3", "5", "10000", "20000", "5"};
    QTest::newRow("after the deal") << board << Places{} << QStringList{} << O::None;
    QTest::newRow("a pair carried out") << board << Places{0, 1, -1} << QStringList{} << O::None;
    QTest::newRow("the turn passed on") << board << Places{0, 2, -1} << QStringList{} << O::None;
    QTest::newRow("a pair waits") << board << Places{1, 0} << QStringList{"3 1", "3 0"} << O::Pair;
    QTest::newRow("a miss waits") << board << Places{5, 0} << QStringList{"5 5", "3 0"}
                                  << O::Unequal;
    QTest::newRow("a joker waits") << board << Places{3} << QStringList{"10000 3"} << O::JokerFirst;
    // The pair is taken first, and then the bonus card is clicked, so the bonus waits on a board
    // that is smaller than the deal.
    QTest::newRow("a bonus waits")
        << board << Places{0, 1, -1, 4} << QStringList{"20000 4"} << O::BonusFirst;
    QTest::newRow("a joker as second card waits")
        << board << Places{2, 3} << QStringList{"5 2", "10000 3"} << O::JokerSecond;
    QTest::newRow("a bonus as second card waits")
        << board << Places{2, 4} << QStringList{"5 2", "20000 4"} << O::BonusSecond;
    // The joker is taken first, then places 2 and 0 make the last pair, which is left waiting.
    QTest::newRow("the last pair waits") << QStringList{"4", "10000", "4"} << Places{1, -1, 2, 0}
                                         << QStringList{"4 2", "4 0"} << O::Pair;
}

// A game laid out again from what a save holds (the state, which places are still on the
// board, the waiting step, the message) looks and goes on exactly as the uninterrupted game.
void TestTurn::resumeGame() {
    QFETCH(QStringList, deal);
    QFETCH(Places, clicks);
    QFETCH(QStringList, faces);
    QFETCH(TurnOutcome, waiting);
    Table played(deal);
    played.port.pointerReady(1); // as the new-game flow leaves the pointers
    for (int place : clicks) {
        if (place < 0)
            played.engine.continueStep();
        else
            played.engine.cardClicked(place);
    }
    QCOMPARE(played.game().waiting, waiting);

    // A new program: the backs laid on every place of the deal, nothing turned yet.
    Table resumed(QStringList(deal.size(), QString()));
    // The state is copied so that settings and counters match the played game before the game
    // itself is resumed.
    resumed.state = played.state;
    resumed.engine.resumeGame(played.game(), played.port.message);
    QCOMPARE(resumed.game(), played.game());
    // Exactly the places that are gone from the played board must be hidden after the resume.
    for (int p = 0; p < deal.size(); ++p)
        QCOMPARE(resumed.port.hidden[p], !played.game().board.isOnBoard(p));
    // Only the cards that lie face up in the waiting step are shown again, each line stripped of
    // its call name.
    QStringList shown;
    for (const QString& line : resumed.port.linesStartingWith("showFace"))
        shown << line.section(' ', 1);
    QCOMPARE(shown, faces);
    QCOMPARE(resumed.port.pointer, played.port.pointer);

    // Only a waiting step shows its message again; the next judged step sets a new one.
    if (waiting != TurnOutcome::None)
        QCOMPARE(resumed.engine.pendingMessage(), played.engine.pendingMessage());
    // Resuming must not report a completed step, so nothing is saved again.
    QVERIFY(resumed.port.linesStartingWith("stepCompleted").isEmpty());

    // Both go on alike: the waiting step carried out, then the next first card.
    for (Table* t : {&played, &resumed}) {
        t->port.log.clear();
        t->engine.continueStep();
        const int next = t->placeWith(5);
        if (next >= 0 && t->game().running())
            t->engine.cardClicked(next);
    }
    // Their logs, games and hidden places must then agree call for call.
    QCOMPARE(resumed.port.log, played.port.log);
    QCOMPARE(resumed.game(), played.game());
    QCOMPARE(resumed.port.hidden, played.port.hidden);
}

QTEST_GUILESS_MAIN(TestTurn)
#include "test_engine_turn.moc"
