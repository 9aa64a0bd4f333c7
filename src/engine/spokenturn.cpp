/*
 * Builds what a screen reader is told during and after a game, with each wording taken from a
 * five-column LangText table through pickTextOrEnglish by the given language. Every count of
 * points goes through points(), which picks singular or plural and adds the "minus" wording, so
 * the other sentences only embed it as a finished phrase. judged() joins the card's name, the
 * message line and a points sentence with single spaces and leaves out the empty ones. winners()
 * and result() share ranked(), which finds the best score once and splits the players into winners
 * and everyone else. No state is kept between calls.
 */
#include "spokenturn.h"

#include "language.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// clang-format off
const LangText onePoint = {"%1 Punkt", "%1 point", "%1 punto", "%1 point", "%1 punt"};
const LangText manyPoints = {"%1 Punkte", "%1 points", "%1 puntos", "%1 points", "%1 punten"};
const LangText minusPoints = {"minus %1", "minus %1", "menos %1", "moins %1", "min %1"};
// %1 is the capitalized face of the card just turned.
const LangText firstCardText = {
    "%1. Zweite Karte wählen.", "%1. Choose the second card.", "%1. Elige el segundo naipe.",
    "%1. Sélectionnez la deuxième carte.", "%1. Selecteer de tweede kaart."};
// %1 is the signed points from points(), %2 the current player, %3 that player's score at the time
// of the call.
const LangText pointsForText = {
    "%1 für %2, jetzt %3.", "%1 for %2, now %3.", "%1 para %2, que ahora tiene %3.",
    "%1 pour %2, qui a maintenant %3.", "%1 voor %2, nu %3."};
const LangText whoseTurnText = {
    "%1 ist dran und hat %2.", "It is %1's turn, with %2.", "Le toca a %1, que tiene %2.",
    "C'est au tour de %1, qui a %2.", "%1 is aan de beurt en heeft %2."};
// Only French sets a blank before the colon.
const LangText scoreText = {"%1: %2", "%1: %2", "%1: %2", "%1 : %2", "%1: %2"};
const LangText winnerText = {
    "%1 gewinnt und hat %2.", "%1 wins, with %2.", "¡Gana %1, que tiene %2!",
    "%1 gagne, avec %2 !", "%1 wint en heeft %2!"};
// %2 is the best score that all of the tied winners share.
const LangText winnersText = {
    "%1 gewinnen und haben je %2.", "%1 win, with %2 each.",
    "¡Ganan %1, que tienen %2 cada uno!", "%1 gagnent, avec %2 chacun !",
    "%1 winnen en hebben elk %2!"};
const LangText aloneText = {"%1 hat %2.", "%1 has %2.", "%1 tiene %2.", "%1 a %2.",
                            "%1 heeft %2."};
// The blanks are part of the word, so listed() adds none around it.
const LangText andText = {" und ", " and ", " y ", " et ", " en "};
// clang-format on

// A sentence begins with a capital, also where it begins with a picture's name ("dog face").
QString capitalized(QString text) {
    // text[0] would be out of range on an empty string, so an empty face passes through unchanged.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// "Anna", "Anna und Ben", "Anna, Ben und Clara"
QString listed(const QStringList& names, const QString& language) {
    // No names gives an empty string, because value(0) on an empty list returns one, and a single
    // name is returned alone.
    if (names.size() < 2)
        return names.value(0);
    // For Anna, Ben and Clara in English, mid(0, 2) joins to "Anna, Ben", and then " and Clara" is
    // added.
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) +
           pickTextOrEnglish(andText, language) + names.last();
}

// Both joker outcomes share one value, and both bonus outcomes share another. None gives 0, which
// judged() takes as "say no points".
int outcomePoints(const GameState& state, TurnOutcome outcome) {
    switch (outcome) {
    case TurnOutcome::JokerFirst:
    case TurnOutcome::JokerSecond:
        return state.scoring.joker;
    case TurnOutcome::BonusFirst:
    case TurnOutcome::BonusSecond:
        return state.scoring.bonus;
    case TurnOutcome::Pair:
        return state.scoring.pair;
    case TurnOutcome::Unequal:
        return state.scoring.unequal;
    case TurnOutcome::None:
        break;
    }
    return 0;
}

} // namespace

namespace SpokenTurn {

QString sentence(const QString& text) {
    const QString trimmed = text.trimmed();
    // Trimming comes first, so a trailing blank cannot hide an end mark that is already there:
    // "Game Over " becomes "Game Over.", and "Well done!" stays as it is. An all-blank text gives
    // an empty string, not a lone full stop.
    if (trimmed.isEmpty() || QStringLiteral(".!?").contains(trimmed.back()))
        return trimmed;
    return trimmed + QLatin1Char('.');
}

QString points(const QString& language, int points) {
    // The count is spoken without its sign, and the sign goes into the minusPoints wrapper: -10 in
    // English gives "minus 10 points", and -1 gives "minus 1 point".
    const int size = std::abs(points);
    // French counts 0 with the singular too.
    const bool one = size == 1 || (size == 0 && languageColumn(language) == 3);
    const QString counted = pickTextOrEnglish(one ? onePoint : manyPoints, language).arg(size);
    return points < 0 ? pickTextOrEnglish(minusPoints, language).arg(counted) : counted;
}

QString firstCard(const QString& language, const QString& face) {
    return pickTextOrEnglish(firstCardText, language).arg(capitalized(face));
}

QString judged(const GameState& state, const Game& game, const QString& face,
               const QString& message, TurnOutcome outcome) {
    const QString& language = state.settings.language;
    QStringList parts;
    // The face gets its own full stop, and an empty face (joker or bonus) is left out rather than
    // spoken as a lone ".".
    if (!face.isEmpty())
        parts.append(capitalized(face) + QLatin1Char('.'));
    if (!message.trimmed().isEmpty())
        parts.append(sentence(message));
    // The score spoken is whatever game.currentScore() holds at the time of the call. To name the
    // new score, this must run after the step's points are added.
    const int given = outcomePoints(state, outcome);
    // With the default scoring an Unequal step gives 0 and adds nothing. A joker's -10 becomes
    // "Minus 10 points for Anna, now 15 points.", capitalized because the sentence begins with
    // "minus".
    if (given != 0) {
        parts.append(capitalized(pickTextOrEnglish(pointsForText, language)
                                     .arg(points(language, given), game.currentName(),
                                          points(language, game.currentScore()))));
    }
    return parts.join(QLatin1Char(' '));
}

QString turn(const QString& language, const Game& game) {
    return pickTextOrEnglish(whoseTurnText, language)
        .arg(game.currentName(), points(language, game.currentScore()));
}

QString score(const QString& language, const QString& player, int score) {
    return pickTextOrEnglish(scoreText, language).arg(player, points(language, score));
}

namespace {

// The winners' sentence, and the score of every other player in the order they play.
std::pair<QString, QStringList> ranked(const QString& language, const Game& game) {
    const int count = game.namedPlayers();
    // With no named player both parts come back empty.
    if (count < 1)
        return {};
    // best is seeded from the first player rather than from 0, so an all-negative field still
    // finds its true maximum: scores -10 and -20 give -10.
    int best = game.players[0].score;
    for (const Player& player : game.players)
        best = std::max(best, int(player.score));
    QStringList winners;
    QStringList others;
    for (const Player& player : game.players) {
        const QString& name = player.name;
        const int points = player.score;
        // Every player on the best score is a winner, so a tie gives several.
        if (points == best)
            winners.append(name);
        else
            others.append(SpokenTurn::score(language, name, points));
    }
    // A single player is not told they win. Otherwise one winner or several chooses the singular
    // or plural sentence.
    const LangText& text =
        count == 1 ? aloneText : (winners.size() == 1 ? winnerText : winnersText);
    return {pickTextOrEnglish(text, language)
                .arg(listed(winners, language), SpokenTurn::points(language, best)),
            others};
}

} // namespace

QString winners(const QString& language, const Game& game) {
    return ranked(language, game).first;
}

QString result(const QString& language, const Game& game) {
    const auto [said, others] = ranked(language, game);
    // When everyone is a winner, others is empty and only the winners' sentence is said, with no
    // stray full stop.
    if (others.isEmpty())
        return said;
    // The other scores form one comma-separated sentence closed with a full stop: "Anna wins, with
    // 25 points. Ben: 10 points, Clara: 5 points."
    return said + QLatin1Char(' ') + others.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace SpokenTurn
