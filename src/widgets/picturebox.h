#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture control: shows a picture stretched to its size, or at the picture's own size (then
// the control takes that size on every load). A load that fails keeps the picture shown before.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Looks the file up without regard to case. An empty path clears the picture (true); a file
    // that is missing or unreadable changes nothing (false).
    bool loadPicture(const QString& path);
    // An already decoded picture (one back drawn on many places); file is what pictureFile() says.
    void setPicture(const QPixmap& picture, const QString& file);
    void clearPicture();
    QString pictureFile() const { return m_file; }
    const QPixmap& picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }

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
    // Called once a new picture is in place (subclasses resize or repaint).
    virtual void pictureChanged();

private:
    bool decode(const QString& file, QPixmap& picture, bool& scaled) const;
    bool loadScaled(const QString& file, QPixmap& picture) const;
    bool tooLarge(const QSize& picture) const;
    void decodeAgain();

    QPixmap m_picture;
    QString m_file;
    bool m_stretch = true;
    bool m_border = false;
    bool m_threeD = false;
    int m_borderWidth = 1;
    bool m_pressed = false;
    bool m_scaled = false; // decoded at the box's size, smaller than the file
};
