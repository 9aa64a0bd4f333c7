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
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(window->rect());
        window->installEventFilter(this);
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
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
        QPalette edge = palette();
        edge.setColor(QPalette::Dark, QColor(128, 128, 128));
        edge.setColor(QPalette::Shadow, QColor(64, 64, 64));
        edge.setColor(QPalette::Light, QColor(255, 255, 255));
        edge.setColor(QPalette::Midlight, QColor(240, 240, 240));
        qDrawWinPanel(&painter, rect(), edge, true);
    }
};

} // namespace

QSize windowFrameExtra(const QWidget* window) {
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
    window->move(area.left() + area.width() / 2 - size.width() / 2,
                 area.top() + area.height() / 2 - size.height() / 2);
}

void sinkWindowEdge(QWidget* window) {
    if (!window || hasSunkenEdge(window))
        return;
    auto* edge = new SunkenEdge(window);
    edge->show();
}

bool hasSunkenEdge(const QWidget* window) {
    return window && window->findChild<QWidget*>(QStringLiteral("SunkenEdge"),
                                                 Qt::FindDirectChildrenOnly) != nullptr;
}

void unloadAllWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows.append(widget);
    for (const QPointer<QWidget>& widget : windows) {
        if (widget)
            widget->close();
    }
}
