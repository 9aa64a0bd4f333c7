/*
 * Checks the texts SpokenTurn builds for a screen reader: a point count with its sign and singular
 * or plural noun, the sentence for a judged step naming the player whose turn it is and that
 * player's new score, and the result of a game with the winners first. players() builds a game
 * from a list of scores, seating names in a fixed order. Each case is checked in one or more of
 * the five language codes, and an unknown code falls back to English.
 */
#include "engine/spokenturn.h"

#include <QTest>

// What a screen reader is told of points, a judged step and the end of a game, in the five
// languages: numbers in their singular and plural, the player who scored, the winners.
class TestSpokenTurn : public QObject {
    Q_OBJECT

private slots:
    void points_data();
    void points();
    void judgedNamesThePlayerWhoTurned_data();
    void judgedNamesThePlayerWhoTurned();
    void result_data();
    void result();
};

namespace {

// Scores are given in seat order; names.value yields an empty name for a fifth seat or beyond.
Game players(const QList<qint16>& scores) {
    Game game;
    const QStringList names{"Anna", "Ben", "Clara", "Dora"};
    for (int i = 0; i < scores.size(); ++i)
        game.players.append({names.value(i), scores[i]});
    // The game always ends up with at least one player, so SpokenTurn never receives an empty
    // players list.
    if (game.players.isEmpty())
        game.players.append(Player{}); // nobody marked
    return game;
}

} // namespace

void TestSpokenTurn::points_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("said");
    // German uses the singular only for 1, so 0 reads "0 Punkte", and a negative number is said
    // with a word before its absolute value.
    QTest::newRow("D 25") << "D" << 25 << "25 Punkte";
    QTest::newRow("D 1") << "D" << 1 << "1 Punkt";
    QTest::newRow("D 0") << "D" << 0 << "0 Punkte";
    QTest::newRow("D -10") << "D" << -10 << "minus 10 Punkte";
    QTest::newRow("E -1") << "E" << -1 << "minus 1 point";
    QTest::newRow("S 5") << "S" << 5 << "5 puntos";
    // French treats 0 as singular, so it reads "0 point".
    QTest::newRow("F 0, singular") << "F" << 0 << "0 point";
    QTest::newRow("F -10") << "F" << -10 << "moins 10 points";
    QTest::newRow("NL 1") << "NL" << 1 << "1 punt";
    // An unknown code falls back to the English words.
    QTest::newRow("unknown code: English") << "X" << 2 << "2 points";
}

void TestSpokenTurn::points() {
    QFETCH(QString, language);
    QFETCH(int, points);
    QFETCH(QString, said);
    QCOMPARE(SpokenTurn::points(language, points), said);
}

void TestSpokenTurn::judgedNamesThePlayerWhoTurned_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("said");
    // Scores are those after the step; the message line is said as it stands, trimmed.
    QTest::newRow("pair") << "D"
                          << "Otter"
                          << " Gleich! " << int(TurnOutcome::Pair)
                          << "Otter. Gleich! 5 Punkte für Ben, jetzt 15 Punkte.";
    QTest::newRow("unequal: no points")
        << "D"
        << "Hund"
        << "Ungleich." << int(TurnOutcome::Unequal) << "Hund. Ungleich.";
    // With an empty face name, the sentence begins with the message itself.
    QTest::newRow("joker, named by the message")
        << "D"
        << ""
        << "Joker.  Neuer Spieler." << int(TurnOutcome::JokerFirst)
        << "Joker.  Neuer Spieler. Minus 10 Punkte für Ben, jetzt 15 Punkte.";
    QTest::newRow("English name, capital first")
        << "E"
        << "dog face"
        << "A pair!" << int(TurnOutcome::Pair)
        << "Dog face. A pair! 5 points for Ben, now 15 points.";
    // A message without its own full stop gets one before the points are added.
    QTest::newRow("message without an end of its own")
        << "E"
        << ""
        << "Joker" << int(TurnOutcome::JokerSecond)
        << "Joker. Minus 10 points for Ben, now 15 points.";
    QTest::newRow("bonus, Spanish") << "S"
                                    << ""
                                    << "Bonus." << int(TurnOutcome::BonusSecond)
                                    << "Bonus. 10 puntos para Ben, que ahora tiene 15 puntos.";
}

void TestSpokenTurn::judgedNamesThePlayerWhoTurned() {
    QFETCH(QString, language);
    QFETCH(QString, face);
    QFETCH(QString, message);
    QFETCH(int, outcome);
    QFETCH(QString, said);
    GameState state;
    state.settings.language = language;
    // Anna has 30 and Ben 15; current is counted from 0, so 1 is Ben.
    Game game = players({30, 15});
    game.current = 1;
    QCOMPARE(SpokenTurn::judged(state, game, face, message, TurnOutcome(outcome)), said);
}

void TestSpokenTurn::result_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<qint16>>("scores");
    QTest::addColumn<QString>("said");
    // Ben's 25 wins, and the others follow in seat order with their points; 1 takes the singular.
    QTest::newRow("one winner, the others in their order")
        << "D" << QList<qint16>{10, 25, 1}
        << "Ben gewinnt und hat 25 Punkte. Anna: 10 Punkte, Clara: 1 Punkt.";
    QTest::newRow("two winners")
        << "D" << QList<qint16>{15, 5, 15}
        << "Anna und Clara gewinnen und haben je 15 Punkte. Ben: 5 Punkte.";
    QTest::newRow("all equal") << "E" << QList<qint16>{0, 0, 0}
                               << "Anna, Ben and Clara win, with 0 points each.";
    // A lone player is given only a score, with no win sentence.
    QTest::newRow("one player alone") << "E" << QList<qint16>{20} << "Anna has 20 points.";
    QTest::newRow("French") << "F" << QList<qint16>{5, 30}
                            << "Ben gagne, avec 30 points ! Anna : 5 points.";
    QTest::newRow("Dutch") << "NL" << QList<qint16>{5, 30}
                           << "Ben wint en heeft 30 punten! Anna: 5 punten.";
    QTest::newRow("nobody") << "D" << QList<qint16>{} << "";
}

void TestSpokenTurn::result() {
    QFETCH(QString, language);
    QFETCH(QList<qint16>, scores);
    QFETCH(QString, said);
    const Game game = players(scores);
    QCOMPARE(SpokenTurn::result(language, game), said);
    // The winners alone, as the score list reads them first.
    const QString winners = SpokenTurn::winners(language, game);
    QVERIFY(said.startsWith(winners));
    QCOMPARE(said.indexOf(QLatin1Char(':')) < 0, said == winners);
}

QTEST_GUILESS_MAIN(TestSpokenTurn)
#include "test_spokenturn.moc"
