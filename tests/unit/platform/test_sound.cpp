#include "filesupport.h"
#include "platform/sound.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <QtTest>

namespace {

// A tenth of a second of quiet 16-bit mono sound.
QByteArray goodWave() {
    return riffWave(riffChunk("fmt ", waveFormat(1, 1, 22050, 16)) +
                    riffChunk("data", QByteArray(4410, '\0')));
}

// Records what would be heard instead of playing it, on an audio output that is there unless
// told otherwise.
class ListeningPlayer : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;
    QStringList heard;
    bool audio = true;
    bool playing = false;

protected:
    void stopPlaying() override { heard << QStringLiteral("stop"); }
    void startPlaying(const QString& file) override { heard << QFileInfo(file).fileName(); }
    void load(const QString& file) override { heard << "load " + QFileInfo(file).fileName(); }
    bool isPlaying() const override { return playing; }
    bool findAudioOutput() const override { return audio; }
};

// The real effects, even where there is no audio device.
class ForcedOutputPlayer : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;

protected:
    bool findAudioOutput() const override { return true; }
};

QStringList* captured = nullptr; // every message goes here while set

QtMessageHandler previousHandler = nullptr;

// Without an audio server Qt Multimedia complains on every start; that noise is expected here.
void quietAudioWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (captured) {
        *captured << text;
        return;
    }
    if (text.contains(QLatin1String("PulseAudio")) || text.contains(QLatin1String("audio device")))
        return;
    previousHandler(type, context, text);
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(quietAudioWarnings); }
    void playsTheFileOfTheName();
    void silentWhileSoundIsOff();
    void completeWaves_data();
    void completeWaves();
    void oneLineAtMostWithoutAudioDevice();
    void silentWithoutAudioOutput();
    void preloadLoadsThePlayableFile();
    void waitUntilDone_data();
    void waitUntilDone();
    void realBackendNeverHangs();
};

void TestSound::playsTheFileOfTheName() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(QStringLiteral("KXX/Ton/Karte3.wst"), goodWave());
    program.write(QStringLiteral("KXX/Ton/Applaus1.wst"), goodWave());
    program.write(QStringLiteral("KXX/Ton/Joker.wst"), goodWave().left(60)); // cut short
    ListeningPlayer player(state.folders, state.settings);

    player.play(QStringLiteral("Karte3"));
    player.play(QStringLiteral("APPLAUS1")); // a new sound stops the one playing
    player.play(QStringLiteral("Titel"));    // missing: the last one stops, nothing starts
    player.play(QStringLiteral("Joker"));    // broken: the same
    QCOMPARE(player.heard,
             (QStringList{"stop", "Karte3.wst", "stop", "Applaus1.wst", "stop", "stop"}));
    QCOMPARE(player.soundFile(QStringLiteral("karte3")),
             program.path(QStringLiteral("KXX/Ton/Karte3.wst")));
}

void TestSound::silentWhileSoundIsOff() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(QStringLiteral("KXX/Ton/OFF.wst"), goodWave());
    ListeningPlayer player(state.folders, state.settings);
    state.settings.soundOff = -1;
    player.play(QStringLiteral("OFF"));
    QVERIFY(player.heard.isEmpty());
    state.settings.soundOff = 0; // read at every call, not kept from construction
    player.play(QStringLiteral("OFF"));
    QCOMPARE(player.heard, (QStringList{"stop", "OFF.wst"}));
}

void TestSound::completeWaves_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete");
    const QByteArray fmt = riffChunk("fmt ", waveFormat(1, 1, 22050, 16));
    const QByteArray data = riffChunk("data", QByteArray(100, '\0'));
    QTest::newRow("good") << goodWave() << true;
    QTest::newRow("stereo 8 bit") << riffWave(riffChunk("fmt ", waveFormat(1, 2, 8000, 8)) + data)
                                  << true;
    QTest::newRow("extra chunk first") << riffWave(fmt + riffChunk("LIST", "abc") + data) << true;
    QTest::newRow("no samples") << riffWave(fmt + riffChunk("data", QByteArray())) << true;
    QTest::newRow("float: Qt refuses it without waiting")
        << riffWave(riffChunk("fmt ", waveFormat(3, 1, 22050, 32)) + data) << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("text") << QByteArray("just some text, no sound at all") << false;
    QTest::newRow("cut in the header") << goodWave().left(20) << false;
    QTest::newRow("cut in the samples") << goodWave().left(200) << false;
    QTest::newRow("no data chunk") << riffWave(fmt) << false;
    QTest::newRow("data before format") << riffWave(data + fmt) << false;
    QTest::newRow("short format") << riffWave(riffChunk("fmt ", QByteArray(10, '\1')) + data)
                                  << false;
    QTest::newRow("no channels") << riffWave(riffChunk("fmt ", waveFormat(1, 0, 22050, 16)) + data)
                                 << false;
    QTest::newRow("RIFF but not WAVE")
        << riffChunk("RIFF", QByteArray("AVI ") + fmt + data) << false;
    QByteArray huge = riffWave(fmt + data);
    qToLittleEndian<quint32>(0xFFFFFFF0u, huge.data() + 40);
    QTest::newRow("data size beyond the file") << huge << false;
}

void TestSound::completeWaves() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    TempProgram program;
    program.write(QStringLiteral("x.wst"), bytes);
    QCOMPARE(isCompleteWave(program.path(QStringLiteral("x.wst"))), complete);
}

// Qt prints "No audio device detected" for every sound effect it creates without a device: the
// player asks for a device once and creates none without one. Where there is a device nothing
// is printed at all.
void TestSound::oneLineAtMostWithoutAudioDevice() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    for (const char* name : {"Karte1", "Karte2", "Joker", "OFF"})
        program.write(QStringLiteral("KXX/Ton/%1.wst").arg(QLatin1String(name)), goodWave());
    QStringList lines;
    captured = &lines;
    {
        SoundPlayer player(state.folders, state.settings);
        player.preload(QStringLiteral("OFF"));
        for (const char* name : {"Karte1", "Karte2", "Joker", "Karte1", "OFF"})
            player.play(QLatin1String(name));
        QTest::qWait(300);
        player.waitUntilDone(2000);
    }
    captured = nullptr;
    QVERIFY2(lines.size() <= 1, qPrintable(lines.join(QLatin1Char('\n'))));
}

void TestSound::silentWithoutAudioOutput() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(QStringLiteral("KXX/Ton/OFF.wst"), goodWave());
    ListeningPlayer mute(state.folders, state.settings);
    mute.audio = false;
    mute.preload(QStringLiteral("OFF"));
    mute.play(QStringLiteral("OFF"));
    QCOMPARE(mute.heard, QStringList{"stop"});
}

void TestSound::preloadLoadsThePlayableFile() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(QStringLiteral("KXX/Ton/OFF.wst"), goodWave());
    program.write(QStringLiteral("KXX/Ton/Joker.wst"), goodWave().left(60));
    ListeningPlayer player(state.folders, state.settings);
    player.preload(QStringLiteral("off"));   // found whatever the case
    player.preload(QStringLiteral("Joker")); // broken: never reaches the loader
    player.preload(QStringLiteral("Missing"));
    QCOMPARE(player.heard, QStringList{"load OFF.wst"});
}

void TestSound::waitUntilDone_data() {
    QTest::addColumn<bool>("audio");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("playsFor"); // ms until the sound ends; -1: it never ends
    QTest::addColumn<int>("maxMs");
    QTest::addColumn<int>("atLeast");
    QTest::addColumn<int>("below");
    QTest::newRow("waits until the sound ends") << true << true << 300 << 2000 << 300 << 1500;
    QTest::newRow("at most the limit") << true << true << -1 << 400 << 400 << 1500;
    QTest::newRow("nothing playing") << true << true << 0 << 2000 << 0 << 200;
    QTest::newRow("sound off") << true << false << -1 << 2000 << 0 << 200;
    QTest::newRow("no audio output") << false << true << -1 << 2000 << 0 << 200;
}

// The sound ends through the event loop, so the wait has to keep events going.
void TestSound::waitUntilDone() {
    QFETCH(bool, audio);
    QFETCH(bool, soundOn);
    QFETCH(int, playsFor);
    QFETCH(int, maxMs);
    QFETCH(int, atLeast);
    QFETCH(int, below);
    GameState state;
    state.settings.soundOff = soundOn ? 0 : -1;
    ListeningPlayer player(state.folders, state.settings);
    player.audio = audio;
    player.playing = playsFor != 0;
    if (playsFor > 0)
        QTimer::singleShot(playsFor, &player, [&player] { player.playing = false; });
    QElapsedTimer clock;
    clock.start();
    player.waitUntilDone(maxMs);
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= atLeast && waited < below, qPrintable(QString::number(waited)));
}

// Without an audio device the real player stays silent; destroying it must not wait for ever
// (Qt's loader never finishes a cut-short file, which is why such files never reach it).
void TestSound::realBackendNeverHangs() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(QStringLiteral("KXX/Ton/Ding.wst"), goodWave());
    program.write(QStringLiteral("KXX/Ton/Hallo.wst"), goodWave().left(100));
    program.write(QStringLiteral("KXX/Ton/Mmh.wst"), QByteArray());
    {
        ForcedOutputPlayer player(state.folders, state.settings);
        player.play(QStringLiteral("Ding"));
        player.play(QStringLiteral("Hallo"));
        player.play(QStringLiteral("Mmh"));
        player.play(QStringLiteral("Ding"));
        player.play(QStringLiteral("Missing"));
        QTest::qWait(300);

        // Without a device the effect may claim to play for ever: the wait still ends.
        player.preload(QStringLiteral("Ding"));
        player.play(QStringLiteral("Ding"));
        QElapsedTimer clock;
        clock.start();
        player.waitUntilDone(500);
        QVERIFY(clock.elapsed() < 1500);
    }
}

QTEST_GUILESS_MAIN(TestSound)
#include "test_sound.moc"
