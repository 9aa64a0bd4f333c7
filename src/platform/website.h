#pragma once

#include "engine/folders.h"

#include <QString>

// The game's web site ships with the game: plain pages in the data tree, so every link of the
// game lands on a real page, also offline. `page` is a page name below the root ("help-de",
// "thanks-fr"); empty for the home page. Local pages come back as files below programDir,
// resolved without regard to letter case; a site root that is a web address is used as it is.
QString webPage(const Folders& folders, const QString& page = QString());

// A page that exists in the five languages ("help" -> "help-fr"), in `language`; an unknown
// code gets the German one.
QString webPageInLanguage(const Folders& folders, const QString& language, const QString& stem);

// The file name of a page below the site's root ("help-de" -> "help-de.html", "" ->
// "index.html").
QString webPageFile(const QString& page);
