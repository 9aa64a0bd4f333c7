/*
 * Implements the engine's port for tests by turning every call into one log line and keeping what
 * a window would show, and adds helpers that drive an engine without windows. Each FakePort method
 * first goes through record, which appends the line and then calls onCall; some also update
 * hidden, message, nameDisplay, pointer or status, or run onShowCard or onNewGame. showStatus and
 * stepCompleted read the game through `engine`, so that pointer has to be set before the engine
 * calls them. startTestGame and playWholeGame call the engine in the order a game needs: deal,
 * gatherPlayers, begin, then turns of clicks each ended by continueStep.
 */
#include "fakeport.h"

#include "engine/cardcount.h"

// Matches whole lines, arguments included, so the prefix "pointer" returns every pointer call and
// "hideCard 1" also returns "hideCard 12".
QStringList FakePort::linesStartingWith(const QString& prefix) const {
    QStringList lines;
    for (const QString& line : log) {
        if (line.startsWith(prefix))
            lines << line;
    }
    return lines;
}

// section keeps the text before the first blank: "setMessage 2. Karte wählen." gives "setMessage",
// and a line without a blank stays whole.
QStringList FakePort::names() const {
    QStringList result;
    for (const QString& line : log)
        result << line.section(QLatin1Char(' '), 0, 0);
    return result;
}

void FakePort::record(const QString& name) {
    log << name;
    if (onCall)
        onCall(log.last());
}

// onCall receives the stored line, so a hook sees exactly what the log holds; empty args still
// leave the blank, as in "setMessage ".
void FakePort::record(const QString& name, const QString& args) {
    log << name + QLatin1Char(' ') + args;
    if (onCall)
        onCall(log.last());
}

// Every place is hidden first; with screenTooSmall only row 0 is applied and all places stay
// hidden, else the first cardCount places open, capped at Card::Places (cardCount 20 opens places
// 0 to 19).
void FakePort::layBacks() {
    record(QStringLiteral("layBacks"));
    hidden.fill(true);
    if (screenTooSmall) {
        applyCountRow(m_state.countRow, 0);
        return;
    }
    for (int i = 0; i < m_state.countRow.cardCount && i < Card::Places; ++i)
        hidden[i] = false;
}

// An out-of-range place is still logged but leaves hidden untouched, so a test can find it in the
// log.
void FakePort::hideCard(int place) {
    record(QStringLiteral("hideCard"), QString::number(place));
    if (valid(place))
        hidden[place] = true;
}

void FakePort::showFace(CardCode code, int place) {
    record(QStringLiteral("showFace"),
           QString::number(code) + QLatin1Char(' ') + QString::number(place));
    if (onShowCard)
        onShowCard();
}

void FakePort::showBackAt(int place) {
    record(QStringLiteral("showBackAt"), QString::number(place));
}

// The three board counts in this order, e.g. "12 2 1" for 12 cards, 2 jokers and 1 bonus card
// left.
void FakePort::showStatus() {
    record(QStringLiteral("showStatus"));
    const Board& board = engine->game().board;
    status = QStringLiteral("%1 %2 %3")
                 .arg(board.cardsLeft())
                 .arg(board.jokersLeft())
                 .arg(board.bonusLeft());
}

void FakePort::revealAll() {
    record(QStringLiteral("revealAll"));
}

void FakePort::pointerReady(int k) {
    record(QStringLiteral("pointerReady"), QString::number(k));
    pointer = log.last();
}

void FakePort::pointerContinue() {
    record(QStringLiteral("pointerContinue"));
    pointer = log.last();
}

void FakePort::pointerJoker() {
    record(QStringLiteral("pointerJoker"));
    pointer = log.last();
}

void FakePort::pointerBonus() {
    record(QStringLiteral("pointerBonus"));
    pointer = log.last();
}

void FakePort::pointerGameOver() {
    record(QStringLiteral("pointerGameOver"));
    pointer = log.last();
}

void FakePort::showNormalPointer() {
    record(QStringLiteral("showNormalPointer"));
    pointer = log.last();
}

void FakePort::setMessage(const QString& text) {
    record(QStringLiteral("setMessage"), text);
    message = text;
}

void FakePort::setNameDisplay(const QString& text) {
    record(QStringLiteral("setNameDisplay"), text);
    nameDisplay = text;
}

void FakePort::showButtonBarIfHidden() {
    record(QStringLiteral("showButtonBarIfHidden"));
}

void FakePort::startNewGame() {
    record(QStringLiteral("startNewGame"));
    if (onNewGame)
        onNewGame();
}

bool FakePort::showScoreList() {
    record(QStringLiteral("showScoreList"));
    return scoreListAnswer;
}

void FakePort::playSound(const QString& name) {
    record(QStringLiteral("playSound"), name);
}

void FakePort::stepCompleted() {
    record(QStringLiteral("stepCompleted"),
           engine->game().running() ? QStringLiteral("-1") : QStringLiteral("0"));
}

QStringList FakePort::collectActivePlayers() {
    record(QStringLiteral("collectActivePlayers"));
    return players.mid(0, Card::MaxPlayers);
}

// drawn also counts fallback values, so a test can tell how many draws the engine made past the
// script.
double ScriptedRandom::next() {
    ++drawn;
    return script.isEmpty() ? m_fallback.next() : script.takeFirst();
}

// valueFor puts each value in the middle of the k-th of m equal slices of 0 to 1: m 4 and k 2 give
// 0.375.
void ScriptedRandom::queue(int m, std::initializer_list<int> ks) {
    for (int k : ks)
        script << valueFor(k, m);
}

// Each table has groups + 1 entries with index 0 zeroed, so groups count from 1: groups 3 with
// pictures 8 gives {0, 8, 8, 8}.
void giveGroups(GameState& state, int groups, int pictures, int jokerPictures) {
    state.catalogue.groupCount = static_cast<qint16>(groups);
    state.catalogue.groupPictureCount = QVector<qint16>(groups + 1, static_cast<qint16>(pictures));
    state.catalogue.groupJokerCount =
        QVector<qint16>(groups + 1, static_cast<qint16>(jokerPictures));
    state.catalogue.groupPictureCount[0] = 0;
    state.catalogue.groupJokerCount[0] = 0;
}

bool startTestGame(Engine& engine) {
    if (!engine.deal())
        return false;
    engine.gatherPlayers();
    engine.begin();
    return true;
}

int playWholeGame(Engine& engine, FakePort& port, bool mistakes) {
    // Places are scanned up to the deck size; a place is open when the engine has a card there and
    // the port has not hidden it.
    const int places = engine.state().countRow.deckSize;
    auto code = [&](int place) { return engine.game().board.face(place); };
    auto open = [&](int place) { return engine.isOnBoard(place) && !port.hidden[place]; };
    auto isPicture = [&](int place) {
        return code(place) != Card::Joker && code(place) != Card::Bonus;
    };
    // The first open place after `first` that fits, or -1.
    auto find = [&](int first, auto fits) {
        for (int p = first + 1; p < places; ++p)
            if (open(p) && fits(p))
                return p;
        return -1;
    };

    int clicks = 0;
    int pictureTurns = 0;
    while (engine.game().running()) {
        // Gives up after 4 × Card::Places clicks, so a game that never ends fails the test instead
        // of hanging.
        if (clicks > 4 * Card::Places)
            return -1;
        int first = 0;
        while (first < places && !open(first))
            ++first;
        if (first == places)
            return -1; // nothing left to click, yet the game goes on
        int second = -1;
        // A joker or bonus card is clicked alone; only a picture gets a second card.
        if (isPicture(first)) {
            // with mistakes: a different picture, the pair, a joker or bonus card, the pair
            const int kind = mistakes ? pictureTurns++ % 4 : 1;
            if (kind == 0)
                second = find(first, [&](int p) { return isPicture(p) && code(p) != code(first); });
            else if (kind == 2)
                second = find(first, [&](int p) { return !isPicture(p); });
            // Kinds 1 and 3, and a mistake for which no fitting card is open, fall back to the
            // pair.
            if (second < 0)
                second = find(first, [&](int p) { return code(p) == code(first); });
        }
        engine.cardClicked(first);
        ++clicks;
        if (second >= 0) {
            engine.cardClicked(second);
            ++clicks;
        }
        // Every turn ends with continueStep, whether or not it found a pair.
        engine.continueStep();
    }
    return clicks;
}
