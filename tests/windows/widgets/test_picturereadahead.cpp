// Pictures read ahead on another core for a window: a box of that window takes the picture
// instead of decoding the file, once; anything else decodes the file as it is on disk.

#include "widgets/picturebox.h"
#include "widgets/picturereadahead.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writePicture(const QString& path, QColor colour) {
    QImage image(QSize(21, 26), QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

QColor shown(PictureBox& box, const QString& file) {
    if (!box.loadPicture(file))
        return {};
    return box.picture().toImage().pixelColor(10, 10);
}

// Near enough for a JPEG of one colour.
bool near(const QColor& a, QColor b) {
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
           std::abs(a.blue() - b.blue()) < 8;
}

} // namespace

class TestPictureReadAhead : public QObject {
    Q_OBJECT

private slots:
    void boxesTakeWhatWasReadAhead();
    void unreadableFilesAreLeftToTheBox();
};

void TestPictureReadAhead::boxesTakeWhatWasReadAhead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("First.jpg"));
    const QString second = dir.filePath(QStringLiteral("Second.png"));
    const QString other = dir.filePath(QStringLiteral("Other.png"));
    writePicture(first, Qt::red);
    writePicture(second, Qt::green);
    writePicture(other, Qt::yellow);

    QWidget window;
    QWidget elsewhere;
    auto* ahead = new PictureReadAhead(&window, {first, second});
    QCOMPARE(ahead->left(), 2);
    // Read in order: once the second is there, the first was read before the file changes.
    PictureBox probe(&window);
    QVERIFY(!PictureReadAhead::take(&probe, second).isNull());
    QCOMPARE(ahead->left(), 1);
    writePicture(first, Qt::blue);

    PictureBox outside(&elsewhere);
    QVERIFY(near(shown(outside, first), Qt::blue)); // another window's box reads the file
    PictureBox box(&window);
    QVERIFY(near(shown(box, first), Qt::red)); // the picture read ahead
    QCOMPARE(ahead->left(), 0);
    PictureBox again(&window);
    QVERIFY(near(shown(again, first), Qt::blue)); // taken once: the file as it is now
    PictureBox unread(&window);
    QVERIFY(near(shown(unread, other), Qt::yellow));
    QVERIFY(PictureReadAhead::take(&box, second).isNull());
}

void TestPictureReadAhead::unreadableFilesAreLeftToTheBox() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString broken = dir.filePath(QStringLiteral("Broken.jpg"));
    const QString missing = dir.filePath(QStringLiteral("Missing.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();

    QWidget window;
    auto* ahead = new PictureReadAhead(&window, {broken, missing});
    PictureBox box(&window);
    QVERIFY(PictureReadAhead::take(&box, missing).isNull());
    // Read ahead as nothing, the box reads the file itself: fixed in the meantime, it shows.
    writePicture(broken, Qt::red);
    QVERIFY(near(shown(box, broken), Qt::red));
    QCOMPARE(ahead->left(), 0);
}

QTEST_MAIN(TestPictureReadAhead)
#include "test_picturereadahead.moc"
