#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace Defaults {
constexpr QLatin1String Language("D");
constexpr QLatin1String NameListFile("skx_names1.dat"); // the first of the six name lists
} // namespace Defaults

// The player's choices, persisted in KX_Start.ini (all but soundOff).
struct Settings {
    QString language = Defaults::Language; // "D", "E", "S", "F", "NL"
    qint16 backNumber = 1;
    QString nameListFile = Defaults::NameListFile;
    qint16 startWithQuestions = 0; // 1: ask for names, group and card count before the first game
    qint16 soundOff = 0;           // -1: muted; never stored
};
