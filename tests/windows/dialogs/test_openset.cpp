// The picture-set window: where it opens, the files it lists, OK on a good and a damaged set,
// the exit, and a file clicked before the folder changed.
#include "dialogs/opensetdialog.h"
#include "files/datafolders.h"
#include "files/picturefiles.h"
#include "platform/website.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h"
#include "picturesupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A click on the row of a list that shows this text.
bool clickRow(QWidget* window, const char* list, const QString& text) {
    // Looks up the list by its object name and matches rows whose text ends with `text`, so a
    // directory row carrying a prefix is still found by its last part. It returns false when
    // nothing matches, which lets callers wrap it in QVERIFY.
    auto* widget = window->findChild<QListWidget*>(QString::fromLatin1(list));
    const QList<QListWidgetItem*> items = widget->findItems(text, Qt::MatchEndsWith);
    if (items.isEmpty())
        return false;
    // The item is scrolled into view first so that its visual rectangle lies inside the viewport;
    // the click is aimed at that rectangle's centre.
    widget->scrollToItem(items.first());
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                      widget->visualItemRect(items.first()).center());
    // Lets the dialog's slots for the click run before the caller inspects labels or game state.
    QCoreApplication::processEvents();
    return true;
}

// Row texts in display order, so a comparison with a list also checks how the window sorted them.
QStringList rows(QWidget* window, const char* list) {
    QStringList result;
    auto* widget = window->findChild<QListWidget*>(QString::fromLatin1(list));
    for (int i = 0; i < widget->count(); ++i)
        result << widget->item(i)->text();
    return result;
}

} // namespace

class TestOeffnen : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Puts the data folders back to their default after each test, so the two-folder setup of
    // familySetsFromTheUserFolder does not carry over into the next one.
    void cleanup() { useDataFolders({}); }

    void opensOnTheGameFolder();
    void opensOnTheProgramFolderWithoutDlo();
    void places();
    void ok_data();
    void ok();
    void exitRightAfterOpening();
    void fileClickedThenFolderChanged();
    void familySetsFromTheUserFolder_data();
    void familySetsFromTheUserFolder();

private:
    // Opens the window and runs `steps` on it while it is on screen.
    int run(const std::function<void(QWidget*)>& steps);

    // Rebuilt in init, so each test works in a fresh temporary program folder.
    std::unique_ptr<TempProgram> m_program;
    GameState m_state;
    std::unique_ptr<RecordingSound> m_sound;
    // Counts reports of a catalogue failure; ok expects none, even for the damaged set.
    RecordingCatalogueFailure m_failure;
};

void TestOeffnen::init() {
    // The state is prepared against the program folder before the sound recorder is built on it,
    // and the files below are written only after that.
    m_program = std::make_unique<TempProgram>();
    m_state = GameState();
    m_program->prepare(m_state);
    m_sound = std::make_unique<RecordingSound>(m_state);
    // A standard catalogue of three groups, A, B and C: a rejected or abandoned set must bring
    // back this groupCount of 3 and groupFolder[3] "KXP/C/".
    writeStandardCatalogue(*m_program, {{.folder = QStringLiteral("A")},
                                        {.folder = QStringLiteral("B")},
                                        {.folder = QStringLiteral("C")}});
    // A complete set with five fields, plus its group pictures under DLO/Tiere/, which also gives
    // the folder list a Tiere subfolder.
    writePictureSet(*m_program, QStringLiteral("DLO/Tiere.kxd"),
                    {QStringLiteral("T:Bildersatz"), QStringLiteral("T:Tiere"),
                     QStringLiteral("N:2"), QStringLiteral("N:12"), QStringLiteral("N:2")});
    writeGroupPictures(*m_program, QStringLiteral("DLO/Tiere/"),
                       {.folder = QStringLiteral("Tiere"), .jokers = 2});
    // The damaged set: only three fields, and an upper-case ending that must still be listed.
    writePictureSet(
        *m_program, QStringLiteral("DLO/Kurz.KXD"),
        {QStringLiteral("T:Bildersatz"), QStringLiteral("T:Tiere"), QStringLiteral("N:2")});
    // A non-set file in the same folder, which must not appear in the file list.
    m_program->write(QStringLiteral("DLO/liesmich.txt"), "kein Bildersatz");
}

int TestOeffnen::run(const std::function<void(QWidget*)>& steps) {
    OpenSetDialog window(m_state, *m_sound, m_failure);
    // The callback runs once the dialog is on screen. If `steps` has not already closed it, it is
    // left with "Verlassen", so openModal returns and the test cannot hang.
    whenModalOpens([&](QWidget* modal) {
        steps(modal);
        if (modal->isVisible())
            answerModal(modal, QStringLiteral("Verlassen"));
    });
    // Returns the dialog's result code, QDialog::Accepted or QDialog::Rejected.
    return window.openModal();
}

void TestOeffnen::opensOnTheGameFolder() {
    // Set to Catalogue beforehand, so the check below shows that building the window alone
    // switches the source to PictureSet and resets the file name to "leer".
    m_state.catalogue.catalogueSource = CatalogueSource::Catalogue;
    OpenSetDialog window(m_state, *m_sound, m_failure);
    QCOMPARE(window.folder(), m_program->path(QStringLiteral("DLO/")));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("PfadAnzeigeFeld"))->text(), window.folder());
    // Picture sets only, whatever the case of their ending.
    QCOMPARE(rows(&window, "DateienFeld"), QStringList({"Kurz.KXD", "Tiere.kxd"}));
    QVERIFY(rows(&window, "Verzeichnis").last().endsWith(QLatin1String("Tiere")));
    // OK stays hidden until a set file has been picked.
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("OKTaste"))->isHidden());
    QCOMPARE(m_state.pictureSet.setFileName, QStringLiteral("leer"));
    QCOMPARE(m_state.catalogue.catalogueSource, CatalogueSource::PictureSet);
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("Label2"))->text().isEmpty());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Webadressen_2"))->text(),
             QString::fromUtf8(" Hilfeseite „Bildersätze“ "));
}

void TestOeffnen::opensOnTheProgramFolderWithoutDlo() {
    m_program->remove(QStringLiteral("DLO"));
    OpenSetDialog window(m_state, *m_sound, m_failure);
    // Without a DLO folder, the window falls back to the application's folder, with a trailing
    // slash.
    QCOMPARE(window.folder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

void TestOeffnen::places() {
    const QStringList places = OpenSetDialog::places(m_state);
    // Home comes first, the program folder is somewhere in the list, and root is last and appears
    // exactly once. Each place ends in '/'.
    QCOMPARE(places.first(), QDir::homePath() + QLatin1Char('/'));
    QVERIFY(places.contains(m_program->path()));
    QCOMPARE(places.last(), QStringLiteral("/"));
    QCOMPARE(places.count(QStringLiteral("/")), 1);
    for (const QString& place : places)
        QVERIFY2(place.endsWith(QLatin1Char('/')), qPrintable(place));
}

void TestOeffnen::ok_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opened");
    QTest::newRow("sample set") << "Tiere.kxd" << true;
    QTest::newRow("three fields") << "Kurz.KXD" << false;
}

void TestOeffnen::ok() {
    QFETCH(QString, file);
    QFETCH(bool, opened);
    const int result = run([&](QWidget* window) {
        QVERIFY(clickRow(window, "DateienFeld", file));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("PfadAnzeigeFeld"))->text(),
                 m_program->path(QStringLiteral("DLO/")) + file);
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("OKTaste"))->isHidden());
        clickChild(window, QStringLiteral("OKTaste"));
    });
    // File name, folder and group 1 are stored after OK whether or not the set turns out to be
    // usable.
    QCOMPARE(m_state.pictureSet.setFileName, file);
    QCOMPARE(m_state.pictureSet.setFolderPath, m_program->path(QStringLiteral("DLO/")));
    QCOMPARE(m_state.catalogue.currentGroup, qint16(1));
    QCOMPARE(m_failure.calls, 0);
    if (opened) {
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(m_state.catalogue.catalogueSource, CatalogueSource::PictureSet);
        // The set replaces the three-group catalogue with a single group, and card 12 of that
        // group resolves into the set's own picture folder.
        QCOMPARE(m_state.catalogue.groupCount, qint16(1));
        QCOMPARE(m_state.catalogue.catalogueType, qint16(2));
        QCOMPARE(m_state.backs.backsDir, m_state.backs.backsDirR2);
        QCOMPARE(groupPictureFile(m_state, 1, m_state.catalogue.groupCardPrefix[1], 12),
                 m_program->path(QStringLiteral("DLO/Tiere/K0012.jpg")));
    } else {
        // No word about it: the standard catalogue is back in force.
        QCOMPARE(result, int(QDialog::Rejected));
        // The three-field set is refused, so the dialog is rejected and the catalogue written in
        // init is in force again.
        QCOMPARE(m_state.catalogue.catalogueSource, CatalogueSource::Catalogue);
        QCOMPARE(m_state.catalogue.groupCount, qint16(3));
        QCOMPARE(m_state.catalogue.groupFolder[3], QStringLiteral("KXP/C/"));
    }
}

void TestOeffnen::exitRightAfterOpening() {
    // Changed beforehand so that the value of 3 checked below has to come from reloading the
    // standard catalogue on exit.
    m_state.catalogue.groupCount = 1;
    run([](QWidget*) {});
    QCOMPARE(m_state.pictureSet.setFileName, QStringLiteral("leer"));
    QCOMPARE(m_state.catalogue.catalogueSource, CatalogueSource::Catalogue);
    QCOMPARE(m_state.catalogue.groupCount, qint16(3));
    QCOMPARE(m_state.catalogue.catalogueType, qint16(0));
}

void TestOeffnen::fileClickedThenFolderChanged() {
    const int result = run([&](QWidget* window) {
        QVERIFY(clickRow(window, "DateienFeld", QStringLiteral("Tiere.kxd")));
        // Matched by its ending against the folder list; this opens the subfolder that holds
        // Tiere's group pictures.
        QVERIFY(clickRow(window, "Verzeichnis", QStringLiteral("Tiere")));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("PfadAnzeigeFeld"))->text(),
                 m_program->path(QStringLiteral("DLO/Tiere/")));
        // The subfolder holds no sets, so the file list empties while OK stays visible for the
        // file picked earlier.
        QVERIFY(rows(window, "DateienFeld").isEmpty());
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("OKTaste"))->isHidden());
        clickChild(window, QStringLiteral("OKTaste"));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // Accepting opens the file clicked before the folder changed, not anything in the new folder.
    QCOMPARE(m_state.pictureSet.setFilePath, m_program->path(QStringLiteral("DLO/Tiere.kxd")));
    QCOMPARE(m_state.catalogue.catalogueSource, CatalogueSource::PictureSet);
}

// The family's sets in the user folder come first in the game's DLO folder, the game's own after
// them (one of the same name hidden), however the game is run; each opens from where it lies.
void TestOeffnen::familySetsFromTheUserFolder_data() {
    // Run once with a writable program folder and once with a read-only one; the listing and the
    // paths opened must come out the same.
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("build folder") << false;
    QTest::newRow("installed") << true;
}

void TestOeffnen::familySetsFromTheUserFolder() {
    QFETCH(bool, readOnly);
    TempProgram user;
    // The user folder gets its own complete set with pictures, and a kurz.kxd that shares its
    // name, apart from case, with the game's Kurz.KXD.
    writePictureSet(user, QStringLiteral("DLO/Zoo.kxd"),
                    {QStringLiteral("T:Bildersatz"), QStringLiteral("T:Zoo"), QStringLiteral("N:2"),
                     QStringLiteral("N:12"), QStringLiteral("N:1")});
    writeGroupPictures(user, QStringLiteral("DLO/Zoo/"), {.folder = QStringLiteral("Zoo")});
    writePictureSet(user, QStringLiteral("DLO/kurz.kxd"),
                    {QStringLiteral("T:Bildersatz"), QStringLiteral("T:Zoo"), QStringLiteral("N:2"),
                     QStringLiteral("N:12"), QStringLiteral("N:3")});
    useDataFolders({m_program->path(), user.path(), readOnly});

    const int result = run([&](QWidget* window) {
        // The widget handed to the callback is the dialog itself, so it can be cast back to read
        // its folder.
        QCOMPARE(static_cast<OpenSetDialog*>(window)->folder(), user.path(QStringLiteral("DLO/")));
        // The user's sets come first, then the game's. The game's Kurz.KXD is missing because the
        // user's kurz.kxd has the same name apart from case.
        QCOMPARE(rows(window, "DateienFeld"), QStringList({"kurz.kxd", "Zoo.kxd", "Tiere.kxd"}));
        QVERIFY(clickRow(window, "DateienFeld", QStringLiteral("Tiere.kxd")));
        // Clicking a row already stores that set's path, taken from the program folder where it
        // lies, before OK is pressed.
        QCOMPARE(m_state.pictureSet.setFilePath, m_program->path(QStringLiteral("DLO/Tiere.kxd")));
        QVERIFY(clickRow(window, "DateienFeld", QStringLiteral("Zoo.kxd")));
        clickChild(window, QStringLiteral("OKTaste"));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_state.pictureSet.setFilePath, user.path(QStringLiteral("DLO/Zoo.kxd")));
    QCOMPARE(m_state.pictureSet.setFolderPath, user.path(QStringLiteral("DLO/")));
    QCOMPARE(m_state.catalogue.catalogueType, qint16(1));
    // After OK, the folder and the picture lookup both point into the user folder that Zoo.kxd
    // came from.
    QCOMPARE(groupPictureFile(m_state, 1, m_state.catalogue.groupCardPrefix[1], 12),
             user.path(QStringLiteral("DLO/Zoo/K0012.jpg")));
}

QTEST_MAIN(TestOeffnen)
#include "test_openset.moc"
