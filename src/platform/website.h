#pragma once

#include "engine/gamestate.h"

#include <QString>

// The game's web site, from one root, so that another host could replace it. `page` is a path
// below the root ("help-de", "thanks"); empty for the home page.
QString webPage(const GameState& state, const QString& page = QString());
