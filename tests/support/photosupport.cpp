/*
 * Makes test photos and camera-style files without a camera. Pictures are painted with QPainter,
 * turned by storedForOrientation into the pixels a given EXIF orientation tag expects, saved as
 * JPEG and given a hand-built APP1 block; writePhotos chains these steps for a folder of photos.
 * Other helpers forge PNG and WebP headers that claim any size over almost no pixel data, write
 * formats Qt lacks through libvips, and read colours back for checks. libvips is the only shared
 * state, started once by the first saveWithLibrary call.
 */
#include "photosupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTransform>

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <vips/vips.h>
#pragma pop_macro("signals")

const QColor QuarterColours[4] = {QColor(220, 30, 30), QColor(30, 180, 40), QColor(30, 60, 220),
                                  QColor(240, 220, 30)};

QImage quarteredPicture(const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, QuarterColours[0]);
    painter.fillRect(w, 0, size.width() - w, h, QuarterColours[1]);
    painter.fillRect(0, h, w, size.height() - h, QuarterColours[2]);
    painter.fillRect(w, h, size.width() - w, size.height() - h, QuarterColours[3]);
    return picture;
}

// Flips, the half turn and both transposes (tags 2, 3, 4, 5, 7) undo themselves, so those cases
// apply the tag's own operation; tags 6 and 8 undo each other, so each turns the other way. Tag 1
// and any value outside 1 .. 8 return the picture unchanged.
QImage storedForOrientation(const QImage& upright, int orientation) {
    // Each tag says what a viewer does to the stored pixels; the stored pixels are its inverse.
    const QTransform transpose(0, 1, 1, 0, 0, 0);
    switch (orientation) {
    case 2:
        return upright.mirrored(true, false);
    case 3:
        return upright.mirrored(true, true);
    case 4:
        return upright.mirrored(false, true);
    case 5:
        return upright.transformed(transpose);
    case 6: // shown turned clockwise: stored turned anticlockwise
        return upright.transformed(QTransform().rotate(-90));
    case 7:
        return upright.transformed(transpose).mirrored(true, true);
    case 8:
        return upright.transformed(QTransform().rotate(90));
    default:
        return upright;
    }
}

namespace {

void put16(QByteArray& out, quint16 v) {
    out.append(char(v >> 8)).append(char(v & 0xff));
}
void put32(QByteArray& out, quint32 v) {
    put16(out, quint16(v >> 16));
    put16(out, quint16(v & 0xffff));
}

// The CRC-32 of PNG chunks, one bit at a time: 0u - (crc & 1u) is all ones when the low bit is set
// and zero otherwise, so the polynomial is mixed in only then.
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void pngChunk(QByteArray& out, const char* type, const QByteArray& body) {
    put32(out, quint32(body.size()));
    const QByteArray typed = QByteArray(type) + body;
    out.append(typed);
    put32(out, crc32(typed));
}

} // namespace

QByteArray jpegWithOrientation(const QImage& picture, int orientation, int quality) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", quality);
    return withOrientationTag(jpeg, orientation);
}

// Values outside 1 .. 8 return the bytes unchanged. The EXIF block is 32 bytes: the 6-byte name,
// an 8-byte TIFF header, a 2-byte count, one 12-byte entry and the 4-byte next link; offset 8
// counts from "MM", so the IFD follows the header at once.
QByteArray withOrientationTag(const QByteArray& jpeg, int orientation) {
    if (orientation < 1 || orientation > 8)
        return jpeg;
    QByteArray exif("Exif\0\0", 6);
    exif.append("MM\0\x2a", 4); // big-endian TIFF
    put32(exif, 8);             // the first IFD follows the header
    put16(exif, 1);             // one entry
    put16(exif, 0x0112);        // Orientation
    put16(exif, 3);             // SHORT
    put32(exif, 1);             // one value
    put16(exif, quint16(orientation));
    put16(exif, 0); // the value field is four bytes
    put32(exif, 0); // no next IFD
    QByteArray segment("\xff\xe1", 2);
    // A JPEG segment length counts its own two bytes but not the marker: 32 + 2 = 34.
    put16(segment, quint16(exif.size() + 2));
    segment.append(exif);
    return jpeg.left(2) + segment + jpeg.mid(2); // right after the start of image
}

QImage skyWithPatch(const QSize& size, const QPoint& patchCentre, int patchSize, int seed) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(150, 190, 235));
    QPainter painter(&picture);
    QRandomGenerator random{quint32(seed)};
    // Cells are at least 4 pixels, and a 450 patch gives 37-pixel cells; the seeded generator
    // repeats the same cells for the same seed.
    const int cell = qMax(4, patchSize / 12);
    const QRect patch(patchCentre - QPoint(patchSize / 2, patchSize / 2),
                      QSize(patchSize, patchSize));
    for (int y = patch.top(); y < patch.bottom(); y += cell) {
        for (int x = patch.left(); x < patch.right(); x += cell) {
            const bool red = random.bounded(2) == 0;
            painter.fillRect(x, y, cell, cell, red ? QColor(230, 20, 20) : QColor(250, 220, 0));
        }
    }
    return picture;
}

QStringList writePhotos(const QString& folder, int count, const QSize& size) {
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // Tags cycle 1 .. 8, the ninth photo taking tag 1 again; the stored pixels are the tag's
        // inverse, so each photo shows upright.
        const int tag = 1 + i % 8;
        const QImage upright = skyWithPatch(size, QPoint(size.width() / 2, size.height() / 2),
                                            qMin(size.width(), size.height()) * 3 / 4, 100 + i);
        const QString file = QDir(folder).filePath(
            QStringLiteral("Foto_%1.jpg").arg(i + 1, 2, 10, QLatin1Char('0')));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file));
        out.write(jpegWithOrientation(storedForOrientation(upright, tag), tag));
        files << file;
    }
    return files;
}

QByteArray pngClaiming(quint32 width, quint32 height) {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    put32(header, width);
    put32(header, height);
    header.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    pngChunk(png, "IHDR", header);
    pngChunk(png, "IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    pngChunk(png, "IEND", QByteArray());
    return png;
}

QByteArray webpClaiming(const char* chunk, quint32 width, quint32 height) {
    QByteArray data;
    const auto le = [&data](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            data.append(char(value >> (8 * i) & 0xff));
    };
    if (qstrcmp(chunk, "VP8 ") == 0) {
        data.append("\x90\x22\x00\x9d\x01\x2a", 6); // key frame tag, start code
        le(width, 2);
        le(height, 2);
    } else if (qstrcmp(chunk, "VP8L") == 0) {
        data.append('\x2f');
        // Each size is less one, in 14 bits: 100 x 50 packs 99 | 49 << 14 = 802915.
        le((width - 1) | (height - 1) << 14, 4);
    } else {
        le(0, 4);
        le(width - 1, 3);
        le(height - 1, 3);
    }
    data.append(QByteArray(2000, '\x28'));
    // The chunk size counts only the data; the RIFF size counts "WEBP" and the chunk, hence
    // body.size() + 4.
    const QByteArray body = QByteArray(chunk, 4) + [&] {
        QByteArray size;
        for (int i = 0; i < 4; ++i)
            size.append(char(quint32(data.size()) >> (8 * i) & 0xff));
        return size;
    }() + data;
    QByteArray file("RIFF");
    for (int i = 0; i < 4; ++i)
        file.append(char(quint32(body.size() + 4) >> (8 * i) & 0xff));
    return file + "WEBP" + body;
}

qint64 pictureLibraryPeakMemory() {
    return qint64(vips_tracked_get_mem_highwater());
}

bool saveWithLibrary(const QImage& picture, const QString& file) {
    // A function-local static starts libvips once per process; if that fails, every later call
    // returns false at once.
    static const bool started = VIPS_INIT("tests") == 0;
    if (!started)
        return false;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray rows;
    // Each row is copied with width * 3 bytes because QImage pads scan lines to four bytes and the
    // libvips image takes them packed.
    for (int y = 0; y < rgb.height(); ++y)
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    VipsImage* image = vips_image_new_from_memory(rows.constData(), size_t(rows.size()),
                                                  rgb.width(), rgb.height(), 3, VIPS_FORMAT_UCHAR);
    if (!image)
        return false;
    const int failed = vips_image_write_to_file(image, file.toUtf8().constData(), nullptr);
    g_object_unref(image);
    vips_error_clear();
    return failed == 0;
}

// Points outside the picture are skipped, so at (0, 0) only 25 pixels are averaged, and a point
// more than 4 pixels outside gives an invalid QColor; the division truncates.
QColor averageAround(const QImage& image, int x, int y) {
    int r = 0, g = 0, b = 0, n = 0;
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (!image.rect().contains(p))
                continue;
            const QRgb c = image.pixel(p);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    }
    return n ? QColor(r / n, g / n, b / n) : QColor();
}

// (220, 30, 30) against (180, 60, 40) differs by 40, 30 and 10, all within the default 60.
bool closeColours(const QColor& a, const QColor& b, int tolerance) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}
