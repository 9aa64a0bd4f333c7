/*
 * Qt Test suite for the shared widget layer. It covers zoom arithmetic for layout units, lines,
 * fonts and zoom steps; picture boxes and picture buttons that load from the graphics folder; the
 * picture store and icon pointers; the common dialog with its close routing, look and table-built
 * controls; and window helpers for centring, sunken edges and closing all windows. Qt Test calls
 * init() before each test function, and init() writes one-colour pictures into a temporary
 * graphics folder. That lets each test tell which file a widget shows by sampling the centre
 * pixel. Each data-driven test pairs a _data() function that adds rows with a body that fetches
 * one row per run.
 */
#include "dialogsupport.h"
#include "mainwindowsupport.h"
#include "platform/windowhelpers.h"
#include "widgets/cursors.h"
#include "widgets/klappixdialog.h"
#include "widgets/picturebutton.h"
#include "widgets/picturestore.h"
#include "widgets/units.h"

#include <QLineEdit>
#include <QPushButton>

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
    // RGB32 has no alpha channel, so every saved file is one solid colour, whichever format its
    // suffix selects.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    // On failure QVERIFY returns from this helper only; the test that called it carries on.
    QVERIFY(image.save(path));
}

// Samples the decoded picture, not the widget. JPEG is lossy, so callers compare colour channels
// against thresholds rather than exact values.
QColor centreColor(const PictureBox& box) {
    return box.picture().toImage().pixelColor(box.picture().width() / 2,
                                              box.picture().height() / 2);
}

// Records whether leave() ran and lets the test decide whether it closes.
class LeavingDialog : public KlappixDialog {
public:
    // Width and height are in the dialog's layout units. With the default state, 3000 x 1500
    // becomes 200 x 100 pixels, as dialogLooksAndOpensModally checks.
    LeavingDialog(const GameState& state, SoundPlayer& sound, int width, int height,
                  QWidget* parent = nullptr)
        : KlappixDialog(state, sound, {.name = "Probe", .width = width, .height = height}, parent) {
    }
    // Counts every call, whether or not the window then closes.
    int leaves = 0;
    // False by default, so the dialog refuses every close request until a test sets this.
    bool closes = false;
    // The dialog closes only when this passes on to the base leave(). Returning without it keeps
    // the window open, which dialogRoutesCloseRequestsToLeave relies on.
    void leave() override {
        ++leaves;
        if (closes)
            KlappixDialog::leave();
    }
};

} // namespace

// Qt Test runs each private slot as a test function, and the matching _data() slot supplies its
// rows.
class TestCommonWidgets : public QObject {
    Q_OBJECT

private slots:
    void init();

    void layoutUnits_data();
    void layoutUnits();
    void zoomedLinesAndFonts_data();
    void zoomedLinesAndFonts();
    void zoomSteps_data();
    void zoomSteps();

    void pictureBoxLoads();
    void pictureBoxNaturalSize();
    void pictureBoxDecodesLargePicturesAtItsSize();
    void pictureBoxPutOffUntilDrawn();
    void pictureButtonSwapsAndClicksAfterRelease();
    void pictureButtonReleaseOutsideDoesNotClick();

    void storeHandsOutPicturesAndPointers();
    void pointerFromIcon_data();
    void pointerFromIcon();

    void dialogRoutesCloseRequestsToLeave();
    void dialogLooksAndOpensModally();

    void centreWindowCentres();
    void sunkenEdgeStaysOnTop();
    void sunkenEdgeAtLineWidth_data();
    void sunkenEdgeAtLineWidth();
    void unloadAllWindowsClosesEveryWindow();

    void controlsFromTable();

    void describedWindow_data();
    void describedWindow();
    void keyboardReachesLiveControlsInTableOrder();
    void doubleClickIsOneClick();

private:
    // One temporary folder for the whole run. init() rewrites the pictures into it before every
    // test.
    QTemporaryDir m_dir;
    // Only folders and settings are set here. A change one test makes, such as the language or the
    // sound folder, stays for later test functions unless they overwrite it.
    GameState m_state;
};

void TestCommonWidgets::init() {
    // Stops the test early if the temporary folder could not be created.
    QVERIFY(m_dir.isValid());
    // The trailing slash matters, because tests build every file path by plain concatenation with
    // graphicsDir.
    m_state.folders.graphicsDir = m_dir.path() + "/Gra/";
    QDir().mkpath(m_state.folders.graphicsDir);
    // Red (20 x 10) and Blue (40 x 30) differ in size as well as colour, so a size check also
    // shows which file was loaded.
    writePicture(m_state.folders.graphicsDir + "Red.jpg", Qt::red);
    writePicture(m_state.folders.graphicsDir + "Blue.jpg", Qt::blue, QSize(40, 30));
    // QImage::save picks the format from the suffix, so this is a real icon file that the store
    // can turn into a bitmap pointer.
    writePicture(m_state.folders.graphicsDir + "Hand5.ico", Qt::green, QSize(32, 32));
    writePicture(m_state.folders.graphicsDir + "NamenEin.jpg", Qt::yellow);
}

// Each row gives a length in layout units, a zoom percentage and the pixel count expected from
// them. The rows cover rounding at the half, zero, negative lengths and results that fall between
// pixels at odd zooms.
void TestCommonWidgets::layoutUnits_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("pixels");
    QTest::newRow("card width") << 1575 << 100 << 105;
    QTest::newRow("button") << 750 << 100 << 50;
    QTest::newRow("rounds down below half") << 22 << 100 << 1;
    QTest::newRow("rounds up from half") << 23 << 100 << 2;
    QTest::newRow("zero") << 0 << 100 << 0;
    QTest::newRow("negative start frame") << -20 << 100 << -1;
    QTest::newRow("card width 150 %") << 1575 << 150 << 158; // 157.5
    QTest::newRow("card width 200 %") << 1575 << 200 << 210;
    QTest::newRow("card width 60 %") << 1575 << 60 << 63;
    QTest::newRow("button 75 %") << 750 << 75 << 38; // 37.5
    QTest::newRow("button 300 %") << 750 << 300 << 150;
    QTest::newRow("negative start frame 150 %") << -20 << 150 << -2;
    QTest::newRow("widest board 73 %") << 23760 << 73 << 1156; // 1156.3
}

void TestCommonWidgets::layoutUnits() {
    QFETCH(int, units);
    QFETCH(int, zoom);
    QFETCH(int, pixels);
    QCOMPARE(lu(units, zoom), pixels);
    // These checks do not depend on the row, so they run on every row. At 200 % each field is
    // exactly double its 100 % value: 8, 80, 105, 129 becomes 16, 160, 210, 258.
    QCOMPARE(luRect(120, 1200, 1575, 1935, 100), QRect(8, 80, 105, 129));
    QCOMPARE(luRect(120, 1200, 1575, 1935, 200), QRect(16, 160, 210, 258));
}

// At 60 % both line widths are expected as 1, not 0. Points scale exactly, so 9.75 at 150 % is
// 14.625.
void TestCommonWidgets::zoomedLinesAndFonts_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("thinLine");  // 1 pixel at 100 %
    QTest::addColumn<int>("keyInset");  // 2 pixels at 100 %
    QTest::addColumn<double>("points"); // 9.75 points at 100 %
    QTest::newRow("60 %") << 60 << 1 << 1 << 5.85;
    QTest::newRow("100 %") << 100 << 1 << 2 << 9.75;
    QTest::newRow("150 %") << 150 << 2 << 3 << 14.625;
    QTest::newRow("200 %") << 200 << 2 << 4 << 19.5;
    QTest::newRow("300 %") << 300 << 3 << 6 << 29.25;
}

void TestCommonWidgets::zoomedLinesAndFonts() {
    QFETCH(int, zoom);
    QFETCH(int, thinLine);
    QFETCH(int, keyInset);
    QFETCH(double, points);
    QCOMPARE(zoomedLine(1, zoom), thinLine);
    QCOMPARE(zoomedLine(2, zoom), keyInset);
    QCOMPARE(zoomedPoints(9.75, zoom), points);
    // Point sizes and pixel sizes alike; family and weight stay.
    QFont designed(QStringLiteral("Arial"), 8);
    designed.setBold(true);
    const QFont zoomed = zoomedFont(designed, zoom);
    // Point sizes scale exactly by zoom / 100, so 8 points at 150 % is 12.0.
    QCOMPARE(zoomed.pointSizeF(), 8 * zoom / 100.0);
    QCOMPARE(zoomed.family(), designed.family());
    QVERIFY(zoomed.bold());
    QFont pixels;
    pixels.setPixelSize(20);
    // Pixel sizes are expected with integer division: 20 pixels at 60 % is 12, and at 150 % it is
    // 30.
    QCOMPARE(zoomedFont(pixels, zoom).pixelSize(), 20 * zoom / 100);
    // At 100 % the zoomed font must equal the designed one as a whole, not only in size, family
    // and weight.
    if (zoom == 100)
        QCOMPARE(zoomedFont(designed, zoom), designed);
}

// 300 is the top step and stays 300 going up. 75 is the lowest listed step and stays 75 going
// down. A value off the list moves to the next step in that direction: 137 goes up to 150 and down
// to 125, while 60 goes up to 75 and stays 60 going down.
void TestCommonWidgets::zoomSteps_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::newRow("normal") << 100 << 125 << 90;
    QTest::newRow("largest") << 300 << 300 << 250;
    QTest::newRow("smallest step") << 75 << 90 << 75;
    QTest::newRow("fitted below the steps") << 60 << 75 << 60;
    QTest::newRow("fitted between steps") << 137 << 150 << 125;
}

void TestCommonWidgets::zoomSteps() {
    QFETCH(int, from);
    QFETCH(int, up);
    QFETCH(int, down);
    QCOMPARE(zoomStepUp(from), up);
    QCOMPARE(zoomStepDown(from), down);
}

void TestCommonWidgets::pictureBoxLoads() {
    PictureBox box;
    // Looked up without regard to case.
    QVERIFY(box.loadPicture(m_state.folders.graphicsDir + "RED.JPG"));
    // pictureFile reports the name as it is spelled on disk, not as it was asked for.
    QCOMPARE(box.pictureFile(), m_state.folders.graphicsDir + "Red.jpg");
    // Both channels are checked, so a blue picture or an empty one would fail.
    QVERIFY(centreColor(box).red() > 240 && centreColor(box).blue() < 16);
    // A failed load keeps the previous picture.
    QVERIFY(!box.loadPicture(m_state.folders.graphicsDir + "Missing.jpg"));
    QCOMPARE(box.pictureFile(), m_state.folders.graphicsDir + "Red.jpg");
    QVERIFY(box.hasPicture());
    // An empty path clears it.
    QVERIFY(box.loadPicture(QString()));
    QVERIFY(!box.hasPicture());
    QVERIFY(box.pictureFile().isEmpty());
}

void TestCommonWidgets::pictureBoxNaturalSize() {
    PictureBox box;
    box.resize(100, 100);
    box.loadPicture(m_state.folders.graphicsDir + "Blue.jpg");
    QCOMPARE(box.size(), QSize(100, 100)); // stretched: keeps its size
    // Turning stretch off resizes the box to the loaded picture at once, giving Blue's 40 x 30.
    box.setStretch(false);
    QCOMPARE(box.size(), QSize(40, 30));
    // While stretch is off, each new load resizes the box again, here down to Red's 20 x 10.
    box.loadPicture(m_state.folders.graphicsDir + "Red.jpg");
    QCOMPARE(box.size(), QSize(20, 10));
}

// A camera photo on every card place must not be held at full size on each of them.
void TestCommonWidgets::pictureBoxDecodesLargePicturesAtItsSize() {
    // 3000 x 2000 is far larger than the boxes here, so each decoded size below shows whether the
    // box scaled the picture while decoding it.
    writePicture(m_state.folders.graphicsDir + "Photo.jpg", Qt::blue, QSize(3000, 2000));
    QWidget window;
    auto* box = new PictureBox(&window);
    box->setGeometry(0, 0, 105, 129);
    QVERIFY(box->loadPicture(m_state.folders.graphicsDir + "Photo.jpg"));
    // The decoded size is the box size times the device pixel ratio. At a ratio of 2, 105 x 129
    // would be decoded as 210 x 258.
    QCOMPARE(box->picture().size(), QSize(105, 129) * box->devicePixelRatioF());
    QCOMPARE(box->pictureFile(), m_state.folders.graphicsDir + "Photo.jpg");
    QVERIFY(centreColor(*box).blue() > 240);
    // Grown, it is decoded again for the new size; at its own size it is whole.
    box->resize(600, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->picture().size(), QSize(600, 500) * box->devicePixelRatioF());
    box->resize(2000, 1500);
    QCOMPARE(box->picture().size(), QSize(3000, 2000));
    box->resize(105, 129);
    QCOMPARE(box->picture().size(), QSize(105, 129) * box->devicePixelRatioF());
    // The natural size comes from the file, not from the 105 x 129 picture decoded last.
    box->setStretch(false);
    QCOMPARE(box->size(), QSize(3000, 2000));
    // A box without its size yet decodes whole, and again once it has its size.
    auto* fresh = new PictureBox(&window);
    QVERIFY(fresh->loadPicture(m_state.folders.graphicsDir + "Photo.jpg"));
    QCOMPARE(fresh->picture().size(), QSize(3000, 2000));
    fresh->setGeometry(10, 10, 50, 40);
    // A hidden widget gets its resize event when it is shown, so the 50 x 40 decode is expected
    // only after show().
    fresh->show();
    QCOMPARE(fresh->picture().size(), QSize(50, 40) * fresh->devicePixelRatioF());
    // Small pictures keep their own size.
    box->setStretch(true);
    // Blue's 40 x 30 is smaller than the 105 x 129 box, so it is not scaled up even with stretch
    // on.
    QVERIFY(box->loadPicture(m_state.folders.graphicsDir + "Blue.jpg"));
    QCOMPARE(box->picture().size(), QSize(40, 30));
}

// A box under another control is not decoded while it stays there: the picture it shows is the
// file as it is when the box comes into view. Asked for, the picture is decoded at once; a file
// gone by then leaves the box empty.
void TestCommonWidgets::pictureBoxPutOffUntilDrawn() {
    const QString late = m_state.folders.graphicsDir + "Late.jpg";
    // The file starts red and is rewritten green before the box is uncovered. A green centre
    // therefore proves that decoding waited.
    writePicture(late, Qt::red, QSize(40, 30));
    QWidget window;
    window.resize(100, 100);
    auto* box = new PictureBox(&window);
    box->setGeometry(10, 10, 40, 30);
    // The upper-case name still resolves to Late.jpg, as the later pictureFile check shows.
    box->loadPictureWhenDrawn(m_state.folders.graphicsDir + "LATE.JPG");
    auto* cover = new QWidget(&window);
    cover->setGeometry(0, 0, 100, 100);
    // An opaque cover over the whole window keeps the box from being drawn on the first repaint.
    cover->setAutoFillBackground(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // This repaint is synchronous and happens while the box is covered, so nothing may be decoded
    // yet.
    window.repaint();
    writePicture(late, Qt::green, QSize(40, 30));
    // Hiding the cover and repainting draws the box, which decodes the file as it is at that
    // moment.
    cover->hide();
    window.repaint();
    QVERIFY(centreColor(*box).green() > 200 && centreColor(*box).red() < 60);
    QCOMPARE(box->pictureFile(), late);

    // At its own size a box takes the picture's size at once.
    auto* own = new PictureBox(&window);
    own->resize(5, 5);
    own->loadPictureWhenDrawn(m_state.folders.graphicsDir + "Blue.jpg");
    own->setStretch(false);
    QCOMPARE(own->size(), QSize(40, 30));

    auto* gone = new PictureBox(&window);
    gone->resize(20, 20);
    gone->loadPictureWhenDrawn(m_state.folders.graphicsDir + "Gone.jpg");
    // Asking hasPicture() decodes the deferred file at once. Since Gone.jpg was never written, the
    // box stays empty and drops the name.
    QVERIFY(!gone->hasPicture());
    QVERIFY(gone->pictureFile().isEmpty());
}

void TestCommonWidgets::pictureButtonSwapsAndClicksAfterRelease() {
    // The first name is the pressed picture and the second the normal one. Names are relative to
    // the graphics folder, while pictureFile returns the full path.
    PictureButton button(m_state, "Blue.jpg", "Red.jpg");
    button.resize(50, 50);
    button.show();
    QCOMPARE(button.pictureFile(), m_state.folders.graphicsDir + "Red.jpg");
    QSignalSpy pressed(&button, &PictureButton::pressed);
    QString pictureAtClick;
    // Records the picture shown at the moment clicked fires, which reveals whether the normal
    // picture was restored before the click.
    connect(&button, &PictureButton::clicked, this, [&] { pictureAtClick = button.pictureFile(); });
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(button.pictureFile(), m_state.folders.graphicsDir + "Blue.jpg");
    // pressed fires on the press, but clicked has not fired yet.
    QVERIFY(pictureAtClick.isEmpty());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // The action runs after the release, with the normal picture back.
    QCOMPARE(pictureAtClick, m_state.folders.graphicsDir + "Red.jpg");
    // While the button is not held, setNormalFile changes the shown picture at once.
    button.setNormalFile("Blue.jpg");
    QCOMPARE(button.pictureFile(), m_state.folders.graphicsDir + "Blue.jpg");
}

void TestCommonWidgets::pictureButtonReleaseOutsideDoesNotClick() {
    PictureButton button(m_state, "Blue.jpg", "Red.jpg");
    button.resize(50, 50);
    button.show();
    QSignalSpy clicked(&button, &PictureButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(80, 80));
    QCOMPARE(clicked.count(), 0);
    // The normal picture comes back even though no click happened.
    QCOMPARE(button.pictureFile(), m_state.folders.graphicsDir + "Red.jpg");
    // A right-button click never emits clicked.
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 0);
}

void TestCommonWidgets::storeHandsOutPicturesAndPointers() {
    PictureStore store(m_state.folders);
    // fileOf answers from the store's own list of names plus the graphics folder. Ampel_rot gets a
    // .jpg path although no such file was written, while Hand3 gets no path at all.
    QCOMPARE(store.fileOf("Hand5"), m_state.folders.graphicsDir + "Hand5.ico");
    QCOMPARE(store.fileOf("Ampel_rot"), m_state.folders.graphicsDir + "Ampel_rot.jpg");
    QVERIFY(store.fileOf("Hand3").isEmpty());
    QCOMPARE(store.picture("NamenEin").size(), QSize(20, 10));
    QVERIFY(store.picture("NamenAus").isNull()); // missing file: empty picture
    // A readable icon file becomes a bitmap pointer.
    QCOMPARE(store.cursor("Hand5").shape(), Qt::BitmapCursor);
    QCOMPARE(store.cursor("Hand6").shape(), Qt::ArrowCursor); // missing: the arrow
}

// An empty file column makes the test write a green square icon of the given side itself. A side
// of 0 means the file must be refused and the fallback returned.
void TestCommonWidgets::pointerFromIcon_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("side"); // 0: the fallback
    QTest::newRow("32") << "" << 32;
    QTest::newRow("256, the largest an icon holds") << "" << 256;
    // A PNG inside an icon can claim any size: such a file is no pointer.
    QTest::newRow("PNG of 1000 x 1000")
        << KLAPPIX_SOURCE_DIR "/fuzz/corpus/cursor/png_1000x1000.ico" << 0;
}

void TestCommonWidgets::pointerFromIcon() {
    QFETCH(QString, file);
    QFETCH(int, side);
    if (file.isEmpty()) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::green);
        file = m_state.folders.graphicsDir + QStringLiteral("Zeiger.ico");
        // Saved with an explicit ICO format rather than relying on the suffix.
        QVERIFY(image.save(file, "ICO"));
    }
    // PointingHandCursor is the fallback, so a refused file shows up as that shape instead of a
    // bitmap.
    const QCursor cursor = cursorFromIco(file, Qt::PointingHandCursor);
    QCOMPARE(cursor.shape(), side > 0 ? Qt::BitmapCursor : Qt::PointingHandCursor);
    if (side > 0)
        QCOMPARE(cursor.pixmap().size(), QSize(side, side));
}

void TestCommonWidgets::dialogRoutesCloseRequestsToLeave() {
    QWidget owner;
    RecordingSound sound(m_state);
    // The owner makes the dialog a child window of another widget.
    LeavingDialog dialog(m_state, sound, 3000, 2000, &owner);
    dialog.show();
    // A close request that leave() refuses keeps the window open.
    QVERIFY(!dialog.close());
    QCOMPARE(dialog.leaves, 1);
    QVERIFY(dialog.isVisible());
    // Escape also goes through leave() and is refused in the same way.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.leaves, 2);
    QVERIFY(dialog.isVisible());
    // From now on leave() passes on to the base class, so this close succeeds and leaves the
    // result Rejected.
    dialog.closes = true;
    dialog.close();
    QCOMPARE(dialog.leaves, 3);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestCommonWidgets::dialogLooksAndOpensModally() {
    RecordingSound sound(m_state);
    LeavingDialog dialog(m_state, sound, 3000, 1500);
    dialog.closes = true;
    // 3000 x 1500 layout units give 200 x 100 pixels.
    QCOMPARE(dialog.size(), QSize(200, 100));
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(224, 224, 224));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
    // Starts true, so the later check passes only if the timer actually ran and found no busy
    // pointer.
    bool busyWhileOpen = true;
    bool modal = false;
    // A zero timer fires inside openModal's event loop, once the dialog is the active modal
    // window. Calling leave() there ends that loop; without it openModal would not return.
    QTimer::singleShot(0, &dialog, [&] {
        busyWhileOpen = busyPointerShown();
        modal = QApplication::activeModalWidget() == &dialog;
        dialog.leave();
    });
    // Shown before opening, so a false reading inside the loop proves that openModal hides the
    // busy pointer.
    showBusyPointer();
    dialog.openModal();
    QVERIFY(modal);
    QVERIFY(!busyWhileOpen);
    QVERIFY(hasSunkenEdge(&dialog));
    const QRect screen = dialog.screen()->geometry();
    // The dialog is centred, so half of 200 x 100 is taken off the screen's centre.
    QCOMPARE(dialog.pos(), QPoint(screen.width() / 2 - 100, screen.height() / 2 - 50));
}

void TestCommonWidgets::centreWindowCentres() {
    QWidget window;
    const QRect screen = window.screen()->geometry();
    window.resize(100, 60);
    centreWindow(&window);
    QCOMPARE(window.pos(), QPoint(screen.width() / 2 - 50, screen.height() / 2 - 30));
    // Larger than the screen: negative values.
    window.resize(screen.width() + 200, screen.height() + 100);
    centreWindow(&window);
    QCOMPARE(window.pos(), QPoint(-100, -50));
}

void TestCommonWidgets::sunkenEdgeStaysOnTop() {
    QWidget window;
    window.resize(200, 100);
    sinkWindowEdge(&window);
    // Calling twice must not add a second edge widget.
    sinkWindowEdge(&window);
    const auto edges = window.findChildren<QWidget*>("SunkenEdge");
    QCOMPARE(edges.size(), 1);
    // This child is added after the edge, yet the edge must still be the last child, that is,
    // drawn on top.
    auto* later = new QLabel("later", &window);
    Q_UNUSED(later);
    QCOMPARE(window.children().last(), edges.first());
    window.resize(300, 150);
    window.show(); // a hidden window gets its resize event when it shows
    QCOMPARE(edges.first()->geometry(), QRect(0, 0, 300, 150));
    // Mouse clicks pass through the edge to the controls beneath it.
    QVERIFY(edges.first()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestCommonWidgets::sunkenEdgeAtLineWidth_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("100 %: the desktop's own panel") << 1;
    QTest::newRow("200 %") << 2;
    QTest::newRow("300 %") << 3;
}

// The edge at a zoom is the designed one with every line as much wider: dark then shadow above
// and left, light then midlight below and right, the window's own colour inside. Asked again,
// the same edge takes the new width.
void TestCommonWidgets::sunkenEdgeAtLineWidth() {
    QFETCH(int, width);
    QWidget window;
    window.resize(60, 40);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 160, 0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    sinkWindowEdge(&window);
    // The first call uses the default width and the second the row's width; the one edge widget
    // must take the new width.
    sinkWindowEdge(&window, width);
    QCOMPARE(window.findChildren<QWidget*>("SunkenEdge").size(), 1);
    const QImage image = window.grab().toImage();
    const QColor dark(128, 128, 128), shadow(64, 64, 64), light(255, 255, 255),
        midlight(240, 240, 240), inside(0, 160, 0);
    // For width 2 on the 60 x 40 window, sampling along row 20 gives columns 0-1 dark, 2-3 shadow,
    // 56-57 midlight and 58-59 light. Sampling along column 30 gives the same pattern for rows,
    // ending at 39.
    for (int i = 0; i < width; ++i) {
        QCOMPARE(image.pixelColor(i, 20), dark);
        QCOMPARE(image.pixelColor(30, i), dark);
        QCOMPARE(image.pixelColor(width + i, 20), shadow);
        QCOMPARE(image.pixelColor(30, width + i), shadow);
        QCOMPARE(image.pixelColor(59 - i, 20), light);
        QCOMPARE(image.pixelColor(30, 39 - i), light);
        QCOMPARE(image.pixelColor(59 - width - i, 20), midlight);
        QCOMPARE(image.pixelColor(30, 39 - width - i), midlight);
    }
    // These pixels sit just inside both bands: at width 2, (4, 20) and (55, 35) must show the
    // window's own green.
    QCOMPARE(image.pixelColor(2 * width, 20), inside);
    QCOMPARE(image.pixelColor(59 - 2 * width, 39 - 2 * width), inside);
}

void TestCommonWidgets::unloadAllWindowsClosesEveryWindow() {
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    // One call hides both top-level windows.
    unloadAllWindows();
    QVERIFY(!first.isVisible());
    QVERIFY(!second.isVisible());
}

void TestCommonWidgets::controlsFromTable() {
    // Units convert as they do in the dialog: 150, 300, 3000, 450 give the label rect 10, 20, 200,
    // 30.
    const ControlSpec specs[] = {
        {.name = "Titel",
         .kind = ControlKind::Label,
         .left = 150,
         .top = 300,
         .width = 3000,
         .height = 450,
         .text = "<b>Hallo</b>",
         .fontSize = 12,
         .flags = ControlFlag::Bold | ControlFlag::Centred,
         .foreground = qRgb(0, 154, 214)},
        {.name = "Bild", .kind = ControlKind::Picture, .picture = "Blue.jpg"},
        {.name = "Taste",
         .kind = ControlKind::PictureButton,
         .left = 750,
         .top = 750,
         .width = 750,
         .height = 750,
         .normal = "Red.jpg",
         .pressed = "Blue.jpg",
         .flags = ControlFlag::Stretch | ControlFlag::Hidden},
        {.name = "Eingabe",
         .kind = ControlKind::Label,
         .width = 1500,
         .height = 450,
         .fontSize = 14.25,
         .font = "Times New Roman",
         .flags = ControlFlag::Italic},
    };
    QWidget parent;
    // Each spec becomes a child of parent under its name, which control<>() then looks up.
    buildControls(&parent, m_state, specs);
    auto* label = control<QLabel>(&parent, "Titel");
    QCOMPARE(label->geometry(), QRect(10, 20, 200, 30));
    // Captions are never read as markup: a name like "<b>Tom" shows as typed.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), QString("<b>Hallo</b>"));
    // Bold comes from the flag, not from the markup in the text.
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 154, 214));
    // The picture has no size in its row, so it takes its file's size of 40 x 30.
    QCOMPARE(control(&parent, "Bild")->size(), QSize(40, 30));
    auto* button = control<PictureButton>(&parent, "Taste");
    QCOMPARE(button->geometry(), QRect(50, 50, 50, 50));
    QCOMPARE(button->pictureFile(), m_state.folders.graphicsDir + "Red.jpg");
    // pressedFile keeps the bare name from the table, while pictureFile holds the full path.
    QCOMPARE(button->pressedFile(), QString("Blue.jpg"));
    QVERIFY(button->isHidden());
    const QFont font = control(&parent, "Eingabe")->font();
    QCOMPARE(font.family(), QString("Times New Roman"));
    QVERIFY(font.italic());
    QCOMPARE(font.pointSizeF(), 14.25);
}

namespace {

// The plain label's design text, and the exit picture's own tooltip, are what stay when the
// language is unknown.
const ControlSpec describedControls[] = {
    headingPicture(1500, 450),
    exitPicture(2250, 120, "Klick OK"),
    {.name = "Text", .kind = ControlKind::Label, .width = 900, .height = 300, .text = "Text"},
};
// One caption per language, listed in the same order as the exit tips below.
const WindowText describedTexts[] = {{"Text", TextSlot::Caption, {"de", "en", "es", "fr", "nl"}}};
const LangText describedExitTip = {" Verlassen ", " Exit ", " Salida ", " Quitter ", " Exit "};

} // namespace

void TestCommonWidgets::describedWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("moment");
    QTest::addColumn<QString>("soundLanguage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("sounds");
    const int before = int(SoundMoment::BeforeTexts);
    const int after = int(SoundMoment::AfterTexts);
    // The expected text and heading suffix show which table entry each language setting selects.
    QTest::newRow("German") << "D" << after << ""
                            << "de"
                            << "Kopf_de.jpg"
                            << " Verlassen " << true;
    QTest::newRow("Spanish") << "S" << before << ""
                             << "es"
                             << "Kopf_es.jpg"
                             << " Salida " << true;
    QTest::newRow("unknown keeps the design") << "X" << after << ""
                                              << "Text"
                                              << ""
                                              << "Klick OK" << true;
    // soundLanguage limits the sound to that one language, so the same moment plays nothing while
    // German is set.
    QTest::newRow("only in Spanish, German") << "D" << after << "S"
                                             << "de"
                                             << "Kopf_de.jpg"
                                             << " Verlassen " << false;
    QTest::newRow("only in Spanish, Spanish") << "S" << after << "S"
                                              << "es"
                                              << "Kopf_es.jpg"
                                              << " Salida " << true;
    // The None moment plays nothing, whatever the language.
    QTest::newRow("no sound") << "NL" << int(SoundMoment::None) << ""
                              << "nl"
                              << "Kopf_nl.jpg"
                              << " Exit " << false;
}

void TestCommonWidgets::describedWindow() {
    QFETCH(QString, language);
    QFETCH(int, moment);
    QFETCH(QString, soundLanguage);
    QFETCH(QString, text);
    QFETCH(QString, heading);
    QFETCH(QString, tooltip);
    QFETCH(bool, sounds);
    // Writes a heading picture for every language, so every row that expects a heading finds its
    // file.
    for (const char* suffix : {"de", "en", "es", "fr", "nl"})
        writePicture(m_state.folders.graphicsDir + QString("Kopf_%1.jpg").arg(suffix), Qt::red);
    m_state.settings.language = language;
    DialogFolder soundFolder; // "Hallo" among them
    GameState withSounds;
    // prepare fills a sound folder in a separate state, and only its folder path is copied into
    // the shared state.
    soundFolder.prepare(withSounds);
    m_state.folders.soundDir = withSounds.folders.soundDir;
    // Kept in a local QByteArray because the description holds a raw pointer into it, which must
    // outlive the dialog's construction.
    const QByteArray soundOnly = soundLanguage.toLatin1();
    const DialogDescription description = {
        .name = "Probe",
        .width = 3000,
        .height = 1500,
        .heading = "Kopf",
        .exitTip = &describedExitTip,
        .sound = "Hallo",
        .soundMoment = SoundMoment(moment),
        .soundLanguage = soundOnly.isEmpty() ? nullptr : soundOnly.constData(),
        .controls = describedControls,
        .texts = describedTexts};
    RecordingSound sound(m_state);
    KlappixDialog dialog(m_state, sound, description);
    QCOMPARE(dialog.objectName(), QString("Probe"));
    QCOMPARE(dialog.size(), QSize(200, 100));
    QCOMPARE(dialog.control<QLabel>("Text")->text(), text);
    const QString shown = dialog.control<PictureBox>("Kopf")->pictureFile();
    // When no heading file is shown, the result is compared as an empty string.
    QCOMPARE(shown.isEmpty() ? QString() : QFileInfo(shown).fileName(), heading);
    QCOMPARE(dialog.control("Verlassen")->toolTip(), tooltip);
    // This is checked before show(), so the sound must have played while the dialog was being
    // built.
    QCOMPARE(sound.played, sounds ? QStringList{"Hallo"} : QStringList{});

    // The exit picture closes the window like Escape and the window manager's close.
    dialog.show();
    clickWidget(dialog.control("Verlassen"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Leaving through the exit picture leaves no busy pointer behind.
    QVERIFY(!busyPointerShown());
}

void TestCommonWidgets::keyboardReachesLiveControlsInTableOrder() {
    // Only the line edit, the push button and the exit picture are expected among the live
    // controls; the plain picture is left out.
    const ControlSpec rows[] = {
        {.name = "Bild", .kind = ControlKind::Picture, .width = 300, .height = 300},
        {.name = "Eingabe", .kind = ControlKind::LineEdit, .width = 900, .height = 300},
        {.name = "Knopf", .kind = ControlKind::PushButton, .top = 600, .width = 900, .height = 300},
        exitPicture(2250),
    };
    RecordingSound sound(m_state);
    KlappixDialog dialog(m_state, sound,
                         {.name = "Probe", .width = 3000, .height = 1500, .controls = rows});
    QList<QWidget*> expected = {dialog.control("Eingabe"), dialog.control("Knopf"),
                                dialog.control("Verlassen")};
    QCOMPARE(dialog.liveControls(), expected);
    // The focus chain follows the table order of the live controls.
    QCOMPARE(dialog.control("Eingabe")->nextInFocusChain(), dialog.control("Knopf"));
    QCOMPARE(dialog.control("Knopf")->nextInFocusChain(), dialog.control("Verlassen"));

    // A focused picture button acts on Space as on a click: the exit closes the window.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.control("Verlassen")->setFocus(Qt::TabFocusReason);
    // clicked is declared on PictureBox, so the spy uses that signal on the button.
    QSignalSpy clicked(dialog.control<PictureButton>("Verlassen"), &PictureBox::clicked);
    QTest::keyClick(dialog.control("Verlassen"), Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestCommonWidgets::doubleClickIsOneClick() {
    PictureButton button(m_state, "Blue.jpg", "Red.jpg");
    button.resize(50, 50);
    QSignalSpy clicked(&button, &PictureBox::clicked);
    // What the window system delivers for a double-click: press, release, double-click, release.
    QTest::mouseClick(&button, Qt::LeftButton);
    // The double-click event arrives after a full click and must not count as a second one.
    QTest::mouseDClick(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    // Exactly one click for the whole sequence.
    QCOMPARE(clicked.count(), 1);
}

// Creates the application object the widget tests need and runs every test slot.
QTEST_MAIN(TestCommonWidgets)
#include "test_commonwidgets.moc"
