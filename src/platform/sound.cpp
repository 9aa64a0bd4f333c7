/*
 * Resolves a sound name to a file in the data folders and accepts it only when isCompleteWave
 * finds a usable format chunk before a data chunk that fits inside the file. An accepted file is
 * played through one QSoundEffect, cached per file. play() and preload() both check
 * audioAvailable() before any effect is made, and that method asks findAudioOutput() once and
 * keeps the answer in m_audio. m_current points at the effect now playing: play() stops it before
 * starting the next sound, and waitUntilDone() polls it. QSoundEffect is reached only through the
 * protected virtual methods.
 */
#include "platform/sound.h"

#include "files/datafolders.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <QtEndian>

// Walks the chunk list after the 12-byte RIFF header. Each chunk is an 8-byte head (a 4-byte id,
// then a little-endian 32-bit length) followed by that many body bytes.
bool isCompleteWave(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = in.size();
    const QByteArray riff = in.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    qint64 pos = 12;
    // A chunk head must fit in the file; running off the end without meeting a data chunk returns
    // false.
    while (pos + 8 <= size) {
        if (!in.seek(pos))
            return false;
        const QByteArray head = in.read(8);
        if (head.size() != 8)
            return false;
        const qint64 length = qFromLittleEndian<quint32>(head.constData() + 4);
        const qint64 body = pos + 8;
        // A chunk that claims more bytes than remain means the file is cut short: size 1000, body
        // 44 and length 1000 give 1044 > 1000, so it is rejected.
        if (body + length > size)
            return false;
        const QByteArray id = head.left(4);
        if (id == "fmt ") {
            // The first 16 body bytes hold channels at offset 2, sample rate at offset 4 and bits
            // per sample at offset 14.
            const QByteArray format = in.read(16);
            if (length < 16 || format.size() != 16)
                return false;
            const quint16 channels = qFromLittleEndian<quint16>(format.constData() + 2);
            const quint32 rate = qFromLittleEndian<quint32>(format.constData() + 4);
            const quint16 bits = qFromLittleEndian<quint16>(format.constData() + 14);
            if (channels == 0 || rate == 0 || bits == 0)
                return false;
            haveFormat = true;
        } else if (id == "data") {
            // The first data chunk ends the walk; it counts only if a valid fmt chunk came before
            // it.
            return haveFormat;
        }
        // Odd lengths are followed by one pad byte: length 7 at pos 12 gives the next pos 12 + 8 +
        // 7 + 1 = 28.
        pos = body + length + (length & 1);
    }
    return false;
}

SoundPlayer::SoundPlayer(const Folders& folders, const Settings& settings, QObject* parent)
    : QObject(parent), m_folders(folders), m_settings(settings) {}

SoundPlayer::~SoundPlayer() = default; // the effects are children

QString SoundPlayer::soundFile(const QString& name) const {
    // For example "klick" becomes soundDir + "klick.wst" before findInDataFolders looks it up.
    return findInDataFolders(m_folders.soundDir + name + QStringLiteral(".wst"));
}

QString SoundPlayer::playableFile(const QString& name) const {
    const QString file = soundFile(name);
    // A path that is not a regular file is turned away before its header is parsed.
    return QFileInfo(file).isFile() && isCompleteWave(file) ? file : QString();
}

bool SoundPlayer::audioAvailable() {
    if (!m_audio)
        m_audio = findAudioOutput();
    return *m_audio;
}

bool SoundPlayer::findAudioOutput() const {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void SoundPlayer::play(const QString& name) {
    // With sound off it returns before stopPlaying(), so a sound already playing is left alone.
    if (m_settings.soundOff == -1)
        return;
    // The previous sound stops even when the new name turns out to have no playable file.
    stopPlaying();
    if (!audioAvailable())
        return;
    const QString file = playableFile(name);
    if (!file.isEmpty())
        startPlaying(file);
}

void SoundPlayer::preload(const QString& name) {
    if (!audioAvailable())
        return;
    const QString file = playableFile(name);
    if (!file.isEmpty())
        load(file);
}

void SoundPlayer::waitUntilDone(int maxMs) {
    if (m_settings.soundOff == -1 || !audioAvailable())
        return;
    QElapsedTimer clock;
    clock.start();
    // Polls in steps of about 5 ms. maxMs bounds the wait, so 500 returns within about half a
    // second even when the sound runs longer.
    while (isPlaying() && clock.elapsed() < maxMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5); // processEvents returns at once when nothing is pending
    }
}

void SoundPlayer::stopPlaying() {
    if (m_current)
        m_current->stop();
    // Cleared so isPlaying() reports false until the next startPlaying().
    m_current = nullptr;
}

void SoundPlayer::startPlaying(const QString& file) {
    // m_current is set before play(), so a later stopPlaying() reaches this effect.
    m_current = effect(file);
    m_current->play();
}

void SoundPlayer::load(const QString& file) {
    // Only creates and caches the effect; setting its source starts the load, and nothing is
    // played.
    effect(file);
}

bool SoundPlayer::isPlaying() const {
    return m_current && m_current->isPlaying();
}

QSoundEffect* SoundPlayer::effect(const QString& file) {
    // One effect per file, kept: loading is asynchronous and play() waits for it without
    // blocking; a broken file just never reaches the Ready state and stays silent.
    QSoundEffect*& effect = m_effects[file];
    if (!effect) {
        // Parented to the player, so Qt deletes it with the player; the hash only holds the
        // pointer.
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(file));
    }
    return effect;
}
