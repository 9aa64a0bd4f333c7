#pragma once

#include "engine/gamestate.h"
#include "engine/language.h"

#include <QHash>
#include <QString>

class PictureBox;
class QWidget;

// What a language row sets on its control.
enum class TextSlot {
    Caption, // a label's text
    Tooltip,
};

// One item of a window's language table: the control (objectName), what it sets, five texts.
struct WindowText {
    const char* control;
    TextSlot slot;
    LangText text;
};

// Sets every item for language. An unknown language code changes nothing, so the designed
// texts stay. Controls missing from the map are skipped.
void applyWindowTexts(const QHash<QString, QWidget*>& controls, const WindowText* rows, int count,
                      const QString& language);

template <int N>
void applyWindowTexts(const QHash<QString, QWidget*>& controls, const WindowText (&rows)[N],
                      const QString& language) {
    applyWindowTexts(controls, rows, N, language);
}

// Loads graphicsDir + stem + "_de.jpg" (…"_nl.jpg") into a header picture; an unknown language
// loads nothing.
void loadHeading(PictureBox* heading, const GameState& state, const QString& stem);
