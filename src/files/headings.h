#pragma once

#include "engine/language.h"

#include <QString>

// The words on each window's heading picture, by its topic (the picture "Y_Kartenzahl_de.jpg"
// has the topic "Kartenzahl"): the generator draws them, and screen readers name the windows by
// them.

// The words of a topic; null for an unknown one.
const LangText* headingWords(const QString& topic);
// The words of a heading picture's stem ("Y_Kartenzahl") in the language; null when either is
// unknown.
QString headingText(const QString& stem, const QString& language);
