#pragma once

#include "engine/gamestate.h"
#include "platform/sound.h"

#include <QColor>
#include <QCursor>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QLabel;
class QUrl;
class QWidget;

// Takes the place of the desktop's file handler while it lives: the local files a window asks
// the desktop to open (web pages of the shipped site, documents), and nothing really opens.
class CaughtPages : public QObject {
    Q_OBJECT

public:
    CaughtPages();
    ~CaughtPages() override;
    QStringList opened; // local files

public slots:
    void open(const QUrl& url);
};

// Remembers the sounds the windows ask for ("Ding", "Mmh") instead of playing them.
class RecordingSound : public SoundPlayer {
public:
    explicit RecordingSound(const GameState& state) : SoundPlayer(state.folders, state.settings) {}

    QStringList played;

protected:
    void stopPlaying() override {}
    void startPlaying(const QString& file) override;
    bool findAudioOutput() const override { return true; } // heard even without a device
};

// A throw-away Gra/ and Ton/ with the pictures, pointers and sounds of the small windows. Each
// picture is one colour of its own, so a test can tell from pixels which file a control shows.
class DialogFolder {
public:
    DialogFolder();

    // Points graphicsDir and soundDir here.
    void prepare(GameState& state) const;

    // Adds a picture (one colour) or removes a file below Gra/.
    void writePicture(const QString& name, const QColor& color) const;
    void removePicture(const QString& name) const;

    // The two hands of the picture buttons, as they load from this folder.
    QCursor openHand() const;
    QCursor grabHand() const;

private:
    QTemporaryDir m_dir;
    QString m_graphics;
};

// Empty when the label's text fits its box at its font; else what it needs and what is there.
QString textOverflow(const QLabel* text);

// Whether two pointers show the same picture.
bool sameCursor(const QCursor& a, const QCursor& b);

// Ends a modal window the way a user would: "close" is the window manager's close request,
// "Escape" the key, "Enter" the key on the control the window opened on, anything else a click
// on the control of that name.
void answerModal(QWidget* modal, const QString& how);

// Runs `answer` with the modal window once it is on screen (for windows opened with exec());
// with `besides`, waits for a modal window other than that one (a window opened from it).
void whenModalOpens(std::function<void(QWidget*)> answer, const QWidget* besides = nullptr);

// What a screen reader reads of one control.
struct SpokenTexts {
    QString name;
    QString description;
    bool focusable = false;
    bool caption = false; // the name is the caption the control shows (a label's text)
};
// Every control a window shows, by objectName, as screen readers read it.
QMap<QString, SpokenTexts> spokenTexts(const QWidget* window);
// What screen readers get wrong in a window: a control that takes the focus without a name,
// and (outside German) a name or description the same as the German window's, unless the
// control's name starts with one of `properNames` (a language, a player, a file), is one of
// them with "@" and the language ("ja1@NL": the same word there), or has no letter in it. A label's
// caption is what everyone reads, not checked here.
QStringList spokenFaults(const QMap<QString, SpokenTexts>& german,
                         const QMap<QString, SpokenTexts>& spoken, const QString& language,
                         const QStringList& properNames);
