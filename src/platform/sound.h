#pragma once

#include "engine/folders.h"
#include "engine/playersettings.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

class QSoundEffect;

// Whether file is a whole RIFF WAVE file: a format chunk followed by a data chunk that the file
// holds entirely. Qt's sound loader never finishes a cut-short file, and destroying any sound
// effect afterwards then blocks for ever, so nothing else reaches QSoundEffect.
bool isCompleteWave(const QString& file);

// Plays the game's short sounds: soundDir + name + ".wst" (RIFF WAVE). Nothing while soundOff is
// -1; a new sound stops the one playing; a missing or broken file plays nothing and reports
// nothing. Never blocks. Without an audio output it creates no sound effect at all: Qt would
// print a warning for each one.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    SoundPlayer(const Folders& folders, const Settings& settings, QObject* parent = nullptr);
    ~SoundPlayer() override;

    void play(const QString& name);

    // Loads a sound ahead of its first play: loading takes a while, and an effect created just
    // before the program ends is destroyed before it is heard.
    void preload(const QString& name);

    // Processes events until the sound playing has ended, for at most maxMs. Returns at once
    // while sound is off, without an audio output, or when nothing plays.
    void waitUntilDone(int maxMs);

    // The file play() would use, resolved case-insensitively.
    QString soundFile(const QString& name) const;

    // Whether there is an audio output to play on; asked once.
    bool audioAvailable();

protected:
    // The seam: tests override these and check what would be heard.
    virtual void stopPlaying();
    virtual void startPlaying(const QString& file);
    virtual void load(const QString& file);
    virtual bool isPlaying() const;
    virtual bool findAudioOutput() const;

private:
    QString playableFile(const QString& name) const; // empty when missing or broken
    QSoundEffect* effect(const QString& file);

    const Folders& m_folders;
    const Settings& m_settings;
    QHash<QString, QSoundEffect*> m_effects; // loaded once per file
    QSoundEffect* m_current = nullptr;
    std::optional<bool> m_audio;
};
