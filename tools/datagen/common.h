#pragma once

#include <QColor>
#include <QFont>
#include <QFuture>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>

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

// Every picture is drawn on a canvas of twice its size: written as it is for large screens and
// zooms, and scaled down smoothly (finish) for clean edges at its own size.
QImage canvas(int width, int height, const QColor& fill = Qt::white);
QImage finish(const QImage& big, int width, int height);
QImage finish(const QImage& big); // at half the size of big

// Output tree: every writer goes through here so that the file list is known. The tree keeps a
// manifest (KXX/.datagen-manifest) of the files it wrote, each with its SHA-256, and of the
// folders it made. It writes over or removes only a file that is listed there and unchanged on
// disk; any other file at one of its names is the family's and stays as it is (one line on
// stderr). A file that already holds exactly the bytes to write is taken as its own without
// being written again, which also covers trees from before the manifest.
class Tree {
public:
    // Reads the manifest of an earlier run, if there is one.
    explicit Tree(const QString& root);
    QString path(const QString& relative) const;
    // A picture drawn at twice its size (canvas()): written at its size under `relative` and as
    // drawn beside it under Qt's name for the double size ("K0001.jpg", "K0001@2x.jpg"), which
    // the game takes when the picture is shown larger than its size. The large file is written
    // only beside a small one that is the generator's own: beside a picture the family changed,
    // a large copy of what it showed before would come back at every zoom.
    void savePicture(const QString& relative, const QImage& twice);
    // The same, with the small one drawn apart (a picture holding other pictures).
    void savePicture(const QString& relative, const QImage& once, const QImage& twice);
    // "KXX/Gra/Lampe_an.jpg" -> "KXX/Gra/Lampe_an@2x.jpg"
    static QString twiceName(const QString& relative);
    // Pictures are encoded on the other cores while the next ones are drawn, and written in the
    // order given. flush() writes those still being encoded: before anything reads them back.
    void flush();
    // A pointer icon drawn at twice its size, written as savePicture() writes pictures
    // ("Hand5.ico", "Hand5@2x.ico").
    void savePointer(const QString& relative, const QImage& twice);
    void saveBytes(const QString& relative, const QByteArray& bytes);
    // After the last write. When the run is complete, removes what an earlier run wrote and this
    // one did not (if unchanged) and the folders it made that are empty now. Always writes the
    // manifest, so that a failed run leaves no file of its own unlisted.
    void finish(bool complete);
    int fileCount() const { return int(m_files.size()); }
    int writtenCount() const { return m_written; }
    int keptCount() const { return m_kept; }
    qint64 byteCount() const { return m_bytes; }
    bool ok() const { return m_ok; }
    QString firstError() const { return m_error; }

    static const QString manifestName;

private:
    struct Encoding {
        QString relative;
        QFuture<QByteArray> once;
        QFuture<QByteArray> twice;
    };
    void write(const Encoding& encoding);
    void writePair(const QString& relative, const QByteArray& once, const QByteArray& twice);
    void fail(const QString& message);
    void keep(const QString& relative, const char* why);
    bool makeFolder(const QString& relative);
    void readManifest();
    QString m_root;
    QMap<QString, QByteArray> m_listed; // from the earlier run: file -> SHA-256 (hex)
    QMap<QString, QByteArray> m_files;  // this run's files
    QSet<QString> m_folders;            // folders made by this run or an earlier one
    std::deque<Encoding> m_encoding;    // pictures being encoded, oldest first
    int m_written = 0;
    int m_kept = 0;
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
