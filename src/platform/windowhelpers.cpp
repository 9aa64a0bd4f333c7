/*
 * Places windows and draws a sunken border on top of them. sinkWindowEdge adds at most one
 * SunkenEdge child per window, finds it again by object name through sunkenEdgeOf, and on later
 * calls only changes its line width. The overlay follows its window through an event filter. It
 * takes the window's rect on every resize and raises itself when a child is added or the window is
 * shown, so it stays above the controls while the mouse passes through it. centreWindow and
 * windowFrameExtra work on frame geometry.
 */
#include "windowhelpers.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <qdrawutil.h>

namespace {

// Paints only the edge; the inside stays transparent and every click goes through.
class SunkenEdge : public QWidget {
public:
    explicit SunkenEdge(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("SunkenEdge"));
        // Mouse transparency lets clicks reach the controls underneath, and with no system
        // background the inside stays unpainted.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(window->rect());
        // Filtering the window's own events keeps the overlay sized and on top without any help
        // from the window.
        window->installEventFilter(this);
        raise();
    }

    void setLineWidth(int pixels) {
        // Leaving the width unchanged skips a needless repaint.
        if (pixels == m_lineWidth)
            return;
        m_lineWidth = pixels;
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the parent's events are looked at, and returning false lets every event go on to
        // the window.
        if (watched == parent()) {
            if (event->type() == QEvent::Resize)
                setGeometry(parentWidget()->rect());
            else if (event->type() == QEvent::ChildAdded || event->type() == QEvent::Show)
                raise();
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor dark(128, 128, 128), shadow(64, 64, 64), light(255, 255, 255),
            midlight(240, 240, 240);
        // A width of 1 uses Qt's Windows-style sunken panel, with fixed greys in place of the
        // widget's palette colours.
        if (m_lineWidth == 1) {
            QPalette edge = palette();
            edge.setColor(QPalette::Dark, dark);
            edge.setColor(QPalette::Shadow, shadow);
            edge.setColor(QPalette::Light, light);
            edge.setColor(QPalette::Midlight, midlight);
            qDrawWinPanel(&painter, rect(), edge, true);
            return;
        }
        // Two rings of lines as wide as asked: the outer one dark above and left, light below
        // and right; the inner one shadow and midlight.
        const int w = m_lineWidth;
        // Bottom and right strips run full length, and the top and left strips stop w short of
        // them: a 100x50 rect with w 2 gets a top strip 98 wide and a left strip 48 high.
        const auto ring = [&painter, w](QRect r, const QColor& topLeft, const QColor& bottomRight) {
            painter.fillRect(r.left(), r.bottom() - w + 1, r.width(), w, bottomRight);
            painter.fillRect(r.right() - w + 1, r.top(), w, r.height(), bottomRight);
            painter.fillRect(r.left(), r.top(), r.width() - w, w, topLeft);
            painter.fillRect(r.left(), r.top(), w, r.height() - w, topLeft);
        };
        ring(rect(), dark, light);
        // The inner ring is inset by w on each side, so the two rings lie side by side, 2 × w
        // pixels in all.
        ring(rect().adjusted(w, w, -w, -w), shadow, midlight);
    }

private:
    int m_lineWidth = 1;
};

SunkenEdge* sunkenEdgeOf(const QWidget* window) {
    // Only direct children named SunkenEdge count, and dynamic_cast turns away any other widget
    // type that has that name.
    return window ? dynamic_cast<SunkenEdge*>(window->findChild<QWidget*>(
                        QStringLiteral("SunkenEdge"), Qt::FindDirectChildrenOnly))
                  : nullptr;
}

} // namespace

QSize windowFrameExtra(const QWidget* window) {
    // Frame size minus client size: an 808x627 frame around an 800x600 client gives 8x27.
    return window->frameGeometry().size() - window->geometry().size();
}

void centreWindow(QWidget* window) {
    if (!window)
        return;
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // move() places the frame, so the frame's own size is centred, not only the client area.
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    // Integer halves: a screen 1920 wide and a frame 801 wide give left = 960 - 400 = 560.
    window->move(area.left() + area.width() / 2 - size.width() / 2,
                 area.top() + area.height() / 2 - size.height() / 2);
}

void sinkWindowEdge(QWidget* window, int lineWidth) {
    if (!window)
        return;
    SunkenEdge* edge = sunkenEdgeOf(window);
    if (!edge) {
        edge = new SunkenEdge(window);
        // A child created after its parent is visible stays hidden until show() is called.
        edge->show();
    }
    edge->setLineWidth(lineWidth);
}

bool hasSunkenEdge(const QWidget* window) {
    return sunkenEdgeOf(window) != nullptr;
}

void unloadAllWindows() {
    // QPointer copies become null when a window is deleted, so a window destroyed by an earlier
    // close() is skipped.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows.append(widget);
    for (const QPointer<QWidget>& widget : windows) {
        if (widget)
            widget->close();
    }
}
