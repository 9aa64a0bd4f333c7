#pragma once

#include <QString>

// Qt's own texts (file dialogs, the buttons of its message boxes) in the game's language, read
// from Qt's qtbase_<lang>.qm. English and an unknown code leave Qt's own English. Cheap when the
// language is the one in force already.
void useQtTexts(const QString& language);
