#pragma once

#include "card.h"

#include <QString>
#include <QVector>

// The names of the list in force (slots 1 .. 18; index 0 unused) and who of them plays.
struct NameList {
    QVector<QString> nameSlots = QVector<QString>(Card::MaxPlayers + 1);
    QVector<qint16> nameActive = QVector<qint16>(Card::MaxPlayers + 1, 0);
};
