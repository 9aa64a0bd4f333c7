// "KX_Spielstand.dat" through the start's reading (findSavedGame): a file is either refused and
// set aside (renamed, never removed, never offered), or a game whose parts fit together and
// that lays out on a board: the deal within the card count, every picture twice, a pair on or
// off the board together, the players and the turn in range. What was read writes back to the
// same game, and the state the start passes in is never touched.
//
//   fuzz_saved_game -max_total_time=3600 fuzz/corpus/saved_game
#include "fuzzsupport.h"

#include "files/savedgame.h"

#include <QDir>
#include <QFileInfo>

using fuzz::check;

namespace {

// One standard group, "KXP/Tiere/" with 60 pictures and 4 jokers, and 24 backs.
GameState startState() {
    static const bool made = QDir(fuzz::root()).mkpath(QStringLiteral("KXP/Tiere"));
    check(made, "group folder");
    GameState state = fuzz::freshState();
    state.catalogue.groupCount = 1;
    state.backs.backMax = 24;
    state.catalogue.catalogueDir = state.folders.programDir;
    state.catalogue.groupFolder = {QString(), QStringLiteral("KXP/Tiere/")};
    state.catalogue.groupCardPrefix = {QString(), QStringLiteral("K0000")};
    state.catalogue.groupJokerPrefix = {QString(), QStringLiteral("J00")};
    state.catalogue.groupPictureCount = {0, 60};
    state.catalogue.groupJokerCount = {0, 4};
    state.catalogue.groupBackStyle = {0, 0};
    return state;
}

void checkGame(const SavedGame& g) {
    const Game& game = g.game;
    check(g.cardCount >= 1 && g.cardCount <= Card::Places, "card count");
    check(game.board.size() == g.cardCount, "one entry per place");
    check(2 * g.pairCount + g.jokerCount + g.bonusCount == g.cardCount, "counts add up");
    check(g.cardsLeft() > 0, "a game with cards left");
    check(game.board.jokersLeft() <= g.jokerCount && game.board.bonusLeft() <= g.bonusCount,
          "cards left");
    check(!game.players.isEmpty() && game.players.size() <= Card::MaxPlayers,
          "one to eighteen players");
    check(game.currentPlayer() != nullptr, "current player");
    for (const Player& player : game.players)
        check(player.score >= 0, "scores never below 0");
    check(game.running(), "a game that goes on");
    check(game.turnFits(), "the cards face up are the cards of the turn");
    check(game.phase != TurnPhase::SecondCard || Card::isPicture(game.board.face(game.firstPlace)),
          "an open first card is a picture on the board");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content = fuzz::bytes(data, size);
    const std::optional<SavedGame> game = parseSavedGame(content);
    if (game) {
        checkGame(*game);
        const std::optional<SavedGame> again = parseSavedGame(savedGameRecords(*game).bytes());
        check(again && *again == *game, "a game read writes back to the same game");
    }

    const GameState state = startState();
    const QString file = fuzz::put(QStringLiteral("KXX/KX_Spielstand.dat"), content);
    const SavedGameFound found = findSavedGame(state);
    if (found.kind == SavedGameFound::Kind::SetAside) {
        check(!QFileInfo::exists(file), "a refused file leaves its place");
        check(QFileInfo(found.setAsideAs).size() == qint64(size), "set aside whole");
        QFile::remove(found.setAsideAs); // the scratch folder would fill up otherwise
        return 0;
    }
    check(found.kind == SavedGameFound::Kind::Usable && game, "only a game read is offered");
    const GameState& r = found.resumed;
    check(r.countRow.cardCount == game->cardCount && r.countRow.deckSize == r.countRow.cardCount,
          "the deal in force");
    check(found.game == *game, "the game offered is the game read");
    check(state.countRow.cardCount == 0, "the state passed in is untouched");
    check(QFileInfo::exists(file), "offered, not removed");
    return 0;
}
