/*
 * Loads three font families from fixed system paths and builds fonts from them, checks that an
 * emoji draws as one coloured glyph, and draws pictures on double-size canvases that are scaled
 * down smoothly. Tree writes files under its root and keeps a manifest of SHA-256 hashes: the
 * constructor reads the earlier run's list, saveBytes compares the disk against this run's or the
 * earlier run's hash before writing over a file, and finish removes stale listed files and empty
 * folders before writing the new manifest. savePicture queues JPEG encoding on worker threads, and
 * write and writePair save the results in queue order; flush must run before anything reads them
 * back, and finish calls it first. Rng is a seeded xorshift generator, and items and mix split
 * word lists and blend colours.
 */
#include "common.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdio>

namespace gen {

namespace {
// Filled by initFonts; until then every family name is empty, and the font helpers below build
// fonts from it.
Fonts g_fonts;

// Tries the candidates in order and returns the first family of the first file that exists and
// registers; when none does, appends one error line naming every candidate and returns an empty
// family.
QString loadFamily(const QStringList& candidates, QString& error) {
    for (const QString& file : candidates) {
        if (!QFileInfo::exists(file))
            continue;
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id >= 0 && !families.isEmpty())
            return families.first();
    }
    error += QStringLiteral("missing font file: %1\n").arg(candidates.join(QStringLiteral(" or ")));
    return {};
}
} // namespace

const Fonts& fonts() {
    return g_fonts;
}

// The error text accumulates across all four loads, so one run reports every missing font, and
// success means no load added a line.
bool initFonts(QString& error) {
    const QString lib2 = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    const QString lib1 = QStringLiteral("/usr/share/fonts/truetype/liberation/");
    g_fonts.emoji =
        loadFamily({QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")}, error);
    g_fonts.sans = loadFamily(
        {lib2 + "LiberationSans-Regular.ttf", lib1 + "LiberationSans-Regular.ttf"}, error);
    // Registered so that the sans family also has its bold face; its family name is not kept.
    loadFamily({lib2 + "LiberationSans-Bold.ttf", lib1 + "LiberationSans-Bold.ttf"}, error);
    g_fonts.serif =
        loadFamily({lib2 + "LiberationSerif-Bold.ttf", lib1 + "LiberationSerif-Bold.ttf"}, error);
    return error.isEmpty();
}

QFont emojiFont(int pixelSize) {
    QFont f(g_fonts.emoji);
    f.setPixelSize(pixelSize);
    // Without merging, Qt does not borrow glyphs from other fonts, so a character the emoji font
    // lacks shapes to its glyph 0, which emojiRenders rejects.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QFont sansFont(int pixelSize, bool bold) {
    QFont f(g_fonts.sans);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont serifFont(int pixelSize, bool bold) {
    QFont f(g_fonts.serif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Glyph index 0 is the font's missing-glyph box. A sequence the font cannot join shapes to several
// glyphs and fails the count of exactly one.
bool emojiRenders(const QString& text) {
    QTextLayout layout(text, emojiFont(64));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            if (index == 0)
                return false;
            ++glyphs;
        }
    }
    if (glyphs != 1)
        return false;
    // The glyph must really paint colour, not an empty box.
    QImage probe(80, 80, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    QPainter p(&probe);
    p.setFont(emojiFont(64));
    p.drawText(probe.rect(), Qt::AlignCenter, text);
    p.end();
    int inked = 0;
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (qAlpha(probe.pixel(x, y)) > 128)
                ++inked;
    // At least 301 of the 6400 probe pixels must be more than half opaque, so a glyph that paints
    // almost nothing is rejected.
    return inked > 300;
}

// For example, a 100 x 120 box gives int(100 / 1.17) = 85 px, so the square glyph fits the shorter
// side.
void drawEmoji(QPainter& p, const QRectF& box, const QString& emoji) {
    // Noto's bitmaps are square; the font's pixel size maps to about 1.17 x the glyph height.
    const int size = int(qMin(box.width(), box.height()) / 1.17);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setFont(emojiFont(size));
    p.setPen(Qt::black); // a colour font still needs a pen to draw at all
    p.drawText(box, Qt::AlignCenter, emoji);
    p.restore();
}

// Width and height are the final size, and the image is twice that: a 105 x 129 card is drawn on
// 210 x 258.
QImage canvas(int width, int height, const QColor& fill) {
    QImage img(width * 2, height * 2, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The aspect ratio is ignored, so finish(big) on an odd width, such as 211, halves it by integer
// division to 105 and stretches very slightly.
QImage finish(const QImage& big, int width, int height) {
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage finish(const QImage& big) {
    return finish(big, big.width() / 2, big.height() / 2);
}

// The large pictures are mostly shown scaled down, where the finer steps of a higher quality
// are lost again: a lower quality keeps the tree small (9 MiB for all of them).
constexpr int kTwiceQuality = 80;
constexpr int kQuality = 85;
// The most queued encodings left after each savePicture call; beyond this, the oldest is waited
// for and written.
constexpr size_t kEncodingAhead = 8;

// The manifest lives inside the tree, so finish must make its KXX folder first.
const QString Tree::manifestName = QStringLiteral("KXX/.datagen-manifest");

namespace {

// Lowercase hex, 64 characters, the same form that the manifest stores and that readManifest
// accepts.
QByteArray sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Empty when the file cannot be read.
QByteArray fileSha256(const QString& file) {
    // An empty result, whether the file failed to open or to read, never equals a real hash, so
    // callers treat the file as not the generator's.
    QFile in(file);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!in.open(QIODevice::ReadOnly) || !hash.addData(&in))
        return {};
    return hash.result().toHex();
}

// Empty when the picture cannot be encoded.
QByteArray jpegBytes(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return {};
    return bytes;
}

// Empty when the icon cannot be encoded.
QByteArray icoBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        return {};
    return bytes;
}

// A manifest line names a place inside the tree, never the tree itself or one above it.
bool insideTree(const QString& relative) {
    return !relative.isEmpty() && QDir::cleanPath(relative) == relative &&
           !QDir::isAbsolutePath(relative) && relative != QLatin1String(".") &&
           relative != QLatin1String("..") && !relative.startsWith(QLatin1String("../"));
}

// Lines starting with '#' match neither "f " nor "d ", so readManifest skips the header.
const char kManifestHeader[] =
    "# Written by klappix_datagen: the files (SHA-256) and folders it made here. It rewrites or\n"
    "# removes only these, and only while unchanged; everything else in the tree is left alone.\n";

} // namespace

// The root is made absolute once, relative to the current folder at construction, and path() joins
// names onto it.
Tree::Tree(const QString& root) : m_root(QDir(root).absolutePath()) {
    readManifest();
}

QString Tree::path(const QString& relative) const {
    return m_root + QLatin1Char('/') + relative;
}

// A file line is "f ", 64 hex digits, a space at index 66 and the name from 67, and size > 67
// requires a non-empty name. The hex round trip rejects non-hex and uppercase digits. A folder is
// listed only while it is still a directory.
void Tree::readManifest() {
    QFile in(path(manifestName));
    if (!in.open(QIODevice::ReadOnly))
        return; // a new tree, or one from before the manifest
    while (!in.atEnd()) {
        QString line = QString::fromUtf8(in.readLine());
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        // "f <sha-256> <file>" or "d <folder>"
        if (line.startsWith(QLatin1String("f ")) && line.size() > 67 &&
            line.at(66) == QLatin1Char(' ')) {
            const QString file = line.mid(67);
            const QByteArray hash = line.mid(2, 64).toLatin1();
            if (insideTree(file) && QByteArray::fromHex(hash).toHex() == hash)
                m_listed.insert(file, hash);
        } else if (line.startsWith(QLatin1String("d "))) {
            const QString folder = line.mid(2);
            if (insideTree(folder) && QFileInfo(path(folder)).isDir())
                m_folders.insert(folder);
        }
    }
}

// Only the first message is kept; later failures just keep m_ok false.
void Tree::fail(const QString& message) {
    if (m_ok)
        m_error = message;
    m_ok = false;
}

void Tree::keep(const QString& relative, const char* why) {
    ++m_kept;
    std::fprintf(stderr, "klappix_datagen: left alone %s (%s)\n", qPrintable(relative), why);
}

// Creates the root, then each missing component from the top. A name with no folder gives ".",
// which resolves to the root and is skipped. A file or link in the way fails. Only folders made
// here are recorded, so finish never removes a folder it found.
bool Tree::makeFolder(const QString& relative) {
    if (!QDir().mkpath(m_root))
        return false;
    QString folder;
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        folder = folder.isEmpty() ? part : folder + QLatin1Char('/') + part;
        const QFileInfo info(path(folder));
        if (info.isDir())
            continue;
        if (info.exists() || info.isSymLink() || !QDir(m_root).mkdir(folder))
            return false;
        m_folders.insert(folder);
    }
    return true;
}

// No file: write it. A link or non-file: keep. The same bytes: adopt them without writing.
// Unreadable, or not matching the hash this run or the manifest recorded: keep, and drop the name
// from m_listed so finish leaves it alone. Otherwise write over it. m_files comes first, so a
// second save of one name in a run counts as ours.
void Tree::saveBytes(const QString& relative, const QByteArray& bytes) {
    const QString file = path(relative);
    const QByteArray hash = sha256(bytes);
    const QFileInfo info(file);
    if (info.exists() || info.isSymLink()) {
        if (info.isSymLink() || !info.isFile()) {
            keep(relative, "not a plain file");
            return;
        }
        const QByteArray onDisk = fileSha256(file);
        const QByteArray ours =
            m_files.contains(relative) ? m_files.value(relative) : m_listed.value(relative);
        if (onDisk == hash) {
            // Already as it should be: taken as ours, not written again.
            m_files.insert(relative, hash);
            m_bytes += bytes.size();
            return;
        }
        if (onDisk.isEmpty() || onDisk != ours) {
            keep(relative,
                 ours.isEmpty() ? "not the generator's" : "changed since the generator wrote it");
            m_listed.remove(relative); // the family's now
            return;
        }
    }
    if (!makeFolder(QFileInfo(relative).path())) {
        fail(QStringLiteral("cannot make the folder of %1").arg(file));
        return;
    }
    // QSaveFile writes to a temporary file and renames it over the target only on commit.
    QSaveFile out(file);
    // flush() before commit(): a failed write must not put a short file in place of the old one.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() ||
        !out.commit()) {
        fail(QStringLiteral("cannot write %1").arg(file));
        return;
    }
    m_files.insert(relative, hash);
    m_bytes += bytes.size();
    ++m_written;
}

// flush comes first, so that every queued picture is in m_files before stale files are chosen.
void Tree::finish(bool complete) {
    flush();
    // Files of an earlier run that this one did not write.
    for (auto it = m_listed.cbegin(); it != m_listed.cend(); ++it) {
        if (m_files.contains(it.key()))
            continue;
        const QString file = path(it.key());
        const QFileInfo info(file);
        // Such a name is not put into m_files, so it drops out of the new manifest.
        if (info.isSymLink() || !info.isFile())
            continue; // gone, or something else in its place
        if (fileSha256(file) != it.value()) {
            keep(it.key(), "changed since the generator wrote it");
        } else if (!complete) {
            m_files.insert(it.key(), it.value()); // still ours: a complete run removes it
        } else if (!QFile::remove(file)) {
            fail(QStringLiteral("cannot remove %1").arg(file));
            m_files.insert(it.key(), it.value());
        }
    }
    if (complete) {
        // Deepest first, so that a folder emptied of its folders goes as well.
        QStringList folders = m_folders.values();
        // A child path is longer than its parent, so "KXX/Gra" is tried before "KXX". Equal
        // lengths sort by name, which keeps the order the same in every run.
        std::sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        });
        const QDir root(m_root);
        for (const QString& folder : folders) {
            const QDir dir(path(folder));
            const auto all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
            // Hidden and system entries count as contents. A folder that is gone or was removed
            // leaves the list; a non-empty one stays listed.
            if (!dir.exists() || (dir.isEmpty(all) && root.rmdir(folder)))
                m_folders.remove(folder);
        }
    }

    // Written even for an incomplete or failed run. QMap keys and the sorted folders make its
    // content depend only on the sets.
    QByteArray manifest(kManifestHeader);
    if (!makeFolder(QFileInfo(manifestName).path())) {
        fail(QStringLiteral("cannot make the folder of %1").arg(path(manifestName)));
        return;
    }
    QStringList folders = m_folders.values();
    folders.sort();
    for (const QString& folder : folders)
        manifest += "d " + folder.toUtf8() + '\n';
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        manifest += "f " + it.value() + ' ' + it.key().toUtf8() + '\n';
    QSaveFile out(path(manifestName));
    if (!out.open(QIODevice::WriteOnly) || out.write(manifest) != manifest.size() || !out.flush() ||
        !out.commit())
        fail(QStringLiteral("cannot write %1").arg(path(manifestName)));
}

// Only a dot after the last slash counts as the extension: "KXX/v1.0/readme" becomes
// "KXX/v1.0/readme@2x", and a name with no dot gets "@2x" appended.
QString Tree::twiceName(const QString& relative) {
    const qsizetype dot = relative.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? relative.left(dot) + QLatin1String("@2x") + relative.mid(dot)
                       : relative + QLatin1String("@2x");
}

void Tree::savePicture(const QString& relative, const QImage& twice) {
    savePicture(relative, gen::finish(twice), twice);
}

// Both sizes start encoding at once on the thread pool, and this call blocks only once more than
// kEncodingAhead are waiting.
void Tree::savePicture(const QString& relative, const QImage& once, const QImage& twice) {
    m_encoding.push_back({relative, QtConcurrent::run(jpegBytes, once, kQuality),
                          QtConcurrent::run(jpegBytes, twice, kTwiceQuality)});
    // A few ahead keep the cores busy; more would only hold more pictures in memory.
    while (m_encoding.size() > kEncodingAhead) {
        write(m_encoding.front());
        m_encoding.pop_front();
    }
}

void Tree::flush() {
    while (!m_encoding.empty()) {
        write(m_encoding.front());
        m_encoding.pop_front();
    }
}

// result() waits for the worker. If either encoding is empty, neither file is written.
void Tree::write(const Encoding& encoding) {
    const QByteArray once = encoding.once.result();
    const QByteArray twice = encoding.twice.result();
    if (once.isEmpty() || twice.isEmpty()) {
        fail(QStringLiteral("cannot encode %1").arg(encoding.relative));
        return;
    }
    writePair(encoding.relative, once, twice);
}

// The large file follows only when the small one was written or adopted. If the small one was kept
// and nothing has failed, a large file that matches the listed hash or this run's bytes is
// removed, and its name leaves m_listed so finish does not handle it again.
void Tree::writePair(const QString& relative, const QByteArray& once, const QByteArray& twice) {
    const QString large = twiceName(relative);
    saveBytes(relative, once);
    if (m_files.contains(relative)) {
        saveBytes(large, twice);
    } else if (m_ok) {
        // The family's picture now: a large copy of the generator's goes, as in a run that
        // no longer writes it (also in a tree from before the manifest).
        const QByteArray onDisk = fileSha256(path(large));
        if (!onDisk.isEmpty() && (onDisk == m_listed.value(large) || onDisk == sha256(twice)) &&
            !QFile::remove(path(large)))
            fail(QStringLiteral("cannot remove %1").arg(path(large)));
        m_listed.remove(large);
    }
}

// Encoded on this thread and written at once, so it can reach the disk before pictures queued
// earlier.
void Tree::savePointer(const QString& relative, const QImage& twice) {
    const QByteArray once = icoBytes(gen::finish(twice));
    const QByteArray large = icoBytes(twice);
    if (once.isEmpty() || large.isEmpty()) {
        fail(QStringLiteral("cannot encode %1").arg(relative));
        return;
    }
    writePair(relative, once, large);
}

// Each call replaces the state with the xorshift step (shifts 13, 7, 17) and returns it.
uint64_t Rng::next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    return m_state;
}

double Rng::uniform() {
    // The top 53 bits divided by 2^53 give exactly representable doubles; the largest is (2^53 -
    // 1) / 2^53, just below 1.
    return double(next() >> 11) / double(1ull << 53);
}

// Runs of blanks yield no empty items: "a  b " gives "a" and "b".
QStringList items(const char* list) {
    return QString::fromUtf8(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Blends each channel linearly: t = 0 gives a, t = 1 gives b, and 0.5 gives the midpoint. Alpha is
// not blended, so the result is opaque.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace gen
