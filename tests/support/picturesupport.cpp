/*
 * Fills a temporary program folder with the record files and small pictures of test catalogues,
 * and measures how sharply a picture is drawn on screen. writeStandardCatalogue and
 * writePrivateCatalogue write their records through recordLines and TempProgram, then call
 * writeGroupPictures per group, which paints each picture through writePicture. The sharpness
 * checks chain the other way: sharpPictureRows supplies data rows, drawnPicture renders one file
 * in a real widget, and verifySharpAtTwice compares that grab with the file's @2x neighbour using
 * sharpness.
 */
#include "picturesupport.h"

#include "files/settings.h"
#include "widgets/picturebutton.h"

#include <QColor>
#include <QImage>
#include <QTest>

namespace {

// Every picture a colour of its own, so two files never look alike.
void writePicture(const TempProgram& program, const QString& relative, QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    // Hue steps 37 degrees per seed and saturation runs 160 .. 249: seed 10 gives hue 10,
    // saturation 170.
    image.fill(QColor::fromHsv((seed * 37) % 360, 160 + seed % 90, 200));
    // Makes the folder part first: "KXP/Tiere/K0001.jpg" makes "KXP/Tiere".
    program.makeDir(relative.section(QLatin1Char('/'), 0, -2));
    image.save(program.path(relative), "JPG", 90);
}

QString padded(const char* stem, int n, int width) {
    return QString::fromLatin1(stem) + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

} // namespace

void writeGroupPictures(const TempProgram& program, const QString& folder, const TestGroup& group) {
    const int faces = group.facesOnDisk < 0 ? group.pictures : group.facesOnDisk;
    const int jokers = group.jokersOnDisk < 0 ? group.jokers : group.jokersOnDisk;
    const int base = int(qHash(folder) % 1000);
    // Faces start at 0, so pictures = 12 writes K0000 .. K0012, thirteen files; jokers start at 1.
    // Seeds start from a hash of the folder and jokers add 500, so faces and jokers of one folder
    // get different seeds unless a group has more than 500 faces.
    for (int n = 0; n <= faces; ++n)
        writePicture(program, folder + padded("K", n, 4) + QStringLiteral(".jpg"), group.size,
                     base + n);
    for (int j = 1; j <= jokers; ++j)
        writePicture(program, folder + padded("J", j, 2) + QStringLiteral(".jpg"), group.size,
                     base + 500 + j);
}

void writeBacks(const TempProgram& program, const QString& folder, int count) {
    for (int b = 1; b <= count; ++b)
        writePicture(program,
                     QStringLiteral("KXX/") + folder + QLatin1Char('/') + padded("R", b, 4) +
                         QStringLiteral(".jpg"),
                     QSize(21, 26), b * 7 + int(qHash(folder) % 100));
}

void writeStandardCatalogue(const TempProgram& program, const QList<TestGroup>& groups, int backs) {
    program.write(QStringLiteral("KXX/KX_Max.ini"),
                  recordLines({QStringLiteral("T:") + fileHeader(), QStringLiteral("T:[Gruppen]"),
                               QStringLiteral("N:%1").arg(groups.size()),
                               QStringLiteral("T:[Rücken]"), QStringLiteral("N:%1").arg(backs)}));
    QStringList catalogue = {QStringLiteral("T:Katalog")};
    for (const TestGroup& group : groups)
        catalogue << QStringLiteral("T:") + group.folder << QStringLiteral("T:") + group.folder
                  << QStringLiteral("N:%1").arg(group.jokers)
                  << QStringLiteral("N:%1").arg(group.pictures)
                  << QStringLiteral("N:%1").arg(group.backStyle);
    program.write(QStringLiteral("KXX/KX_KDaten.dat"), recordLines(catalogue));
    for (const char* suffix : {"de", "en", "es", "fr", "nl"}) {
        // German texts carry no suffix and the others " en", " fr" and so on, so each language's
        // texts can be told apart.
        const QString tail = QLatin1String(suffix) == QLatin1String("de")
                                 ? QString()
                                 : QLatin1Char(' ') + QLatin1String(suffix);
        QStringList texts = {QStringLiteral("T:Texte")};
        for (int g = 1; g <= groups.size(); ++g)
            texts << QStringLiteral("T:%1").arg(g)
                  << QStringLiteral("T:Title %1%2").arg(g).arg(tail)
                  << QStringLiteral("T:Text %1%2").arg(g).arg(tail);
        program.write(QStringLiteral("KXX/Sprache_%1.dat").arg(QLatin1String(suffix)),
                      recordLines(texts));
    }
    for (const TestGroup& group : groups)
        writeGroupPictures(program, QStringLiteral("KXP/") + group.folder + QLatin1Char('/'),
                           group);
}

void writePrivateCatalogue(const TempProgram& program, const QList<TestGroup>& groups) {
    QStringList lines = {QStringLiteral("T:Private"), QStringLiteral("T:Bilder"),
                         QStringLiteral("N:%1").arg(groups.size())};
    for (const TestGroup& group : groups)
        lines << QStringLiteral("T:") + (group.name.isNull() ? group.folder : group.name)
              << QStringLiteral("T:") + group.folder << QStringLiteral("N:%1").arg(group.jokers)
              << QStringLiteral("N:%1").arg(group.pictures);
    program.write(QStringLiteral("Private.dat"), recordLines(lines));
    for (const TestGroup& group : groups)
        writeGroupPictures(program, QStringLiteral("PRI/") + group.folder + QLatin1Char('/'),
                           group);
}

void writePictureSet(const TempProgram& program, const QString& file, const QStringList& fields) {
    program.write(file, recordLines(fields));
}

// Border pixels are skipped because their neighbours fall outside, and the sum is divided by the
// inner pixel count. A flat picture gives 0; one white pixel inside a black one adds 4 x 255 at
// itself and 255 at each of its four neighbours, 2040 in all.
double sharpness(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 1; y + 1 < grey.height(); ++y) {
        const uchar* above = grey.constScanLine(y - 1);
        const uchar* line = grey.constScanLine(y);
        const uchar* below = grey.constScanLine(y + 1);
        for (int x = 1; x + 1 < grey.width(); ++x)
            sum += qAbs(4 * line[x] - line[x - 1] - line[x + 1] - above[x] - below[x]);
    }
    // Needs at least 3 x 3 pixels, or the divisor is zero or negative.
    return sum / double((grey.width() - 2) * (grey.height() - 2));
}

// A failing QVERIFY2 or QCOMPARE returns from this helper only; the calling test goes on unless it
// checks QTest::currentTestFailed().
void verifySharpAtTwice(const QImage& shown, const QString& file) {
    const QImage once(file);
    QVERIFY2(!once.isNull(), qPrintable(file));
    const QImage twice(file.chopped(4) + QStringLiteral("@2x.jpg"));
    QCOMPARE(twice.size(), once.size() * 2);
    QCOMPARE(shown.size(), twice.size());
    const double sharp = sharpness(shown);
    const double reference = sharpness(twice);
    const double scaledUp =
        sharpness(once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QVERIFY2(qAbs(sharp - reference) <= 0.03 * reference,
             qPrintable(QStringLiteral("drawn %1, larger file %2").arg(sharp).arg(reference)));
    // The drawn picture must match the larger file within 3 % and beat smooth upscaling by half
    // again, so drawing the small file scaled up fails.
    QVERIFY2(sharp >= 1.5 * scaledUp,
             qPrintable(QStringLiteral("drawn %1, scaled up %2").arg(sharp).arg(scaledUp)));
}

void sharpPictureRows() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("button");
    const QString data = QStringLiteral(KLAPPIX_DATA_DIR "/");
    QTest::newRow("card face") << data + "KXP/Tiere/"
                               << "K0001.jpg" << false;
    QTest::newRow("card with a drawn sign") << data + "KXP/Zeichen/"
                                            << "K0001.jpg" << false;
    QTest::newRow("joker") << data + "KXP/Essen/"
                           << "J01.jpg" << false;
    QTest::newRow("back") << data + "KXX/XRn/"
                          << "R0001.jpg" << false;
    QTest::newRow("glossy back") << data + "KXX/XRr2/"
                                 << "R0005.jpg" << false;
    QTest::newRow("bar button") << data + "KXX/Gra/"
                                << "Button01n.jpg" << true;
}

QImage drawnPicture(const QString& folder, const QString& file, bool button, const QSize& size) {
    QWidget window;
    GameState state;
    state.folders.graphicsDir = folder;
    PictureBox* box =
        button ? new PictureButton(state, file, file, &window) : new PictureBox(&window);
    box->setGeometry(QRect(QPoint(0, 0), size));
    if (!button && !box->loadPicture(folder + file))
        return {};
    window.show();
    // A null result means the load failed, the window never showed, or the box did not keep the
    // asked size; grab() renders at the screen's device pixel ratio, so the image is in device
    // pixels.
    if (!QTest::qWaitForWindowExposed(&window) || box->size() != size)
        return {};
    return box->grab().toImage();
}
