#pragma once

#include "dialogcontext.h"
#include "picturebox.h"

// A picture that acts as a button: the pressed picture and the grabbing hand while the mouse
// button is down, the normal picture and the open hand on hover and after the release. The
// action (clicked()) runs after the release, with the normal picture already back.
class PictureButton : public PictureBox {
    Q_OBJECT

public:
    // When the normal picture is decoded: at once, or left to whoever builds the button, who
    // loads it once the button has its place and size (a zoomed button then decodes only its
    // sharper copy).
    enum class Loading { Now, WhenPlaced };

    // File names are relative to graphicsDir.
    PictureButton(const DialogContext& context, const QString& pressedFile,
                  const QString& normalFile, QWidget* parent = nullptr,
                  Loading loading = Loading::Now);

    QString pressedFile() const { return m_pressedFile; }
    QString normalFile() const { return m_normalFile; }
    // Another normal picture (the bar toggle switches between two), shown at once.
    void setNormalFile(const QString& normalFile);

    // What a click does (pressed(), then clicked()), for the keyboard: Space or Enter while the
    // button has the focus.
    void trigger();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setKeyFocus(bool keyFocus);

    const DialogContext m_context;
    QString m_pressedFile;
    QString m_normalFile;
    bool m_keyFocus = false; // reached or used by a key: a dotted frame shows where it acts
};
