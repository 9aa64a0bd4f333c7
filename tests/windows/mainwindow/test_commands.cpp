// The commands of the main window: each row's button, key and entry in the button help reach
// the one action of the row, and no two rows share a name, a key or a place in the help.
#include "mainwindowsupport.h"

#include "dialogs/buttonhelp.h"
#include "files/settings.h"
#include "mainwindow/commands.h"
#include "widgets/keys.h"

#include <QAction>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

static const bool wideScreen = useOffscreenScreen(KLAPPIX_FIXTURES "/screens/1920x1080.json");

namespace {

struct HelpEntry {
    const QAction* command = nullptr;
    QString tip;
};

// What the button help, opened as the main window opens it, tells of one picture.
HelpEntry helpEntry(MainWindow& window, const QString& picture) {
    HelpEntry entry;
    whenModalOpens([&](QWidget* modal) {
        if (auto* help = qobject_cast<ButtonHelp*>(modal)) {
            entry.command = help->command(picture);
            entry.tip = help->control(picture)->toolTip();
        }
        answerModal(modal, QStringLiteral("Escape"));
    });
    window.openWindow(command(QStringLiteral("H1"))->flow.window);
    return entry;
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(wideScreen); }
    void everyWayReachesTheAction_data();
    void everyWayReachesTheAction();
    void noTwoRowsShare();
};

void TestCommands::everyWayReachesTheAction_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");         // 0: none
    QTest::addColumn<QString>("picture"); // in the button help; empty: not there
    QTest::addColumn<bool>("onBar");      // else on the start frame
    for (const Command& row : commands()) {
        const char* picture = row.help.picture ? row.help.picture : row.name;
        QTest::newRow(row.name) << QString::fromUtf8(row.name) << int(row.key)
                                << (row.help.explanation ? QString::fromUtf8(picture) : QString())
                                << row.onBar();
    }
}

void TestCommands::everyWayReachesTheAction() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, picture);
    QFETCH(bool, onBar);
    GameProgram p;
    GameState settings;
    settings.folders.dataDir = p.data.file(QStringLiteral("KXX/"));
    settings.settings.startWithQuestions = 0;
    writeStartSettings(settings);
    p.load();
    p.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
    auto* action = p.window->findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), key ? QKeySequence(key) : QKeySequence());
    // Only whether the action is triggered counts here: what it does is the flows' tests'.
    QSignalSpy triggered(action, &QAction::triggered);
    action->disconnect(p.window.get());

    if (key) {
        // The start frame has only its own buttons: the key does nothing there.
        QTest::keyClick(p.window.get(), Qt::Key(key));
        QCOMPARE(triggered.count(), 0);
    }
    if (!onBar) {
        QVERIFY(clickChild(p.window.get(), name));
        QCOMPARE(triggered.count(), 1);
        return;
    }
    QVERIFY(clickChild(p.window.get(), QStringLiteral("OKTaste")));
    QTRY_VERIFY(p.window->engine().game().running());
    if (!p.window->barShown())
        p.window->flipBar();
    QVERIFY(clickChild(p.window.get(), name));
    QCOMPARE(triggered.count(), 1);
    if (key) {
        QTest::keyClick(p.window.get(), Qt::Key(key));
        QCOMPARE(triggered.count(), 2);
    }
    if (picture.isEmpty())
        return;
    // The button help the window opens names the very action beside the picture, and its key.
    const HelpEntry entry = helpEntry(*p.window, picture);
    QCOMPARE(entry.command, action);
    QCOMPARE(entry.tip.trimmed(),
             key ? keyHint(action->shortcut(), p.state.settings.language) : QString());
}

// A shared name would leave one button dead; a shared key would trigger neither command.
void TestCommands::noTwoRowsShare() {
    QSet<QString> names;
    QSet<int> keys;
    for (const ZoomKey& zoom : zoomKeys)
        keys.insert(zoom.keys.toCombined());
    QSet<QString> inHelp; // pictures and explanations
    for (const Command& row : commands()) {
        const QString name = QString::fromUtf8(row.name);
        QVERIFY2(!names.contains(name), row.name);
        names.insert(name);
        if (row.key) {
            QVERIFY2(!keys.contains(row.key), row.name);
            keys.insert(row.key);
        }
        if (row.help.explanation) {
            const QString picture =
                QString::fromUtf8(row.help.picture ? row.help.picture : row.name);
            const QString explanation = QString::fromUtf8(row.help.explanation);
            QVERIFY2(!inHelp.contains(picture) && !inHelp.contains(explanation), row.name);
            inHelp << picture << explanation;
        }
    }
    QCOMPARE(names.size(), qsizetype(commands().size()));
}

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
