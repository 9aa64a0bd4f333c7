// Photos into card pictures: every orientation tag turns the picture upright, every shape is cut
// to the card around what catches the eye, and every kind of file that is no usable photo is
// left out with its own reason. The import runs off the caller's thread and stops on Cancel.
#include "platform/photoimport.h"

#include "nearcopyset.h"
#include "photosupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(PhotoProblem)
Q_DECLARE_METATYPE(PairKind)

class TestPhotoImport : public QObject {
    Q_OBJECT

private slots:
    void orientations_data();
    void orientations();
    void shapes_data();
    void shapes();
    void formats_data();
    void formats();
    void leftOut_data();
    void leftOut();
    void cutShort_data();
    void cutShort();
    void webpClaimsRefusedBeforeDecoding_data();
    void webpClaimsRefusedBeforeDecoding();
    void linksAndFolders();
    void nearCopies_data();
    void nearCopies();
    void labelledNearCopies_data();
    void labelledNearCopies();
    void importInOrderWithNearCopies();
    void cancelStopsSoon();
    void fullFolderStopsTheImport();

private:
    QString write(const QString& name, const QByteArray& bytes);
    CardLook lookOf(const QByteArray& jpeg);
    QTemporaryDir m_dir;
    QList<std::pair<PairKind, bool>> m_judged; // the labelled pairs: kind, judged near-copies
    QHash<QByteArray, CardLook> m_looks;
};

QString TestPhotoImport::write(const QString& name, const QByteArray& bytes) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestPhotoImport::orientations_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    for (int o = 0; o <= 8; ++o) {
        // In the card's shape (nothing cut away) and as a camera's 4:3 (the sides cut away).
        QTest::addRow("tag %d, card shape", o) << o << QSize(420, 516);
        QTest::addRow("tag %d, 3:4 photo", o) << o << QSize(600, 800);
    }
}

void TestPhotoImport::orientations() {
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    const QImage upright = quarteredPicture(size);
    const QString file =
        write(QStringLiteral("o%1_%2.jpg").arg(orientation).arg(size.width()),
              jpegWithOrientation(storedForOrientation(upright, orientation), orientation));
    const CardPicture card = makeCardPicture(file);
    QCOMPARE(card.problem, PhotoProblem::None);
    QCOMPARE(card.image.size(), PhotoCard::Size);
    // Each quarter of the card shows the colour of the same quarter of the upright picture.
    const int w = PhotoCard::Size.width(), h = PhotoCard::Size.height();
    const QPoint probes[4] = {
        {w / 8, h / 4}, {w - w / 8, h / 4}, {w / 8, h - h / 4}, {w - w / 8, h - h / 4}};
    for (int q = 0; q < 4; ++q) {
        const QColor seen = averageAround(card.image, probes[q].x(), probes[q].y());
        QVERIFY2(closeColours(seen, QuarterColours[q]),
                 qPrintable(QStringLiteral("quarter %1 is %2").arg(q).arg(seen.name())));
    }
}

void TestPhotoImport::shapes_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("patch");
    // The busy patch is what a family photographed; the flat blue is sky or wall.
    QTest::newRow("landscape, patch on the right") << QSize(1600, 900) << QPoint(1300, 450);
    QTest::newRow("portrait, sky above the patch") << QSize(600, 1600) << QPoint(300, 1350);
    QTest::newRow("panorama, patch at the left end") << QSize(4000, 600) << QPoint(350, 300);
    QTest::newRow("exactly one card") << QSize(105, 129) << QPoint(52, 64);
    // Narrower than two cards: cut at its own size, enlarged after the cut.
    QTest::newRow("strip, patch near the bottom") << QSize(150, 6000) << QPoint(75, 5400);
    QTest::newRow("band, patch near the left") << QSize(1200, 180) << QPoint(250, 90);
}

void TestPhotoImport::shapes() {
    QFETCH(QSize, size);
    QFETCH(QPoint, patch);
    const int patchSize = qMin(size.width(), size.height()) / 2;
    const QString file =
        write(QStringLiteral("shape_%1x%2.jpg").arg(size.width()).arg(size.height()),
              jpegWithOrientation(skyWithPatch(size, patch, patchSize), 1));
    const CardPicture card = makeCardPicture(file);
    QCOMPARE(card.problem, PhotoProblem::None);
    QCOMPARE(card.image.size(), PhotoCard::Size);
    // Never squeezed: the patch's cells stay square, and the card's middle is the patch.
    const QColor middle = averageAround(card.image, 105, 129);
    QVERIFY2(middle.red() > 150 && middle.blue() < 120, qPrintable(middle.name()));
    QVERIFY(card.image.format() == QImage::Format_RGB888);
}

void TestPhotoImport::formats_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("PNG") << "f.png";
    QTest::newRow("BMP") << "f.bmp";
    QTest::newRow("WebP") << "f.webp";
    QTest::newRow("TIFF") << "f.tif";
    QTest::newRow("GIF") << "f.gif";
    QTest::newRow("HEIC") << "f.heic";
}

void TestPhotoImport::formats() {
    QFETCH(QString, file);
    const QImage upright = quarteredPicture(QSize(210, 258));
    const QString path = m_dir.filePath(file);
    const bool qtWrites =
        file.endsWith(QLatin1String(".png")) || file.endsWith(QLatin1String(".bmp"));
    if (qtWrites)
        QVERIFY(upright.save(path));
    else if (!saveWithLibrary(upright, path))
        QSKIP("the picture library cannot write this format here");
    const CardPicture card = makeCardPicture(path);
    QCOMPARE(card.problem, PhotoProblem::None);
    QVERIFY(closeColours(averageAround(card.image, 20, 20), QuarterColours[0]));
    QVERIFY(closeColours(averageAround(card.image, 190, 240), QuarterColours[3]));
}

void TestPhotoImport::leftOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PhotoProblem>("problem");
    const QByteArray good = jpegWithOrientation(quarteredPicture(QSize(420, 516)), 6);
    QByteArray claim = jpegWithOrientation(quarteredPicture(QSize(420, 516)), 0);
    // The frame header (SOF0) claims 50,000 x 50,000 pixels; the data stays small.
    const qsizetype sof = claim.indexOf("\xff\xc0");
    QVERIFY(sof > 0);
    claim[sof + 5] = char(0xc3);
    claim[sof + 6] = char(0x50);
    claim[sof + 7] = char(0xc3);
    claim[sof + 8] = char(0x50);

    QTest::newRow("text file named .jpg")
        << "notes.jpg" << QByteArray("Einkaufsliste\n") << PhotoProblem::NotAPicture;
    QTest::newRow("0 bytes") << "empty.jpg" << QByteArray() << PhotoProblem::Empty;
    QTest::newRow("cut off") << "cut.jpg" << good.left(good.size() / 2) << PhotoProblem::Damaged;
    QTest::newRow("JPEG start, then noise")
        << "noise.jpg" << QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(3000, '\x5a')
        << PhotoProblem::Damaged;
    QTest::newRow("too narrow") << "narrow.png" << QByteArray() << PhotoProblem::TooSmall;
    QTest::newRow("too low once upright")
        << "low.jpg" << jpegWithOrientation(quarteredPicture({128, 300}), 6)
        << PhotoProblem::TooSmall;
    QTest::newRow("PNG claiming 50000 x 50000")
        << "claim.png" << pngClaiming(50000, 50000) << PhotoProblem::TooLarge;
    QTest::newRow("JPEG claiming 50000 x 50000") << "claim.jpg" << claim << PhotoProblem::TooLarge;
    // A PNG may have to be decoded whole: 8000 x 8000 is refused before, a JPEG of it not.
    QTest::newRow("PNG claiming 8000 x 8000")
        << "claim8000.png" << pngClaiming(8000, 8000) << PhotoProblem::TooLarge;
    // One colour over 10 million pixels packs into a few KB: no photo is that small for its size.
    QImage plain(4000, 2500, QImage::Format_Grayscale8);
    plain.fill(100);
    QByteArray plainPng;
    QBuffer buffer(&plainPng);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && plain.save(&buffer, "PNG"));
    QTest::newRow("PNG of one colour, 4000 x 2500")
        << "plain.png" << plainPng << PhotoProblem::TooLarge;
    // A JPEG is read at an eighth of its size: its few KB decode to a few pixels only.
    QTest::newRow("JPEG of one colour, 4000 x 2500")
        << "plain.jpg" << jpegWithOrientation(plain.convertToFormat(QImage::Format_RGB32), 1)
        << PhotoProblem::None;
    QTest::newRow("hostile name") << "-rf ;\n$(rm x)[shrink=8]\"\xe2\x80\xae.jpg" << good
                                  << PhotoProblem::None;
}

void TestPhotoImport::leftOut() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(PhotoProblem, problem);
    QString path;
    if (name == QLatin1String("narrow.png")) {
        path = m_dir.filePath(name);
        QVERIFY(quarteredPicture(QSize(100, 400)).save(path));
    } else {
        path = write(name, bytes);
    }
    QCOMPARE(makeCardPicture(path).problem, problem);
    // The list shows the name without its line end and direction mark.
    const QList<PhotoSource> listed = chosenPhotos({path});
    QCOMPARE(listed.size(), 1);
    QVERIFY(!listed[0].name.contains(QLatin1Char('\n')));
    QVERIFY(!listed[0].name.contains(QChar(0x202E)));
}

void TestPhotoImport::cutShort_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("GIF") << "whole.gif";
    QTest::newRow("BMP") << "whole.bmp";
}

// A GIF or BMP cut short is damaged like a JPEG cut short, not a garbled card.
void TestPhotoImport::cutShort() {
    QFETCH(QString, file);
    const QString whole = m_dir.filePath(file);
    const QImage picture = skyWithPatch(QSize(420, 516), QPoint(210, 258), 150);
    if (file.endsWith(QLatin1String(".bmp")))
        QVERIFY(picture.save(whole));
    else if (!saveWithLibrary(picture, whole))
        QSKIP("the picture library cannot write this format here");
    QFile in(whole);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    QCOMPARE(makeCardPicture(whole).problem, PhotoProblem::None);
    const QString cut = write(QStringLiteral("cut_") + file, bytes.left(bytes.size() / 2));
    QCOMPARE(makeCardPicture(cut).problem, PhotoProblem::Damaged);
}

void TestPhotoImport::webpClaimsRefusedBeforeDecoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lossy 16383 x 16383") << webpClaiming("VP8 ", 16383, 16383);
    QTest::newRow("lossless 16384 x 16384") << webpClaiming("VP8L", 16384, 16384);
    QTest::newRow("extended 20000 x 20000") << webpClaiming("VP8X", 20000, 20000);
    QTest::newRow("lossy 10606 x 7961") << webpClaiming("VP8 ", 10606, 7961);
}

// The library would set aside the whole canvas (up to 1.6 GB) while reading the header.
void TestPhotoImport::webpClaimsRefusedBeforeDecoding() {
    QFETCH(QByteArray, bytes);
    const QString path = write(QStringLiteral("claim.webp"), bytes);
    QCOMPARE(makeCardPicture(path).problem, PhotoProblem::TooLarge);
    QVERIFY2(pictureLibraryPeakMemory() < 300'000'000,
             qPrintable(QString::number(pictureLibraryPeakMemory())));
}

void TestPhotoImport::linksAndFolders() {
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret.jpg"));
    QFile secretFile(secret);
    QVERIFY(secretFile.open(QIODevice::WriteOnly));
    secretFile.write(jpegWithOrientation(quarteredPicture({210, 258}), 1));
    secretFile.close();

    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QByteArray photo = jpegWithOrientation(quarteredPicture({210, 258}), 1);
    QFile a(dir.filePath(QStringLiteral("a.jpg")));
    QVERIFY(a.open(QIODevice::WriteOnly));
    a.write(photo);
    a.close();
    QVERIFY(dir.mkdir(QStringLiteral("x.jpg")));
    QVERIFY(QFile::link(secret, dir.filePath(QStringLiteral("b_out.jpg"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("a.jpg")),
                        dir.filePath(QStringLiteral("c_in.jpg"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.jpg")),
                        dir.filePath(QStringLiteral("d_dangling.jpg"))));
    QFile hidden(dir.filePath(QStringLiteral(".thumbnails.jpg")));
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    hidden.close();

    const QList<PhotoSource> sources = photosInFolder(folder.path());
    QStringList seen;
    for (const PhotoSource& s : sources)
        seen << s.name + QLatin1Char('=') + QString::number(int(s.problem));
    QCOMPARE(seen, (QStringList{
                       QStringLiteral("a.jpg=%1").arg(int(PhotoProblem::None)),
                       QStringLiteral("b_out.jpg=%1").arg(int(PhotoProblem::LinkOutside)),
                       QStringLiteral("c_in.jpg=%1").arg(int(PhotoProblem::None)),
                       QStringLiteral("d_dangling.jpg=%1").arg(int(PhotoProblem::Unreadable)),
                       QStringLiteral("x.jpg=%1").arg(int(PhotoProblem::Folder)),
                   }));
    // The link inside is read through its target; the folder is refused even when asked for.
    QCOMPARE(sources[2].path, QFileInfo(dir.filePath(QStringLiteral("a.jpg"))).canonicalFilePath());
    QCOMPARE(makeCardPicture(dir.filePath(QStringLiteral("x.jpg"))).problem, PhotoProblem::Folder);
    // A pipe is never opened for reading (that would wait for ever).
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe.jpg")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QCOMPARE(makeCardPicture(QString::fromUtf8(fifo)).problem, PhotoProblem::NotAPicture);
}

void TestPhotoImport::nearCopies_data() {
    QTest::addColumn<QImage>("first");
    QTest::addColumn<QImage>("second");
    QTest::addColumn<bool>("copies");
    const QImage sky = skyWithPatch(QSize(800, 600), QPoint(400, 300), 300);
    QTest::newRow("the same photo") << sky << sky << true;
    QTest::newRow("saved smaller")
        << sky << sky.scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) << true;
    QTest::newRow("patch moved a lot")
        << sky << skyWithPatch(QSize(800, 600), QPoint(150, 150), 200) << false;
    QTest::newRow("quarters turned")
        << quarteredPicture(QSize(420, 516))
        << storedForOrientation(quarteredPicture(QSize(420, 516)), 3) << false;
    QImage red(QSize(420, 516), QImage::Format_RGB32), blue = red;
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    QTest::newRow("plain red, plain blue") << red << blue << false;
}

void TestPhotoImport::nearCopies() {
    QFETCH(QImage, first);
    QFETCH(QImage, second);
    QFETCH(bool, copies);
    const QString a = write(QStringLiteral("nc_a.jpg"), jpegWithOrientation(first, 1, 95));
    const QString b = write(QStringLiteral("nc_b.jpg"), jpegWithOrientation(second, 1, 70));
    const CardPicture ca = makeCardPicture(a), cb = makeCardPicture(b);
    QCOMPARE(ca.problem, PhotoProblem::None);
    QCOMPARE(cb.problem, PhotoProblem::None);
    QCOMPARE(::nearCopies(cardLook(ca.image), cardLook(cb.image)), copies);
}

CardLook TestPhotoImport::lookOf(const QByteArray& jpeg) {
    if (!m_looks.contains(jpeg)) {
        const CardPicture card = makeCardPicture(write(QStringLiteral("labelled.jpg"), jpeg));
        if (card.problem != PhotoProblem::None)
            qFatal("a labelled photo cannot be read");
        m_looks.insert(jpeg, cardLook(card.image));
    }
    return m_looks.value(jpeg);
}

// The figures the check reaches on a labelled set, through the whole way a photo takes (read,
// cut to the card, looked at): one photo saved again, smaller, cut or taken a step aside must
// be found; different photos of one place or in the same colours must both be kept.
void TestPhotoImport::labelledNearCopies_data() {
    QTest::addColumn<PairKind>("kind");
    QTest::addColumn<int>("wrongAtMost"); // of 20 pairs each
    // Misses where the card's cut jumped to another part of the photo, and false alarms where it
    // fell on the part of one place that both photos share, are beyond what cards can show.
    QTest::newRow("saved again") << PairKind::Reencoded << 0;
    QTest::newRow("saved smaller") << PairKind::Resized << 0;
    QTest::newRow("cut a little") << PairKind::Cropped << 4;
    QTest::newRow("camera turned") << PairKind::Shifted << 3;
    QTest::newRow("a step aside") << PairKind::Stereo << 5;
    QTest::newRow("same place, other things") << PairKind::SamePlace << 2;
    QTest::newRow("same colours") << PairKind::SameColours << 0;
    QTest::newRow("same patch colours") << PairKind::Patches << 0;
    QTest::newRow("other places") << PairKind::OtherScene << 0;
}

void TestPhotoImport::labelledNearCopies() {
    QFETCH(PairKind, kind);
    QFETCH(int, wrongAtMost);
    if (m_judged.isEmpty()) {
        for (const PhotoPair& pair : nearCopyPairs(10))
            m_judged.append({pair.kind, ::nearCopies(lookOf(pair.first), lookOf(pair.second))});
    }
    int pairs = 0, wrong = 0;
    for (const auto& [k, judged] : m_judged) {
        if (k != kind)
            continue;
        ++pairs;
        wrong += judged != isNearCopy(kind);
    }
    QCOMPARE(pairs, 20);
    qInfo("%s: %d of %d %s", qPrintable(pairKindName(kind)), wrong, pairs,
          isNearCopy(kind) ? "missed" : "false alarms");
    QVERIFY2(wrong <= wrongAtMost, qPrintable(QString::number(wrong)));
}

void TestPhotoImport::importInOrderWithNearCopies() {
    QTemporaryDir photos, work;
    const QDir dir(photos.path());
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    for (int i = 0; i < 6; ++i)
        put(QStringLiteral("p%1.jpg").arg(i),
            jpegWithOrientation(
                storedForOrientation(skyWithPatch({800, 600}, QPoint(250 + 60 * i, 300), 400, i),
                                     1 + i % 8),
                1 + i % 8));
    put(QStringLiteral("p2_again.jpg"),
        jpegWithOrientation(skyWithPatch({800, 600}, QPoint(370, 300), 400, 2), 1, 60));
    put(QStringLiteral("readme.txt"), "no picture");

    PhotoImport import(photosInFolder(photos.path()), work.path());
    QSignalSpy finished(&import, &PhotoImport::finished);
    QSignalSpy progress(&import, &PhotoImport::progress);
    import.start();
    QVERIFY(finished.wait(60000));
    QCOMPARE(progress.last().at(0).toInt(), 8);
    QCOMPARE(progress.last().at(1).toInt(), 8);

    QStringList kept;
    for (int i = 0; i < import.results().size(); ++i) {
        const PhotoImport::Result& r = import.results()[i];
        if (r.problem == PhotoProblem::None) {
            kept << import.sources()[i].name;
            QVERIFY(QFile::exists(r.card));
            QCOMPARE(QImage(r.card).size(), PhotoCard::Size);
        }
    }
    QCOMPARE(kept, (QStringList{"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg", "p5.jpg"}));
    // Names sort "p2.jpg" before "p2_again.jpg": the later one is the copy, its card is gone.
    const PhotoImport::Result& again = import.results()[3];
    QCOMPARE(import.sources()[3].name, QStringLiteral("p2_again.jpg"));
    QCOMPARE(again.problem, PhotoProblem::NearCopy);
    QCOMPARE(again.copyOf, 2);
    QCOMPARE(import.results()[7].problem, PhotoProblem::NotAPicture);
    QCOMPARE(QDir(work.path()).entryList(QDir::Files).size(), 6);
}

void TestPhotoImport::cancelStopsSoon() {
    QTemporaryDir photos, work;
    const QByteArray photo =
        jpegWithOrientation(skyWithPatch({3000, 2000}, QPoint(1500, 1000), 800), 6);
    for (int i = 0; i < 300; ++i) {
        QFile file(
            QDir(photos.path()).filePath(QStringLiteral("%1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(photo);
    }
    PhotoImport import(photosInFolder(photos.path()), work.path());
    QSignalSpy finished(&import, &PhotoImport::finished);
    QSignalSpy progress(&import, &PhotoImport::progress);
    import.start();
    QVERIFY(progress.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(import.done() >= 3, 30000);
    QElapsedTimer timer;
    timer.start();
    import.cancel();
    QVERIFY(finished.wait(10000));
    // The photos in hand are finished, no more: on a busy machine a photo of this size may take
    // a good second, far below the whole folder.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(import.done() < 300);
    QVERIFY(!import.running());
}

void TestPhotoImport::fullFolderStopsTheImport() {
    QTemporaryDir photos;
    for (int i = 0; i < 20; ++i) {
        QFile file(QDir(photos.path()).filePath(QStringLiteral("%1.jpg").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(jpegWithOrientation(quarteredPicture({420, 516}), 1));
    }
    // A work folder that vanished stands for any write that fails (a full disk, a pulled stick).
    PhotoImport import(photosInFolder(photos.path()), photos.filePath(QStringLiteral("gone")));
    QSignalSpy finished(&import, &PhotoImport::finished);
    import.start();
    QVERIFY(finished.wait(30000));
    QVERIFY(import.writeFailed());
    QVERIFY(import.cancelled());
}

QTEST_MAIN(TestPhotoImport)
#include "test_photoimport.moc"
