// The window that makes a group of a family's own photos: a folder read off the window's thread
// with the cards shown and the left-out files listed with their reasons, OK saving the group
// and putting it in force, Cancel and the exit leaving nothing behind; and the private chooser's
// buttons to make another group and to remove one.
#include "dialogs/groupchooser.h"
#include "dialogs/ownphotosdialog.h"
#include "engine/cardcount.h"
#include "files/catalogue.h"
#include "files/owngroups.h"
#include "files/startup.h"
#include "platform/photoimport.h"
#include "widgets/accessibility.h"
#include "widgets/picturebox.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h"
#include "photosupport.h"
#include "picturesupport.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <memory>

// Qt Test runs each private slot as one test, with init() before it and cleanup() after it. A slot
// ending in _data supplies the table rows for the slot of the same name. m_photos lasts for the
// whole run, so each test reads photos from its own subfolder name.
class TestEigeneFotos : public QObject {
    Q_OBJECT

private slots:
    // Rebuilds the program folder, the state and the catalogue for every test, so a group saved by
    // one test never shows up in the next.
    void init();
    // Polls until no work folder is left under PRI. Background reading that a test cancelled or
    // left may still be finishing when the test function returns, so a single check could fail.
    void cleanup();
    void texts_data();
    void texts();
    void folderBecomesAGroup();
    void nearCopyTakenInAndLeftOut_data();
    void nearCopyTakenInAndLeftOut();
    void previewsByKeyboard();
    void smallGroupSetsTheCardCount();
    void anyCharactersInTheName();
    void tooFewPhotos();
    void cancelAnswersAtOnce();
    void exitWhileWorkingLeavesNothing();
    void folderThatCannotBeWritten();
    void chooseButtonsUseTheFileDialog();
    void chooserMakesAndRemovesGroups();

private:
    // Only builds the path inside the temporary photo folder; the tests create the folder
    // themselves through writePhotos or mkpath.
    QString photoFolder(const QString& name) const { return m_photos.filePath(name); }
    // Lists the hidden work folders the window makes under PRI while it reads, matched by
    // workFolderPrefix followed by a wildcard.
    QStringList workFolders() const;
    // Polls working() for up to 60 seconds, because reading and scaling a folder of photos happens
    // off the window's thread.
    void waitUntilDone(OwnPhotosDialog& window);

    // Held by pointer so init() can replace the whole temporary program for each test.
    std::unique_ptr<TempProgram> m_program;
    QTemporaryDir m_photos;
    GameState m_state;
    // Rebuilt in init() from the freshly reset state rather than kept from the previous test.
    std::unique_ptr<RecordingSound> m_sound;
    // Passed to loadStartData and to the chooser to record catalogue failures.
    RecordingCatalogueFailure m_failure;
};

void TestEigeneFotos::init() {
    m_program = std::make_unique<TempProgram>();
    m_state = GameState();
    // The state is reset before prepare() so no setting from the previous test survives. The
    // language is set to German afterwards, and most expected texts below are German.
    m_program->prepare(m_state);
    m_state.settings.language = QStringLiteral("D");
    m_sound = std::make_unique<RecordingSound>(m_state);
    // The game's own bonus and jokers come from the first standard group.
    writeStandardCatalogue(*m_program, {{.folder = QStringLiteral("Tiere"), .jokers = 3}});
    // Must follow writeStandardCatalogue, since it reads the catalogue just written into the state
    // the window later changes.
    loadStartData(m_state, m_failure);
}

void TestEigeneFotos::cleanup() {
    // QTRY_VERIFY retries for its default timeout instead of checking only once.
    QTRY_VERIFY(workFolders().isEmpty());
}

QStringList TestEigeneFotos::workFolders() const {
    // QDir::Hidden is needed, or work folders whose names start with a dot would not be listed and
    // cleanup would pass too early.
    return QDir(m_program->path(QStringLiteral("PRI")))
        .entryList({workFolderPrefix() + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden);
}

void TestEigeneFotos::waitUntilDone(OwnPhotosDialog& window) {
    // 60000 ms leaves room for slow machines reading a whole folder.
    QTRY_VERIFY_WITH_TIMEOUT(!window.working(), 60000);
}

void TestEigeneFotos::texts_data() {
    // Each row gives a language code, the expected caption of the folder button and the expected
    // tool tip of OK.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("folderButton");
    QTest::addColumn<QString>("okTip");
    // The tool tips carry a leading and a trailing space, and QCOMPARE is exact, so that padding
    // is part of what is checked.
    QTest::newRow("de") << "D"
                        << "Ordner wählen …"
                        << " Gruppe speichern ";
    QTest::newRow("en") << "E"
                        << "Choose a folder …"
                        << " Save the group ";
    QTest::newRow("es") << "S"
                        << "Elegir carpeta …"
                        << " Guardar el grupo ";
    QTest::newRow("fr") << "F"
                        << "Choisir un dossier …"
                        << " Enregistrer le groupe ";
    QTest::newRow("nl") << "NL"
                        << "Map kiezen …"
                        << " Groep bewaren ";
    // A language code with no texts falls back to the designed captions, where the OK button has
    // an empty tool tip.
    QTest::newRow("unknown: designed texts") << "X"
                                             << "Ordner"
                                             << "";
}

void TestEigeneFotos::texts() {
    QFETCH(QString, language);
    QFETCH(QString, folderButton);
    QFETCH(QString, okTip);
    m_state.settings.language = language;
    // The language is set before the window is built, so the captions it shows come from that
    // language.
    OwnPhotosDialog window(m_state, *m_sound);
    QCOMPARE(window.control<QPushButton>(QStringLiteral("OrdnerTaste"))->text(), folderButton);
    QCOMPARE(window.control(QStringLiteral("OKTaste"))->toolTip(), okTip);
    // OK stays disabled until a folder has been read into cards.
    QVERIFY(!window.control(QStringLiteral("OKTaste"))->isEnabled());
    // Every caption fits its place.
    for (const char* name : {"OrdnerTaste", "DateienTaste", "Abbrechen"}) {
        auto* button = window.control<QPushButton>(QString::fromLatin1(name));
        // The text's width must be strictly below the button's width. QVERIFY2 names the button
        // that fails.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), name);
    }
}

void TestEigeneFotos::folderBecomesAGroup() {
    const QString folder = photoFolder(QStringLiteral("Urlaub am Meer"));
    // writePhotos returns the paths in order, so photos[2] is Foto_03.jpg, the file the near-copy
    // below is made from.
    const QStringList photos = writePhotos(folder, 7);
    // A near-copy of the third photo, and files that are no photos.
    QFile::copy(photos[2], QDir(folder).filePath(QStringLiteral("Foto_03_Kopie.jpg")));
    QFile notes(QDir(folder).filePath(QStringLiteral("notizen.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("Eis essen");
    notes.close();
    // Opening for writing creates a zero-length file with a photo extension, which must be left
    // out as an empty file.
    QFile(QDir(folder).filePath(QStringLiteral("leer.jpg"))).open(QIODevice::WriteOnly);
    // A directory named like a photo checks that the extension alone does not make an entry a
    // photo.
    QVERIFY(QDir(folder).mkdir(QStringLiteral("x.jpg")));

    OwnPhotosDialog window(m_state, *m_sound);
    window.show();
    window.importFolder(folder);
    // working() is already true right after importFolder returns, because the reading continues
    // off the window's thread.
    QVERIFY(window.working());
    waitUntilDone(window);
    // Seven photos become cards. The copy of Foto_03 and the three non-photos do not count.
    QCOMPARE(window.faces().size(), 7);
    QStringList leftOut;
    auto* list = window.control<QListWidget>(QStringLiteral("AuslassListe"));
    for (int i = 0; i < list->count(); ++i)
        leftOut << list->item(i)->text();
    // The comparison is order-exact: the left-out rows come sorted by file name, each followed by
    // its reason.
    QCOMPARE(leftOut,
             (QStringList{"Foto_03_Kopie.jpg: fast gleich wie Foto_03.jpg", "leer.jpg: leere Datei",
                          "notizen.txt: kein Bild", "x.jpg: ein Ordner, kein Foto"}));
    // The group name is filled in from the folder's name.
    QCOMPARE(window.control<QLineEdit>(QStringLiteral("GruppenName"))->text(),
             QStringLiteral("Urlaub am Meer"));
    int shown = 0;
    // Counts the visible preview places out of PreviewPlaces. Exactly seven must show, one per
    // card.
    for (int k = 0; k < OwnPhotosDialog::PreviewPlaces; ++k)
        shown += window.control<PictureBox>(QStringLiteral("Vorschau_%1").arg(k))->isVisible();
    QCOMPARE(shown, 7);
    const QString hint = window.control<QLabel>(QStringLiteral("KartenHinweis"))->text();
    QVERIFY2(hint.startsWith(QLatin1String("7 Fotos werden Karten.")), qPrintable(hint));

    // The first photo becomes the bonus card; OK saves the group and puts it in force.
    window.toggleBonus(0);
    QCOMPARE(window.bonus(), window.faces()[0]);
    QVERIFY(window.control(QStringLiteral("OKTaste"))->isEnabled());
    clickChild(&window, QStringLiteral("OKTaste"));
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.savedFolder(), QStringLiteral("Urlaub am Meer"));
    const QDir group(m_program->path(QStringLiteral("PRI/Urlaub am Meer")));
    // The three jokers J01–J03 come from the standard group Tiere (jokers = 3 in init), and the
    // seven cards K0000–K0006 come from the photos, the bonus among them.
    QCOMPARE(group.entryList(QDir::Files, QDir::Name),
             (QStringList{"J01.jpg", "J02.jpg", "J03.jpg", "K0000.jpg", "K0001.jpg", "K0002.jpg",
                          "K0003.jpg", "K0004.jpg", "K0005.jpg", "K0006.jpg"}));
    // Every card is stored at PhotoCard::Size, whatever the photo's own size was.
    QCOMPARE(QImage(group.filePath(QStringLiteral("K0003.jpg"))).size(), PhotoCard::Size);
    // Jokers are copied byte for byte from the standard group's folder, not drawn again.
    QCOMPARE(fileBytes(group.filePath(QStringLiteral("J02.jpg"))),
             fileBytes(m_program->path(QStringLiteral("KXP/Tiere/J02.jpg"))));
    // The new private group takes index 1 and becomes current, and its folder is stored with a
    // trailing slash.
    QCOMPARE(m_state.catalogue.privateGroupCount, qint16(1));
    QCOMPARE(m_state.catalogue.currentGroup, qint16(1));
    QCOMPARE(m_state.catalogue.groupFolder[1], QStringLiteral("PRI/Urlaub am Meer/"));
    // Seven cards minus the one bonus card leaves 6 pictures in the group's count.
    QCOMPARE(m_state.catalogue.groupPictureCount[1], qint16(6));
    QCOMPARE(m_state.countRow.countChoice, Defaults::CountChoice); // 6 pairs are enough for row 34

    // The photos can go: the group lives on its copies.
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFileInfo(group.filePath(QStringLiteral("K0006.jpg"))).isFile());
}

void TestEigeneFotos::nearCopyTakenInAndLeftOut_data() {
    // Each row gives one language and the three texts a screen reader hears on the near-copy's row
    // and on two previews.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("row");   // what a screen reader hears on the near-copy's row
    QTest::addColumn<QString>("taken"); // on its preview once taken in
    QTest::addColumn<QString>("kept");  // on another photo's preview
    QTest::newRow("de") << "D"
                        << "Foto_03_Kopie.jpg: fast gleich wie Foto_03.jpg – nicht aufgenommen; "
                           "ein Klick oder die Leertaste nimmt es doch auf"
                        << "Foto_03_Kopie.jpg: doch aufgenommen; ein Klick lässt es wieder aus"
                        << "Foto_01.jpg: wird eine Karte";
    QTest::newRow("en") << "E"
                        << "Foto_03_Kopie.jpg: looks like Foto_03.jpg – left out; a click or "
                           "Space takes it in after all"
                        << "Foto_03_Kopie.jpg: taken in after all; a click leaves it out again"
                        << "Foto_01.jpg: becomes a card";
    QTest::newRow("es") << "S"
                        << "Foto_03_Kopie.jpg: casi igual que Foto_03.jpg – no incluida; un clic "
                           "o la barra espaciadora la incluye de todos modos"
                        << "Foto_03_Kopie.jpg: incluida de todos modos; un clic la vuelve a "
                           "dejar fuera"
                        << "Foto_01.jpg: será un naipe";
    QTest::newRow("fr") << "F"
                        << "Foto_03_Kopie.jpg: presque pareille à Foto_03.jpg – non retenue ; un "
                           "clic ou la barre d'espace la retient quand même"
                        << "Foto_03_Kopie.jpg : retenue quand même ; un clic l'écarte à nouveau"
                        << "Foto_01.jpg : devient une carte";
    QTest::newRow("nl") << "NL"
                        << "Foto_03_Kopie.jpg: bijna gelijk aan Foto_03.jpg – niet opgenomen; "
                           "een klik of de spatiebalk neemt hem toch op"
                        << "Foto_03_Kopie.jpg: toch opgenomen; een klik laat hem weer weg"
                        << "Foto_01.jpg: wordt een kaart";
}

// The family has the last word on a near-copy: a click on its row (or Space there) takes it in,
// a click on its preview leaves it out again; OK saves what the family chose.
void TestEigeneFotos::nearCopyTakenInAndLeftOut() {
    QFETCH(QString, language);
    QFETCH(QString, row);
    QFETCH(QString, taken);
    QFETCH(QString, kept);
    m_state.settings.language = language;
    const QString folder = photoFolder(QStringLiteral("Kopien"));
    const QStringList photos = writePhotos(folder, 6);
    QFile::copy(photos[2], QDir(folder).filePath(QStringLiteral("Foto_03_Kopie.jpg")));
    QFile(QDir(folder).filePath(QStringLiteral("leer.jpg"))).open(QIODevice::WriteOnly);
    OwnPhotosDialog window(m_state, *m_sound);
    window.show();
    window.importFolder(folder);
    waitUntilDone(window);
    // Faces are indexes into the folder's sorted files: Foto_01..Foto_03 are 0–2, Foto_03_Kopie is
    // 3, Foto_04..Foto_06 are 4–6, and leer.jpg is 7. Index 3 is missing as the near-copy, and 7
    // is missing as the empty file.
    QCOMPARE(window.faces(), (QList<int>{0, 1, 2, 4, 5, 6}));
    auto* list = window.control<QListWidget>(QStringLiteral("AuslassListe"));
    // Two rows: row 0 is the near-copy and row 1 is the empty file, in name order.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->data(Qt::AccessibleTextRole).toString(), row);
    // Clicks the centre of a row's rectangle on the viewport, where a real mouse click lands.
    const auto clickRow = [list](int r) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(r)).center());
    };
    const auto preview = [&window](int k) {
        return window.control<PictureBox>(QStringLiteral("Vorschau_%1").arg(k));
    };
    // Another reason to be left out is no judgement: its row takes nothing in.
    clickRow(1);
    QVERIFY(!window.working());
    QCOMPARE(list->count(), 2);

    // Taking the near-copy in reads it again off the thread, so the test waits before checking
    // faces.
    clickRow(0);
    waitUntilDone(window);
    QCOMPARE(window.faces(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(window.takenIn(), QList<int>{3});
    QCOMPARE(list->count(), 1);
    // With faces 0–6 in order, the near-copy now fills preview place 3, whose accessible name says
    // it was taken in.
    QVERIFY(preview(3)->isVisible());
    QCOMPARE(preview(3)->accessibleName(), taken);
    QCOMPARE(preview(0)->accessibleName(), kept);

    // Its preview leaves it out again, as the near-copy it was judged.
    QVERIFY(clickChild(&window, QStringLiteral("Vorschau_3")));
    QCOMPARE(window.faces(), (QList<int>{0, 1, 2, 4, 5, 6}));
    // -1 means no photo is the bonus card.
    QCOMPARE(window.bonus(), -1);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->data(Qt::AccessibleTextRole).toString(), row);
    // Only six faces remain, so place 6 is hidden again.
    QVERIFY(!preview(6)->isVisible());

    // By keyboard: Space on its row.
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Space);
    waitUntilDone(window);
    QCOMPARE(window.takenIn(), QList<int>{3});
    // Another photo's preview still makes the bonus card.
    QVERIFY(clickChild(&window, QStringLiteral("Vorschau_0")));
    QCOMPARE(window.bonus(), 0);
    clickChild(&window, QStringLiteral("OKTaste"));
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // Seven cards with face 0 as bonus gives 6 pictures, as in folderBecomesAGroup.
    QCOMPARE(m_state.catalogue.groupPictureCount[1], qint16(6));
    const QDir group(m_program->path(QStringLiteral("PRI/Kopien")));
    // Seven K files: six pictures plus the bonus card.
    QCOMPARE(group.entryList({QStringLiteral("K*.jpg")}, QDir::Files).size(), 7);
    // Only the cards of the group are left in its folder.
    QCOMPARE(group.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 10);
}

// The previews without a mouse: the end of the reading is announced; Tab walks them after the
// name, each named by its photo and what becomes of it; Space makes a photo the bonus card and
// the game's own again, Enter leaves a near-copy taken in out again.
void TestEigeneFotos::previewsByKeyboard() {
    const QString folder = photoFolder(QStringLiteral("Tasten"));
    const QStringList photos = writePhotos(folder, 6);
    QFile::copy(photos[2], QDir(folder).filePath(QStringLiteral("Foto_03_Kopie.jpg")));
    OwnPhotosDialog window(m_state, *m_sound);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.importFolder(folder);
    waitUntilDone(window);
    // The window owns an Announcer that speaks status texts once reading ends.
    auto* announcer = window.findChild<Announcer*>();
    QVERIFY(announcer);
    const QString hint = window.control<QLabel>(QStringLiteral("KartenHinweis"))->text();
    QVERIFY2(hint.startsWith(QLatin1String("6 Fotos werden Karten.")), qPrintable(hint));
    QCOMPARE(announcer->lastText(), hint);

    // Reads the Name a screen reader gets for the focused widget, or an empty string if Qt has no
    // accessible interface for it.
    const auto spoken = [] {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        return face ? face->text(QAccessible::Name) : QString();
    };
    // Starts the Tab walk from the name field, with the same focus reason a Tab press gives.
    window.control(QStringLiteral("GruppenName"))->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Seven Tabs reach the six shown previews and then the list. Preview places with no photo are
    // hidden and take no focus.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"Vorschau_0_Taste", "Vorschau_1_Taste", "Vorschau_2_Taste",
                                   "Vorschau_3_Taste", "Vorschau_4_Taste", "Vorschau_5_Taste",
                                   "AuslassListe"}));

    QWidget* first = window.findChild<QWidget*>(QStringLiteral("Vorschau_0_Taste"));
    first->setFocus(Qt::TabFocusReason);
    QCOMPARE(spoken(), QStringLiteral("Foto_01.jpg: wird eine Karte"));
    // Space on a preview toggles it: the first press makes face 0 the bonus, and the second press
    // returns to no bonus (-1).
    QTest::keyClick(first, Qt::Key_Space);
    QCOMPARE(window.bonus(), 0);
    QCOMPARE(spoken(), QStringLiteral("Foto_01.jpg: Bonuskarte"));
    QTest::keyClick(first, Qt::Key_Space);
    QCOMPARE(window.bonus(), -1);

    // The near-copy taken in by its row comes back out by its preview.
    auto* list = window.control<QListWidget>(QStringLiteral("AuslassListe"));
    list->setFocus();
    list->setCurrentRow(0);
    // Takes the near-copy in from its row, as in nearCopyTakenInAndLeftOut, so its preview exists
    // for the Return press below.
    QTest::keyClick(list, Qt::Key_Space);
    waitUntilDone(window);
    QCOMPARE(window.takenIn(), QList<int>{3});
    QWidget* taken = window.findChild<QWidget*>(QStringLiteral("Vorschau_3_Taste"));
    taken->setFocus(Qt::TabFocusReason);
    QCOMPARE(spoken(),
             QStringLiteral("Foto_03_Kopie.jpg: doch aufgenommen; ein Klick lässt es wieder aus"));
    // Return on a taken-in near-copy's preview leaves it out again, and the faces fall back to the
    // first reading.
    QTest::keyClick(taken, Qt::Key_Return);
    QCOMPARE(window.takenIn(), QList<int>());
    QCOMPARE(window.faces(), (QList<int>{0, 1, 2, 4, 5, 6}));
}

void TestEigeneFotos::smallGroupSetsTheCardCount() {
    m_state.countRow.countChoice = 12; // 98 cards, 49 pairs
    // applyCountRow brings the rest of the row in line with the new choice before the window reads
    // the count.
    applyCountRow(m_state.countRow, m_state.countRow.countChoice);
    writePhotos(photoFolder(QStringLiteral("Zoo")), 12);
    OwnPhotosDialog window(m_state, *m_sound);
    window.importFolder(photoFolder(QStringLiteral("Zoo")));
    waitUntilDone(window);
    // The largest row 12 pictures fill: 20 cards (9 pairs, 2 jokers).
    QVERIFY2(window.control<QLabel>(QStringLiteral("KartenHinweis"))
                 ->text()
                 .contains(QStringLiteral("Die Gruppe füllt 20 Karten")),
             qPrintable(window.control<QLabel>(QStringLiteral("KartenHinweis"))->text()));
    clickChild(&window, QStringLiteral("OKTaste"));
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // OK moves the count choice down to the row with 20 cards: 9 pairs × 2 + 2 jokers = 20,
    // matching pairCount 9.
    QCOMPARE(countChoiceTable()[m_state.countRow.countChoice].cards, qint16(20));
    QCOMPARE(m_state.countRow.pairCount, qint16(9));
}

void TestEigeneFotos::anyCharactersInTheName() {
    writePhotos(photoFolder(QStringLiteral("a")), 5);
    OwnPhotosDialog window(m_state, *m_sound);
    window.show();
    window.importFolder(photoFolder(QStringLiteral("a")));
    waitUntilDone(window);
    auto* name = window.control<QLineEdit>(QStringLiteral("GruppenName"));
    name->clear();
    name->setFocus();
    // The double quote cannot be kept in the list: the box refuses it.
    QTest::keyClicks(name, QStringLiteral("Oma \"Erna\" & "));
    // insert puts the characters in at the cursor in one call instead of as key presses.
    name->insert(QStringLiteral("家族 👵"));
    QCOMPARE(name->text(), QStringLiteral("Oma Erna & 家族 👵"));
    clickChild(&window, QStringLiteral("OKTaste"));
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // The folder name keeps only "Oma Erna", while the full name goes into Private.dat, so a
    // group's folder and its shown name can differ.
    QCOMPARE(window.savedFolder(), QStringLiteral("Oma Erna"));
    const QByteArray list = fileBytes(m_program->path(QStringLiteral("Private.dat")));
    // Private.dat starts with the UTF-8 byte order mark.
    QVERIFY(list.startsWith("\xef\xbb\xbf"));
    // The full name is stored as UTF-8 between double quotes, which is why a double quote cannot
    // be part of it.
    QVERIFY(list.contains(QStringLiteral("\"Oma Erna & 家族 👵\"").toUtf8()));
    QCOMPARE(m_state.catalogue.groupFolder[1], QStringLiteral("PRI/Oma Erna/"));
}

void TestEigeneFotos::tooFewPhotos() {
    // Four photos is one below the minimum of 5 the hint names.
    writePhotos(photoFolder(QStringLiteral("b")), 4);
    OwnPhotosDialog window(m_state, *m_sound);
    window.importFolder(photoFolder(QStringLiteral("b")));
    waitUntilDone(window);
    QVERIFY(!window.control(QStringLiteral("OKTaste"))->isEnabled());
    QVERIFY(window.control<QLabel>(QStringLiteral("KartenHinweis"))
                ->text()
                .contains(QLatin1String("mindestens 5")));
    // Clicking the disabled OK does nothing, and nothing is written.
    clickChild(&window, QStringLiteral("OKTaste"));
    QVERIFY(!QFileInfo::exists(m_program->path(QStringLiteral("Private.dat"))));

    // A folder where nothing is a photo says so once it has been read.
    QFile notes(photoFolder(QStringLiteral("nothing/notes.txt")));
    // mkpath comes first, because QFile does not create missing parent folders.
    QVERIFY(QDir().mkpath(photoFolder(QStringLiteral("nothing"))) &&
            notes.open(QIODevice::WriteOnly));
    notes.write("no photo");
    notes.close();
    // The same window reads a second folder, which replaces the first reading's hint.
    window.importFolder(photoFolder(QStringLiteral("nothing")));
    waitUntilDone(window);
    QCOMPARE(window.control<QLabel>(QStringLiteral("KartenHinweis"))->text(),
             QStringLiteral("Dort ist kein Foto zu finden."));
    QVERIFY(!window.control(QStringLiteral("OKTaste"))->isEnabled());
}

void TestEigeneFotos::cancelAnswersAtOnce() {
    // Forty large photos keep the reading busy long enough to cancel in the middle.
    writePhotos(photoFolder(QStringLiteral("big")), 40, QSize(3000, 2000));
    OwnPhotosDialog window(m_state, *m_sound);
    window.show();
    window.importFolder(photoFolder(QStringLiteral("big")));
    auto* bar = window.control<QProgressBar>(QStringLiteral("Fortschritt"));
    QVERIFY(bar->isVisible());
    // Waits for at least one step of progress, so Cancel hits a reading that is really under way.
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 1, 30000);
    QElapsedTimer timer;
    timer.start();
    clickChild(&window, QStringLiteral("Abbrechen"));
    // Cancel must return within 200 ms, so it cannot wait for the photos still being read off the
    // thread.
    QVERIFY2(timer.elapsed() < 200, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!bar->isVisible());
    QVERIFY(window.control(QStringLiteral("OrdnerTaste"))->isEnabled());
    QCOMPARE(window.control<QLabel>(QStringLiteral("KartenHinweis"))->text(),
             QStringLiteral("Abgebrochen. Es wurde nichts gespeichert."));
    QVERIFY(window.faces().isEmpty());
    QVERIFY(!QFileInfo::exists(m_program->path(QStringLiteral("Private.dat"))));
    // The photos in hand finish; then the work folder goes (cleanup checks).
}

void TestEigeneFotos::exitWhileWorkingLeavesNothing() {
    writePhotos(photoFolder(QStringLiteral("c")), 30, QSize(2000, 1500));
    OwnPhotosDialog window(m_state, *m_sound);
    window.show();
    window.importFolder(photoFolder(QStringLiteral("c")));
    QVERIFY(window.working());
    // Leaving while the window is still working rejects the dialog without saving a group.
    clickChild(&window, QStringLiteral("Verlassen"));
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(m_state.catalogue.privateGroupCount, qint16(0));
    // NoDotAndDotDot without Hidden lists only visible folders, so no group folder may exist. The
    // hidden work folder is left for cleanup to wait on.
    QCOMPARE(
        QDir(m_program->path(QStringLiteral("PRI"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
        QStringList());
}

void TestEigeneFotos::folderThatCannotBeWritten() {
    writePhotos(photoFolder(QStringLiteral("d")), 5);
    // A file named PRI stands where the group folder must be made.
    m_program->write(QStringLiteral("PRI"), "a file where the folder should be");
    OwnPhotosDialog window(m_state, *m_sound);
    window.importFolder(photoFolder(QStringLiteral("d")));
    // The check fails at once: no reading starts, and the hint says the group cannot be saved.
    QVERIFY(!window.working());
    QVERIFY(window.control<QLabel>(QStringLiteral("KartenHinweis"))
                ->text()
                .startsWith(QLatin1String("Die Gruppe kann nicht gespeichert werden")));
    // Removes the file again, so the program folder no longer holds it when cleanup lists PRI.
    m_program->remove(QStringLiteral("PRI"));
}

void TestEigeneFotos::chooseButtonsUseTheFileDialog() {
    const QString folder = photoFolder(QStringLiteral("Katze"));
    const QStringList photos = writePhotos(folder, 6);
    OwnPhotosDialog window(m_state, *m_sound);
    window.show();
    QString title;
    // whenModalOpens registers the handler before the click, because the file dialog opens modally
    // and the click does not return until that dialog closes.
    whenModalOpens(
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            dialog->setDirectory(folder);
            dialog->selectFile(folder);
            // accept is invoked through the meta-object system, as the dialog's own button would
            // call it.
            QMetaObject::invokeMethod(dialog, "accept");
        },
        &window);
    clickChild(&window, QStringLiteral("OrdnerTaste"));
    // The file dialog's title comes from the window in its language.
    QCOMPARE(title, QStringLiteral("Ordner mit Fotos wählen"));
    waitUntilDone(window);
    QCOMPARE(window.faces().size(), 6);
    QCOMPARE(window.control<QLineEdit>(QStringLiteral("GruppenName"))->text(),
             QStringLiteral("Katze"));

    // Some photos one by one: the chosen ones only.
    whenModalOpens(
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            dialog->setDirectory(folder);
            // QFileDialog takes several names as quoted, space-separated text, so exactly these
            // two files are chosen.
            dialog->selectFile(QStringLiteral("\"Foto_01.jpg\" \"Foto_04.jpg\""));
            QMetaObject::invokeMethod(dialog, "accept");
        },
        &window);
    clickChild(&window, QStringLiteral("DateienTaste"));
    waitUntilDone(window);
    // Only the two chosen photos become cards, not the whole folder.
    QCOMPARE(window.faces().size(), 2);
}

void TestEigeneFotos::chooserMakesAndRemovesGroups() {
    // A hand-made private group is written first, and the start data and private pictures are
    // loaded again so the chooser sees it.
    writePrivateCatalogue(*m_program, {{.folder = QStringLiteral("Hand")}});
    writePhotos(photoFolder(QStringLiteral("Neu")), 6);
    loadStartData(m_state, m_failure);
    readPrivatePictures(m_state);
    FixedRandom random(0.5);
    // FixedRandom(0.5) gives the chooser a fixed random source for this test.
    OwnGroupChooser chooser(m_state, *m_sound, random, m_failure);
    chooser.show();
    whenModalOpens(
        [&](QWidget* modal) {
            auto* window = qobject_cast<OwnPhotosDialog*>(modal);
            QVERIFY(window);
            window->importFolder(photoFolder(QStringLiteral("Neu")));
            waitUntilDone(*window);
            clickChild(window, QStringLiteral("OKTaste"));
        },
        &chooser);
    clickChild(&chooser, QStringLiteral("NeueGruppe"));
    // The chooser shows both groups, the new one selected.
    QCOMPARE(m_state.catalogue.groupCount, qint16(2));
    // After saving, the count is 2 and the chooser selects group 2, the new group.
    QCOMPARE(chooser.selectedGroup(), qint16(2));
    QVERIFY(chooser.control(QStringLiteral("Bild_2"))->isVisible());
    // Six photos with no bonus chosen give six pictures.
    QCOMPARE(chooser.control<QLabel>(QStringLiteral("Bilderzahl"))->text(), QStringLiteral("(6)"));

    // Removing asks first; "no" keeps it.
    QString question;
    whenModalOpens(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            // The question is kept for the check after the box has closed.
            question = box->text();
            box->buttons().last()->click(); // "Nein"
        },
        &chooser);
    clickChild(&chooser, QStringLiteral("GruppeEntfernen"));
    QVERIFY2(
        question.startsWith(QStringLiteral("Die eigene Gruppe „Neu“ aus dem Spiel entfernen?")),
        qPrintable(question));
    // Answering "no" leaves the group count unchanged.
    QCOMPARE(m_state.catalogue.groupCount, qint16(2));
    whenModalOpens(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            box->buttons().first()->click(); // "Ja"
        },
        &chooser);
    clickChild(&chooser, QStringLiteral("GruppeEntfernen"));
    // Once removal is confirmed, the count drops to 1 and the selection falls back to group 1.
    QCOMPARE(m_state.catalogue.groupCount, qint16(1));
    QCOMPARE(chooser.selectedGroup(), qint16(1));
    // The removed group's folder under PRI is deleted with it.
    QVERIFY(!QFileInfo::exists(m_program->path(QStringLiteral("PRI/Neu"))));
    // The photos it was made from are untouched, and so is the hand-made group.
    QCOMPARE(QDir(photoFolder(QStringLiteral("Neu"))).entryList(QDir::Files).size(), 6);
    QVERIFY(QFileInfo::exists(m_program->path(QStringLiteral("PRI/Hand/K0001.jpg"))));
}

// QTEST_MAIN provides main() with a QApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestEigeneFotos)
#include "test_ownphotos.moc"
