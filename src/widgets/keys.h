#pragma once

#include <QKeySequence>
#include <QString>
#include <Qt>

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

// "F2"; empty for no key.
QString keyName(const QKeySequence& key);
// "Taste F2", "Key F2" … in the language; null for an unknown language or no key.
QString keyHint(const QKeySequence& key, const QString& language);
