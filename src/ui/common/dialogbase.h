#pragma once

#include "engine/gamestate.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QString>

class QLabel;

// Colours every window shares.
namespace Colors {
inline QColor window() {
    return QColor(224, 224, 224);
}
inline QColor accent() {
    return QColor(0, 154, 214);
}
inline QColor lightYellow() {
    return QColor(255, 255, 128);
}
} // namespace Colors

// The base of every dialog window: fixed size, no title-bar buttons, no task-bar entry, light
// grey, modal. The window manager's close request (Alt+F4) and Escape go to leave(), the same
// path as the window's own exit picture, so nothing is lost.
class KlappixDialog : public QDialog {
    Q_OBJECT

public:
    KlappixDialog(GameState& state, int widthLu, int heightLu, QWidget* parent = nullptr);

    // Centres the window (placeWindow mode 4), gives it the sunken edge, shows the busy pointer
    // while it opens (the normal one once it is on screen), then runs it modally.
    int openModal(bool sunkenEdge = true);

    GameState& state() { return m_state; }

public slots:
    // The window's exit path; by default just closes (rejected).
    virtual void leave();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    GameState& m_state;
};

// ---- Building controls from a table ----

enum class ControlKind {
    Label,         // QLabel with text
    Picture,       // PictureBox; file = picture in graphicsDir (may be empty)
    PictureButton, // PictureButton; file = pressed, file2 = normal picture
    PushButton,    // QPushButton with text
    LineEdit,      // QLineEdit
    Box,           // filled rectangle (QFrame) in `background`
    Line,          // horizontal line (QFrame) in `foreground`, height = thickness
};

namespace ControlFlag {
constexpr int Bold = 1;
constexpr int Centred = 2;
constexpr int Border = 4;      // single line border (labels, pictures)
constexpr int Transparent = 8; // label without background
constexpr int Stretch = 16;    // picture stretched to the given size
constexpr int WordWrap = 32;
constexpr int Hidden = 64;
} // namespace ControlFlag

struct ControlSpec {
    const char* name; // objectName
    ControlKind kind;
    int left, top, width, height; // layout units; width/height 0: the picture's own size
    const char* text = nullptr;   // caption (UTF-8)
    const char* file = nullptr;   // picture, or the pressed picture of a picture button
    const char* file2 = nullptr;  // normal picture of a picture button
    double fontSize = 0;          // points, "Arial"; 0 keeps the parent's font
    int flags = 0;                // ControlFlag bits
    QRgb foreground = 0;          // 0: default
    QRgb background = 0;          // 0: default (labels transparent unless set)
    const char* tooltip = nullptr;
};

// Creates the controls as children of parent, in table order, and returns them by objectName.
QHash<QString, QWidget*> buildControls(QWidget* parent, const GameState& state,
                                       const ControlSpec* specs, int count);

template <int N>
QHash<QString, QWidget*> buildControls(QWidget* parent, const GameState& state,
                                       const ControlSpec (&specs)[N]) {
    return buildControls(parent, state, specs, N);
}

// "Arial" at a size in points, optionally bold.
QFont arialFont(double pointSize, bool bold = false);

// Text and background colours of a label or button (an invalid colour keeps the default).
void setColors(QWidget* widget, const QColor& foreground, const QColor& background);
