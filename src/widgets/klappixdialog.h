#pragma once

#include "controls.h"
#include "dialogcontext.h"
#include "engine/language.h"
#include "style.h"
#include "windowtexts.h"

#include <QAccessible>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <span>

class SoundPlayer;

// When a window's sound plays while it opens.
enum class SoundMoment {
    None,
    BeforeTexts, // always, before the language is looked at
    AfterTexts,  // after the texts; with an unknown language as well
};

// Everything that makes a window, described once. The base class builds it.
struct DialogDescription {
    const char* name = nullptr; // objectName: the window's name ("Info07")
    int width = 0;              // client area, layout units
    int height = 0;
    const char* heading = nullptr; // `Kopf` gets heading + "_de.jpg" … by language
    // The window's name for screen readers where no heading names it, or where several windows
    // share one heading; none: the heading's words.
    const LangText* title = nullptr;
    const LangText* exitTip = nullptr; // tooltip row of the exit picture `Verlassen`
    const char* sound = nullptr;
    SoundMoment soundMoment = SoundMoment::None;
    const char* soundLanguage = nullptr; // the sound only with this language code; null: any
    bool sunkenEdge = true;
    std::span<const ControlSpec> layout = {};   // rows several windows share, built first
    std::span<const ControlSpec> controls = {}; // the window's own rows
    std::span<const WindowText> texts = {};     // the window's language table
    // The control a player wants first (objectName); none: the first in the keyboard order.
    const char* firstFocus = nullptr;
};

// Rows many windows have.
constexpr ControlSpec headingPicture(int width, int height, int left = 0) {
    return {.name = "Kopf",
            .kind = ControlKind::Picture,
            .left = left,
            .top = 0,
            .width = width,
            .height = height,
            .flags = ControlFlag::Stretch};
}
constexpr ControlSpec exitPicture(int left, int top = 120, const char* tooltip = nullptr) {
    return {.name = "Verlassen",
            .kind = ControlKind::PictureButton,
            .left = left,
            .top = top,
            .width = 750,
            .height = 750,
            .normal = "EXIT_N.jpg",
            .pressed = "EXIT_G.jpg",
            .flags = ControlFlag::Stretch,
            .tooltip = tooltip};
}

// A picture button of the usual 750 x 750, stretched.
constexpr ControlSpec pictureButton(const char* name, int left, int top, const char* normal,
                                    const char* pressed, const char* tooltip = nullptr) {
    return {.name = name,
            .kind = ControlKind::PictureButton,
            .left = left,
            .top = top,
            .width = 750,
            .height = 750,
            .normal = normal,
            .pressed = pressed,
            .flags = ControlFlag::Stretch,
            .tooltip = tooltip};
}

// A horizontal accent line (width 2) that separates a window's blocks.
constexpr ControlSpec accentLine(const char* name, int left, int top, int width, int height = 30) {
    return {.name = name,
            .kind = ControlKind::Line,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .foreground = Colors::Accent};
}
// A paragraph label: "Arial", word-wrapped from its top-left corner, designed caption "Text".
constexpr ControlSpec paragraph(const char* name, int left, int top, int width, int height,
                                double fontSize = 11.25, const char* text = "Text") {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = text,
            .fontSize = fontSize,
            .flags = ControlFlag::WordWrap | ControlFlag::TopLeft};
}

// The base of every dialog window: fixed size, no title-bar buttons, no task-bar entry, light
// grey, modal. It builds the description's controls, sets the heading, the exit tooltip and the
// language table, plays the sound at its moment, and routes the exit picture, Escape and the
// window manager's close request (Alt+F4) to leave(), so nothing is lost.
// Live controls (buttons, entry boxes) take the keyboard focus in the order of the table; a
// focused picture button acts on Space or Enter as on a click. The window opens with the focus
// on the described first control, without a frame until a key is pressed.
class KlappixDialog : public QDialog {
    Q_OBJECT

public:
    KlappixDialog(const DialogContext& context, SoundPlayer& sound,
                  const DialogDescription& description, QWidget* parent = nullptr);

    // Centres the window, gives it the sunken edge if described, shows the busy pointer while it
    // opens (the normal one once it is on screen), then runs it modally. Returns the result.
    int openModal();

    const DialogDescription& description() const { return m_description; }
    const DialogContext& context() const { return m_context; }

    // A control of this window by its name; a missing one stops the program with its name.
    template <class T = QWidget> T* control(const QString& name) const {
        return ::control<T>(this, name);
    }

    // The controls that react, in the order the keyboard reaches them.
    QList<QWidget*> liveControls() const { return m_live; }

public slots:
    // The window's exit path; by default closes (rejected) under the busy pointer.
    virtual void leave();

protected:
    // The heading picture in the language in force, and the window's name for screen readers.
    void showHeading();
    // Controls made at run time (rows of an array); live ones join the keyboard order.
    void addControls(std::span<const ControlSpec> rows);
    // A control only the mouse could use, made keyboard-ready (makeKeyControl) and put into the
    // keyboard order after `after` (at the end without one).
    void addKeyControl(QWidget* control, QAccessible::Role role, std::function<void()> action,
                       QWidget* after = nullptr);
    // A control that takes the keyboard by itself (a list), put into the keyboard order.
    void addToKeyOrder(QWidget* control, QWidget* after = nullptr);
    // Another keyboard order: these controls first, in this order, the others after them.
    void setKeyOrder(const QList<QWidget*>& first);
    // Another first focus than the described one (chosen while the window is built).
    void setFirstFocus(QWidget* control) { m_firstFocus = control; }
    // The busy pointer while the window closes with this result, the normal one afterwards.
    void finish(int result);
    SoundPlayer& sound() { return m_sound; }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const DialogContext m_context;
    SoundPlayer& m_sound;
    DialogDescription m_description;
    void linkKeyOrder();

    QList<QWidget*> m_live;
    QWidget* m_firstFocus = nullptr;
};
