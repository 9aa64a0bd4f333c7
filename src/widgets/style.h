#pragma once

#include "engine/language.h"

#include <QColor>
#include <QFont>

// The look every window shares: colours, the one font family and the tooltip rows that several
// windows use word for word.
namespace Colors {
constexpr QRgb Window = 0xffe0e0e0; // light grey background
constexpr QRgb Accent = 0xff009ad6; // accent lines and labels (0, 154, 214)
constexpr QRgb LightYellow = 0xffffff80;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb DarkRed = 0xff800000;
constexpr QRgb Navy = 0xff000080;
constexpr QRgb Green = 0xff00a040;
constexpr QRgb LightBlue = 0xffb4dcf5; // face of the rules button
} // namespace Colors

// "Arial" at a size in points, optionally bold.
QFont arialFont(double pointSize, bool bold = false);

// Exit tooltips of `Verlassen`; the windows differ only in the Spanish word and a missing blank.
namespace ExitTips {
inline constexpr LangText Abandonar = {" Verlassen ", " Exit ", " Abandonar ", " Quitter ",
                                       " Exit "};
inline constexpr LangText Salida = {" Verlassen ", " Exit ", " Salida ", " Quitter ", " Exit "};
inline constexpr LangText Cancelar = {" Verlassen ", " Exit ", " Cancelar ", " Quitter ", " Exit "};
// "Klick OK": the designed tooltip of several exit pictures, seen only with an unknown language.
inline constexpr const char* Designed = "Klick OK";
} // namespace ExitTips
