#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <functional>

// What a screen reader reads for the game's own controls. A picture button is a button, a
// picture a graphic, and a control made keyboard-ready here takes the role given. Its name is
// its accessible name when one is set, else the caption of the label that names it (buddy),
// else its own caption, else its tooltip: what a sighted player reads, in the language in
// force, read afresh each time.

// A control that words its own name (a card place: its number and what it shows).
class SpokenControl {
public:
    virtual ~SpokenControl() = default;
    virtual QString spokenName() const = 0;
};

// Lets the game's controls answer screen readers; done by every picture once an application
// exists, so programs and tests need not call it.
void installAccessibleControls();

void setAccessibleRole(QWidget* control, QAccessible::Role role);
QAccessible::Role accessibleRole(const QWidget* control);
// The mark of a check box or radio button (a player's name slot, the language in force); screen
// readers are told when it changes.
void setAccessibleChecked(QWidget* control, bool checked);
// Tells screen readers that a control's name changed (one that words it itself).
void accessibleNameChanged(QWidget* control);

// Makes a control that only the mouse could use work from the keyboard: a child over it takes
// the Tab focus ("<name>_Taste"), Space and Enter run the action, and a dotted frame shows it
// once the focus came by a key (never for the mouse). Returns that child; screen readers read
// it with the role given and the control's name.
// The frame is drawn at the window's zoom (percent).
QWidget* makeKeyControl(QWidget* control, QAccessible::Role role, std::function<void()> action,
                        int zoomPercent);
// The dotted frame that shows where the keyboard is, just inside the widget, at the zoom.
void drawDottedKeyFrame(QWidget* widget, int zoomPercent);
// The child that holds the keyboard for a control (null for none), and the control that a
// focused widget stands for (itself for any other widget).
QWidget* keyHolderOf(QWidget* control);
QWidget* keyControlOf(QWidget* focus);

// Whether the focus frame of a control is showing (reached or used by a key); the controls that
// draw one mark it.
bool keyFrameShown(const QWidget* control);
void markKeyFrame(QWidget* control, bool shown);

// Says a text to screen readers without moving the focus: a notification, read when it
// appears. Draws nothing and takes no clicks; hidden until its first text.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& text);
    QString lastText() const { return m_last; }

private:
    QString m_last;
};
