#pragma once

#include "engine/random.h"
#include "files/catalogue.h"
#include "filesupport.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// One picture group of a test catalogue. Faces 0 (bonus) .. facesOnDisk and jokers
// 1 .. jokersOnDisk are written as small pictures; -1 means "all the catalogue lists".
struct TestGroup {
    QString folder;
    int jokers = 4;
    int pictures = 12;
    int backStyle = 0;
    int facesOnDisk = -1;
    int jokersOnDisk = -1;
    QSize size = QSize(21, 26); // a photo: QSize(4000, 3000)
    QString name = {};          // an own group's name in Private.dat; null: its folder
};

// Writes KX_Max.ini (with backs), KX_KDaten.dat, Sprache_de.dat .. _nl.dat ("Title g" and
// "Text g" in German, "Title g en" ... in the others) and the pictures below KXP/.
void writeStandardCatalogue(const TempProgram& program, const QList<TestGroup>& groups,
                            int backs = 24);
// Writes Private.dat and the pictures below PRI/.
void writePrivateCatalogue(const TempProgram& program, const QList<TestGroup>& groups);
// Writes backs R0001 .. R<count> into KXX/<folder>/ (XRn, XRr, ...).
void writeBacks(const TempProgram& program, const QString& folder, int count);
// A picture-set file with these fields (texts quoted), and its pictures below the set's folder.
void writePictureSet(const TempProgram& program, const QString& file, const QStringList& fields);
// The pictures of a group into folder (below the program folder).
void writeGroupPictures(const TempProgram& program, const QString& folder, const TestGroup& group);

// Scripted draws: always the same value.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(double value) : m_value(value) {}
    double next() override { return m_value; }

private:
    double m_value;
};

// Remembers whether the catalogue failed instead of ending anything.
class RecordingCatalogueFailure final : public CatalogueFailure {
public:
    int calls = 0;
    void picturesMissing() override { ++calls; }
};

// High-frequency energy of a picture: the mean absolute Laplacian of its grey values. Edges drawn
// sharp give a high value, the same edges blurred by scaling up a smaller picture a lower one.
double sharpness(const QImage& picture);

// A picture shown at twice the size of its file (device pixels) is as sharp as the larger file
// beside it (within 3 %) and clearly sharper than the file scaled up. file: the smaller one.
void verifySharpAtTwice(const QImage& shown, const QString& file);

// Rows (folder, file, button) of pictures of the data tree to check for sharpness: card faces
// (drawn emoji, a drawn sign), a joker, backs and bar buttons.
void sharpPictureRows();
// The picture of a file drawn by a picture box (a picture button for button) of this size in
// layout pixels, as it is on the screen (device pixels).
QImage drawnPicture(const QString& folder, const QString& file, bool button, const QSize& size);
