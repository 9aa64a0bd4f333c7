#pragma once

#include "engine/gamestate.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <memory>

class QThreadPool;

// Photos becoming card pictures: read at reduced size, turned upright by their orientation tag,
// cut to the card's shape around what catches the eye, stored at twice the card's size.

namespace PhotoCard {
constexpr QSize Size(210, 258);            // twice the card (105 x 129)
constexpr QSize Least(105, 129);           // smaller photos cannot fill a card
constexpr qint64 MostPixels = 200'000'000; // more than any camera makes: a claim, not a photo
// Formats other than JPEG may have to be decoded whole (an interlaced PNG, HEIF tiles): 50 million
// pixels are 150 MiB already.
constexpr qint64 MostPixelsDecodedWhole = 50'000'000;
// Decoding costs time by the pixels decoded, and a photo's file grows with them: even a photo
// compressed hard holds a byte for every 10 pixels it decodes to. A small file that claims many
// more (one colour over 7000 x 7000, a crafted stream) would hold the import up for a second each
// and is no photo. Below 8 million pixels decoded (a tenth of a second) no file is too small for
// its picture. HEIF compresses photos much harder than that and is judged by its size alone.
constexpr qint64 MostPixelsPerByte = 10;
constexpr qint64 PixelsAnyFileMayHold = 8'000'000;
constexpr qint64 MostBytes = 512LL * 1024 * 1024;
constexpr int Quality = 90; // JPEG quality of a card picture
// Two cards whose hashes differ in more than this many of their 63 frequencies are no
// near-copies; closer ones are compared in detail.
constexpr int NearCopyDistance = 28;
} // namespace PhotoCard

// Why a photo does not become a card.
enum class PhotoProblem {
    None,
    Folder,      // a folder, whatever its name says
    LinkOutside, // a symbolic link to somewhere outside the chosen folder
    Empty,       // 0 bytes
    NotAPicture, // no picture format the game reads
    Damaged,     // a picture format, but cut off or broken
    TooSmall,    // smaller than a card
    TooLarge,    // claims more pixels (or bytes) than any photo has, or than its bytes can hold
    Unreadable,  // cannot be opened (rights, a vanished stick)
    NearCopy,    // looks like a photo taken before it
};

// One photo to look at: the file to read and the name shown in the list.
struct PhotoSource {
    QString path;
    QString name;
    PhotoProblem problem = PhotoProblem::None; // known before decoding (folder, link, empty)
};

// The files of a folder (not its subfolders, not hidden files) in name order, or the files
// chosen one by one. A link is followed only when it stays inside its folder.
QList<PhotoSource> photosInFolder(const QString& folder);
QList<PhotoSource> chosenPhotos(const QStringList& files);

// What a card looks like: a hash of its coarse brightness frequencies, its detail small (the
// brightness less that of its surroundings, where the content of a photo shows), and the average
// colour, so that plain pictures of different colours are no copies of each other.
struct CardLook {
    static constexpr int DetailWidth = 24;
    static constexpr int DetailHeight = 30;
    quint64 hash = 0;
    QRgb average = 0;
    std::array<qint8, DetailWidth* DetailHeight> detail = {};
};
CardLook cardLook(const QImage& card);
bool nearCopies(const CardLook& a, const CardLook& b);

// Reads one photo into a card picture (RGB888, PhotoCard::Size). Safe to call from any thread.
struct CardPicture {
    PhotoProblem problem = PhotoProblem::None;
    QImage image;
};
CardPicture makeCardPicture(const QString& path);

// The same with Qt's own readers (scaled reading, orientation) and a centre cut: the comparison
// for the benchmark, and the way in for formats the library does not read (BMP).
CardPicture makeCardPictureWithQt(const QString& path);

// A simple card drawn when the game's own bonus or joker picture cannot be found.
QImage drawnCard(bool bonus);

// The game's own bonus picture and jokers for a new group, copied into folder: those of the
// first standard group, drawn ones when they cannot be found. Empty names when the folder
// cannot be written.
struct GameCards {
    QString bonus;
    QStringList jokers;
};
GameCards copyGameCards(const GameState& state, const QString& folder);

// Turns a list of photos into card pictures in a folder, on worker threads; the window stays
// free. Results arrive in any order, the near-copies are decided at the end in list order.
class PhotoImport : public QObject {
    Q_OBJECT

public:
    struct Result {
        PhotoProblem problem = PhotoProblem::None;
        QString card; // the card picture in the folder
        CardLook look;
        int copyOf = -1; // NearCopy: the index of the photo it looks like
    };

    PhotoImport(const QList<PhotoSource>& sources, const QString& folder,
                QObject* parent = nullptr);
    ~PhotoImport() override; // cancels and waits for the photo in hand

    void start();
    // Stops after the photos in hand; finished() follows.
    void cancel();
    bool cancelled() const { return m_cancel.load(); }
    bool running() const { return m_running; }
    // A card that could not be written (full disk, folder gone): the import stops.
    bool writeFailed() const { return m_writeFailed; }

    const QList<PhotoSource>& sources() const { return m_sources; }
    const QList<Result>& results() const { return m_results; }
    int done() const { return m_done; }

signals:
    void progress(int done, int total);
    void finished();

private:
    void work();
    void arrived(int index, const Result& result);
    void markNearCopies();

    QList<PhotoSource> m_sources;
    QString m_folder;
    QList<Result> m_results;
    std::unique_ptr<QThreadPool> m_pool;
    std::atomic<int> m_next{0};
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_workers{0};
    int m_done = 0;
    bool m_running = false;
    bool m_writeFailed = false;
};
