/*
 * Tests the shared interface helpers: conversion from layout units to pixels, picture boxes and
 * picture buttons, the picture and pointer store, the common dialog base, window placement and the
 * table-driven building of controls. Before each test, init() writes one-colour pictures into a
 * Gra folder under a temporary directory and points m_state.graphicsDir at it, so every widget
 * built from m_state finds the same files. The colour of a shown picture, read with centreColor,
 * tells which file a widget has loaded. The expected sizes assume 15 layout units to a pixel, so
 * 1575 units become 105 pixels.
 */
#include "platform/windowhelpers.h"
#include "ui/common/cursors.h"
#include "ui/common/dialogbase.h"
#include "ui/common/picturebutton.h"
#include "ui/common/tastenablage.h"
#include "ui/common/units.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A one-colour picture file; the colour tells the pictures apart in the tests.
void writePicture(const QString& path, QColor color, QSize size = QSize(20, 10)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    // QVERIFY returns only from this helper on failure; the failure is still recorded against the
    // running test.
    QVERIFY(image.save(path));
}

// The colour at the middle of the displayed picture. With one-colour files it identifies which
// file is shown.
QColor centreColor(const PictureBox& box) {
    return box.picture().toImage().pixelColor(box.picture().width() / 2,
                                              box.picture().height() / 2);
}

// Records whether leave() ran and lets the test decide whether it closes.
class LeavingDialog : public KlappixDialog {
public:
    using KlappixDialog::KlappixDialog;
    // How many times leave() was called, whether or not it closed the dialog.
    int leaves = 0;
    // If set, leave() goes on to the base class, which the tests show hides the dialog with the
    // result Rejected.
    bool closes = false;
    void leave() override {
        ++leaves;
        if (closes)
            KlappixDialog::leave();
    }
};

} // namespace

class TestCommonWidgets : public QObject {
    Q_OBJECT

private slots:
    void init();

    void layoutUnits_data();
    void layoutUnits();

    void pictureBoxLoads();
    void pictureBoxNaturalSize();
    void pictureBoxDecodesLargePicturesAtItsSize();
    void pictureButtonSwapsAndClicksAfterRelease();
    void pictureButtonReleaseOutsideDoesNotClick();

    void storeHandsOutPicturesAndPointers();

    void dialogRoutesCloseRequestsToLeave();
    void dialogLooksAndOpensModally();

    void placeWindowCentres();
    void sunkenEdgeStaysOnTop();
    void unloadAllWindowsClosesEveryWindow();

    void controlsFromTable();

private:
    // This directory lives as long as the test object, so files written in one test stay for later
    // ones. init() rewrites the four base pictures each time.
    QTemporaryDir m_dir;
    GameState m_state;
};

void TestCommonWidgets::init() {
    QVERIFY(m_dir.isValid());
    // The trailing slash lets the tests join file names straight onto the folder.
    m_state.graphicsDir = m_dir.path() + "/Gra/";
    QDir().mkpath(m_state.graphicsDir);
    writePicture(m_state.graphicsDir + "Red.jpg", Qt::red);
    writePicture(m_state.graphicsDir + "Blue.jpg", Qt::blue, QSize(40, 30));
    writePicture(m_state.graphicsDir + "Hand5.ico", Qt::green, QSize(32, 32));
    writePicture(m_state.graphicsDir + "NamenEin.jpg", Qt::yellow);
}

void TestCommonWidgets::layoutUnits_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("pixels");
    // 1575 / 15 = 105, the width of a card in pixels.
    QTest::newRow("card width") << 1575 << 105;
    QTest::newRow("button") << 750 << 50;
    // 22 / 15 ≈ 1.47, which rounds to 1, while 23 / 15 ≈ 1.53 rounds to 2.
    QTest::newRow("rounds down below half") << 22 << 1;
    QTest::newRow("rounds up from half") << 23 << 2;
    QTest::newRow("zero") << 0 << 0;
    // -20 / 15 ≈ -1.33 rounds to -1, so negative positions convert too.
    QTest::newRow("negative start frame") << -20 << -1;
}

void TestCommonWidgets::layoutUnits() {
    QFETCH(int, units);
    QFETCH(int, pixels);
    QCOMPARE(lu(units), pixels);
    // Each of the four values is converted: 120→8, 1200→80, 1575→105, 1935→129. This check runs
    // again in every data row.
    QCOMPARE(luRect(120, 1200, 1575, 1935), QRect(8, 80, 105, 129));
}

void TestCommonWidgets::pictureBoxLoads() {
    PictureBox box;
    // Looked up without regard to case.
    QVERIFY(box.loadPicture(m_state.graphicsDir + "RED.JPG"));
    // The name comes back in its case on disk, not the case that was asked for.
    QCOMPARE(box.pictureFile(), m_state.graphicsDir + "Red.jpg");
    // The margins allow for JPEG compression, which can shift a pure colour slightly.
    QVERIFY(centreColor(box).red() > 240 && centreColor(box).blue() < 16);
    // A failed load keeps the previous picture.
    QVERIFY(!box.loadPicture(m_state.graphicsDir + "Missing.jpg"));
    QCOMPARE(box.pictureFile(), m_state.graphicsDir + "Red.jpg");
    QVERIFY(box.hasPicture());
    // An empty path clears it.
    QVERIFY(box.loadPicture(QString()));
    QVERIFY(!box.hasPicture());
    QVERIFY(box.pictureFile().isEmpty());
}

void TestCommonWidgets::pictureBoxNaturalSize() {
    PictureBox box;
    box.resize(100, 100);
    box.loadPicture(m_state.graphicsDir + "Blue.jpg");
    QCOMPARE(box.size(), QSize(100, 100)); // stretched: keeps its size
    // Turning stretch off at once shrinks the box to its picture, 40x30. A later load resizes it
    // again, to 20x10.
    box.setStretch(false);
    QCOMPARE(box.size(), QSize(40, 30));
    box.loadPicture(m_state.graphicsDir + "Red.jpg");
    QCOMPARE(box.size(), QSize(20, 10));
}

// A camera photo on every card place must not be held at full size on each of them.
void TestCommonWidgets::pictureBoxDecodesLargePicturesAtItsSize() {
    // The 3000x2000 photo is written only here, but it stays in the directory for any later test.
    writePicture(m_state.graphicsDir + "Photo.jpg", Qt::blue, QSize(3000, 2000));
    // The box needs a parent window that can be shown and exposed so that it gets resize events.
    QWidget window;
    auto* box = new PictureBox(&window);
    box->setGeometry(0, 0, 105, 129);
    QVERIFY(box->loadPicture(m_state.graphicsDir + "Photo.jpg"));
    // The photo is decoded at the box's pixel size, not at 3000x2000. At a device pixel ratio of 2
    // that would be 210x258.
    QCOMPARE(box->picture().size(), QSize(105, 129) * box->devicePixelRatioF());
    QCOMPARE(box->pictureFile(), m_state.graphicsDir + "Photo.jpg");
    QVERIFY(centreColor(*box).blue() > 240);
    // Grown, it is decoded again for the new size; at its own size it is whole.
    box->resize(600, 500);
    window.show();
    // The 600x500 check is made only once the window is on screen, after the resize has been
    // delivered.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->picture().size(), QSize(600, 500) * box->devicePixelRatioF());
    box->resize(2000, 1500);
    // At 2000x1500 the test expects the whole 3000x2000 photo rather than a decode at the box's
    // size.
    QCOMPARE(box->picture().size(), QSize(3000, 2000));
    box->resize(105, 129);
    QCOMPARE(box->picture().size(), QSize(105, 129) * box->devicePixelRatioF());
    box->setStretch(false);
    // Without stretch the box takes the photo's full size.
    QCOMPARE(box->size(), QSize(3000, 2000));
    // A box without its size yet decodes whole, and again once it has its size.
    auto* fresh = new PictureBox(&window);
    QVERIFY(fresh->loadPicture(m_state.graphicsDir + "Photo.jpg"));
    // A box with no geometry of its own yet holds the photo at full size.
    QCOMPARE(fresh->picture().size(), QSize(3000, 2000));
    fresh->setGeometry(10, 10, 50, 40);
    // Showing it with its geometry set triggers a decode at 50x40.
    fresh->show();
    QCOMPARE(fresh->picture().size(), QSize(50, 40) * fresh->devicePixelRatioF());
    // Small pictures keep their own size.
    box->setStretch(true);
    QVERIFY(box->loadPicture(m_state.graphicsDir + "Blue.jpg"));
    // Blue.jpg, at 40x30, is smaller than the box, so it is kept as it is.
    QCOMPARE(box->picture().size(), QSize(40, 30));
}

void TestCommonWidgets::pictureButtonSwapsAndClicksAfterRelease() {
    // Red.jpg is the picture shown normally and Blue.jpg the one shown while pressed, both looked
    // up in graphicsDir.
    PictureButton button(m_state, "Blue.jpg", "Red.jpg");
    button.resize(50, 50);
    button.show();
    QCOMPARE(button.pictureFile(), m_state.graphicsDir + "Red.jpg");
    QSignalSpy pressed(&button, &PictureButton::pressed);
    QString pictureAtClick;
    // The lambda records the picture at the moment clicked fires, so the test can check the
    // ordering against the picture swap.
    connect(&button, &PictureButton::clicked, this, [&] { pictureAtClick = button.pictureFile(); });
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(button.pictureFile(), m_state.graphicsDir + "Blue.jpg");
    // Pressing alone emits pressed but not clicked.
    QVERIFY(pictureAtClick.isEmpty());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // The action runs after the release, with the normal picture back.
    QCOMPARE(pictureAtClick, m_state.graphicsDir + "Red.jpg");
    // A new normal file shows at once while the button is not pressed.
    button.setNormalFile("Blue.jpg");
    QCOMPARE(button.pictureFile(), m_state.graphicsDir + "Blue.jpg");
}

void TestCommonWidgets::pictureButtonReleaseOutsideDoesNotClick() {
    PictureButton button(m_state, "Blue.jpg", "Red.jpg");
    button.resize(50, 50);
    button.show();
    QSignalSpy clicked(&button, &PictureButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // (80, 80) lies outside the 50x50 button, so this release does not count as a click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(80, 80));
    QCOMPARE(clicked.count(), 0);
    // Even without a click, the normal picture comes back after the release.
    QCOMPARE(button.pictureFile(), m_state.graphicsDir + "Red.jpg");
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 0);
}

void TestCommonWidgets::storeHandsOutPicturesAndPointers() {
    TastenAblage store(m_state);
    // Hand5 maps to its .ico file in graphicsDir.
    QCOMPARE(store.fileOf("Hand5"), m_state.graphicsDir + "Hand5.ico");
    // Ampel_rot.jpg was never written, yet its name is still returned, so fileOf does not check
    // the disk. Hand3, by contrast, gives an empty string.
    QCOMPARE(store.fileOf("Ampel_rot"), m_state.graphicsDir + "Ampel_rot.jpg");
    QVERIFY(store.fileOf("Hand3").isEmpty());
    QCOMPARE(store.picture("NamenEin").size(), QSize(20, 10));
    QVERIFY(store.picture("NamenAus").isNull()); // missing file: empty picture
    // An existing pointer file gives a bitmap cursor. A missing one falls back to the arrow.
    QCOMPARE(store.cursor("Hand5").shape(), Qt::BitmapCursor);
    QCOMPARE(store.cursor("Hand6").shape(), Qt::ArrowCursor); // missing: the arrow
}

void TestCommonWidgets::dialogRoutesCloseRequestsToLeave() {
    QWidget owner;
    // The size is given in layout units: 3000x2000 becomes 200x133 pixels.
    LeavingDialog dialog(m_state, 3000, 2000, &owner);
    dialog.show();
    // A close request that leave() refuses keeps the window open.
    QVERIFY(!dialog.close());
    QCOMPARE(dialog.leaves, 1);
    QVERIFY(dialog.isVisible());
    // Escape goes through leave() as well, so it is refused just the same.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.leaves, 2);
    QVERIFY(dialog.isVisible());
    dialog.closes = true;
    dialog.close();
    QCOMPARE(dialog.leaves, 3);
    QVERIFY(!dialog.isVisible());
    // Closing through leave() leaves the result as Rejected.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestCommonWidgets::dialogLooksAndOpensModally() {
    LeavingDialog dialog(m_state, 3000, 1500);
    dialog.closes = true;
    // 3000x1500 units, divided by 15, give 200x100 pixels.
    QCOMPARE(dialog.size(), QSize(200, 100));
    // Equal minimum and maximum sizes make the dialog fixed in size.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(224, 224, 224));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
    bool busyWhileOpen = true;
    bool modal = false;
    // A zero-time timer runs inside the event loop of openModal, so the lambda sees the dialog
    // while it is open. Its leave() call, with closes set, ends that loop.
    QTimer::singleShot(0, &dialog, [&] {
        busyWhileOpen = busyPointerShown();
        modal = QApplication::activeModalWidget() == &dialog;
        dialog.leave();
    });
    // The busy pointer is shown before opening; the test expects it to be gone while the dialog is
    // up.
    showBusyPointer();
    dialog.openModal();
    QVERIFY(modal);
    QVERIFY(!busyWhileOpen);
    QVERIFY(hasSunkenEdge(&dialog));
    const QRect screen = dialog.screen()->geometry();
    // The dialog is centred: half the screen minus half of 200x100.
    QCOMPARE(dialog.pos(), QPoint(screen.width() / 2 - 100, screen.height() / 2 - 50));
}

void TestCommonWidgets::placeWindowCentres() {
    QWidget window;
    const QRect screen = window.screen()->geometry();
    window.resize(100, 60);
    // Mode 4 centres the window: half the screen minus half of 100x60.
    placeWindow(&window, 4);
    QCOMPARE(window.pos(), QPoint(screen.width() / 2 - 50, screen.height() / 2 - 30));
    // Larger than the screen: negative values.
    window.resize(screen.width() + 200, screen.height() + 100);
    placeWindow(&window, 4);
    // For a window 200 wider and 100 taller than the screen, centring gives (-100, -50).
    QCOMPARE(window.pos(), QPoint(-100, -50));
    // Other modes leave the window where it is.
    placeWindow(&window, 1);
    QCOMPARE(window.pos(), QPoint(-100, -50));
}

void TestCommonWidgets::sunkenEdgeStaysOnTop() {
    QWidget window;
    window.resize(200, 100);
    // A second call must not add a second edge.
    sinkWindowEdge(&window);
    sinkWindowEdge(&window);
    const auto edges = window.findChildren<QWidget*>("SunkenEdge");
    QCOMPARE(edges.size(), 1);
    auto* later = new QLabel("later", &window);
    Q_UNUSED(later);
    // The edge is kept as the last child even after a label is added later, so it is drawn over
    // the other children.
    QCOMPARE(window.children().last(), edges.first());
    window.resize(300, 150);
    window.show(); // a hidden window gets its resize event when it shows
    // After the window is shown, the edge covers the whole new 300x150 area.
    QCOMPARE(edges.first()->geometry(), QRect(0, 0, 300, 150));
    // Mouse input passes through the edge to the widgets beneath it.
    QVERIFY(edges.first()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestCommonWidgets::unloadAllWindowsClosesEveryWindow() {
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    // Both top-level windows are hidden by the single call.
    unloadAllWindows();
    QVERIFY(!first.isVisible());
    QVERIFY(!second.isVisible());
}

void TestCommonWidgets::controlsFromTable() {
    // Positions and sizes are in layout units: 150, 300, 3000, 450 become (10, 20, 200, 30), and
    // 750 becomes 50. The picture control has no size of its own and takes its picture's 40x30.
    // The button shows Red.jpg, its normal picture.
    const ControlSpec specs[] = {
        {"Titel", ControlKind::Label, 150, 300, 3000, 450, "Hallo", nullptr, nullptr, 12,
         ControlFlag::Bold | ControlFlag::Centred, qRgb(0, 154, 214)},
        {"Bild", ControlKind::Picture, 0, 0, 0, 0, nullptr, "Blue.jpg"},
        {"Taste", ControlKind::PictureButton, 750, 750, 750, 750, nullptr, "Blue.jpg", "Red.jpg", 0,
         ControlFlag::Stretch | ControlFlag::Hidden},
    };
    QWidget parent;
    // The controls come back keyed by their names from the table.
    const auto controls = buildControls(&parent, m_state, specs);
    QCOMPARE(controls.size(), 3);
    auto* label = qobject_cast<QLabel*>(controls.value("Titel"));
    QVERIFY(label);
    QCOMPARE(label->geometry(), QRect(10, 20, 200, 30));
    QCOMPARE(label->text(), QString("Hallo"));
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 154, 214));
    QCOMPARE(controls.value("Bild")->size(), QSize(40, 30));
    auto* button = qobject_cast<PictureButton*>(controls.value("Taste"));
    QVERIFY(button);
    QCOMPARE(button->geometry(), QRect(50, 50, 50, 50));
    QCOMPARE(button->pictureFile(), m_state.graphicsDir + "Red.jpg");
    // The Hidden flag leaves the button built but not shown.
    QVERIFY(button->isHidden());
}

QTEST_MAIN(TestCommonWidgets)
#include "test_commonwidgets.moc"
