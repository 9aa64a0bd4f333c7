#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace Defaults {
constexpr QLatin1String BackName("R0000");
} // namespace Defaults

// The card backs: the folders of the back styles and the back in force.
struct CardBacks {
    qint16 backMax = 1; // the limit from KX_Max.ini
    QString backName = Defaults::BackName;
    QString backsDir;
    QString backsDirN;
    QString backsDirR;
    QString backsDirR2;
    QString backsDirR3;
};
