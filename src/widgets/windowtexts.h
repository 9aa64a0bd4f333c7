#pragma once

#include "dialogcontext.h"
#include "engine/language.h"

#include <QString>

#include <span>

class PictureBox;
class QWidget;

// What a language row sets on its control.
enum class TextSlot {
    Caption, // the text of a label or button, the title of a frame
    Tooltip,
    // What a screen reader says for a control that shows neither caption nor tooltip (a list,
    // an entry box), and what it adds after the name (a button's key).
    AccessibleName,
    AccessibleDescription,
};

// One item of a window's language table: the control (objectName), what it sets, five texts.
struct WindowText {
    const char* control;
    TextSlot slot;
    LangText text;
};

// Sets every item for language on the children of window. An unknown language code changes
// nothing, so the designed texts stay. Rows naming no existing control are skipped.
void applyWindowTexts(QWidget* window, std::span<const WindowText> rows, const QString& language);

// Loads graphicsDir + stem + "_de.jpg" (…"_nl.jpg") into a header picture; an unknown language
// loads nothing.
void loadHeading(PictureBox* heading, const DialogContext& context, const QString& stem);
