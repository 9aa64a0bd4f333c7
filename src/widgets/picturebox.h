#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture control: shows a picture stretched to its size, or at the picture's own size (then
// the control takes that size on every load). A load that fails keeps the picture shown before.
//
// Every picture file may have a version at twice its size beside it, under Qt's name for it
// (K0001.jpg, K0001@2x.jpg). The box decodes the smaller one as long as it is at least as
// large as the picture is drawn on the screen in device pixels (the box's size, or the picture's
// own size when not stretched, times the screen's pixel ratio; the zoom makes the box larger),
// and the larger one above that, scaled down smoothly when drawn: never the small one scaled up
// while a larger exists. At 100 % on an ordinary screen no larger file is even looked for. The
// larger file counts only while it is not older than the file itself: beside a picture someone
// changed, it would show what the picture was before.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Looks the file up without regard to case. An empty path clears the picture (true); a file
    // that is missing or unreadable changes nothing (false).
    bool loadPicture(const QString& path);
    // The same, put off until the box is first drawn or its picture is asked for: a box that no
    // one sees yet (under another control) costs nothing. A file that cannot be read leaves the
    // box empty.
    void loadPictureWhenDrawn(const QString& path);
    // An already decoded picture (one back drawn on many places); file is what pictureFile() says.
    // Decoded from file anew when the picture is not the one loadPicture() would take here (one
    // decoded for a smaller box, or before the zoom).
    void setPicture(const QPixmap& picture, const QString& file);
    void clearPicture();
    QString pictureFile() const;
    // The file the shown picture was decoded from: pictureFile() or its larger version.
    QString sourceFile() const;
    const QPixmap& picture() const;
    bool hasPicture() const { return !picture().isNull(); }

    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }
    // Thin single-line border; with threeD a sunken 3D frame instead.
    void setBorder(bool border);
    bool border() const { return m_border; }
    void setThreeD(bool threeD);
    bool threeD() const { return m_threeD; }
    // How thick the border's line is (pixels; the 3D frame has two such lines).
    void setBorderWidth(int pixels);

    QSize sizeHint() const override;

signals:
    void pressed();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double-click is no new click: an action runs once.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    // Called once a new picture is in place (subclasses resize or repaint).
    virtual void pictureChanged();

private:
    struct Decoded {
        QPixmap picture;
        QString source;
        bool scaled = false;   // decoded at the box's size, smaller than the file
        bool noLarger = false; // smaller than drawn, and no larger version exists
    };
    bool decode(const QString& file, Decoded& decoded) const;
    // One file, whole or at the box's size; size is the file's when known.
    bool decodeFile(const QString& file, Decoded& decoded, QSize size = QSize()) const;
    bool loadScaled(const QString& file, const QSize& fileSize, QPixmap& picture) const;
    bool tooLarge(const QSize& picture) const;
    QSize drawnSize(const QSize& ownSize) const;
    // Whether decode() would now take the other of the file and its larger version.
    bool otherSource() const;
    void decodeAgain();
    void take(const Decoded& decoded);
    // Decodes a picture put off by loadPictureWhenDrawn(), if there is one.
    void decodePutOff() const;

    QString m_putOff; // the path loadPictureWhenDrawn() was given, until it is decoded
    QPixmap m_picture;
    QString m_file;
    QString m_source;
    bool m_stretch = true;
    bool m_border = false;
    bool m_threeD = false;
    int m_borderWidth = 1;
    bool m_pressed = false;
    bool m_scaled = false;
    bool m_noLarger = false;
};
