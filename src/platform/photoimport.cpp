#include "platform/photoimport.h"

#include "files/catalogue.h"
#include "files/pathresolver.h"
#include "files/picturefiles.h"
#include "files/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QThreadPool>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <vips/vips.h>
#pragma pop_macro("signals")

namespace {

// The library reads these formats; anything else it knows (its own format, matrices, SVG with
// links to other files) is no photo, and its riskier readers stay blocked.
constexpr const char* TrustedLoaders[] = {
    "VipsForeignLoadJpeg", "VipsForeignLoadPng",   "VipsForeignLoadWebp", "VipsForeignLoadTiff",
    "VipsForeignLoadGif",  "VipsForeignLoadNsgif", "VipsForeignLoadHeif"};

// Qt's readers for what the library lacks (BMP); its own formats only, no plugins that might
// run an outside program.
constexpr const char* QtFormats[] = {"bmp", "jpeg", "png", "gif"};

// The picture library and the hundred libraries it brings are loaded when the first photo is
// read, not at every start of the game: the functions used here, looked up once. Inside this
// namespace their names stand for these pointers.
#define KLAPPIX_PICTURE_LIBRARY(X)                                                                 \
    X(vips_version)                                                                                \
    X(vips_init)                                                                                   \
    X(vips_block_untrusted_set)                                                                    \
    X(vips_concurrency_set)                                                                        \
    X(vips_cache_set_max)                                                                          \
    X(vips_error_clear)                                                                            \
    X(vips_image_hasalpha)                                                                         \
    X(vips_array_double_newv)                                                                      \
    X(vips_area_unref)                                                                             \
    X(vips_flatten)                                                                                \
    X(vips_colourspace)                                                                            \
    X(vips_cast_uchar)                                                                             \
    X(vips_extract_band)                                                                           \
    X(vips_image_write_to_memory)                                                                  \
    X(vips_image_new_from_memory)                                                                  \
    X(vips_thumbnail_image)                                                                        \
    X(vips_thumbnail_source)                                                                       \
    X(vips_source_new_from_descriptor)                                                             \
    X(vips_foreign_find_load_source)                                                               \
    X(vips_image_new_from_source)                                                                  \
    X(vips_image_get_orientation_swap)                                                             \
    X(g_object_ref)                                                                                \
    X(g_object_unref)                                                                              \
    X(g_free)                                                                                      \
    X(g_log_set_handler)

#define KLAPPIX_DECLARE(name) decltype(&::name) name = nullptr;
KLAPPIX_PICTURE_LIBRARY(KLAPPIX_DECLARE)
#undef KLAPPIX_DECLARE

bool libraryLoaded = false;

bool loadLibrary() {
    void* library = dlopen(KLAPPIX_PICTURE_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    bool found = true;
#define KLAPPIX_LOOK_UP(name)                                                                      \
    name = reinterpret_cast<decltype(name)>(dlsym(library, #name));                                \
    found = found && name;
    KLAPPIX_PICTURE_LIBRARY(KLAPPIX_LOOK_UP)
#undef KLAPPIX_LOOK_UP
    // Stays loaded: its threads and types live as long as the program.
    return found && vips_version(0) == VIPS_MAJOR_VERSION;
}

void dropMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// Whether the library is there to read photos.
bool startLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!loadLibrary() || vips_init("superklappix") != 0)
            return;
        libraryLoaded = true;
        vips_block_untrusted_set(TRUE);
        // One thread per photo: the import runs photos side by side instead.
        vips_concurrency_set(1);
        // Each photo is read once: nothing worth keeping in the operation cache.
        vips_cache_set_max(0);
        // A damaged photo is reported in the window's list, not on the terminal.
        g_log_set_handler("VIPS", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE),
                          dropMessage, nullptr);
    });
    return libraryLoaded;
}

template <class T> struct Unref {
    void operator()(T* object) const {
        if (object)
            g_object_unref(object);
    }
};
using Image = std::unique_ptr<VipsImage, Unref<VipsImage>>;
using Source = std::unique_ptr<VipsSource, Unref<VipsSource>>;

bool trustedLoader(const char* loader) {
    if (!loader)
        return false;
    for (const char* prefix : TrustedLoaders) {
        if (qstrncmp(loader, prefix, qstrlen(prefix)) == 0)
            return true;
    }
    return false;
}

QSize upright(int width, int height, bool turned) {
    return turned ? QSize(height, width) : QSize(width, height);
}

// `shrink`: the factor by which the reader decodes smaller than the picture (JPEG's 1, 2, 4, 8).
PhotoProblem sizeProblem(const QSize& size, qint64 mostPixels, qint64 bytes, int shrink = 1) {
    const qint64 pixels = qint64(size.width()) * size.height();
    const qint64 decoded = pixels / (qint64(shrink) * shrink);
    if (pixels > mostPixels ||
        decoded > qMax(PhotoCard::PixelsAnyFileMayHold, bytes * PhotoCard::MostPixelsPerByte))
        return PhotoProblem::TooLarge;
    if (size.width() < PhotoCard::Least.width() || size.height() < PhotoCard::Least.height())
        return PhotoProblem::TooSmall;
    return PhotoProblem::None;
}

// The factor the JPEG reader decodes smaller by while still leaving `cut` covered.
int jpegShrink(const QSize& upright, const QSize& cut) {
    int shrink = 1;
    while (shrink < 8 && upright.width() / (2 * shrink) >= cut.width() &&
           upright.height() / (2 * shrink) >= cut.height())
        shrink *= 2;
    return shrink;
}

// The part of a picture a card is cut from: the card's shape at twice the card's size, or, for a
// picture narrower or lower than that, the largest card shape it holds at its own size. Such a
// picture is enlarged only after the cut: enlarged first, a strip of 130 x 65,000 pixels would be
// 22 million pixels to search for what catches the eye, for a card of 54,000.
QSize cutSize(const QSize& upright) {
    const QSize card = PhotoCard::Size;
    if (upright.width() >= card.width() && upright.height() >= card.height())
        return card;
    const double scale =
        qMin(double(upright.width()) / card.width(), double(upright.height()) / card.height());
    return QSize(qBound(1, qRound(card.width() * scale), upright.width()),
                 qBound(1, qRound(card.height() * scale), upright.height()));
}

// Where on a picture the card is cut so that it holds what catches the eye, judged on a coarse map
// of it: the edges of its brightness, colours near those of skin, and reds (in dark cells only the
// edges). The picture library's own measure looks for the same, but builds a chain of a dozen
// operations for every photo, which alone cost more than decoding it, and centres the card on the
// single brightest spot, which jumps when a photo is saved once more.
QPoint interestingCut(const QImage& picture, const QSize& cut) {
    const int width = picture.width();
    const int height = picture.height();
    if (width <= cut.width() && height <= cut.height())
        return {0, 0};
    // At least 32 cells each way, and a card at least 8 cells each way, so that the card can be
    // placed to an eighth of itself also on a strip of a picture.
    const int mapWidth = qMin(width, qMax(32, width * 8 / cut.width()));
    const int mapHeight = qMin(height, qMax(32, height * 8 / cut.height()));
    const int cells = mapWidth * mapHeight;
    std::vector<double> x(cells), y(cells), z(cells);
    // Each cell's average colour, in linear light (CIE XYZ, Y from 0 to 100).
    const auto linear = [](double channel) {
        channel /= 255.0;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    for (int row = 0; row < mapHeight; ++row) {
        const int top = row * height / mapHeight;
        const int bottom = (row + 1) * height / mapHeight;
        for (int column = 0; column < mapWidth; ++column) {
            const int left = column * width / mapWidth;
            const int right = (column + 1) * width / mapWidth;
            double sum[3] = {0, 0, 0};
            for (int line = top; line < bottom; ++line) {
                const uchar* pixel = picture.constScanLine(line) + left * 3;
                for (int i = left; i < right; ++i, pixel += 3) {
                    sum[0] += pixel[0];
                    sum[1] += pixel[1];
                    sum[2] += pixel[2];
                }
            }
            const double count = double(bottom - top) * (right - left);
            const double r = linear(sum[0] / count);
            const double g = linear(sum[1] / count);
            const double b = linear(sum[2] / count);
            const int cell = row * mapWidth + column;
            x[cell] = 100 * (0.4124 * r + 0.3576 * g + 0.1805 * b);
            y[cell] = 100 * (0.2126 * r + 0.7152 * g + 0.0722 * b);
            z[cell] = 100 * (0.0193 * r + 0.1192 * g + 0.9505 * b);
        }
    }
    const auto at = [&](const std::vector<double>& map, int column, int row) {
        return map[qBound(0, row, mapHeight - 1) * mapWidth + qBound(0, column, mapWidth - 1)];
    };
    std::vector<double> interest(cells);
    for (int row = 0; row < mapHeight; ++row) {
        for (int column = 0; column < mapWidth; ++column) {
            const int cell = row * mapWidth + column;
            const double edge =
                5 * std::abs(4 * y[cell] - at(y, column - 1, row) - at(y, column + 1, row) -
                             at(y, column, row - 1) - at(y, column, row + 1));
            if (y[cell] <= 5) {
                interest[cell] = edge;
                continue;
            }
            // Skin: the direction of the colour near that of skin.
            const double length =
                std::sqrt(x[cell] * x[cell] + y[cell] * y[cell] + z[cell] * z[cell]);
            const double dx = x[cell] / length - 0.78;
            const double dy = y[cell] / length - 0.57;
            const double dz = z[cell] / length - 0.44;
            const double skin = 100 - 100 * std::sqrt(dx * dx + dy * dy + dz * dz);
            // Red against green: the a* of CIELAB (D65 white).
            const auto f = [](double t) {
                return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
            };
            const double red = 500 * (f(x[cell] / 95.047) - f(y[cell] / 100.0));
            interest[cell] = edge + skin + red;
        }
    }
    // Every place the card may take, a cell's step apart along each side, weighed by how much of
    // that lies under the card, the middle of the card counting most and its borders least: the
    // card goes where much is, not where one cell stands out, and a photo saved once more keeps
    // its place.
    const auto places = [](int side, int cutSide, int cells) {
        QList<int> starts;
        const int room = side - cutSide;
        for (int cell = 0; cell * side / cells < room; ++cell)
            starts.append(cell * side / cells);
        starts.append(room);
        return starts;
    };
    // The weights of the cells under a card placed at `start`: only those from `first` to
    // `last` (exclusive) are not 0, which keeps a long strip of a picture quick.
    struct Weights {
        int first = 0;
        int last = 0;
        std::vector<double> weight;
    };
    const auto weights = [](int start, int cutSide, int side, int cells) {
        Weights under{qMax(0, int(qint64(start) * cells / side) - 1),
                      qMin(cells, int(qint64(start + cutSide) * cells / side) + 2),
                      std::vector<double>(cells)};
        const double half = cutSide / 2.0;
        for (int cell = under.first; cell < under.last; ++cell) {
            const double middle = (cell + 0.5) * side / cells;
            under.weight[cell] = qMax(0.0, 1 - std::abs(middle - start - half) / half);
        }
        return under;
    };
    const QList<int> lefts = places(width, cut.width(), mapWidth);
    const QList<int> tops = places(height, cut.height(), mapHeight);
    // Per row, the weighed sum under each place across.
    std::vector<double> rowSums(std::size_t(mapHeight) * lefts.size());
    for (int i = 0; i < lefts.size(); ++i) {
        const Weights across = weights(lefts[i], cut.width(), width, mapWidth);
        for (int row = 0; row < mapHeight; ++row) {
            double sum = 0;
            for (int column = across.first; column < across.last; ++column)
                sum += across.weight[column] * interest[row * mapWidth + column];
            rowSums[row * lefts.size() + i] = sum;
        }
    }
    QPoint best(lefts.constFirst(), tops.constFirst());
    double most = -std::numeric_limits<double>::infinity();
    for (const int top : tops) {
        const Weights down = weights(top, cut.height(), height, mapHeight);
        for (int i = 0; i < lefts.size(); ++i) {
            double sum = 0;
            for (int row = down.first; row < down.last; ++row)
                sum += down.weight[row] * rowSums[row * lefts.size() + i];
            if (sum > most) {
                most = sum;
                best = QPoint(lefts[i], top);
            }
        }
    }
    return best;
}

// The box a picture of `shape` is fitted into so that it just covers `cut`: the side that binds is
// given, the other left free.
QSize coverBox(const QSize& shape, const QSize& cut) {
    const bool wider = qint64(shape.width()) * cut.height() >= qint64(shape.height()) * cut.width();
    return wider ? QSize(VIPS_MAX_COORD, cut.height()) : QSize(cut.width(), VIPS_MAX_COORD);
}

// The card from a picture the library holds: alpha on white, sRGB, 8 bits, three bands; the largest
// part of it in the shape of `cut` that catches the eye, scaled to the card's size (enlarged where
// the picture was smaller).
CardPicture toCard(VipsImage* in, const QSize& cut) {
    Image image(in);
    g_object_ref(in);
    VipsImage* out = nullptr;
    if (vips_image_hasalpha(image.get())) {
        VipsArrayDouble* white = vips_array_double_newv(3, 255.0, 255.0, 255.0);
        const int failed = vips_flatten(image.get(), &out, "background", white, nullptr);
        vips_area_unref(VIPS_AREA(white));
        if (failed)
            return {PhotoProblem::Damaged, {}};
        image.reset(out);
    }
    if (vips_colourspace(image.get(), &out, VIPS_INTERPRETATION_sRGB, nullptr))
        return {PhotoProblem::Damaged, {}};
    image.reset(out);
    if (vips_cast_uchar(image.get(), &out, nullptr))
        return {PhotoProblem::Damaged, {}};
    image.reset(out);
    if (image->Bands > 3) {
        if (vips_extract_band(image.get(), &out, 0, "n", 3, nullptr))
            return {PhotoProblem::Damaged, {}};
        image.reset(out);
    }
    if (image->Bands != 3)
        return {PhotoProblem::Damaged, {}};
    size_t bytes = 0;
    // The pictures are read only here: a cut-off file fails now.
    void* pixels = vips_image_write_to_memory(image.get(), &bytes);
    if (!pixels) {
        vips_error_clear();
        return {PhotoProblem::Damaged, {}};
    }
    const int width = image->Xsize;
    const QImage whole(reinterpret_cast<const uchar*>(pixels), width, image->Ysize, width * 3,
                       QImage::Format_RGB888);
    const QSize part = cut.scaled(whole.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QImage card = whole.copy(QRect(interestingCut(whole, part), part));
    g_free(pixels);
    return {PhotoProblem::None,
            part == PhotoCard::Size
                ? card
                : card.scaled(PhotoCard::Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
}

// A picture already in memory cut around what catches the eye.
CardPicture cutAroundInterest(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // The library reads the rows as they lie: one row after the other, no padding.
    QByteArray rows;
    rows.reserve(qsizetype(rgb.width()) * 3 * rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    Image memory(vips_image_new_from_memory(rows.constData(), size_t(rows.size()), rgb.width(),
                                            rgb.height(), 3, VIPS_FORMAT_UCHAR));
    if (!memory)
        return {PhotoProblem::Damaged, {}};
    const QSize cut = cutSize(rgb.size());
    const QSize box = coverBox(rgb.size(), cut);
    VipsImage* out = nullptr;
    if (vips_thumbnail_image(memory.get(), &out, box.width(), "height", box.height(), "size",
                             VIPS_SIZE_BOTH, nullptr)) {
        vips_error_clear();
        return {PhotoProblem::Damaged, {}};
    }
    Image thumbnail(out);
    return toCard(thumbnail.get(), cut);
}

// A little-endian number of `count` bytes (at most 4), as picture headers store their sizes.
quint32 littleEndian(const uchar* bytes, int count) {
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

// Whether an uncompressed BMP holds fewer bytes than its rows need. Qt's reader fills the rows a
// file lacks and calls it read: cut short, a BMP would become a card of stripes, where a JPEG or
// a GIF cut short is damaged.
bool bmpCutShort(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray h = file.read(34);
    if (h.size() < 30 || !h.startsWith("BM"))
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(h.constData());
    const auto u16 = [bytes](int i) { return littleEndian(bytes + i, 2); };
    const auto u32 = [bytes](int i) { return littleEndian(bytes + i, 4); };
    const quint32 headerSize = u32(14);
    qint64 width = 0, height = 0, bits = 0;
    if (headerSize == 12) { // the oldest header: 16-bit sides, never compressed
        width = u16(18);
        height = u16(20);
        bits = u16(24);
    } else if (headerSize >= 40 && h.size() >= 34) {
        const quint32 compression = u32(30);
        if (compression != 0 && compression != 3) // run lengths: no size to know beforehand
            return false;
        width = qint32(u32(18));
        height = qint32(u32(22));
        bits = u16(28);
    } else {
        return false;
    }
    // Sides and depth up to 2^31 and 2^16: the rows' bytes may pass 2^63, so counted in doubles.
    const qint64 stride = (qAbs(width) * bits + 31) / 32 * 4;
    return double(file.size()) < double(u32(10)) + double(stride) * double(qAbs(height));
}

// Qt's reading at reduced size, upright; the picture still uncut, at least twice as large as the
// card's shape needs (so the cut has room to choose).
PhotoProblem readWithQt(const QString& path, QImage& picture) {
    QImageReader reader(path);
    reader.setAllocationLimit(256); // MiB
    const QByteArray format = reader.format();
    bool known = false;
    for (const char* name : QtFormats)
        known = known || format == name;
    if (!known)
        return PhotoProblem::NotAPicture;
    if (format == "bmp" && bmpCutShort(path))
        return PhotoProblem::Damaged;
    const QSize stored = reader.size();
    if (!stored.isValid())
        return PhotoProblem::Damaged;
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const PhotoProblem problem =
        sizeProblem(upright(stored.width(), stored.height(), turned),
                    PhotoCard::MostPixelsDecodedWhole, QFileInfo(path).size());
    if (problem != PhotoProblem::None)
        return problem;
    // The smallest size that still covers the card twice over, in the file's own orientation.
    const QSize card = turned ? PhotoCard::Size.transposed() : PhotoCard::Size;
    const double scale =
        qMax(2.0 * card.width() / stored.width(), 2.0 * card.height() / stored.height());
    if (scale < 1)
        reader.setScaledSize((QSizeF(stored) * scale).toSize().expandedTo(card));
    reader.setAutoTransform(true);
    if (!reader.read(&picture) || picture.isNull())
        return PhotoProblem::Damaged;
    return PhotoProblem::None;
}

// The canvas a WebP file claims in its first chunk (lossy, lossless or extended), or no size. The
// library sets aside memory for the whole canvas while it reads the header, so this is looked at
// first: 2 KB claiming 16,383 x 16,383 would otherwise cost a gigabyte before the refusal.
QSize webpClaim(int fd) {
    unsigned char h[30];
    if (pread(fd, h, sizeof h, 0) != sizeof h || memcmp(h, "RIFF", 4) != 0 ||
        memcmp(h + 8, "WEBP", 4) != 0)
        return {};
    const auto le16 = [&h](int i) { return int(littleEndian(h + i, 2)); };
    const auto le24 = [&h](int i) { return int(littleEndian(h + i, 3)); };
    if (memcmp(h + 12, "VP8 ", 4) == 0)
        return {le16(26) & 0x3fff, le16(28) & 0x3fff};
    if (memcmp(h + 12, "VP8L", 4) == 0) {
        const quint32 bits = quint32(le16(21)) | quint32(le16(23)) << 16;
        return {int(bits & 0x3fff) + 1, int(bits >> 14 & 0x3fff) + 1};
    }
    if (memcmp(h + 12, "VP8X", 4) == 0)
        return {le24(24) + 1, le24(27) + 1};
    return {};
}

CardPicture fromFileDescriptor(int fd, const QString& path, qint64 bytes) {
    Source source(vips_source_new_from_descriptor(fd));
    if (!source)
        return {PhotoProblem::Unreadable, {}};
    const char* loader = vips_foreign_find_load_source(source.get());
    if (!trustedLoader(loader)) {
        vips_error_clear();
        QImage picture;
        const PhotoProblem problem = readWithQt(path, picture);
        return problem == PhotoProblem::None ? cutAroundInterest(picture)
                                             : CardPicture{problem, {}};
    }
    if (qstrncmp(loader, "VipsForeignLoadWebp", 19) == 0) {
        const QSize claim = webpClaim(fd);
        if (qint64(claim.width()) * claim.height() > PhotoCard::MostPixelsDecodedWhole)
            return {PhotoProblem::TooLarge, {}};
    }
    // The header first: a claim of 50,000 x 50,000 pixels is refused before anything is decoded.
    Image header(
        vips_image_new_from_source(source.get(), "", "access", VIPS_ACCESS_SEQUENTIAL, nullptr));
    if (!header) {
        vips_error_clear();
        return {PhotoProblem::Damaged, {}};
    }
    const bool turned = vips_image_get_orientation_swap(header.get());
    // Only JPEG is read at a reduced size (down to an eighth) while decoding.
    const bool jpeg = qstrncmp(loader, "VipsForeignLoadJpeg", 19) == 0;
    const QSize shape = upright(header->Xsize, header->Ysize, turned);
    const QSize cut = cutSize(shape);
    const QSize box = coverBox(shape, cut);
    const bool heif = qstrncmp(loader, "VipsForeignLoadHeif", 19) == 0;
    const int shrink = jpeg ? jpegShrink(shape, cut) : 1;
    const PhotoProblem problem =
        jpeg   ? sizeProblem(shape, PhotoCard::MostPixels, bytes, shrink)
        : heif ? sizeProblem(shape, PhotoCard::MostPixelsDecodedWhole, PhotoCard::MostBytes)
               : sizeProblem(shape, PhotoCard::MostPixelsDecodedWhole, bytes);
    if (problem != PhotoProblem::None)
        return {problem, {}};
    header.reset();

    // A GIF cut short is only warned about: taken as it stands it becomes a garbled card, and the
    // reader decodes the broken frame anew for every strip asked of it. Judged like a JPEG cut
    // short, it is damaged.
    const bool gif = qstrncmp(loader, "VipsForeignLoadGif", 18) == 0 ||
                     qstrncmp(loader, "VipsForeignLoadNsgif", 20) == 0;
    VipsImage* out = nullptr;
    if (jpeg) {
        // The library's own choice of a JPEG's reduced size keeps twice what it needs and decodes
        // four times the pixels; the decoder's reduction is a clean one, so the smallest size
        // that still covers the cut is read, as `djpeg -scale` does. The library only turns it
        // upright (and into sRGB): it is scaled once, the card's part alone, after the cut.
        Image reduced(vips_image_new_from_source(source.get(), "", "access", VIPS_ACCESS_SEQUENTIAL,
                                                 "shrink", shrink, "fail_on",
                                                 VIPS_FAIL_ON_TRUNCATED, nullptr));
        if (!reduced || vips_thumbnail_image(reduced.get(), &out, VIPS_MAX_COORD, "height",
                                             VIPS_MAX_COORD, "size", VIPS_SIZE_DOWN, nullptr)) {
            vips_error_clear();
            return {PhotoProblem::Damaged, {}};
        }
    } else if (vips_thumbnail_source(source.get(), &out, box.width(), "height", box.height(),
                                     "size", VIPS_SIZE_BOTH, "option_string",
                                     gif ? "fail_on=warning" : "fail_on=truncated", nullptr)) {
        vips_error_clear();
        return {PhotoProblem::Damaged, {}};
    }
    Image thumbnail(out);
    return toCard(thumbnail.get(), cut);
}

QString shownName(const QString& name) {
    QString shown;
    for (const QChar c : name) {
        const auto category = c.category();
        // Line ends, tabs and direction marks would make the list lie about the name.
        shown +=
            category == QChar::Other_Control || category == QChar::Other_Format ? QChar(0xFFFD) : c;
    }
    constexpr int Longest = 80;
    return shown.size() > Longest ? shown.left(Longest - 1) + QChar(0x2026) : shown;
}

PhotoSource classify(const QFileInfo& info, const QString& folder) {
    PhotoSource source{info.absoluteFilePath(), shownName(info.fileName())};
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (target.isEmpty()) {
            source.problem = PhotoProblem::Unreadable;
            return source;
        }
        if (!target.startsWith(folder + QLatin1Char('/'))) {
            source.problem = PhotoProblem::LinkOutside;
            return source;
        }
        source.path = target;
    }
    const QFileInfo target(source.path);
    if (target.isDir())
        source.problem = PhotoProblem::Folder;
    else if (!target.exists())
        source.problem = PhotoProblem::Unreadable;
    else if (target.isFile() && target.size() == 0)
        source.problem = PhotoProblem::Empty;
    return source;
}

} // namespace

QList<PhotoSource> photosInFolder(const QString& folder) {
    const QString root = QFileInfo(folder).canonicalFilePath();
    QList<PhotoSource> sources;
    if (root.isEmpty())
        return sources;
    const QFileInfoList entries =
        QDir(root).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                 QDir::Name | QDir::IgnoreCase | QDir::DirsLast);
    for (const QFileInfo& entry : entries)
        sources.append(classify(entry, root));
    return sources;
}

QList<PhotoSource> chosenPhotos(const QStringList& files) {
    QList<PhotoSource> sources;
    for (const QString& file : files) {
        const QFileInfo info(file);
        sources.append(classify(info, QFileInfo(info.absolutePath()).canonicalFilePath()));
    }
    return sources;
}

namespace {

// The low frequencies of a 32 x 32 cosine transform: the first 8 of each direction.
constexpr int HashSide = 32;
constexpr int HashFrequencies = 8;

// How far the detail of two cards may be moved against each other, in detail pixels (a tenth of
// the card): the camera a step aside, a photo cut a little.
constexpr int DetailShift = 3;

} // namespace

CardLook cardLook(const QImage& card) {
    CardLook look;
    const QImage grey = card.convertToFormat(QImage::Format_Grayscale8);

    // A perceptual hash: which of the coarse cosine frequencies lie above their median. It stays
    // through saving again and resizing, and sorts out most different photos cheaply.
    const QImage hashed =
        grey.scaled(HashSide, HashSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double cosines[HashFrequencies][HashSide];
    for (int u = 0; u < HashFrequencies; ++u) {
        for (int x = 0; x < HashSide; ++x)
            cosines[u][x] = std::cos((2 * x + 1) * u * M_PI / (2 * HashSide));
    }
    double rows[HashSide][HashFrequencies] = {};
    for (int y = 0; y < HashSide; ++y) {
        const uchar* line = hashed.constScanLine(y);
        for (int u = 0; u < HashFrequencies; ++u) {
            for (int x = 0; x < HashSide; ++x)
                rows[y][u] += line[x] * cosines[u][x];
        }
    }
    std::array<double, HashFrequencies * HashFrequencies> coefficients{};
    for (int v = 0; v < HashFrequencies; ++v) {
        for (int u = 0; u < HashFrequencies; ++u) {
            double sum = 0;
            for (int y = 0; y < HashSide; ++y)
                sum += rows[y][u] * cosines[v][y];
            coefficients[size_t(v * HashFrequencies + u)] = sum;
        }
    }
    // The brightness (frequency 0) says nothing about the content.
    std::array<double, HashFrequencies * HashFrequencies - 1> ac{};
    std::copy(coefficients.begin() + 1, coefficients.end(), ac.begin());
    std::nth_element(ac.begin(), ac.begin() + ac.size() / 2, ac.end());
    const double median = ac[ac.size() / 2];
    for (size_t i = 1; i < coefficients.size(); ++i)
        look.hash |= quint64(coefficients[i] > median ? 1 : 0) << i;

    // The detail: the brightness less its surroundings, so that two photos of the same colours
    // and layout differ where their content does.
    const QImage small = grey.scaled(CardLook::DetailWidth, CardLook::DetailHeight,
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    constexpr int W = CardLook::DetailWidth, H = CardLook::DetailHeight, R = 3;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            int sum = 0, count = 0;
            for (int yy = qMax(0, y - R); yy <= qMin(H - 1, y + R); ++yy) {
                const uchar* line = small.constScanLine(yy);
                for (int xx = qMax(0, x - R); xx <= qMin(W - 1, x + R); ++xx) {
                    sum += line[xx];
                    ++count;
                }
            }
            const int detail = small.constScanLine(y)[x] - sum / count;
            look.detail[size_t(y * W + x)] = qint8(qBound(-127, detail, 127));
        }
    }
    look.average = card.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0);
    return look;
}

namespace {

// The correlation of a's detail with b's, b moved by (dx, dy) and scaled around its centre; 1 for
// the same. Plain cards have no detail: alike when both are plain (their colours decide).
double correlation(const CardLook& a, const CardLook& b, double scale, int dx, int dy) {
    constexpr int W = CardLook::DetailWidth, H = CardLook::DetailHeight, S = DetailShift;
    constexpr double Cx = (W - 1) / 2.0, Cy = (H - 1) / 2.0;
    const auto value = [&b](int x, int y) { return double(b.detail[size_t(y * W + x)]); };
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    int n = 0;
    for (int y = S; y < H - S; ++y) {
        for (int x = S; x < W - S; ++x) {
            const double p = a.detail[size_t(y * W + x)];
            double q = 0;
            if (scale == 1.0) {
                q = value(x + dx, y + dy);
            } else {
                const double bx = Cx + (x - Cx) * scale + dx, by = Cy + (y - Cy) * scale + dy;
                const int x0 = qBound(0, int(std::floor(bx)), W - 2);
                const int y0 = qBound(0, int(std::floor(by)), H - 2);
                const double fx = qBound(0.0, bx - x0, 1.0), fy = qBound(0.0, by - y0, 1.0);
                q = (value(x0, y0) * (1 - fx) + value(x0 + 1, y0) * fx) * (1 - fy) +
                    (value(x0, y0 + 1) * (1 - fx) + value(x0 + 1, y0 + 1) * fx) * fy;
            }
            sa += p;
            sb += q;
            saa += p * p;
            sbb += q * q;
            sab += p * q;
            ++n;
        }
    }
    const double va = saa - sa * sa / n, vb = sbb - sb * sb / n;
    if (va < n || vb < n)
        return va < n && vb < n ? 1.0 : 0.0;
    return (sab - sa * sb / n) / std::sqrt(va * vb);
}

// Whether the detail of two cards is at least `likeness` alike at some shift and scale, the cards
// as they lie tried first. A photo cut a little is a little larger on its card; the scales are
// tried only for cards alike already as they are. A copy is known at its first shift that reaches
// the likeness: a folder of many copies is judged in a fraction of the time.
bool detailAlike(const CardLook& a, const CardLook& b, double likeness) {
    constexpr int S = DetailShift;
    constexpr double WorthScaling = 0.6;
    double best = correlation(a, b, 1.0, 0, 0);
    if (best >= likeness)
        return true;
    for (const double scale : {1.0, 0.93, 1.07}) {
        if (scale != 1.0 && best < WorthScaling)
            return false;
        for (int dy = -S; dy <= S; ++dy) {
            for (int dx = -S; dx <= S; ++dx) {
                if (scale == 1.0 && dx == 0 && dy == 0)
                    continue;
                best = qMax(best, correlation(a, b, scale, dx, dy));
                if (best >= likeness)
                    return true;
            }
        }
    }
    return false;
}

} // namespace

bool nearCopies(const CardLook& a, const CardLook& b) {
    constexpr int ColourStep = 40;
    constexpr double Likeness = 0.84;
    return std::abs(qRed(a.average) - qRed(b.average)) <= ColourStep &&
           std::abs(qGreen(a.average) - qGreen(b.average)) <= ColourStep &&
           std::abs(qBlue(a.average) - qBlue(b.average)) <= ColourStep &&
           std::popcount(a.hash ^ b.hash) <= PhotoCard::NearCopyDistance &&
           detailAlike(a, b, Likeness);
}

CardPicture makeCardPicture(const QString& path) {
    if (!startLibrary())
        return {PhotoProblem::Unreadable, {}};
    // Opened once, not followed if it became a link meanwhile, never blocking on a pipe.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return {PhotoProblem::Unreadable, {}};
    struct stat info {};
    CardPicture card;
    if (::fstat(fd, &info) != 0)
        card.problem = PhotoProblem::Unreadable;
    else if (S_ISDIR(info.st_mode))
        card.problem = PhotoProblem::Folder;
    else if (!S_ISREG(info.st_mode))
        card.problem = PhotoProblem::NotAPicture;
    else if (info.st_size == 0)
        card.problem = PhotoProblem::Empty;
    else if (info.st_size > PhotoCard::MostBytes)
        card.problem = PhotoProblem::TooLarge;
    else
        card = fromFileDescriptor(fd, path, qint64(info.st_size));
    ::close(fd);
    return card;
}

CardPicture makeCardPictureWithQt(const QString& path) {
    if (!startLibrary())
        return {PhotoProblem::Unreadable, {}};
    QImage picture;
    const PhotoProblem problem = readWithQt(path, picture);
    if (problem != PhotoProblem::None)
        return {problem, {}};
    // The centre of the picture in the card's shape.
    const QSize shape = PhotoCard::Size.scaled(picture.size(), Qt::KeepAspectRatio);
    const QRect cut(
        QPoint((picture.width() - shape.width()) / 2, (picture.height() - shape.height()) / 2),
        shape);
    return {PhotoProblem::None,
            picture.copy(cut)
                .scaled(PhotoCard::Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB888)};
}

QImage drawnCard(bool bonus) {
    QImage card(PhotoCard::Size, QImage::Format_RGB888);
    card.fill(bonus ? QColor(255, 204, 0) : QColor(200, 40, 60));
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(PhotoCard::Size.width() / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(card.rect(), Qt::AlignCenter,
                     bonus ? QStringLiteral("\u2605") : QStringLiteral("J"));
    return card;
}

namespace {

class QuietFailure final : public CatalogueFailure {
public:
    void picturesMissing() override {}
};

bool copyOrDraw(const QString& from, const QString& to, bool bonus) {
    const QString source = from.isEmpty() ? QString() : resolvePath(from);
    if (!source.isEmpty() && QFileInfo(source).isFile() && QFile::copy(source, to))
        return true;
    QSaveFile file(to);
    return file.open(QIODevice::WriteOnly) &&
           drawnCard(bonus).save(&file, "JPG", PhotoCard::Quality) && file.commit();
}

} // namespace

GameCards copyGameCards(const GameState& state, const QString& folder) {
    // The standard catalogue read aside: the catalogue in force may be the private one.
    GameState standard = state;
    QuietFailure quiet;
    readLimits(standard);
    const bool read = readCatalogue(standard, quiet) && standard.catalogue.groupCount >= 1;
    const QString source =
        read ? standard.folders.programDir + standard.catalogue.groupFolder.value(1) : QString();
    const int jokers = read ? qBound(1, int(standard.catalogue.groupJokerCount.value(1)), 8) : 2;

    GameCards cards;
    const QDir target(folder);
    const QString ext = Defaults::PictureExt;
    const QString bonus = target.filePath(QStringLiteral("game_bonus") + ext);
    if (!copyOrDraw(read ? source + paddedNumber(QStringLiteral("K0000"), 0) + ext : QString(),
                    bonus, true))
        return {};
    cards.bonus = bonus;
    for (int j = 1; j <= jokers; ++j) {
        const QString name = paddedNumber(QStringLiteral("J00"), qint16(j)) + ext;
        const QString joker = target.filePath(QStringLiteral("game_") + name);
        if (!copyOrDraw(read ? source + name : QString(), joker, false))
            return {};
        cards.jokers << joker;
    }
    return cards;
}

PhotoImport::PhotoImport(const QList<PhotoSource>& sources, const QString& folder, QObject* parent)
    : QObject(parent), m_sources(sources), m_folder(folder), m_results(sources.size()),
      m_pool(std::make_unique<QThreadPool>()) {
    m_pool->setMaxThreadCount(qBound(1, QThread::idealThreadCount(), 4));
}

PhotoImport::~PhotoImport() {
    m_cancel = true;
    m_pool->waitForDone();
}

void PhotoImport::start() {
    startLibrary(); // once, here, not raced by the workers
    m_running = true;
    for (int i = 0; i < m_sources.size(); ++i) {
        if (m_sources[i].problem != PhotoProblem::None) {
            m_results[i].problem = m_sources[i].problem;
            ++m_done;
        }
    }
    emit progress(m_done, int(m_sources.size()));
    const int workers = m_pool->maxThreadCount();
    m_workers = workers;
    for (int w = 0; w < workers; ++w)
        m_pool->start([this] { work(); });
}

void PhotoImport::cancel() {
    m_cancel = true;
}

void PhotoImport::work() {
    const int total = int(m_sources.size());
    for (int i = m_next++; i < total && !m_cancel; i = m_next++) {
        if (m_sources[i].problem != PhotoProblem::None)
            continue;
        const CardPicture card = makeCardPicture(m_sources[i].path);
        Result result;
        result.problem = card.problem;
        if (card.problem == PhotoProblem::None) {
            result.look = cardLook(card.image);
            result.card =
                QDir(m_folder).filePath(QStringLiteral("c%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
            QSaveFile file(result.card);
            const bool written = file.open(QIODevice::WriteOnly) &&
                                 card.image.save(&file, "JPG", PhotoCard::Quality) && file.commit();
            if (!written) {
                m_cancel = true;
                QMetaObject::invokeMethod(
                    this, [this] { m_writeFailed = true; }, Qt::QueuedConnection);
                break;
            }
        }
        QMetaObject::invokeMethod(
            this, [this, i, result] { arrived(i, result); }, Qt::QueuedConnection);
    }
    // The last worker out says so, after every result it and the others sent.
    if (--m_workers == 0) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_running = false;
                if (!m_cancel)
                    markNearCopies();
                emit finished();
            },
            Qt::QueuedConnection);
    }
}

void PhotoImport::arrived(int index, const Result& result) {
    m_results[index] = result;
    ++m_done;
    emit progress(m_done, int(m_sources.size()));
}

void PhotoImport::markNearCopies() {
    QList<int> kept;
    for (int i = 0; i < m_results.size(); ++i) {
        Result& result = m_results[i];
        if (result.problem != PhotoProblem::None)
            continue;
        for (const int k : kept) {
            if (nearCopies(result.look, m_results[k].look)) {
                result.problem = PhotoProblem::NearCopy;
                result.copyOf = k;
                QFile::remove(result.card);
                result.card.clear();
                break;
            }
        }
        if (result.problem == PhotoProblem::None)
            kept.append(i);
    }
}
