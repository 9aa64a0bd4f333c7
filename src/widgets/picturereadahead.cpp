#include "picturereadahead.h"

#include "filelookup.h"
#include "files/pathresolver.h"

#include <QImageReader>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// The first frame's pictures are small; a larger file (a photo put in their place) is left to
// its box, which may decode it at the size it is shown.
constexpr int LargestRead = 2048;

// Readings alive in the program (made, taken from and destroyed on the GUI thread): while there
// are none, a decoding box does not look for one among its window's children, as every picture
// a card turns up would.
int readingsAlive = 0;

QImage readPicture(const QString& file) noexcept try {
    QImageReader reader(file);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > LargestRead || size.height() > LargestRead)
        return {};
    return reader.read();
} catch (...) { // out of memory: the box decodes the file itself
    return {};
}

} // namespace

PictureReadAhead::PictureReadAhead(QWidget* window, const QStringList& files) : QObject(window) {
    ++readingsAlive;
    auto read = std::make_shared<std::vector<std::promise<QImage>>>(files.size());
    for (qsizetype i = 0; i < files.size(); ++i)
        m_pictures.insert(files[i], read->at(i).get_future().share());
    m_reading = std::async(std::launch::async, [files, read] {
        for (qsizetype i = 0; i < files.size(); ++i)
            read->at(i).set_value(readPicture(files[i]));
    });
}

PictureReadAhead::~PictureReadAhead() {
    --readingsAlive; // m_reading's destructor waits for a read in flight
}

QString PictureReadAhead::fileShown(const QString& path, double scale) {
    const QString file = lookupFile(path);
    if (scale <= 1)
        return file;
    const QString larger = largerVersion(file);
    return larger.isEmpty() ? file : larger;
}

QImage PictureReadAhead::take(const QWidget* box, const QString& file) {
    if (readingsAlive == 0)
        return {};
    auto* ahead =
        box->window()->findChild<PictureReadAhead*>(QString(), Qt::FindDirectChildrenOnly);
    return ahead ? ahead->takeFile(file) : QImage();
}

QImage PictureReadAhead::takeFile(const QString& file) {
    const auto it = m_pictures.constFind(file);
    if (it == m_pictures.cend())
        return {};
    QImage picture = it->get();
    m_pictures.erase(it);
    return picture;
}
