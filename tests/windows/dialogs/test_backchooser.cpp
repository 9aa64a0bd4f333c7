// The card-back chooser: every arrow from both ends, a back number beyond the last, OK writing
// the settings before the window has closed, the exit changing nothing, the back folder in use.
#include "dialogs/backchooser.h"
#include "files/settings.h"
#include "widgets/picturebox.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h"
#include "picturesupport.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Reads a file at the moment its window is hidden.
class ReadOnHide : public QObject {
public:
    // Keeps only the path; nothing is read until the watched window receives its first Hide event.
    ReadOnHide(const QString& file) : m_file(file) {}
    // Raw file contents as they stood at the first Hide; stays empty if the window is never
    // hidden.
    QByteArray bytes;
    // Set on the first Hide so that a later Hide cannot overwrite the snapshot with a file written
    // afterwards.
    bool seen = false;

protected:
    // Returns false so the Hide still reaches the window; the filter only observes it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && !seen) {
            seen = true;
            bytes = fileBytes(m_file);
        }
        return false;
    }

private:
    QString m_file;
};

} // namespace

// Each slot gets a fresh temporary program folder and game state from init, so no test sees a
// settings file or back number that another test wrote.
class TestRueckenKarte : public QObject {
    Q_OBJECT

private slots:
    void init();

    void stepping_data();
    void stepping();
    void okWritesBeforeTheWindowCloses();
    void exitChangesNothing_data();
    void exitChangesNothing();
    void backsOfTheStyleInForce();
    void helpOpensInfo05();

private:
    // Reads the "Zähler" label, which shows the number of the back under consideration.
    QString counter(BackChooser& window) {
        return window.findChild<QLabel*>(QStringLiteral("Zähler"))->text();
    }
    // A section of -2 keeps the last two path parts, so "…/XRn/R0019.jpg" becomes "XRn/R0019.jpg"
    // and the check covers the back folder as well as the file.
    QString candidate(BackChooser& window) {
        return window.findChild<PictureBox*>(QStringLiteral("NeuRückenkarte"))
            ->pictureFile()
            .section(QLatin1Char('/'), -2);
    }

    std::unique_ptr<TempProgram> m_program;
    GameState m_state;
    // Built from m_state in init, after the program folder has been prepared with that state.
    std::unique_ptr<RecordingSound> m_sound;
};

// Writes 24 pictures into both back folders, more than the backMax of 20 used in stepping, so a
// saved number above the limit, such as 23, still has a picture.
void TestRueckenKarte::init() {
    m_program = std::make_unique<TempProgram>();
    m_state = GameState();
    m_program->prepare(m_state);
    m_sound = std::make_unique<RecordingSound>(m_state);
    writeBacks(*m_program, QStringLiteral("XRn"), 24);
    writeBacks(*m_program, QStringLiteral("XRr2"), 24);
}

// Stepping past either end lands on the opposite end rather than on a modular remainder. Forward 5
// from 18 gives 23 > 20, so the result is 1. Back 5 from 4 gives -1 < 1, so the result is 20.
// Forward 5 from 15 reaches exactly 20 and stays there.
void TestRueckenKarte::stepping_data() {
    QTest::addColumn<int>("backMax");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("expected");
    QTest::newRow("20: forward 1 from 18") << 20 << 18 << "PfeilRe01" << 19;
    QTest::newRow("20: forward 5 from 18") << 20 << 18 << "PfeilRe05" << 1;
    QTest::newRow("20: forward 10 from 18") << 20 << 18 << "PfeilRe10" << 1;
    QTest::newRow("20: forward 5 from 15") << 20 << 15 << "PfeilRe05" << 20;
    QTest::newRow("20: forward 1 from 20") << 20 << 20 << "PfeilRe01" << 1;
    QTest::newRow("20: back 5 from 4") << 20 << 4 << "PfeilLi05" << 20;
    QTest::newRow("20: back 10 from 4") << 20 << 4 << "PfeilLi10" << 20;
    QTest::newRow("20: back 10 from 11") << 20 << 11 << "PfeilLi10" << 1;
    QTest::newRow("20: back 1 from 1") << 20 << 1 << "PfeilLi01" << 20;
    QTest::newRow("20: back 1 from 20") << 20 << 20 << "PfeilLi01" << 19;
    QTest::newRow("20: aufMax from 3") << 20 << 3 << "aufMax" << 20;
    // With a backMax of 1 there is nowhere to step, so every arrow and aufMax leave the number at
    // 1.
    for (const char* arrow :
         {"PfeilLi01", "PfeilLi05", "PfeilLi10", "PfeilRe01", "PfeilRe05", "PfeilRe10", "aufMax"})
        QTest::addRow("1: %s", arrow) << 1 << 1 << arrow << 1;
    // The limits file changed since the number was saved: it stays until a step moves it.
    QTest::newRow("above max: forward 1") << 20 << 23 << "PfeilRe01" << 1;
    // 23 - 1 = 22 is still above backMax but not below 1, so no wrap applies and the out-of-range
    // number stays.
    QTest::newRow("above max: back 1") << 20 << 23 << "PfeilLi01" << 22;
}

void TestRueckenKarte::stepping() {
    QFETCH(int, backMax);
    QFETCH(int, start);
    QFETCH(QString, arrow);
    QFETCH(int, expected);
    m_state.backs.backMax = qint16(backMax);
    m_state.settings.backNumber = qint16(start);
    BackChooser window(m_state, *m_sound);
    QCOMPARE(counter(window), QString::number(start));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("aufMax"))->text(),
             QStringLiteral("(%1)").arg(backMax));
    // The arrows act on the press alone.
    auto* target = window.findChild<QWidget*>(arrow);
    // aufMax is a label that takes a full click; the arrows get only a press with no release, so
    // the step must happen on the press.
    if (arrow == QLatin1String("aufMax"))
        clickWidget(target);
    else
        QTest::mousePress(target, Qt::LeftButton, {}, target->rect().center());
    QCOMPARE(window.shownBack(), qint16(expected));
    QCOMPARE(counter(window), QString::number(expected));
    // The number is padded to four digits: 1 gives "XRn/R0001.jpg" and 19 gives "XRn/R0019.jpg".
    QCOMPARE(candidate(window),
             QStringLiteral("XRn/R%1.jpg").arg(expected, 4, 10, QLatin1Char('0')));
    // The back in use stays beside it.
    QCOMPARE(window.findChild<PictureBox*>(QStringLiteral("AlteRückenkarte"))
                 ->pictureFile()
                 .section(QLatin1Char('/'), -1),
             QStringLiteral("R%1.jpg").arg(start, 4, 10, QLatin1Char('0')));
    // Stepping changes only the window; the saved number waits for OK.
    QCOMPARE(m_state.settings.backNumber, qint16(start));
}

void TestRueckenKarte::okWritesBeforeTheWindowCloses() {
    m_state.backs.backMax = 20;
    m_state.settings.backNumber = 1;
    BackChooser window(m_state, *m_sound);
    // Installed on the window, the reader captures KX_Start.ini at the moment the window hides,
    // which proves OK wrote the settings before closing rather than after.
    ReadOnHide reader(m_program->path(QStringLiteral("KXX/KX_Start.ini")));
    window.installEventFilter(&reader);
    // Runs once the modal window is open: 1 + 10 = 11, then + 1 = 12, then OK.
    whenModalOpens([](QWidget* modal) {
        clickChild(modal, QStringLiteral("PfeilRe10"));
        clickChild(modal, QStringLiteral("PfeilRe01"));
        clickChild(modal, QStringLiteral("OKTaste"));
    });
    QCOMPARE(window.openModal(), int(QDialog::Accepted));
    QCOMPARE(m_state.settings.backNumber, qint16(12));
    QVERIFY(reader.seen);
    // "[Rücken]" in Windows-1252, then the number on the next line.
    QVERIFY2(reader.bytes.contains("\"[R\xfc"
                                   "cken]\"\r\n12\r\n"),
             reader.bytes.constData());
    // A fresh state that shares only the data folder reads the file back, so the 12 must come from
    // the file and not from m_state.
    GameState read;
    read.folders.dataDir = m_state.folders.dataDir;
    QVERIFY(readStartSettings(read));
    QCOMPARE(read.settings.backNumber, qint16(12));
}

void TestRueckenKarte::exitChangesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("exit picture") << "Verlassen";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("window manager") << "close";
}

// PfeilRe05 would move 7 to 12; each way of leaving must drop that step, keep 7 and write no
// settings file at all.
void TestRueckenKarte::exitChangesNothing() {
    QFETCH(QString, how);
    m_state.backs.backMax = 20;
    m_state.settings.backNumber = 7;
    BackChooser window(m_state, *m_sound);
    whenModalOpens([how](QWidget* modal) {
        clickChild(modal, QStringLiteral("PfeilRe05"));
        answerModal(modal, how);
    });
    window.openModal();
    QCOMPARE(m_state.settings.backNumber, qint16(7));
    QVERIFY(!m_program->exists(QStringLiteral("KXX/KX_Start.ini")));
}

// Switching backsDir to the R2 folder makes the candidate come from XRr2 instead of XRn.
void TestRueckenKarte::backsOfTheStyleInForce() {
    m_state.backs.backMax = 24;
    m_state.settings.backNumber = 3;
    m_state.backs.backsDir = m_state.backs.backsDirR2;
    BackChooser window(m_state, *m_sound);
    QCOMPARE(candidate(window), QStringLiteral("XRr2/R0003.jpg"));
    // A back missing from the folder keeps the picture; the number still moves.
    m_state.backs.backMax = 30;
    // Raising backMax to 30 after the window is built still lets aufMax reach 30, although only 24
    // pictures exist, so the candidate keeps R0003.
    clickChild(&window, QStringLiteral("aufMax"));
    QCOMPARE(counter(window), QStringLiteral("30"));
    QCOMPARE(candidate(window), QStringLiteral("XRr2/R0003.jpg"));
}

void TestRueckenKarte::helpOpensInfo05() {
    BackChooser window(m_state, *m_sound);
    QString seen;
    // The inner handler is registered before H1 is clicked, so it is in place when the info window
    // opens over the chooser.
    whenModalOpens([&](QWidget* chooser) {
        whenModalOpens(
            [&](QWidget* info) {
                seen = info->objectName();
                // Closing the info window first and then the chooser ends both modal loops, so
                // openModal can return.
                answerModal(info, QStringLiteral("Verlassen"));
                answerModal(chooser, QStringLiteral("Verlassen"));
            },
            chooser);
        clickChild(chooser, QStringLiteral("H1"));
    });
    window.openModal();
    QCOMPARE(seen, QStringLiteral("Info05"));
}

QTEST_MAIN(TestRueckenKarte)
#include "test_backchooser.moc"
