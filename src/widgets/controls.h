#pragma once

#include "dialogcontext.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <span>

// ---- Controls described by table rows ----

enum class ControlKind {
    Label,         // QLabel with plain text
    Picture,       // PictureBox showing `picture` from graphicsDir (may be empty)
    PictureButton, // PictureButton: `normal` when released, `pressed` while held
    PushButton,    // QPushButton with text
    LineEdit,      // QLineEdit
    Box,           // filled rectangle (QFrame) in `background`
    Line,          // horizontal line (QFrame) in `foreground`, height = thickness
    Frame,         // QGroupBox: a bordered frame with its caption in `text`
};

namespace ControlFlag {
constexpr int Bold = 1;
constexpr int Centred = 2;
constexpr int Border = 4;   // single line border (labels, pictures)
constexpr int Stretch = 16; // picture stretched to the given size
constexpr int WordWrap = 32;
constexpr int Hidden = 64;
constexpr int TopLeft = 128; // label text from the top-left corner (paragraphs)
constexpr int Italic = 256;
} // namespace ControlFlag

// One control. Rows are written with designated initializers:
//   {.name = "OKTaste", .kind = ControlKind::PictureButton, .left = 11880, .top = 120,
//    .width = 750, .height = 750, .normal = "OK_N.jpg", .pressed = "OK_G.jpg"}
// Labels have no background unless one is given.
struct ControlSpec {
    const char* name = nullptr; // objectName; arrays as "Karte_0"
    ControlKind kind = ControlKind::Label;
    int left = 0; // layout units; width or height 0: the control's own size
    int top = 0;
    int width = 0;
    int height = 0;
    const char* text = nullptr;    // caption (UTF-8)
    const char* picture = nullptr; // Picture
    const char* normal = nullptr;  // PictureButton, released and on hover
    const char* pressed = nullptr; // PictureButton, while the mouse button is down
    double fontSize = 0;           // points; 0 keeps the parent's font
    const char* font = nullptr;    // family; "Arial" when not given
    int flags = 0;                 // ControlFlag bits
    QRgb foreground = 0;           // 0: default
    QRgb background = 0;           // 0: default
    const char* tooltip = nullptr;
};

// Whether a control of this kind reacts to the user (and so can take the keyboard focus).
bool isLiveKind(ControlKind kind);

// Creates the controls as children of parent, in table order, at the zoom in force.
void buildControls(QWidget* parent, const DialogContext& context,
                   std::span<const ControlSpec> specs);
// Puts the controls buildControls made from these rows at their places and font sizes for
// another zoom (the window keeps its contents).
void placeControls(QWidget* parent, std::span<const ControlSpec> specs, int zoomPercent);

// Text does not grow quite in step with a zoom (glyphs are drawn at whole pixels): a label of the
// window whose text would overflow its box at the zoom gets a slightly smaller font, at most a
// tenth smaller, so every text that fits at 100 % fits at every zoom. Nothing at 100 %.
void fitTextsAtZoom(QWidget* window, int zoomPercent);

// The child control of that objectName. A missing control or one of another type is a fault in
// the program, not in the data: it stops with the name instead of crashing later.
QWidget* findControl(const QWidget* parent, const QString& name);
void controlTypeMismatch(const QWidget* parent, const QString& name, const char* type);

template <class T = QWidget> T* control(const QWidget* parent, const QString& name) {
    QWidget* widget = findControl(parent, name);
    T* typed = qobject_cast<T*>(widget);
    if (!typed)
        controlTypeMismatch(parent, name, T::staticMetaObject.className());
    return typed;
}

// A tooltip that shows a name or folder exactly as it stands: Qt would take one that looks like
// markup ("<b>Oma</b>") for rich text.
QString plainToolTip(const QString& text);

// Text and background colours of a label or button (an invalid colour keeps the default).
void setColors(QWidget* widget, const QColor& foreground, const QColor& background);
