// The web links: every row opens its own page of the site that ships with the game, through
// the desktop (caught here by a URL handler, so nothing really opens), and the window stays open.
#include "dialogs/weblinksdialog.h"
#include "widgets/cursors.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h" // clickWidget

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

// Qt Test class for the web links dialog: each private slot is a test that QTEST_MAIN runs in
// turn, and init() runs before every one of them, so each test gets a fresh state and picture
// folder.
class TestB3Webseiten : public QObject {
    Q_OBJECT

private slots:
    void init();
    void rowOpensItsPage_data();
    void rowOpensItsPage();
    void rowsInTheirOrderAndColours();
    void indexOutsideTheRowsDoesNothing();
    void staysOpenWhilePagesAreOpened();
    void infoOpensTheAboutWindow();
    void texts_data();
    void texts();
    void rowPointers();

private:
    // Folder that init() writes the pictures into; rowPointers also compares row cursors against
    // its open and grabbing hands.
    DialogFolder m_folder;
    // Handed by reference to every dialog built here; init() resets it, so a language set by one
    // test never reaches the next.
    GameState m_state;
};

void TestB3Webseiten::init() {
    // Reset before prepare so that prepare starts from defaults and not from what the previous
    // test left in the state.
    m_state = GameState();
    m_folder.prepare(m_state);
    // The site as the build writes it, so every row must land on a real file.
    m_state.folders.programDir = QStringLiteral(KLAPPIX_DATA_DIR "/");
    // German by default; rows that name another code overwrite it before the dialog is built.
    m_state.settings.language = QStringLiteral("D");
    // One heading picture per language suffix, so texts() can tell from the file name which
    // language's picture the heading loaded.
    for (const char* suffix : {"de", "en", "es", "fr", "nl"})
        m_folder.writePicture(QStringLiteral("Y_WEB_%1.jpg").arg(QLatin1String(suffix)), Qt::cyan);
    // The Info button's normal and pressed pictures; rowPointers checks which one is shown by its
    // file name.
    m_folder.writePicture(QStringLiteral("Button12n.jpg"), Qt::blue);
    m_folder.writePicture(QStringLiteral("Button12g.jpg"), Qt::yellow);
}

// Rows 7 to 9 all lead to the same thanks page; the last four rows show that the language picks
// the page suffix only for pages that exist in every language, and that an unknown code such as X
// falls back to the German page.
void TestB3Webseiten::rowOpensItsPage_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::newRow("0 about") << 0 << "D"
                             << "about-de.html";
    QTest::newRow("1 workshop") << 1 << "D"
                                << "workshop.html";
    QTest::newRow("2 home") << 2 << "D"
                            << "index.html";
    QTest::newRow("3 help") << 3 << "D"
                            << "help-de.html";
    QTest::newRow("4 gallery") << 4 << "D"
                               << "gallery.html";
    QTest::newRow("5 rules") << 5 << "D"
                             << "rules-de.html";
    QTest::newRow("6 licence") << 6 << "D"
                               << "licence.html";
    QTest::newRow("7 thanks 10") << 7 << "D"
                                 << "thanks-de.html";
    QTest::newRow("8 thanks 15") << 8 << "D"
                                 << "thanks-de.html";
    QTest::newRow("9 thanks 20") << 9 << "D"
                                 << "thanks-de.html";
    // Pages that exist in every language follow the language; the others stay.
    QTest::newRow("3 help, French") << 3 << "F"
                                    << "help-fr.html";
    QTest::newRow("9 thanks, Dutch") << 9 << "NL"
                                     << "thanks-nl.html";
    QTest::newRow("2 home, Spanish") << 2 << "S"
                                     << "index.html";
    QTest::newRow("0 about, unknown code") << 0 << "X"
                                           << "about-de.html";
}

// Clicks one row in the given language and expects exactly one caught page, with the full path
// built from the data directory; e.g. row 3 with F must give KLAPPIX_DATA_DIR/Web/help-fr.html.
void TestB3Webseiten::rowOpensItsPage() {
    QFETCH(int, row);
    QFETCH(QString, language);
    QFETCH(QString, page);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    WebLinksDialog window(m_state, sound);
    window.show();
    // Pages the dialog asks the desktop to open land in catcher.opened, in request order, instead
    // of a browser.
    CaughtPages catcher;
    QTest::mouseClick(window.control(QStringLiteral("Webadressen_%1").arg(row)), Qt::LeftButton);
    const QString expected = QStringLiteral(KLAPPIX_DATA_DIR "/Web/") + page;
    QCOMPARE(catcher.opened, QStringList{expected});
    // The file must also exist on disk, so a row whose path matches the table but whose page is
    // missing from the site still fails.
    QVERIFY2(QFileInfo(expected).isFile(), qPrintable(expected));
    QVERIFY(window.isVisible());
    // Any override cursor left behind after the click would stay on the whole application.
    QCOMPARE(QApplication::overrideCursor(), nullptr); // the busy pointer is gone again
}

// Top to bottom the rows are 1, 0, 2 .. 9; the game's own site stands out in red, the thanks
// rows are black.
void TestB3Webseiten::rowsInTheirOrderAndColours() {
    RecordingSound sound(m_state);
    WebLinksDialog window(m_state, sound);
    // Pairs of (y, index); sorting them by top edge gives the rows from top to bottom, with the
    // index only breaking ties.
    QList<QPair<int, int>> tops;
    for (int i = 0; i < WebLinksDialog::LinkCount; ++i) {
        auto* row = window.control<QLabel>(QStringLiteral("Webadressen_%1").arg(i));
        tops << qMakePair(row->y(), i);
        const QColor text = row->palette().color(QPalette::WindowText);
        // Row 2 is tested first, so it is red even though it also lies below 7's condition range;
        // rows 7 to 9 are black and every other row uses the RGB 0, 154, 214 colour.
        const QColor expected = i == 2   ? QColor(255, 0, 0)
                                : i >= 7 ? QColor(0, 0, 0)
                                         : QColor(0, 154, 214);
        QCOMPARE(text, expected);
        // Every row needs both a caption and a tooltip.
        QVERIFY(!row->text().isEmpty() && !row->toolTip().isEmpty());
    }
    std::sort(tops.begin(), tops.end());
    QList<int> order;
    for (const auto& [top, index] : tops)
        order << index;
    // Only rows 1 and 0 swap places; every other row sits in index order.
    QCOMPARE(order, (QList<int>{1, 0, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Indices below zero, just past the last row and far beyond it are all ignored: openLink requests
// no page.
void TestB3Webseiten::indexOutsideTheRowsDoesNothing() {
    RecordingSound sound(m_state);
    WebLinksDialog window(m_state, sound);
    CaughtPages catcher;
    for (int index : {-1, 10, 1000})
        window.openLink(index);
    QVERIFY(catcher.opened.isEmpty());
    // linkTarget is called without a dialog, taking only the state, and gives an empty target for
    // index 10.
    QVERIFY(WebLinksDialog::linkTarget(m_state, 10).isEmpty());
}

// Opened modally as the main window does: two pages one after the other, then the exit.
void TestB3Webseiten::staysOpenWhilePagesAreOpened() {
    RecordingSound sound(m_state);
    WebLinksDialog window(m_state, sound);
    CaughtPages catcher;
    bool openAfterClicks = false;
    // The callback drives the dialog while openModal runs; openAfterClicks is read only after
    // openModal has returned, once answerModal has closed the dialog.
    whenModalOpens([&](QWidget* modal) {
        clickWidget(modal->findChild<QWidget*>(QStringLiteral("Webadressen_2")));
        clickWidget(modal->findChild<QWidget*>(QStringLiteral("Webadressen_3")));
        // A double-click (a click, then the second press as a double-click) opens its page once.
        QWidget* gallery = modal->findChild<QWidget*>(QStringLiteral("Webadressen_4"));
        QTest::mouseClick(gallery, Qt::LeftButton);
        // A click followed by mouseDClick delivers two presses; the count of three pages below
        // proves that together they open the gallery only once.
        QTest::mouseDClick(gallery, Qt::LeftButton);
        // Taken inside the callback because after openModal returns the dialog is no longer the
        // active modal widget.
        openAfterClicks = modal->isVisible() && QApplication::activeModalWidget() == modal;
        answerModal(modal, QStringLiteral("Verlassen"));
    });
    window.openModal();
    QVERIFY(openAfterClicks);
    // Home, German help and gallery, in click order; the double-click adds no fourth entry.
    QCOMPARE(catcher.opened.size(), 3);
    QVERIFY(catcher.opened.at(0).endsWith(QLatin1String("/Web/index.html")));
    QVERIFY(catcher.opened.at(1).endsWith(QLatin1String("/Web/help-de.html")));
    QVERIFY(catcher.opened.at(2).endsWith(QLatin1String("/Web/gallery.html")));
}

void TestB3Webseiten::infoOpensTheAboutWindow() {
    RecordingSound sound(m_state);
    WebLinksDialog window(m_state, sound);
    QString about;
    // Starts true, so the test fails if the about window's handler never runs.
    bool busyInside = true;
    whenModalOpens([&](QWidget* links) {
        // The inner handler is registered before Info is clicked, so it is in place when the about
        // window opens on top of the links.
        whenModalOpens(
            [&](QWidget* info) {
                about = info->objectName();
                busyInside = busyPointerShown();
                answerModal(info, QStringLiteral("Verlassen"));
                // Once the about window is answered, the next modal widget is answered too, which
                // ends the outer openModal.
                whenModalOpens(
                    [&](QWidget* back) { answerModal(back, QStringLiteral("Verlassen")); });
            },
            links);
        clickWidget(links->findChild<QWidget*>(QStringLiteral("Info")));
    });
    window.openModal();
    // The about window is recognised by its object name.
    QCOMPARE(about, QStringLiteral("Info03"));
    QVERIFY(!busyInside);
    QVERIFY(!busyPointerShown());
    // The web links' guitar, then the about window's.
    QCOMPARE(sound.played, (QStringList{QStringLiteral("Gitarre"), QStringLiteral("Gitarre")}));
}

// The unknown row passes lowercase de: no heading picture, Text1 keeps its placeholder text, the
// info tip loses its padding spaces and the exit tip is empty, while the thanks row still shows
// the German wording.
void TestB3Webseiten::texts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("infoTip");
    QTest::addColumn<QString>("exitTip");
    QTest::addColumn<QString>("thanks"); // a row of links, caption and tooltip
    QTest::addColumn<QString>("thanksTip");
    QTest::newRow("D") << "D"
                       << "Y_WEB_de.jpg"
                       << " Informationen "
                       << " Verlassen "
                       << "Danke sagen: 10 Euro"
                       << " Das Spiel ist kostenlos – so könnt ihr Danke sagen ";
    QTest::newRow("E") << "E"
                       << "Y_WEB_en.jpg"
                       << " Information "
                       << " Exit "
                       << "Say thank you: 10 euros"
                       << " The game is free of charge – this is how you can say thank you ";
    QTest::newRow("S") << "S"
                       << "Y_WEB_es.jpg"
                       << " Información "
                       << " Abandonar "
                       << "Dar las gracias: 10 euros"
                       << " El juego es gratis: así puedes dar las gracias ";
    QTest::newRow("F") << "F"
                       << "Y_WEB_fr.jpg"
                       << " Information "
                       << " Quitter "
                       << "Dire merci : 10 euros"
                       << " Le jeu est gratuit – voici comment vous pouvez dire merci ";
    QTest::newRow("NL") << "NL"
                        << "Y_WEB_nl.jpg"
                        << " Informatie "
                        << " Exit "
                        << "Bedanken: 10 euro"
                        << " Het spel is gratis – zo kunnen jullie bedanken ";
    QTest::newRow("unknown") << "de"
                             << ""
                             << "Informationen"
                             << ""
                             << "Danke sagen: 10 Euro"
                             << " Das Spiel ist kostenlos – so könnt ihr Danke sagen ";
}

void TestB3Webseiten::texts() {
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QFETCH(QString, infoTip);
    QFETCH(QString, exitTip);
    QFETCH(QString, thanks);
    QFETCH(QString, thanksTip);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    WebLinksDialog window(m_state, sound);
    auto* kopf = window.control<PictureBox>(QStringLiteral("Kopf"));
    // Whether a heading is shown must match whether a picture is expected; the file is compared
    // only by its ending because the folder part of the path differs.
    QCOMPARE(kopf->hasPicture(), !heading.isEmpty());
    if (!heading.isEmpty())
        QVERIFY(kopf->pictureFile().endsWith(heading));
    QCOMPARE(window.control(QStringLiteral("Info"))->toolTip(), infoTip);
    QCOMPARE(window.control(QStringLiteral("Verlassen"))->toolTip(), exitTip);
    const QString text1 = window.control<QLabel>(QStringLiteral("Text1"))->text();
    // Text1 keeps the literal text1 exactly when no heading applies, which here is only the
    // unknown code.
    QCOMPARE(text1 == QLatin1String("text1"), heading.isEmpty());
    auto* row = window.control<QLabel>(QStringLiteral("Webadressen_7"));
    QCOMPARE(row->text(), thanks);
    QCOMPARE(row->toolTip(), thanksTip);
    // Building the dialog plays the guitar once, whatever the language.
    QCOMPARE(sound.played, QStringList{QStringLiteral("Gitarre")});
}

// The rows show the open hand, the grabbing one while pressed; Info shows its pressed picture
// only while held.
void TestB3Webseiten::rowPointers() {
    RecordingSound sound(m_state);
    WebLinksDialog window(m_state, sound);
    window.show();
    CaughtPages catcher;
    QWidget* row = window.control(QStringLiteral("Webadressen_5"));
    QVERIFY(sameCursor(row->cursor(), m_folder.openHand()));
    // Pressing switches to the grabbing hand and opens nothing yet; releasing restores the open
    // hand and opens exactly one page.
    QTest::mousePress(row, Qt::LeftButton);
    QVERIFY(sameCursor(row->cursor(), m_folder.grabHand()));
    QVERIFY(catcher.opened.isEmpty()); // the page opens on the release
    QTest::mouseRelease(row, Qt::LeftButton);
    QVERIFY(sameCursor(row->cursor(), m_folder.openHand()));
    QCOMPARE(catcher.opened.size(), 1);

    auto* info = window.control<PictureButton>(QStringLiteral("Info"));
    QVERIFY(info->pictureFile().endsWith(QLatin1String("Button12n.jpg")));
    // Info shows its g picture only while it is held down.
    QTest::mousePress(info, Qt::LeftButton);
    QVERIFY(info->pictureFile().endsWith(QLatin1String("Button12g.jpg")));
    // Registered before the release, because the release is what opens the about window modally;
    // answering it lets mouseRelease return.
    whenModalOpens([](QWidget* about) { answerModal(about, QStringLiteral("Verlassen")); });
    QTest::mouseRelease(info, Qt::LeftButton);
    QVERIFY(info->pictureFile().endsWith(QLatin1String("Button12n.jpg")));
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class sits in this .cpp.
QTEST_MAIN(TestB3Webseiten)
#include "test_weblinks.moc"
