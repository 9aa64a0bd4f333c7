#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <cstdint>

// Shared drawing and file helpers of the data generator.

namespace gen {

// Fonts loaded from the Debian font files; init() stops the program when one is missing.
struct Fonts {
    QString emoji; // family of Noto Color Emoji
    QString sans;  // Liberation Sans
    QString serif; // Liberation Serif
};
const Fonts& fonts();
bool initFonts(QString& error);

QFont emojiFont(int pixelSize);
QFont sansFont(int pixelSize, bool bold = true);
QFont serifFont(int pixelSize, bool bold = true);

// True when the text shapes to exactly one real glyph of the emoji font (no placeholder, no
// sequence that falls apart into several pictures).
bool emojiRenders(const QString& text);

// Draws an emoji centred in the rectangle, as large as fits.
void drawEmoji(QPainter& p, const QRectF& box, const QString& emoji);

// Canvas drawn at twice the size and scaled down smoothly, for clean edges on small pictures.
QImage canvas(int width, int height, const QColor& fill = Qt::white);
QImage finish(const QImage& big, int width, int height);

// Output tree: every writer goes through here so that the file list is known.
class Tree {
public:
    explicit Tree(const QString& root);
    QString path(const QString& relative) const;
    // Removes folders an earlier run wrote, so that no stale picture outlives a smaller group.
    void removeFolder(const QString& relative);
    void saveJpeg(const QString& relative, const QImage& image);
    void saveIcon(const QString& relative, const QImage& image);
    void saveBytes(const QString& relative, const QByteArray& bytes);
    int fileCount() const { return m_files; }
    qint64 byteCount() const { return m_bytes; }
    bool ok() const { return m_ok; }
    QString firstError() const { return m_error; }

private:
    void fail(const QString& message);
    QString m_root;
    int m_files = 0;
    qint64 m_bytes = 0;
    bool m_ok = true;
    QString m_error;
};

// Small deterministic random source (xorshift), so that every run draws the same values.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {}
    uint64_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    uint64_t m_state;
};

// Splits "a b c" into its blank-separated items.
QStringList items(const char* list);

QColor mix(const QColor& a, const QColor& b, double t);

} // namespace gen
