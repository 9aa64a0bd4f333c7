// Cost of the engine alone: whole 105-card games played by a scripted player through a port
// that does nothing. Prints medians of the deal, the card click and the continuing click.

#include "benchsupport.h"
#include "engine/cardcount.h"
#include "engine/engine.h"

#include <cstdio>
#include <vector>

namespace {

// Every hook returns at once, so the timings hold only the engine's own work; showScoreList
// answers false and collectActivePlayers always returns the same four names.
class NullPort final : public EnginePort {
public:
    void layBacks() override {}
    void hideCard(int) override {}
    void showFace(CardCode, int) override {}
    void showBackAt(int) override {}
    void showStatus() override {}
    void revealAll() override {}
    void pointerReady(int) override {}
    void pointerContinue() override {}
    void pointerJoker() override {}
    void pointerBonus() override {}
    void pointerGameOver() override {}
    void showNormalPointer() override {}
    void setMessage(const QString&) override {}
    void setNameDisplay(const QString&) override {}
    void showButtonBarIfHidden() override {}
    void startNewGame() override {}
    bool showScoreList() override { return false; }
    void playSound(const QString&) override {}
    void stepCompleted() override {}
    QStringList collectActivePlayers() override {
        return {"Player 1", "Player 2", "Player 3", "Player 4"};
    }
};

// One turn of the script: the places clicked, then one continuing click.
using Turn = std::vector<int>;

// Joker and bonus cards as they come, every other picture turn opened by a miss, then the pair.
std::vector<Turn> scriptFor(const Board& board) {
    // gone marks places already put into a turn, so later passes skip them.
    const int n = board.size();
    std::vector<bool> gone(static_cast<std::size_t>(n), false);
    auto code = [&](int place) { return board.faceDealt(place); };
    auto special = [&](int place) {
        return code(place) == Card::Joker || code(place) == Card::Bonus;
    };
    std::vector<Turn> turns;
    // The flag flips after each picture turn, starting true: with faces A, B, A at places 0, 1, 2
    // the script gives {0, 1} then {0, 2}, and the next picture turn has no miss.
    bool miss = true;
    for (int p = 0; p < n; ++p) {
        if (gone[static_cast<std::size_t>(p)])
            continue;
        if (special(p)) {
            turns.push_back({p});
            gone[static_cast<std::size_t>(p)] = true;
            continue;
        }
        int partner = -1, other = -1;
        // Only later places are searched, because every earlier place is either gone or was itself
        // the first card of a turn.
        for (int q = p + 1; q < n; ++q) {
            if (gone[static_cast<std::size_t>(q)] || special(q))
                continue;
            // partner is the first later match of the same face; other is the first later place
            // showing a different picture, used for the miss.
            if (code(q) == code(p) && partner < 0)
                partner = q;
            else if (code(q) != code(p) && other < 0)
                other = q;
        }
        if (miss && other >= 0)
            turns.push_back({p, other});
        // The flag flips even when no other card was left for a miss.
        miss = !miss;
        turns.push_back({p, partner});
        gone[static_cast<std::size_t>(p)] = gone[static_cast<std::size_t>(partner)] = true;
    }
    return turns;
}

void run(qint16 row, int games) {
    GameState state;
    // The count vectors have a zero first entry, and the second holds the one group: 60 pictures
    // and 3 jokers.
    state.catalogue.groupCount = 1;
    state.catalogue.groupPictureCount = {0, 60};
    state.catalogue.groupJokerCount = {0, 3};
    applyCountRow(state.countRow, row);
    NullPort port;
    ClockRandom random(2024);
    Engine engine(state, port, random);

    std::vector<double> deals, clicks, continues;
    for (int g = 0; g < games; ++g) {
        deals.push_back(double(nanosecondsOf([&] { engine.deal(); })));
        // The script is built from the dealt faces before begin, so it knows every card in
        // advance.
        const std::vector<Turn> turns = scriptFor(engine.game().board);
        engine.gatherPlayers();
        engine.begin();
        for (const Turn& turn : turns) {
            for (int place : turn)
                clicks.push_back(double(nanosecondsOf([&] { engine.cardClicked(place); })));
            // Every turn, the single-card joker and bonus turns included, ends with one continuing
            // click.
            continues.push_back(double(nanosecondsOf([&] { engine.continueStep(); })));
        }
        // A script that leaves the game unfinished would time the wrong clicks, so the run stops
        // with exit code 1 instead of printing medians.
        if (engine.game().phase != TurnPhase::Over) {
            std::fprintf(stderr, "row %d: the scripted game did not end\n", row);
            std::exit(1);
        }
    }
    // An empty lambda timed 100,000 times gives the timer's own cost, which the lines above
    // include.
    std::vector<double> empty;
    for (int i = 0; i < 100000; ++i)
        empty.push_back(double(nanosecondsOf([] {})));
    std::printf("row %2d (%d cards, %d jokers, %d bonus): %d games, %zu card clicks\n", row,
                state.countRow.cardCount, state.countRow.jokerCount, state.countRow.bonusCount,
                games, clicks.size());
    std::printf("  deal                              median %8.0f ns\n", median(deals));
    std::printf("  card click (cardClicked)          median %8.0f ns\n", median(clicks));
    std::printf("  continuing click (continueStep)   median %8.0f ns\n", median(continues));
    std::printf("  timer alone                       median %8.0f ns (included above)\n",
                median(empty));
}

} // namespace

int main() {
    run(64, 2000);
    run(69, 2000);
    return 0;
}
