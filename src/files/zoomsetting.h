#pragma once

#include "engine/folders.h"
#include "engine/zoom.h"

#include <QString>

// The zoom a player chose, kept per user: one number (percent) in a small file in the user
// folder, beside the family's own pictures and apart from the settings file of the tree.
QString zoomSettingFile(const Folders& folders); // empty without a user folder

// The zoom the file holds; Zoom::Normal when there is none, or when what it holds is no whole
// number from Zoom::Min to Zoom::Max.
int readZoomSetting(const Folders& folders);

// Replaces the file with the zoom the player chose at once (a crash leaves the old one or the new
// one whole). Returns whether it was written.
bool writeZoomSetting(const Folders& folders, int wanted);
