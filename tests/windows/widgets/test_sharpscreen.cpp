// On a screen with scaling (here 200 %, as a desktop's scaling or QT_SCALE_FACTOR gives it)
// pictures keep their layout size and are drawn from their larger files, as sharp as those.

#include "picturesupport.h"
#include "widgets/cursors.h"
#include "widgets/picturebox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

class TestSharpScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sharpOnTheScaledScreen_data();
    void sharpOnTheScaledScreen();
    void ownSizeKeptOnTheScaledScreen();
    void treeWithoutLargerFiles();
    void pointersOnTheScaledScreen();
};

void TestSharpScreen::initTestCase() {
    QWidget probe;
    QCOMPARE(probe.devicePixelRatioF(), 2.0);
}

void TestSharpScreen::sharpOnTheScaledScreen_data() {
    sharpPictureRows();
}

void TestSharpScreen::sharpOnTheScaledScreen() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, button);
    const QSize size = QImage(folder + file).size();
    verifySharpAtTwice(drawnPicture(folder, file, button, size), folder + file);
}

// A picture shown at its own size (a heading) keeps that size in layout pixels.
void TestSharpScreen::ownSizeKeptOnTheScaledScreen() {
    const QString file = QStringLiteral(KLAPPIX_DATA_DIR "/KXX/Gra/Y_Kartenzahl_de.jpg");
    const QSize size = QImage(file).size();
    PictureBox heading;
    heading.setStretch(false);
    QVERIFY(heading.loadPicture(file));
    QCOMPARE(heading.size(), size);
    QCOMPARE(heading.sourceFile(), file.chopped(4) + "@2x.jpg");
    QCOMPARE(heading.picture().size(), size * 2);
    heading.show();
    QVERIFY(QTest::qWaitForWindowExposed(&heading));
    verifySharpAtTwice(heading.grab().toImage(), file);
}

// A tree from before the larger files: the pictures are there, scaled up.
void TestSharpScreen::treeWithoutLargerFiles() {
    QTemporaryDir dir;
    QImage red(105, 129, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(dir.filePath("K0001.jpg")));
    QWidget window;
    auto* place = new PictureBox(&window);
    place->setGeometry(0, 0, 105, 129);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(place->loadPicture(dir.filePath("K0001.jpg")));
    QCOMPARE(place->sourceFile(), dir.filePath("K0001.jpg"));
    const QImage shown = place->grab().toImage();
    QCOMPARE(shown.size(), QSize(210, 258));
    QVERIFY(shown.pixelColor(105, 129).red() > 240);
}

// Pointers from their larger icons, of the same size in layout pixels; a tree without them
// keeps its pointers.
void TestSharpScreen::pointersOnTheScaledScreen() {
    const QPixmap hand =
        cursorFromIco(QStringLiteral(KLAPPIX_DATA_DIR "/KXX/Gra/Hand5.ico")).pixmap();
    QCOMPARE(hand.size(), QSize(64, 64));
    QCOMPARE(hand.deviceIndependentSize(), QSizeF(32, 32));
    QTemporaryDir dir;
    QImage green(32, 32, QImage::Format_ARGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(dir.filePath("Hand5.ico")));
    const QCursor old = cursorFromIco(dir.filePath("Hand5.ico"));
    QCOMPARE(old.shape(), Qt::BitmapCursor);
    QCOMPARE(old.pixmap().size(), QSize(32, 32));
}

int main(int argc, char** argv) {
    // Read once, when the application starts.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestSharpScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sharpscreen.moc"
