#pragma once

#include "engine/engine.h"
#include "engine/engineport.h"
#include "engine/gamestate.h"
#include "engine/random.h"

#include <QList>
#include <QStringList>
#include <QVector>

#include <functional>

// A recording stand-in for the main window. Every call lands in `log` as one line, the name
// followed by its arguments ("hideCard 3", "setMessage 2. Karte wählen."), and the port keeps
// what a window shows: hidden places, the two captions. Like the window it reads the game of
// the engine it serves (`engine`, set once the engine is made).
class FakePort : public EnginePort {
public:
    explicit FakePort(GameState& state) : m_state(state) {}

    QStringList log;
    QStringList linesStartingWith(const QString& prefix) const;
    QStringList names() const; // the log without arguments, for checking an order of calls

    QVector<bool> hidden = QVector<bool>(Card::Places, true);
    QString message;
    QString nameDisplay;
    QString pointer; // the pointer state set last: "pointerJoker", "pointerReady 2", ...
    QString status;  // the status line as last shown: "cardsLeft jokersLeft bonusLeft"
    const Engine* engine = nullptr;

    // Behaviour
    bool screenTooSmall = false;      // layBacks applies row 0 and shows no place
    QStringList players;              // what collectActivePlayers finds, in slot order
    bool scoreListAnswer = false;     // whether the score list's "new game" is chosen
    std::function<void()> onShowCard; // showFace, after recording
    std::function<void()> onNewGame;  // startNewGame, after recording
    std::function<void(const QString& line)> onCall; // every call, after recording

    void layBacks() override;
    void hideCard(int place) override;
    void showFace(CardCode code, int place) override;
    void showBackAt(int place) override;
    void showStatus() override;
    void revealAll() override;
    void pointerReady(int k) override;
    void pointerContinue() override;
    void pointerJoker() override;
    void pointerBonus() override;
    void pointerGameOver() override;
    void showNormalPointer() override;
    void setMessage(const QString& text) override;
    void setNameDisplay(const QString& text) override;
    void showButtonBarIfHidden() override;
    void startNewGame() override;
    bool showScoreList() override;
    void playSound(const QString& name) override;
    QStringList collectActivePlayers() override;
    void stepCompleted() override; // "stepCompleted -1" while the game runs, else "… 0"

private:
    void record(const QString& name);
    void record(const QString& name, const QString& args); // "name args", also for empty args
    bool valid(int place) const { return place >= 0 && place < Card::Places; }

    GameState& m_state;
};

// Hands out the scripted values first, then a fixed-seed sequence; counts every value.
class ScriptedRandom : public RandomSource {
public:
    QList<double> script;
    int drawn = 0;

    double next() override;
    bool scriptUsedUp() const { return script.isEmpty(); }

    // The value that draws k from 1 .. m.
    static double valueFor(int k, int m) { return (k - 0.5) / m; }
    // Appends values that draw each of ks from 1 .. m.
    void queue(int m, std::initializer_list<int> ks);

private:
    ClockRandom m_fallback{4711};
};

// A group table of `groups` groups, each with `pictures` pictures and `jokerPictures` jokers.
void giveGroups(GameState& state, int groups, int pictures, int jokerPictures);

// The main window's new-game flow without its windows: deal, players, game on, Ready.
bool startTestGame(Engine& engine);

// A player with perfect memory (it reads the engine's board): turns the first card left and then
// its pair; with `mistakes`, picture turns go round a different picture, the pair, a joker or bonus
// card as the second card, the pair. Continues every step. Returns the number of card clicks, or -1
// when the game has not ended after far more clicks than any game needs.
int playWholeGame(Engine& engine, FakePort& port, bool mistakes);
