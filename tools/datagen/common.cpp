#include "common.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageWriter>
#include <QTextLayout>

namespace gen {

namespace {
Fonts g_fonts;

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

bool initFonts(QString& error) {
    const QString lib2 = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    const QString lib1 = QStringLiteral("/usr/share/fonts/truetype/liberation/");
    g_fonts.emoji =
        loadFamily({QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")}, error);
    g_fonts.sans = loadFamily(
        {lib2 + "LiberationSans-Regular.ttf", lib1 + "LiberationSans-Regular.ttf"}, error);
    loadFamily({lib2 + "LiberationSans-Bold.ttf", lib1 + "LiberationSans-Bold.ttf"}, error);
    g_fonts.serif =
        loadFamily({lib2 + "LiberationSerif-Bold.ttf", lib1 + "LiberationSerif-Bold.ttf"}, error);
    return error.isEmpty();
}

QFont emojiFont(int pixelSize) {
    QFont f(g_fonts.emoji);
    f.setPixelSize(pixelSize);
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
    return inked > 300;
}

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

QImage canvas(int width, int height, const QColor& fill) {
    QImage img(width * 2, height * 2, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

QImage finish(const QImage& big, int width, int height) {
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Tree::Tree(const QString& root) : m_root(QDir(root).absolutePath()) {}

QString Tree::path(const QString& relative) const {
    return m_root + QLatin1Char('/') + relative;
}

void Tree::removeFolder(const QString& relative) {
    QDir dir(path(relative));
    if (dir.exists() && !dir.removeRecursively())
        fail(QStringLiteral("cannot clear %1").arg(dir.path()));
}

void Tree::fail(const QString& message) {
    if (m_ok)
        m_error = message;
    m_ok = false;
}

void Tree::saveBytes(const QString& relative, const QByteArray& bytes) {
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        fail(QStringLiteral("cannot write %1").arg(file));
        return;
    }
    ++m_files;
    m_bytes += bytes.size();
}

void Tree::saveJpeg(const QString& relative, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    writer.setOptimizedWrite(true);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        fail(QStringLiteral("cannot encode %1: %2").arg(relative, writer.errorString()));
        return;
    }
    saveBytes(relative, bytes);
}

void Tree::saveIcon(const QString& relative, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
        fail(QStringLiteral("cannot encode %1: %2").arg(relative, writer.errorString()));
        return;
    }
    saveBytes(relative, bytes);
}

uint64_t Rng::next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    return m_state;
}

double Rng::uniform() {
    return double(next() >> 11) / double(1ull << 53);
}

QStringList items(const char* list) {
    return QString::fromUtf8(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace gen
