#pragma once

#include "card.h"
#include "cardbacks.h"
#include "cardcount.h"
#include "folders.h"
#include "namelistdata.h"
#include "picturecatalogue.h"
#include "playersettings.h"
#include "scoring.h"
#include "zoom.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

// The program's state, made of one part per concern; the game on the table is the engine's.
// Created in main and owned by the main window; functions and windows take only the parts they
// use. Arrays that the game indexes from
// 1 keep index 0 unused so that the indices read as the game speaks of them.
struct GameState {
    CardCountRow countRow;
    Scoring scoring;
    Settings settings;
    Zoom zoom;
    Folders folders;
    NameList names;
    Catalogue catalogue;
    PictureSet pictureSet;
    CardBacks backs;
};
