#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Photos made by the tests: pictures painted with QPainter, and the bytes a camera would write.

// A picture whose four quarters differ (red, green / blue, yellow as seen upright), so any turn
// or mirror shows.
QImage quarteredPicture(const QSize& size);
// The colours of the four quarters, top left, top right, bottom left, bottom right.
extern const QColor QuarterColours[4];

// The stored pixels that a viewer shows as `upright` after applying EXIF orientation 1 .. 8.
QImage storedForOrientation(const QImage& upright, int orientation);

// JPEG bytes of the picture, with an EXIF block (APP1, big-endian TIFF, one IFD) holding the
// orientation tag when orientation is 1 .. 8, none when 0.
QByteArray jpegWithOrientation(const QImage& picture, int orientation, int quality = 90);

// The same JPEG bytes with that EXIF block inserted after the start of image.
QByteArray withOrientationTag(const QByteArray& jpeg, int orientation);

// A flat "sky" with a small busy, colourful patch at patchCentre: where a card should be cut.
// Patches of different seeds are different pictures.
QImage skyWithPatch(const QSize& size, const QPoint& patchCentre, int patchSize, int seed = 7);

// count photos of different content into folder, "Foto_01.jpg" ..., each upright when shown
// (orientation tags 1 .. 8 in turn); returns their paths.
QStringList writePhotos(const QString& folder, int count, const QSize& size = QSize(800, 600));

// A PNG that claims width x height pixels: a valid signature and IHDR, a tiny IDAT, IEND.
QByteArray pngClaiming(quint32 width, quint32 height);

// A WebP file of about 2 KB whose first chunk claims width x height pixels: "VP8 " (lossy, at most
// 16383 x 16383), "VP8L" (lossless, at most 16384 x 16384) or "VP8X" (extended).
QByteArray webpClaiming(const char* chunk, quint32 width, quint32 height);

// The most memory the picture library has held at once in this process, in bytes.
qint64 pictureLibraryPeakMemory();

// The picture written by the picture library in the format of the file's extension (.webp,
// .tif, .heic, .gif); false when the library cannot write it here.
bool saveWithLibrary(const QImage& picture, const QString& file);

// The colour of a card at (x, y), averaged over a 9 x 9 square.
QColor averageAround(const QImage& image, int x, int y);
// Whether two colours are within tolerance per channel.
bool closeColours(const QColor& a, const QColor& b, int tolerance = 60);
