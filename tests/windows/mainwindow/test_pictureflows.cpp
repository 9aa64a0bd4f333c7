// The main window's picture buttons with the real windows over the generated data tree: what a
// family chooses there is what the next deal shows.
#include "dialogs/ownphotosdialog.h"
#include "engine/random.h"
#include "files/settings.h"
#include "mainwindow/cardplace.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindow_texts.h"

#include "mainwindowsupport.h"
#include "photosupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The static initializer calls useOffscreenScreen with the 1920x1080 screen description before
// QTEST_MAIN's main runs, so every window in these tests is laid out on that screen; the returned
// flag is not read in this file.
static const bool wideScreen = useOffscreenScreen(KLAPPIX_FIXTURES "/screens/1920x1080.json");

namespace {

// Program adds to GameProgram, whose data, state and window members the tests read, a load that
// leaves the program at the bar between games, and two readers of picture files on the board.
struct Program : GameProgram {
    // The program started and its first game dealt, the bar shown.
    void load() {
        GameProgram::load();
        clickChild(window.get(), QStringLiteral("OKTaste")); // START: the first game
        // The bar is what a family clicks between games.
        window->giveUpGame();
        window->flipBar();
    }
    // The face file of the first picture card on the board, turned up by a click.
    QString faceShown() {
        for (int i = 0; i < Card::Places; ++i) {
            CardPlace* place = window->card(i);
            const CardCode face = faceAt(*window, i);
            // Places that are hidden or hold no picture are skipped: a code of zero or below, and
            // Card::Joker or any code above it, so a visible joker is passed over.
            if (place->isHidden() || face <= 0 || face >= Card::Joker)
                continue;
            // The click turns the card face up, so pictureFile then names the face file; each call
            // therefore changes the board by turning one card.
            clickWidget(place);
            return place->pictureFile();
        }
        // An empty string means no visible picture card was found, and then the contains and
        // startsWith checks against a non-empty expected part fail.
        return QString();
    }
    // Place 0 is read without a click, and the tests treat the result as the back file, so they
    // expect place 0 to be face down when it is called.
    QString backShown() const { return window->card(0)->pictureFile(); }
};

// Runs the steps in the next modal window.
void inNextWindow(std::function<void(QWidget*)> steps, QString* seen = nullptr) {
    // The steps are queued before the click that opens the window, so they are already in place
    // when that window comes up during the click.
    whenModalOpens([steps, seen](QWidget* modal) {
        // The modal's objectName is how the tests tell which window opened; a null seen skips
        // recording it.
        if (seen)
            *seen = modal->objectName();
        steps(modal);
    });
}

} // namespace

// QTest runs the slots in order, with init building a fresh Program before each and cleanup
// destroying it after, so no window or state carries over between tests.
class TestPictureFlows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chosenGroupDealsItsFacesAndBacks();
    void afterTheNamesWindowGroupOneEverywhere();
    void privateGroupDealsOwnPictures();
    void privateGroupFromTheUserFolder();
    void pictureSetDeals();
    void folderLineNamesTheGroup();
    void noPrivateGroupOffersToMakeOne();
    void photosBecomeTheNextGame();
    void newBackIsSavedAndDealt();

private:
    std::unique_ptr<Program> p;
};

void TestPictureFlows::init() {
    p = std::make_unique<Program>();
    // If the data tree could not be set up, init fails and the test stops before any window is
    // built.
    QVERIFY(p->data.isValid());
}

void TestPictureFlows::cleanup() {
    p.reset();
}

void TestPictureFlows::chosenGroupDealsItsFacesAndBacks() {
    p->load();
    QString seen;
    inNextWindow(
        [](QWidget* chooser) {
            clickChild(chooser, QStringLiteral("Bild_3"));
            clickChild(chooser, QStringLiteral("OKTaste"));
        },
        &seen);
    QVERIFY(clickChild(p->window.get(), QStringLiteral("BilderGruppenTaste")));
    // BilderWahl1 is the chooser the group button opens for the standard groups.
    QCOMPARE(seen, QStringLiteral("BilderWahl1"));
    QCOMPARE(p->state.catalogue.currentGroup, qint16(3));
    QVERIFY(p->window->engine().game().running());
    // The back style indexes folders: 0 gives "XRn/", 1 "XRr/", 2 "XRr2/" and 3 "XRr3/", so the
    // check expects a style from 0 to 3.
    const qint16 style = p->state.catalogue.groupBackStyle[3];
    const char* folders[] = {"XRn/", "XRr/", "XRr2/", "XRr3/"};
    QVERIFY2(p->backShown().contains(QLatin1String(folders[style])), qPrintable(p->backShown()));
    QVERIFY2(p->faceShown().contains(p->state.catalogue.groupFolder[3]),
             qPrintable(p->faceShown()));
}

// The names window reads the settings, which puts group 1 back: the folder line, the backs and
// the faces of the deal all name group 1, whatever group was chosen before.
void TestPictureFlows::afterTheNamesWindowGroupOneEverywhere() {
    p->load();
    const qint16 chosen = 3;
    // The test proves something only if group 3's back style differs from group 1's; otherwise the
    // back check at the end would pass even if group 3 stayed in force.
    QVERIFY(p->state.catalogue.groupBackStyle[chosen] != p->state.catalogue.groupBackStyle[1]);
    inNextWindow([](QWidget* chooser) {
        clickChild(chooser, QStringLiteral("Bild_3"));
        clickChild(chooser, QStringLiteral("OKTaste"));
    });
    QVERIFY(clickChild(p->window.get(), QStringLiteral("BilderGruppenTaste")));
    QCOMPARE(p->state.catalogue.currentGroup, chosen);
    // The game dealt for group 3 is given up and the bar flipped again, as load does, so the names
    // button can be reached.
    p->window->giveUpGame();
    p->window->flipBar();

    QString seen;
    inNextWindow([](QWidget* names) { clickChild(names, QStringLiteral("Verlassen")); }, &seen);
    QVERIFY(clickChild(p->window.get(), QStringLiteral("NamenWahl")));
    QCOMPARE(seen, QStringLiteral("A2_Namen"));
    QVERIFY(p->window->engine().game().running());
    QCOMPARE(p->state.catalogue.currentGroup, qint16(1));
    // The expected tooltip is the program folder followed by group 1's relative folder; the faces
    // checked later must start with this full path.
    const QString folder = p->state.folders.programDir + p->state.catalogue.groupFolder[1];
    QCOMPARE(p->window->findChild<QLabel*>(QStringLiteral("Directory_Text"))->toolTip(), folder);
    const qint16 style = p->state.catalogue.groupBackStyle[1];
    const char* backs[] = {"XRn/", "XRr/", "XRr2/", "XRr3/"};
    QVERIFY2(p->backShown().contains(QLatin1String(backs[style])), qPrintable(p->backShown()));
    // A border is expected on the back exactly when the back style is 0, the "XRn/" backs.
    QCOMPARE(p->window->card(0)->border(), style == 0);
    QVERIFY2(p->faceShown().startsWith(folder), qPrintable(p->faceShown()));
}

void TestPictureFlows::privateGroupDealsOwnPictures() {
    p->load();
    QString seen;
    // Only OK is pressed, so the chooser's preselected own group is dealt; seen confirms that the
    // private chooser BilderWahl2 opened, not the standard one.
    inNextWindow([](QWidget* chooser) { clickChild(chooser, QStringLiteral("OKTaste")); }, &seen);
    QVERIFY(clickChild(p->window.get(), QStringLiteral("PrivatButton")));
    QCOMPARE(seen, QStringLiteral("BilderWahl2"));
    QVERIFY(p->window->engine().game().running());
    // An own group is dealt with the "XRn/" backs.
    QVERIFY(p->backShown().contains(QLatin1String("XRn/")));
    QVERIFY2(p->faceShown().contains(QLatin1String("/PRI/Familie/")), qPrintable(p->faceShown()));
}

// Beside a build-folder tree too, a family's own group list and pictures come from the user
// folder, before the tree's example; the list saved by an editor in UTF-8.
void TestPictureFlows::privateGroupFromTheUserFolder() {
    // The folder name contains a non-ASCII letter, so the check fails unless the UTF-8 bytes of
    // the list reach the folder path intact.
    const QString folder = QStringLiteral("Großeltern");
    // All of this happens before p->load, so the program finds the user files when it starts; the
    // tree's example folder is moved rather than copied, so the faces can only come from the user
    // folder.
    QVERIFY(QDir().mkpath(p->data.userFile(QStringLiteral("PRI"))));
    QVERIFY(QDir().rename(p->data.file(QStringLiteral("PRI/Familie")),
                          p->data.userFile(QStringLiteral("PRI/") + folder)));
    // The tree's own list is reused with only the quoted name changed; contains confirms that name
    // is there to replace.
    QByteArray list = fileBytes(p->data.file(QStringLiteral("Private.dat")));
    QVERIFY(list.contains("\"Familie\""));
    list.replace("\"Familie\"", '"' + folder.toUtf8() + '"');
    QFile user(p->data.userFile(QStringLiteral("Private.dat")));
    // Comparing the count written with the list size fails the test on a short write.
    QVERIFY(user.open(QIODevice::WriteOnly) && user.write(list) == list.size());
    user.close();

    p->load();
    inNextWindow([](QWidget* chooser) { clickChild(chooser, QStringLiteral("OKTaste")); });
    QVERIFY(clickChild(p->window.get(), QStringLiteral("PrivatButton")));
    // The first own group's folder is "PRI/", then the name from the list, then a slash.
    QCOMPARE(p->state.catalogue.groupFolder[1], QStringLiteral("PRI/") + folder + QLatin1Char('/'));
    QVERIFY(p->window->engine().game().running());
    const QString face = p->faceShown();
    QVERIFY2(face.startsWith(p->data.userFile(QStringLiteral("PRI/") + folder + QLatin1Char('/'))),
             qPrintable(face));
}

void TestPictureFlows::pictureSetDeals() {
    p->load();
    inNextWindow([](QWidget* window) {
        auto* files = window->findChild<QListWidget*>(QStringLiteral("DateienFeld"));
        // The data tree offers exactly one set file; the click on the centre of its row selects it
        // as a mouse would.
        QCOMPARE(files->count(), 1);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(files->item(0)).center());
        clickChild(window, QStringLiteral("OKTaste"));
    });
    QVERIFY(clickChild(p->window.get(), QStringLiteral("OpenButton")));
    QCOMPARE(p->state.pictureSet.setFileName, QStringLiteral("Bauernhof.kxd"));
    QCOMPARE(p->state.catalogue.catalogueSource, CatalogueSource::PictureSet);
    QVERIFY(p->window->engine().game().running());
    // This set is dealt with the "XRr2/" backs.
    QVERIFY2(p->backShown().contains(QLatin1String("XRr2/")), qPrintable(p->backShown()));
    QVERIFY2(p->faceShown().contains(QLatin1String("/DLO/Bauernhof/")), qPrintable(p->faceShown()));
}

// The folder line names the group in force: a standard group by its title in the language in
// force, an own group by the name the family gave it, a set by its name; the folder it is read
// from is the tooltip. Names that look like markup show as they are.
void TestPictureFlows::folderLineNamesTheGroup() {
    // The example group's name is replaced by text holding tags and an ampersand, and the result
    // is written as the user's list before the program loads.
    const QByteArray list = fileBytes(p->data.file(QStringLiteral("Private.dat")));
    QVERIFY(list.contains("\"Beispiel: eigene Bilder\""));
    QByteArray own = list;
    own.replace("\"Beispiel: eigene Bilder\"", "\"<b>Oma</b> & Opa\"");
    // The user folder may not exist yet, so the folder of the user list is created first.
    QVERIFY(QDir().mkpath(QFileInfo(p->data.userFile(QStringLiteral("Private.dat"))).path()));
    QFile user(p->data.userFile(QStringLiteral("Private.dat")));
    QVERIFY(user.open(QIODevice::WriteOnly) && user.write(own) == own.size());
    user.close();
    p->load();
    auto* line = p->window->findChild<QLabel*>(QStringLiteral("Directory_Text"));
    // With PlainText the label shows "<b>Oma</b>" as those characters instead of bold text.
    QCOMPARE(line->textFormat(), Qt::PlainText);
    const QString german = p->state.catalogue.groupTitle[1].trimmed();
    QVERIFY(!german.isEmpty());
    QCOMPARE(line->text(), german);
    // A standard group's tooltip is the catalogue folder followed by the group's folder.
    QCOMPARE(line->toolTip(), p->state.catalogue.catalogueDir + p->state.catalogue.groupFolder[1]);

    // Another language: the title follows it at once.
    inNextWindow([](QWidget* options) {
        clickChild(options, QStringLiteral("EnglischeSprache"));
        clickChild(options, QStringLiteral("Verlassen"));
    });
    QVERIFY(clickChild(p->window.get(), QStringLiteral("Einstellungen_Taste")));
    QCOMPARE(p->state.settings.language, QStringLiteral("E"));
    const QString english = p->state.catalogue.groupTitle[1].trimmed();
    // Requiring the English title to differ from the German one shows that the label really
    // followed the language change.
    QVERIFY(!english.isEmpty() && english != german);
    QCOMPARE(line->text(), english);

    // An own group by its name, in every language.
    inNextWindow([](QWidget* chooser) { clickChild(chooser, QStringLiteral("OKTaste")); });
    QVERIFY(clickChild(p->window.get(), QStringLiteral("PrivatButton")));
    QCOMPARE(line->text(), QStringLiteral("<b>Oma</b> & Opa"));
    QCOMPARE(line->toolTip(), p->state.catalogue.catalogueDir + QStringLiteral("PRI/Familie/"));
    inNextWindow([](QWidget* options) {
        clickChild(options, QStringLiteral("FranzösischeSprache"));
        clickChild(options, QStringLiteral("Verlassen"));
    });
    QVERIFY(clickChild(p->window.get(), QStringLiteral("Einstellungen_Taste")));
    // After the switch to French the own group's name stays exactly as it was written in the list.
    QCOMPARE(line->text(), QStringLiteral("<b>Oma</b> & Opa"));
    // The own group's game is given up and the bar flipped so the open button can be reached.
    p->window->giveUpGame();
    p->window->flipBar();

    // A picture set by its name.
    inNextWindow([](QWidget* window) {
        auto* files = window->findChild<QListWidget*>(QStringLiteral("DateienFeld"));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(files->item(0)).center());
        clickChild(window, QStringLiteral("OKTaste"));
    });
    QVERIFY(clickChild(p->window.get(), QStringLiteral("OpenButton")));
    QCOMPARE(line->text(), QStringLiteral("Beispiel: Bauernhof und Wald"));
    // A set's tooltip ends with the folder it is read from, "DLO/Bauernhof/".
    QVERIFY2(line->toolTip().endsWith(QLatin1String("DLO/Bauernhof/")),
             qPrintable(line->toolTip()));
}

void TestPictureFlows::noPrivateGroupOffersToMakeOne() {
    // Without Private.dat in the tree there is no list of own groups, so the private button opens
    // the own-photos dialog instead of a chooser.
    QFile::remove(p->data.file(QStringLiteral("Private.dat")));
    p->load();
    // The list of opened windows is taken before the click, so the later comparison shows that
    // exactly one window, D1_EigeneFotos, was added.
    const QStringList before = p->window->openedWindows();
    QString intro;
    inNextWindow([&](QWidget* modal) {
        auto* window = qobject_cast<OwnPhotosDialog*>(modal);
        // A failed QVERIFY here returns only from the lambda, but it still marks the test as
        // failed.
        QVERIFY(window);
        intro = window->control<QLabel>(QStringLiteral("Text1"))->text();
        clickChild(window, QStringLiteral("Verlassen"));
    });
    QVERIFY(clickChild(p->window.get(), QStringLiteral("PrivatButton")));
    QVERIFY2(intro.startsWith(QStringLiteral("Keine eigenen Bilder vorhanden.")),
             qPrintable(intro));
    // Left without a group: no chooser, no game, nothing written.
    QCOMPARE(p->window->openedWindows(), before + QStringList{"D1_EigeneFotos"});
    QVERIFY(!QFileInfo::exists(p->data.userFile(QStringLiteral("Private.dat"))));
    QVERIFY(!p->window->engine().game().running());
    // Both the user list and the tree list must be absent: leaving the dialog wrote nothing.
    QVERIFY(!QFileInfo::exists(p->data.file(QStringLiteral("Private.dat"))));
}

void TestPictureFlows::photosBecomeTheNextGame() {
    QFile::remove(p->data.file(QStringLiteral("Private.dat")));
    QTemporaryDir photos;
    // Twelve photos are written to an "Oma" folder inside a temporary folder, which is removed
    // when photos goes out of scope.
    writePhotos(photos.filePath(QStringLiteral("Oma")), 12);
    p->load();
    // The window makes the group, the chooser opens on it, OK deals it.
    inNextWindow([&](QWidget* modal) {
        auto* window = qobject_cast<OwnPhotosDialog*>(modal);
        QVERIFY(window);
        window->importFolder(photos.filePath(QStringLiteral("Oma")));
        // The import runs while the test waits; the wait polls working() for up to 60000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!window->working(), 60000);
        // The chooser's steps are queued inside the dialog's steps, before its OK, because the
        // chooser opens only after that OK.
        inNextWindow([](QWidget* chooser) {
            QCOMPARE(chooser->objectName(), QStringLiteral("BilderWahl2"));
            clickChild(chooser, QStringLiteral("OKTaste"));
        });
        clickChild(window, QStringLiteral("OKTaste"));
    });
    QVERIFY(clickChild(p->window.get(), QStringLiteral("PrivatButton")));
    QVERIFY(p->window->engine().game().running());
    // value gives an empty string when currentGroup has no folder entry, so a missing group fails
    // the comparison instead of reading out of range.
    QCOMPARE(p->state.catalogue.groupFolder.value(p->state.catalogue.currentGroup),
             QStringLiteral("PRI/Oma/"));
    QVERIFY2(p->faceShown().contains(QLatin1String("/PRI/Oma/K00")), qPrintable(p->faceShown()));
    // The photos can go; the next deal still finds its pictures.
    QVERIFY(QDir(photos.filePath(QStringLiteral("Oma"))).removeRecursively());
    QVERIFY(p->window->newGame(false));
    QVERIFY2(p->faceShown().contains(QLatin1String("/PRI/Oma/K00")), qPrintable(p->faceShown()));
}

void TestPictureFlows::newBackIsSavedAndDealt() {
    p->load();
    const qint16 old = p->state.settings.backNumber;
    inNextWindow([](QWidget* window) {
        // One press of PfeilRe01 is expected to raise the back number by exactly one.
        clickChild(window, QStringLiteral("PfeilRe01"));
        clickChild(window, QStringLiteral("OKTaste"));
    });
    QVERIFY(clickChild(p->window.get(), QStringLiteral("RückenTaste")));
    // A fresh GameState pointed at the same data folder reads the start settings from disk, so the
    // check sees the saved value, not the one held in memory.
    GameState read;
    read.folders.dataDir = p->state.folders.dataDir;
    QVERIFY(readStartSettings(read));
    QCOMPARE(read.settings.backNumber, qint16(old + 1));
    QVERIFY(p->window->engine().game().running());
    QVERIFY2(
        p->backShown().endsWith(QStringLiteral("R%1.jpg").arg(old + 1, 4, 10, QLatin1Char('0'))),
        qPrintable(p->backShown()));
}

// QTEST_MAIN builds main with a QApplication; the moc include supplies the Q_OBJECT code for a
// class declared in this .cpp.
QTEST_MAIN(TestPictureFlows)
#include "test_pictureflows.moc"
