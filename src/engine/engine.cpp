#include "engine.h"

#include "cardcount.h"
#include "language.h"

#include <QLatin1String>

#include <algorithm>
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
    if (s.countRow.pairCount < 0 || s.countRow.jokerCount < 0 || s.countRow.bonusCount < 0)
        return false;
    // Guards against counts set by hand instead of by a table row: the shuffle needs two places.
    const int deck = 2 * s.countRow.pairCount + s.countRow.jokerCount + s.countRow.bonusCount;
    if (deck != s.countRow.deckSize || deck > Card::Places || deck == 1)
        return false;
    return groupValue(s.catalogue.groupPictureCount, s.catalogue.currentGroup) >=
           s.countRow.pairCount;
}

bool Engine::deal() {
    if (!canDeal())
        return false;
    m_port.layBacks();
    // layBacks may have applied row 0 (a small screen); row 0 has the fewest pairs of
    // all rows, so this only fails for counts that were set by hand.
    if (!canDeal())
        return false;
    QVector<CardCode> deck = orderedDeck();
    shuffleDeck(deck, m_random);
    m_game.board.lay(deck);
    m_game.phase = TurnPhase::NoGame;
    m_game.firstPlace = m_game.secondPlace = -1;
    m_game.waiting = TurnOutcome::None;
    m_port.showStatus();
    m_game.jokerPicture = drawFrom(
        m_random, groupValue(m_state.catalogue.groupJokerCount, m_state.catalogue.currentGroup));
    return true;
}

QVector<CardCode> Engine::orderedDeck() {
    if (!canDeal())
        return {};
    const GameState& s = m_state;
    QVector<CardCode> deck(s.countRow.deckSize, 0);
    const int n = groupValue(s.catalogue.groupPictureCount, s.catalogue.currentGroup);
    QVector<CardCode> candidates(n + 1);
    for (int i = 1; i <= n; ++i)
        candidates[i] = static_cast<CardCode>(i);
    int remaining = n;
    const int pairs = s.countRow.pairCount;
    for (int j = 0; j < pairs; ++j) {
        const int b = drawFrom(m_random, remaining); // canDeal: remaining >= pairs - j >= 1
        const CardCode v = candidates[b];
        deck[j] = v;
        deck[j + pairs] = v;
        for (int c = b; c < remaining; ++c)
            candidates[c] = candidates[c + 1];
        --remaining;
    }
    for (int j = 0; j < s.countRow.jokerCount; ++j)
        deck[2 * pairs + j] = Card::Joker;
    for (int j = 0; j < s.countRow.bonusCount; ++j)
        deck[2 * pairs + s.countRow.jokerCount + j] = Card::Bonus;
    return deck;
}

void Engine::shuffleDeck(QVector<CardCode>& deck, RandomSource& random) {
    const int size = int(deck.size());
    // With fewer than two places no exchange of distinct places exists (the loop would never
    // end).
    if (size < 2)
        return;
    for (int k = size; k != 0;) {
        const int a = drawFrom(random, size) - 1;
        const int b = drawFrom(random, size) - 1;
        if (a == b)
            continue;
        std::swap(deck[a], deck[b]);
        --k;
    }
}

void Engine::playCardSound() {
    const qint16 d = drawFrom(m_random, 8);
    m_port.playSound(QStringLiteral("Karte") + QString::number(d));
}

// ---------------------------------------------------------------- Turn

void Engine::begin() {
    m_game.phase = m_game.board.cardsLeft() > 0 ? TurnPhase::FirstCard : TurnPhase::Over;
    m_game.firstPlace = m_game.secondPlace = -1;
    m_game.waiting = TurnOutcome::None;
}

void Engine::cardClicked(int place) {
    Game& g = m_game;
    if (g.phase != TurnPhase::FirstCard && g.phase != TurnPhase::SecondCard)
        return;
    if (place < 0 || place >= Card::Places || !g.board.isOnBoard(place))
        return;
    if (g.phase == TurnPhase::SecondCard && place == g.firstPlace)
        return; // the open card again: nothing happens

    if (g.phase == TurnPhase::FirstCard) {
        g.firstPlace = place;
        g.phase = TurnPhase::SecondCard;
        showFace(cardAt(place), place);
        judgeFirstCard();
    } else {
        g.secondPlace = place;
        showFace(cardAt(place), place);
        judgeSecondCard();
    }
    // With a language outside the five, no text was set and the message line keeps its text.
    if (g.phase == TurnPhase::Waiting && languageColumn(m_state.settings.language) >= 0)
        m_port.setMessage(m_pendingMessage);
    // Kept after a judged step, and after a first picture: a game cut off then shows that card
    // again, as the players saw it.
    m_port.stepCompleted();
}

CardCode Engine::cardAt(int place) const {
    return m_game.board.face(place);
}

void Engine::judgeFirstCard() {
    const CardCode code = m_game.firstFace();
    if (code == Card::Joker) {
        m_port.pointerJoker();
        judged(m_state.scoring.joker, TurnText::JokerFirst, QStringLiteral("Joker"),
               TurnOutcome::JokerFirst);
    } else if (code == Card::Bonus) {
        m_port.pointerBonus();
        judged(m_state.scoring.bonus, TurnText::BonusFirst, QStringLiteral("APPLAUS1"),
               TurnOutcome::BonusFirst);
    } else {
        say(TurnText::ChooseSecond);
        m_port.pointerReady(2);
    }
}

void Engine::judgeSecondCard() {
    m_port.pointerContinue();
    const CardCode code = m_game.secondFace();
    if (code == Card::Joker) {
        m_port.pointerJoker();
        judged(m_state.scoring.joker, TurnText::JokerSecond, QStringLiteral("Joker"),
               TurnOutcome::JokerSecond);
    } else if (code == Card::Bonus) {
        m_port.pointerBonus();
        judged(m_state.scoring.bonus, TurnText::BonusSecond, QStringLiteral("APPLAUS1"),
               TurnOutcome::BonusSecond);
    } else {
        judgePair();
    }
}

void Engine::judgePair() {
    m_port.pointerContinue();
    if (m_game.firstFace() == m_game.secondFace())
        judged(m_state.scoring.pair, TurnText::Pair, QStringLiteral("APPLAUS2"), TurnOutcome::Pair);
    else
        judged(m_state.scoring.unequal, TurnText::Unequal, QStringLiteral("Ungleich"),
               TurnOutcome::Unequal);
}

// Scores at once and leaves the rest of the step to the continuing click.
void Engine::judged(qint16 points, TurnText message, const QString& sound, TurnOutcome outcome) {
    addPoints(points);
    showCurrentPlayer();
    setPending(message);
    m_port.playSound(sound);
    m_game.phase = TurnPhase::Waiting;
    m_game.waiting = outcome;
}

void Engine::continueStep() {
    // A game left while a step waited (a settings button) must not carry the step out later.
    if (m_game.phase == TurnPhase::Waiting)
        carryOutStep();
}

void Engine::carryOutStep() {
    Game& g = m_game;
    m_port.pointerReady(1);
    switch (g.waiting) {
    case TurnOutcome::JokerFirst:
        say(TurnText::ContinueJokerFirst);
        nextPlayer();
        takeOff(g.firstPlace);
        break;
    case TurnOutcome::BonusFirst:
        say(TurnText::ContinueBonusFirst);
        takeOff(g.firstPlace);
        break;
    case TurnOutcome::JokerSecond:
        say(TurnText::ContinueJokerSecond);
        nextPlayer();
        takeOff(g.secondPlace);
        turnBack(1);
        break;
    case TurnOutcome::BonusSecond:
        say(TurnText::ContinueBonusSecond);
        takeOff(g.secondPlace);
        turnBack(1);
        break;
    case TurnOutcome::Pair:
        say(TurnText::ContinuePair);
        takeOff(g.firstPlace);
        takeOff(g.secondPlace);
        break;
    case TurnOutcome::Unequal:
        say(TurnText::ContinueUnequal);
        nextPlayer();
        turnBack(2);
        break;
    case TurnOutcome::None:
        return; // unreachable: every waiting step sets an outcome
    }
    g.phase = TurnPhase::FirstCard;
    g.waiting = TurnOutcome::None;
    g.firstPlace = g.secondPlace = -1;
    const bool goesOn = g.board.cardsLeft() != 0; // the end of the game forgets the game itself
    checkGameOver();
    m_port.showStatus();
    if (goesOn)
        m_port.stepCompleted();
}

void Engine::turnBack(int n) {
    m_port.pointerReady(1);
    showBack(m_game.firstPlace);
    if (n == 2)
        showBack(m_game.secondPlace);
    m_pendingMessage = QLatin1String("");
}

void Engine::giveUp() {
    m_game.phase = TurnPhase::NoGame;
    m_game.waiting = TurnOutcome::None;
}

void Engine::resumeGame(const Game& game, const QString& pendingMessage) {
    m_game = game;
    m_pendingMessage = game.phase == TurnPhase::Waiting ? pendingMessage : QString();
    const Board& board = m_game.board;
    for (int p = 0; p < board.size() && p < Card::Places; ++p) {
        if (board.side(p) == Board::Side::Gone)
            m_port.hideCard(p);
    }
    // The cards of the step, in the order they were turned.
    for (const int place : {m_game.firstPlace, m_game.secondPlace}) {
        if (board.side(place) == Board::Side::Up && place < Card::Places)
            m_port.showFace(board.face(place), place);
    }
    // The pointers as the judging click left them.
    if (m_game.phase == TurnPhase::SecondCard) {
        m_port.pointerReady(2);
        return;
    }
    m_port.pointerReady(1);
    const TurnOutcome waiting =
        m_game.phase == TurnPhase::Waiting ? m_game.waiting : TurnOutcome::None;
    if (m_game.secondPlace >= 0 && waiting != TurnOutcome::None)
        m_port.pointerContinue();
    if (waiting == TurnOutcome::JokerFirst || waiting == TurnOutcome::JokerSecond)
        m_port.pointerJoker();
    else if (waiting == TurnOutcome::BonusFirst || waiting == TurnOutcome::BonusSecond)
        m_port.pointerBonus();
}

void Engine::takeOff(int place) {
    m_port.hideCard(place);
    m_game.board.take(place);
}

void Engine::showFace(CardCode code, int place) {
    m_game.board.turnUp(place);
    m_port.showFace(code, place);
}

void Engine::showBack(int place) {
    m_game.board.turnDown(place);
    m_port.showBackAt(place);
}

void Engine::say(TurnText which) {
    const QString text = turnText(which, m_state.settings.language);
    if (!text.isNull())
        m_port.setMessage(text);
}

void Engine::setPending(TurnText which) {
    const QString text = turnText(which, m_state.settings.language);
    if (!text.isNull())
        m_pendingMessage = text;
}

// ---------------------------------------------------------------- Players and scoring

void Engine::gatherPlayers() {
    const QStringList names = m_port.collectActivePlayers();
    m_game.players.clear();
    for (const QString& name : names)
        m_game.players.append({name, 0});
    if (m_game.players.size() > 1)
        shufflePlayers();
    // With no player marked the points still go to one player without a name.
    if (m_game.players.isEmpty())
        m_game.players.append(Player{});
    m_game.current = 0;
    m_port.setNameDisplay(m_game.currentName());
    m_port.pointerReady(1);
}

void Engine::shufflePlayers() {
    QVector<Player>& players = m_game.players;
    const int count = int(players.size());
    for (int pass = 0; pass < 25; ++pass) {
        const int a = drawFrom(m_random, count) - 1;
        const int b = drawFrom(m_random, count) - 1;
        if (a != b)
            std::swap(players[a], players[b]);
    }
}

void Engine::nextPlayer() {
    if (!m_game.players.isEmpty())
        m_game.current = (m_game.current + 1) % int(m_game.players.size());
    showCurrentPlayer();
}

void Engine::addPoints(qint16 points) {
    if (m_game.currentPlayer()) {
        qint16& score = m_game.players[m_game.current].score;
        // Saturates at 32767 instead of wrapping round to a negative score.
        score = std::max<qint16>(0, saturated(int(score) + int(points)));
    }
    m_port.showStatus();
}

void Engine::showCurrentPlayer() {
    m_port.setNameDisplay(m_game.currentName() + QStringLiteral(" (") +
                          QString::number(m_game.currentScore()) + QLatin1Char(')'));
}

void Engine::checkGameOver() {
    if (m_game.board.cardsLeft() != 0)
        return;
    const QString text = turnText(TurnText::GameOver, m_state.settings.language);
    if (!text.isNull())
        m_port.setMessage(text);
    m_port.showButtonBarIfHidden();
    m_port.revealAll();
    m_game.phase = TurnPhase::Over;
    m_port.stepCompleted(); // nothing to play on with, also while the score list shows
    m_port.pointerGameOver();
    const bool newGame = m_port.showScoreList();
    m_port.showNormalPointer();
    if (newGame)
        m_port.startNewGame();
}
