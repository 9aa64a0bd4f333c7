#pragma once

#include <QString>
#include <Qt>

// The keys of the main window's buttons: the common buttons have one each, shown in the button
// help and the web help. Function keys, which no desktop of ours takes for itself (only with
// Alt or Ctrl), and which need no language.
struct ButtonKey {
    const char* button; // objectName of the bar button
    Qt::Key key;
};

inline constexpr ButtonKey buttonKeys[] = {
    {"H1", Qt::Key_F1},                  // button help
    {"SpielBeginn", Qt::Key_F2},         // new game
    {"BilderZahl", Qt::Key_F3},          // number of cards
    {"NamenWahl", Qt::Key_F4},           // players' names
    {"BilderGruppenTaste", Qt::Key_F5},  // picture group
    {"Punkte1", Qt::Key_F6},             // score list
    {"RückenTaste", Qt::Key_F7},         // card backs
    {"Einstellungen_Taste", Qt::Key_F8}, // settings
    {"Umschalter", Qt::Key_F9},          // bar on/off
};

// The zoom keys of the main window, as browsers and document viewers have them; F11 makes the
// window as large as the screen allows.
enum class ZoomAction { Larger, Smaller, Normal, Fit };
struct ZoomKey {
    QKeyCombination keys;
    ZoomAction action;
};

inline constexpr ZoomKey zoomKeys[] = {
    {Qt::ControlModifier | Qt::Key_Plus, ZoomAction::Larger},
    {Qt::ControlModifier | Qt::Key_Equal, ZoomAction::Larger}, // the plus key unshifted
    {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus, ZoomAction::Larger},
    {Qt::ControlModifier | Qt::Key_Minus, ZoomAction::Smaller},
    {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus, ZoomAction::Smaller},
    {Qt::ControlModifier | Qt::Key_0, ZoomAction::Normal},
    {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0, ZoomAction::Normal},
    {QKeyCombination(Qt::Key_F11), ZoomAction::Fit},
};

// The zoom keys and what they do, in the language; null for an unknown language.
QString zoomKeysHint(const QString& language);

// "F2"; empty for a key without a name.
QString keyName(Qt::Key key);
// The key of a bar button (by objectName), or 0.
Qt::Key keyOfButton(const QString& button);
// "Taste F2", "Key F2" … for a button with a key in the language; null for an unknown language
// or a button without a key.
QString keyHint(const QString& button, const QString& language);
