#pragma once

#include "engine/language.h"
#include "widgets/windowtexts.h"

#include <span>

// The main window's texts in the five languages.
namespace MainText {

// setBarTexts: caption or tooltip per control.
extern const std::span<const WindowText> barTexts;
extern const std::span<const WindowText> startFrameTexts;

extern const LangText newGame;
extern const LangText leaving;
extern const LangText screenTooSmall;
extern const LangText tooFewPictures;
extern const LangText noPrivateTitle;

} // namespace MainText

// " K: ", " C: " or " N: " by language; null for an unknown code.
QString statusPrefix(const QString& language);
// The status line: prefix + N(cards) + "  J: " + N(jokers) + "  B: " + N(bonus), where N puts
// one blank before a number of 0 and above. Null for an unknown language.
QString statusLine(const QString& language, int cards, int jokers, int bonus);
