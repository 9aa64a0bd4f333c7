/*
 * Holds the dialog base class and a table-driven builder for controls. KlappixDialog sends close
 * requests and Escape to leave(). openModal shows the busy pointer before placing the window and
 * calling exec(), and showEvent restores the normal pointer once the window appears. buildControls
 * turns each ControlSpec row into a widget through makeControl, then applies font, geometry,
 * colours, tooltip and visibility in that order. It returns the widgets by objectName; a later row
 * with the same name replaces the earlier one in the hash, though both widgets stay children of
 * parent.
 */
#include "dialogbase.h"

#include "cursors.h"
#include "picturebutton.h"
#include "platform/windowhelpers.h"
#include "units.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KlappixDialog::KlappixDialog(GameState& state, int widthLu, int heightLu, QWidget* parent)
    : QDialog(parent), m_state(state) {
    // CustomizeWindowHint with only WindowTitleHint leaves a title bar with no close, minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(lu(widthLu), lu(heightLu));
    // Auto-fill is needed for the Window colour to be painted behind the controls.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::window());
    setPalette(pal);
}

int KlappixDialog::openModal(bool sunkenEdge) {
    showBusyPointer();
    placeWindow(this, 4);
    if (sunkenEdge)
        sinkWindowEdge(this);
    return exec();
}

void KlappixDialog::leave() {
    reject();
}

void KlappixDialog::closeEvent(QCloseEvent* event) {
    // Closing goes through the window's own exit; leave() decides whether it really closes.
    event->ignore();
    if (isVisible())
        leave();
}

void KlappixDialog::keyPressEvent(QKeyEvent* event) {
    // Only plain Escape counts; Escape with modifiers goes on to QDialog's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        leave();
        return;
    }
    QDialog::keyPressEvent(event);
}

void KlappixDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showNormalPointer pops every override cursor, not only the one openModal pushed.
    showNormalPointer();
}

QFont arialFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void setColors(QWidget* widget, const QColor& foreground, const QColor& background) {
    QPalette pal = widget->palette();
    // An invalid colour leaves that part of the palette untouched, and a foreground colour covers
    // window, button and edit text alike.
    if (foreground.isValid()) {
        pal.setColor(QPalette::WindowText, foreground);
        pal.setColor(QPalette::ButtonText, foreground);
        pal.setColor(QPalette::Text, foreground);
    }
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        pal.setColor(QPalette::Button, background);
        pal.setColor(QPalette::Base, background);
        // Auto-fill is switched on only when a background is given, so widgets without one stay
        // transparent over the dialog.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
}

namespace {

QColor colorOf(QRgb rgb) {
    // A value of 0 means no colour was given and maps to an invalid QColor; opaque black is
    // 0xff000000, which is not 0, so it still works.
    return rgb == 0 ? QColor() : QColor::fromRgb(rgb);
}

QWidget* makeControl(QWidget* parent, const GameState& state, const ControlSpec& row) {
    const bool stretch = row.flags & ControlFlag::Stretch;
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        if (row.text)
            label->setText(QString::fromUtf8(row.text));
        if (row.flags & ControlFlag::Centred)
            label->setAlignment(Qt::AlignCenter);
        if (row.flags & ControlFlag::Border) {
            label->setFrameShape(QFrame::Box);
            label->setLineWidth(1);
        }
        // Word wrap is set either way, so a label without the flag is explicitly unwrapped.
        label->setWordWrap(row.flags & ControlFlag::WordWrap);
        return label;
    }
    case ControlKind::Picture: {
        auto* picture = new PictureBox(parent);
        picture->setStretch(stretch);
        picture->setBorder(row.flags & ControlFlag::Border);
        if (row.file)
            picture->loadPicture(state.graphicsDir + QString::fromUtf8(row.file));
        return picture;
    }
    case ControlKind::PictureButton: {
        // Missing file names are passed on as empty strings.
        auto* button = new PictureButton(state, QString::fromUtf8(row.file ? row.file : ""),
                                         QString::fromUtf8(row.file2 ? row.file2 : ""), parent);
        button->setStretch(stretch);
        return button;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(parent);
        if (row.text)
            button->setText(QString::fromUtf8(row.text));
        return button;
    }
    case ControlKind::LineEdit:
        return new QLineEdit(parent);
    case ControlKind::Box:
    case ControlKind::Line: {
        auto* frame = new QFrame(parent);
        frame->setAutoFillBackground(true);
        return frame;
    }
    }
    return nullptr;
}

} // namespace

QHash<QString, QWidget*> buildControls(QWidget* parent, const GameState& state,
                                       const ControlSpec* specs, int count) {
    QHash<QString, QWidget*> controls;
    for (int i = 0; i < count; ++i) {
        const ControlSpec& row = specs[i];
        QWidget* widget = makeControl(parent, state, row);
        widget->setObjectName(QString::fromUtf8(row.name));
        if (row.fontSize > 0)
            widget->setFont(arialFont(row.fontSize, row.flags & ControlFlag::Bold));
        // With a zero width or height the widget keeps its own size and only its position is set.
        // Text controls are shrunk to fit by adjustSize(), while pictures and picture buttons are
        // not adjusted.
        const bool ownSize = row.width == 0 || row.height == 0;
        if (ownSize && row.kind != ControlKind::Picture && row.kind != ControlKind::PictureButton)
            widget->adjustSize();
        if (ownSize)
            widget->move(lu(row.left), lu(row.top));
        else
            widget->setGeometry(luRect(row.left, row.top, row.width, row.height));
        QColor background = colorOf(row.background);
        // Boxes default to the window grey. Lines default to their foreground colour or black, and
        // they get no foreground colour themselves because their background is what shows.
        if ((row.kind == ControlKind::Box) && !background.isValid())
            background = Colors::window();
        if (row.kind == ControlKind::Line && !background.isValid())
            background =
                colorOf(row.foreground).isValid() ? colorOf(row.foreground) : QColor(0, 0, 0);
        setColors(widget, row.kind == ControlKind::Line ? QColor() : colorOf(row.foreground),
                  background);
        if (row.tooltip)
            widget->setToolTip(QString::fromUtf8(row.tooltip));
        // The widget is hidden only after it is fully set up, so a later show() brings it up
        // styled.
        if (row.flags & ControlFlag::Hidden)
            widget->hide();
        controls.insert(widget->objectName(), widget);
    }
    return controls;
}
