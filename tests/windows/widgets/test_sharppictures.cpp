// Pictures drawn larger than their files (zoomed in, or on a screen of a higher pixel ratio) come
// from the larger version beside the file, and are as sharp as a picture drawn at that size.

#include "picturesupport.h"
#include "widgets/picturebox.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QSize kCard(105, 129);

void writePicture(const QString& path, QColor colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

QImage drawn(QWidget& widget) {
    return widget.grab().toImage();
}

} // namespace

class TestSharpPictures : public QObject {
    Q_OBJECT

private slots:
    void init();

    void sourceChoice_data();
    void sourceChoice();
    void sourceFollowsTheZoom();
    void sharpAtTwiceTheSize_data();
    void sharpAtTwiceTheSize();

private:
    QTemporaryDir m_dir;
    QString m_once;  // red, the card's size
    QString m_twice; // blue, twice the size
};

void TestSharpPictures::init() {
    QVERIFY(m_dir.isValid());
    m_once = m_dir.filePath("Card.jpg");
    m_twice = m_dir.filePath("Card@2x.jpg");
    QFile::remove(m_twice);
    QFile::remove(m_dir.filePath("CARD@2X.JPG"));
    writePicture(m_once, Qt::red, kCard);
}

void TestSharpPictures::sourceChoice_data() {
    QTest::addColumn<QString>("larger"); // file name of the larger version; "" for none
    QTest::addColumn<bool>("older");     // the larger version older than the file
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("takesLarger");
    QTest::addColumn<QSize>("fileSize");

    const QSize card = kCard;
    QTest::newRow("tree without larger files, at the size") << "" << false << card << false << card;
    QTest::newRow("tree without larger files, twice the size")
        << "" << false << card * 2 << false << card;
    QTest::newRow("both, at the size") << "Card@2x.jpg" << false << card << false << card;
    QTest::newRow("both, below the size")
        << "Card@2x.jpg" << false << QSize(70, 86) << false << card;
    QTest::newRow("both, one pixel wider")
        << "Card@2x.jpg" << false << QSize(106, 129) << true << card;
    QTest::newRow("both, 150 %") << "Card@2x.jpg" << false << QSize(158, 194) << true << card;
    QTest::newRow("both, twice the size") << "Card@2x.jpg" << false << card * 2 << true << card;
    // Beyond it the largest there is, never the small one scaled up.
    QTest::newRow("both, three times the size")
        << "Card@2x.jpg" << false << card * 3 << true << card;
    QTest::newRow("larger file in other letter case")
        << "CARD@2X.JPG" << false << card * 2 << true << card;
    // Own photos are stored at twice the card size under the file's own name.
    QTest::newRow("photo of twice the size") << "" << false << card * 2 << false << card * 2;
    // The file was changed after the larger one was written: that one shows the old picture.
    QTest::newRow("larger file older than the file")
        << "Card@2x.jpg" << true << card * 2 << false << card;
}

void TestSharpPictures::sourceChoice() {
    QFETCH(QString, larger);
    QFETCH(bool, older);
    QFETCH(QSize, box);
    QFETCH(bool, takesLarger);
    QFETCH(QSize, fileSize);
    writePicture(m_once, Qt::red, fileSize);
    if (!larger.isEmpty()) {
        writePicture(m_dir.filePath(larger), Qt::blue, kCard * 2);
        if (older) {
            QFile file(m_dir.filePath(larger));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
    }
    QWidget window;
    auto* picture = new PictureBox(&window);
    picture->setGeometry(QRect(QPoint(0, 0), box));
    QVERIFY(picture->loadPicture(m_once));
    // The file asked for, whichever was decoded.
    QCOMPARE(picture->pictureFile(), m_once);
    QCOMPARE(picture->sourceFile(), takesLarger ? m_dir.filePath(larger) : m_once);
    QCOMPARE(picture->picture().size(), takesLarger ? kCard * 2 : fileSize);
    const QImage shown = drawn(*picture);
    const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    QCOMPARE(centre.blue() > 200, takesLarger);
    QCOMPARE(centre.red() > 200, !takesLarger);
}

// Zoomed in the box takes the larger file, zoomed back the file itself: at 100 % a picture is
// drawn exactly as without larger files, also after a zoom. A shared picture (one back on every
// card place) is replaced only when it is too small for the place.
void TestSharpPictures::sourceFollowsTheZoom() {
    writePicture(m_twice, Qt::blue, kCard * 2);
    QWidget window;
    auto* place = new PictureBox(&window);
    place->setGeometry(QRect(QPoint(0, 0), kCard));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(place->loadPicture(m_once));
    QCOMPARE(place->sourceFile(), m_once);
    place->resize(kCard * 2);
    QCOMPARE(place->sourceFile(), m_twice);
    QCOMPARE(place->picture().size(), kCard * 2);
    place->resize(kCard);
    QCOMPARE(place->sourceFile(), m_once);
    QCOMPARE(place->picture().size(), kCard);

    // The picture one place decoded at 200 %, handed to the others, is kept by them.
    place->resize(kCard * 2);
    auto* other = new PictureBox(&window);
    other->setGeometry(QRect(QPoint(0, 0), kCard * 2));
    other->show();
    other->setPicture(place->picture(), m_once);
    other->resize(kCard * 2 - QSize(0, 1));
    QVERIFY(other->picture().cacheKey() == place->picture().cacheKey());
    other->resize(kCard);
    QCOMPARE(other->picture().size(), kCard);
    // The file's picture handed out at 100 % is replaced once the zoom makes it too small.
    place->resize(kCard);
    other->setPicture(place->picture(), m_once);
    other->resize(kCard * 2);
    QCOMPARE(other->sourceFile(), m_twice);
}

void TestSharpPictures::sharpAtTwiceTheSize_data() {
    sharpPictureRows();
}

// At 200 % a picture is as sharp as its larger file drawn at that size, and clearly sharper than
// its file scaled up (what the game drew before the larger files).
void TestSharpPictures::sharpAtTwiceTheSize() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, button);
    const QSize twice = QImage(folder + file).size() * 2;
    verifySharpAtTwice(drawnPicture(folder, file, button, twice), folder + file);
}

QTEST_MAIN(TestSharpPictures)
#include "test_sharppictures.moc"
