#include "engine/gamestate.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    GameState state;
    Q_UNUSED(state);
    std::puts("Super Klappix: the game engine is built; there is no game window yet.");
    return 0;
}
