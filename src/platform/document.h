#pragma once

#include <QString>
#include <QUrl>

// What openDocument hands the desktop: a web address as it is ("http://", "https://", "mailto:",
// "www." gets "https://"), anything else as a local file.
QUrl documentUrl(const QString& target);

// Opens a web page in the default browser or a file in its associated program, through the
// desktop (never a shell), with the busy pointer while the request is handed over and the
// normal arrow afterwards, whatever pointer the caller showed. Does not wait
// for the program it starts; the outcome is ignored by the game (returned for tests).
bool openDocument(const QString& target);
