#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QStringList>

#include <future>

class QWidget;

// The pictures of a window's first frame, decoded on another core while the window builds its
// controls. A box of the window about to decode one of these files takes the picture read ahead
// instead, once: a second box, or a box showing the file again, reads it itself. The reading
// belongs to the window (a child object); destroying it waits for a read in flight.
class PictureReadAhead : public QObject {
    Q_OBJECT

public:
    // Starts reading `files`, in this order, for the boxes of `window`. Each is a path as a box
    // decodes it (looked up, and the larger version where the box takes that).
    PictureReadAhead(QWidget* window, const QStringList& files);
    ~PictureReadAhead() override;

    // The file a box shows for `path` when drawn `scale` times its designed size (zoom times the
    // screen's pixel ratio): the larger version beside it above 1, where there is one.
    static QString fileShown(const QString& path, double scale);
    // The picture read ahead from `file` for a box in `box`'s window, waiting for it if need be;
    // a null image when none was read (or it was taken already, or could not be read).
    static QImage take(const QWidget* box, const QString& file);
    // How many of the pictures are still to be taken.
    int left() const { return int(m_pictures.size()); }

private:
    QImage takeFile(const QString& file);

    QHash<QString, std::shared_future<QImage>> m_pictures;
    std::future<void> m_reading;
};
