#include "picturesupport.h"

#include "files/settings.h"

#include <QColor>
#include <QImage>

namespace {

// Every picture a colour of its own, so two files never look alike.
void writePicture(const TempProgram& program, const QString& relative, QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 37) % 360, 160 + seed % 90, 200));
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
        lines << QStringLiteral("T:") + group.folder << QStringLiteral("T:") + group.folder
              << QStringLiteral("N:%1").arg(group.jokers)
              << QStringLiteral("N:%1").arg(group.pictures);
    program.write(QStringLiteral("Private.dat"), recordLines(lines));
    for (const TestGroup& group : groups)
        writeGroupPictures(program, QStringLiteral("PRI/") + group.folder + QLatin1Char('/'),
                           group);
}

void writePictureSet(const TempProgram& program, const QString& file, const QStringList& fields) {
    program.write(file, recordLines(fields));
}
