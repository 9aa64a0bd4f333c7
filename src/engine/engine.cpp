#include "engine.h"

#include "cardcount.h"
#include "language.h"

#include <QLatin1String>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Turn messages (rows in the order of TurnText) and the end text of a game.
// Used exactly as they stand, doubled and leading blanks included.
const LangText turnTexts[] = {
    // choose the second card
    {"2. Karte wählen.", "Choose second card.", "Elige el segundo naipe.",
     "Sélectionnez la deuxième carte.", "Selecteer de tweede kaart."},
    // joker as first card
    {"Diese Karte ist ein Joker.  Neuer Spieler.", "It is a Joker. Next player's turn.",
     "Es un Joker.  Otro jugador.", "C'est un joker. Un autre joueur.",
     "Deze kaart is een joker. Nieuwe speler."},
    // bonus as first card
    {"Die erste Karte ist ein Bonus.  Spieler macht weiter.",
     "First card is a Bonus. Player continues.",
     "Es un naipe de bonificación. El jugador continúa.",
     "La première carte est un bonus. Le joueur continue.",
     "De eerste kaart is een bonus. Speler gaat door."},
    // joker as second card
    {"Die zweite Karte ist ein Joker.  Neuer Spieler.", "The second is a Joker. New player!",
     "Es un Joker. ¡Otro jugador!", "La deuxième carte est un joker. Nouveau joueur !",
     "De tweede kaart is een joker. Nieuwe speler."},
    // bonus as second card
    {"Die zweite Karte ist ein Bonus.  Spieler macht weiter.",
     "Second card a Bonus. Player continues.", "Es un naipe de bonificación. El jugador continúa.",
     "La deuxième carte est un Bonus. Le joueur continue.",
     "De tweede kaart is een bonus. Speler gaat door."},
    // pair
    {"Die Karten sind gleich.", "A pair!", "Igual. Pareja.", "Les cartes sont les mêmes.",
     "De kaarten zijn hetzelfde."},
    // unequal
    {"Ungleiche Karten.", "Different cards.", "¡Naipes distintos!", "Cartes différentes.",
     "Ongelijke kaarten."},
    // continue after joker as first card
    {"Erste Karte: Joker.  Neuer Spieler!", "First card is a Joker: Next player!",
     "Primer naipe: Joker. ¡Otro jugador!", "Première carte: Joker. Nouveau joueur !",
     "Eerste kaart: Joker. Nieuwe speler!"},
    // continue after bonus as first card
    {"Erste Karte: Bonus.  Gleicher Spieler. Neue 1. Karte.",
     "First card is Bonus: Player continues with new 1st card.",
     "Primer naipe: bonificación. El jugador continúa con un nuevo primer naipe.",
     "Première carte: Bonus. Le même joueur. Nouvelle 1ère carte !",
     "Eerste kaart: bonus. Dezelfde speler. Nieuwe 1e kaart!"},
    // continue after joker as second card
    {"Zweite Karte: Joker.   Neuer Spieler.", "Second card is a Joker: Next player!",
     "Segundo naipe: Joker. ¡Otro jugador!", "Deuxième carte: Joker. Nouveau joueur !",
     "Tweede kaart: Joker, nieuwe speler!"},
    // continue after bonus as second card
    {"Zweite Karte: Bonus.  Gleicher Spieler. Neue 1. Karte.",
     " Second card Bonus. Player continues. New 1st card.",
     " Segundo naipe: bonificación. El jugador continúa. Nuevo primer naipe.",
     "Deuxième carte: bonus. Le même joueur. Nouvelle 1ère carte !",
     "Tweede kaart: bonus. Dezelfde speler. Nieuwe 1e kaart."},
    // continue after pair
    {"Die Karten waren gleich.", "Got a Pair.", "¡Pareja!", "Les cartes étaient les mêmes !",
     "De kaarten waren hetzelfde!"},
    // continue after unequal
    {"Die Karten waren ungleich.", "Cards are different!", "¡Los naipes eran distintos!",
     "Les cartes étaient différentes !", "De kaarten waren ongelijk!"},
    // game over
    {"Ende des Spiels.", "Game Over", "Fin del partido", "Fin du jeu.", "Einde van het spel."},
};

// A group's entry of a per-group table; a missing table or a group outside 1 .. size - 1
// counts as 0 (index 0 holds no group).
qint16 groupValue(const QVector<qint16>& table, qint16 group) {
    if (group < 1 || group >= table.size())
        return 0;
    return table[group];
}

qint16 saturated(int value) {
    if (value > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (value < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(value);
}

} // namespace

QString turnText(TurnText which, const QString& language) {
    const auto row = static_cast<std::size_t>(which);
    if (row >= std::size(turnTexts))
        return QString();
    return pickText(turnTexts[row], language);
}

Engine::Engine(GameState& state, EnginePort& port, RandomSource& random)
    : m_state(state), m_port(port), m_random(random) {}

// ---------------------------------------------------------------- Deal

bool Engine::canDeal() const {
    const GameState& s = m_state;
    if (s.pairCount < 0 || s.jokerCount < 0 || s.bonusCount < 0)
        return false;
    // Guards against counts set by hand instead of by a table row: the deal writes board
    // positions 1 .. deckSize and card places 0 .. deckSize - 1, and the shuffle needs two places.
    const int deck = 2 * s.pairCount + s.jokerCount + s.bonusCount;
    if (deck != s.deckSize || deck > Card::Places || deck >= s.board.size() || deck == 1)
        return false;
    return groupValue(s.groupPictureCount, s.currentGroup) >= s.pairCount;
}

bool Engine::deal() {
    if (!canDeal())
        return false;
    m_port.layBacks();
    // layBacks may have applied row 0 (a small screen); row 0 has the fewest pairs of
    // all rows, so this only fails for counts that were set by hand.
    if (!canDeal())
        return false;
    fillBoard();
    shuffleBoard();
    layFaces();
    m_state.cardsLeft = m_state.deckSize;
    m_state.jokersLeft = m_state.jokerCount;
    m_state.bonusLeft = m_state.bonusCount;
    m_port.showStatus();
    m_state.jokerPicture =
        drawFrom(m_random, groupValue(m_state.groupJokerCount, m_state.currentGroup));
    return true;
}

void Engine::fillBoard() {
    if (!canDeal())
        return;
    GameState& s = m_state;
    const int n = groupValue(s.groupPictureCount, s.currentGroup);
    QVector<CardCode> candidates(n + 1);
    for (int i = 1; i <= n; ++i)
        candidates[i] = static_cast<CardCode>(i);
    int remaining = n;
    const int pairs = s.pairCount;
    for (int j = 1; j <= pairs; ++j) {
        const int b = drawFrom(m_random, remaining); // canDeal: remaining >= pairs - j + 1 >= 1
        const CardCode v = candidates[b];
        s.board[j] = v;
        s.board[j + pairs] = v;
        for (int c = b; c < remaining; ++c)
            candidates[c] = candidates[c + 1];
        --remaining;
    }
    for (int j = 1; j <= s.jokerCount; ++j)
        s.board[2 * pairs + j] = Card::Joker;
    for (int j = 1; j <= s.bonusCount; ++j)
        s.board[2 * pairs + s.jokerCount + j] = Card::Bonus;
}

void Engine::shuffleBoard() {
    GameState& s = m_state;
    const int size = s.deckSize;
    // With fewer than two positions no exchange of distinct positions exists (the loop would
    // never end); a positive size beyond the board would write outside it.
    if (size < 2 || size >= s.board.size())
        return;
    int k = size;
    while (k != 0) {
        const int a = drawFrom(m_random, size);
        const int b = drawFrom(m_random, size);
        if (a == b)
            continue;
        std::swap(s.board[a], s.board[b]);
        --k;
    }
}

void Engine::layFaces() {
    const int size = qMin<int>(m_state.deckSize, qMin<int>(Card::Places, m_state.board.size() - 1));
    m_board.lay(m_state.board.mid(1, size));
}

void Engine::playCardSound() {
    const qint16 d = drawFrom(m_random, 8);
    m_port.playSound(QStringLiteral("Karte") + QString::number(d));
}

// ---------------------------------------------------------------- Turn

void Engine::cardClicked(int place) {
    if (m_state.gameRunning == 0 || m_waitingForClick == -1)
        return;
    if (place < 0 || place >= Card::Places) // no such card place (openSlot is 8-bit)
        return;

    if (m_turnPhase == 1) {
        m_turnPhase = 2;
        if (place == m_openSlot) {
            m_turnPhase = 1; // the open card again: nothing happens
            return;
        }
    } else {
        m_turnPhase = 1;
        m_openSlot = static_cast<quint8>(place);
    }

    if (m_turnPhase == 1) {
        m_state.firstCardCode = cardAt(place);
        m_state.firstCardSlot = static_cast<qint16>(place);
        showFace(m_state.firstCardCode, place);
        judgeFirstCard();
    }
    if (m_turnPhase == 2) {
        m_state.secondCardCode = cardAt(place);
        m_state.secondCardSlot = static_cast<qint16>(place);
        showFace(m_state.secondCardCode, place);
        judgeSecondCard();
    }

    // With a language outside the five, no text was set and the message line keeps its text.
    if (m_turnPhase != 1 && languageColumn(m_state.language) >= 0)
        m_port.setMessage(m_pendingMessage);
    if (m_turnPhase == 2)
        m_turnPhase = 0;
    // Kept after a judged step, and after a first picture: a game cut off then shows that card
    // again, as the players saw it.
    if (m_waitingForClick == -1 || m_turnPhase == 1)
        m_port.stepCompleted();
}

CardCode Engine::cardAt(int place) {
    const CardCode code = m_board.face(place);
    m_state.clickedCardCode = code;
    return code;
}

void Engine::judgeFirstCard() {
    const CardCode code = m_state.firstCardCode;
    if (code == Card::Joker) {
        m_port.pointerJoker();
        judged(m_state.pointsJoker, TurnText::JokerFirst, QStringLiteral("Joker"),
               TurnOutcome::JokerFirst);
    } else if (code == Card::Bonus) {
        m_port.pointerBonus();
        judged(m_state.pointsBonus, TurnText::BonusFirst, QStringLiteral("APPLAUS1"),
               TurnOutcome::BonusFirst);
    } else {
        say(TurnText::ChooseSecond);
        m_port.pointerReady(2);
    }
}

void Engine::judgeSecondCard() {
    m_port.pointerContinue();
    const CardCode code = m_state.secondCardCode;
    if (code == Card::Joker) {
        m_port.pointerJoker();
        judged(m_state.pointsJoker, TurnText::JokerSecond, QStringLiteral("Joker"),
               TurnOutcome::JokerSecond);
    } else if (code == Card::Bonus) {
        m_port.pointerBonus();
        judged(m_state.pointsBonus, TurnText::BonusSecond, QStringLiteral("APPLAUS1"),
               TurnOutcome::BonusSecond);
    } else {
        judgePair();
    }
}

void Engine::judgePair() {
    m_port.pointerContinue();
    if (m_state.firstCardCode == m_state.secondCardCode)
        judged(m_state.pointsPair, TurnText::Pair, QStringLiteral("APPLAUS2"), TurnOutcome::Pair);
    else
        judged(m_state.pointsUnequal, TurnText::Unequal, QStringLiteral("Ungleich"),
               TurnOutcome::Unequal);
}

// Scores at once and leaves the rest of the step to the continuing click.
void Engine::judged(qint16 points, TurnText message, const QString& sound, TurnOutcome outcome) {
    addPoints(m_state.currentPlayer, points);
    showCurrentPlayer();
    setPending(message);
    m_turnPhase = 0;
    m_port.playSound(sound);
    m_waitingForClick = -1;
    m_pendingOutcome = outcome;
}

void Engine::continueStep() {
    // A game left while a step waited (a settings button) must not carry the step out later.
    if (m_waitingForClick != 0 && m_state.gameRunning != 0)
        carryOutStep();
}

void Engine::carryOutStep() {
    GameState& s = m_state;
    if (s.bonusLeft < 0)
        s.bonusLeft = 0;
    m_port.pointerReady(1);
    switch (m_pendingOutcome) {
    case TurnOutcome::JokerFirst:
        say(TurnText::ContinueJokerFirst);
        nextPlayer();
        takeOff(s.firstCardSlot);
        --s.jokersLeft;
        --s.cardsLeft;
        break;
    case TurnOutcome::BonusFirst:
        say(TurnText::ContinueBonusFirst);
        takeOff(s.firstCardSlot);
        --s.bonusLeft;
        --s.cardsLeft;
        break;
    case TurnOutcome::JokerSecond:
        say(TurnText::ContinueJokerSecond);
        nextPlayer();
        takeOff(s.secondCardSlot);
        --s.jokersLeft;
        --s.cardsLeft;
        turnBack(1);
        break;
    case TurnOutcome::BonusSecond:
        say(TurnText::ContinueBonusSecond);
        takeOff(s.secondCardSlot);
        --s.bonusLeft;
        --s.cardsLeft;
        turnBack(1);
        break;
    case TurnOutcome::Pair:
        say(TurnText::ContinuePair);
        takeOff(s.firstCardSlot);
        takeOff(s.secondCardSlot);
        s.cardsLeft = static_cast<qint16>(s.cardsLeft - 2);
        break;
    case TurnOutcome::Unequal:
        say(TurnText::ContinueUnequal);
        nextPlayer();
        turnBack(2);
        break;
    case TurnOutcome::None:
        return; // unreachable: every waiting step sets an outcome
    }
    m_turnPhase = 0;
    m_pendingOutcome = TurnOutcome::None;
    const bool goesOn = s.cardsLeft != 0; // the end of the game forgets the game itself
    checkGameOver();
    m_port.showStatus();
    m_waitingForClick = 0;
    if (goesOn)
        m_port.stepCompleted();
}

void Engine::turnBack(int n) {
    m_port.pointerReady(1);
    if (n == 1) {
        showBack(m_state.firstCardSlot);
    } else if (n == 2) {
        showBack(m_state.firstCardSlot);
        showBack(m_state.secondCardSlot);
    }
    m_pendingMessage = QLatin1String("");
}

void Engine::resetTurn() {
    m_turnPhase = 0;
    m_waitingForClick = 0;
}

void Engine::stopWaiting() {
    m_waitingForClick = 0;
}

bool Engine::isOnBoard(int place) const {
    return m_board.isOnBoard(place);
}

void Engine::resumeGame(const QVector<bool>& onBoard, TurnOutcome waiting, const QString& message,
                        int openFirst) {
    layFaces();
    const int places = qMin<int>(m_state.deckSize, Card::Places);
    for (int p = 0; p < places; ++p) {
        if (!onBoard.value(p, true))
            takeOff(p);
    }
    m_turnPhase = 0;
    m_openSlot = 0;
    m_pendingOutcome = waiting;
    m_waitingForClick = waiting == TurnOutcome::None ? 0 : -1;
    m_pendingMessage = waiting == TurnOutcome::None ? QString() : message;

    // The cards and pointers as the judging click left them.
    const GameState& s = m_state;
    if (waiting == TurnOutcome::None && openFirst >= 0 && openFirst < places &&
        onBoard.value(openFirst, true)) {
        m_turnPhase = 1;
        m_openSlot = static_cast<quint8>(openFirst);
        showFace(s.firstCardCode, openFirst);
        m_port.pointerReady(2);
        return;
    }
    m_port.pointerReady(1);
    if (waiting == TurnOutcome::None)
        return;
    showFace(s.firstCardCode, s.firstCardSlot);
    const bool second = waiting != TurnOutcome::JokerFirst && waiting != TurnOutcome::BonusFirst;
    if (second) {
        showFace(s.secondCardCode, s.secondCardSlot);
        m_port.pointerContinue();
    }
    if (waiting == TurnOutcome::JokerFirst || waiting == TurnOutcome::JokerSecond)
        m_port.pointerJoker();
    else if (waiting == TurnOutcome::BonusFirst || waiting == TurnOutcome::BonusSecond)
        m_port.pointerBonus();
}

void Engine::takeOff(int place) {
    m_port.hideCard(place);
    m_board.take(place);
}

void Engine::showFace(CardCode code, int place) {
    m_board.turnUp(place);
    m_port.showFace(code, place);
}

void Engine::showBack(int place) {
    m_board.turnDown(place);
    m_port.showBackAt(place);
}

void Engine::say(TurnText which) {
    const QString text = turnText(which, m_state.language);
    if (!text.isNull())
        m_port.setMessage(text);
}

void Engine::setPending(TurnText which) {
    const QString text = turnText(which, m_state.language);
    if (!text.isNull())
        m_pendingMessage = text;
}

// ---------------------------------------------------------------- Players and scoring

void Engine::gatherPlayers() {
    m_port.collectActivePlayers();
    if (m_state.playerCount > 1)
        shufflePlayers();
    m_state.currentPlayer = 1;
    m_port.setNameDisplay(m_state.playerNames.value(1));
    m_port.pointerReady(1);
}

void Engine::shufflePlayers() {
    GameState& s = m_state;
    const int count = qMin<int>(s.playerCount, s.playerNames.size() - 1);
    for (int pass = 0; pass < 25; ++pass) {
        const int a = drawFrom(m_random, count);
        const int b = drawFrom(m_random, count);
        if (a != b)
            std::swap(s.playerNames[a], s.playerNames[b]);
    }
    s.playerScores = QVector<qint16>(Card::MaxPlayers + 1, 0);
}

void Engine::nextPlayer() {
    ++m_state.currentPlayer;
    if (m_state.currentPlayer > m_state.playerCount)
        m_state.currentPlayer = 1;
    showCurrentPlayer();
}

void Engine::addPoints(qint16 player, qint16 points) {
    QVector<qint16>& scores = m_state.playerScores;
    if (player >= 0 && player < scores.size()) {
        // Saturates at 32767 instead of wrapping round to a negative score.
        qint16 score = saturated(int(scores[player]) + int(points));
        if (score < 0)
            score = 0;
        scores[player] = score;
    }
    m_port.showStatus();
}

void Engine::showCurrentPlayer() {
    const int p = m_state.currentPlayer;
    m_port.setNameDisplay(m_state.playerNames.value(p) + QStringLiteral(" (") +
                          QString::number(m_state.playerScores.value(p)) + QLatin1Char(')'));
}

void Engine::checkGameOver() {
    if (m_turnPhase == 2)
        m_turnPhase = 0;
    if (m_state.cardsLeft != 0)
        return;
    const QString text = turnText(TurnText::GameOver, m_state.language);
    if (!text.isNull())
        m_port.setMessage(text);
    m_port.showButtonBarIfHidden();
    m_port.revealAll();
    m_state.gameRunning = 0;
    m_port.stepCompleted(); // nothing to play on with, also while the score list shows
    m_port.pointerGameOver();
    m_port.showScoreList();
    m_port.showNormalPointer();
    if (m_state.newGameRequested == 1)
        m_port.startNewGame();
}
