// The game's icon for the desktop menu: two cards, one face down, one turned over with a heart.
// Written as PNG in the hicolor sizes into Icons/<size>.png; the install gives them the
// application id as name.

#include "content.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainterPath>

using namespace gen;

namespace {

// Drawn once at this size and then scaled down smoothly, so every written size comes from the same
// antialiased drawing; the largest one written, 256, is half of it.
constexpr int kDrawSize = 512;

// Two mirrored cubic curves run from the bottom middle of r up to a notch a quarter of the height
// down; their control points reach a little outside r (−0.05 and 1.05 of the width), so the lobes
// may bulge past the box.
QPainterPath heart(const QRectF& r) {
    QPainterPath path;
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    path.moveTo(x + w / 2, y + h);
    path.cubicTo(x - w * 0.05, y + h * 0.58, x + w * 0.02, y - h * 0.05, x + w / 2, y + h * 0.25);
    path.cubicTo(x + w * 0.98, y - h * 0.05, x + w * 1.05, y + h * 0.58, x + w / 2, y + h);
    return path;
}

// Translating to the body's centre and rotating there turns the card about its own middle, which
// is why r is centred on the origin; save and restore keep the rotation, pen and the clip set for
// the back from reaching the next card. The shadow is the same outline shifted by fractions of the
// width, so it scales with the card.
void card(QPainter& p, const QRectF& body, qreal angle, bool faceUp) {
    p.save();
    p.translate(body.center());
    p.rotate(angle);
    const QRectF r(-body.width() / 2, -body.height() / 2, body.width(), body.height());
    const qreal radius = r.width() * 0.12;
    QPainterPath outline;
    outline.addRoundedRect(r, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(outline.translated(r.width() * 0.04, r.width() * 0.05));
    p.setPen(QPen(QColor(40, 40, 60), r.width() * 0.035));
    if (faceUp) {
        p.setBrush(Qt::white);
        p.drawPath(outline);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(226, 35, 60));
        const qreal side = r.width() * 0.62;
        p.drawPath(heart(QRectF(-side / 2, -side / 2, side, side * 0.92)));
    } else {
        p.setBrush(QColor(0, 120, 200));
        p.drawPath(outline);
        // A diamond lattice on the back, kept inside an inner border.
        const QRectF inner =
            r.adjusted(r.width() * 0.14, r.width() * 0.14, -r.width() * 0.14, -r.width() * 0.14);
        p.setClipRect(inner);
        p.setPen(QPen(QColor(255, 255, 255, 200), r.width() * 0.05));
        const qreal step = r.width() * 0.24;
        const qreal h = inner.height();
        // Each step draws two lines from a point on the inner top edge, one down-left and one
        // down-right; starting at −h and running to width + h lets lines whose top point lies
        // outside the inner rectangle still cross it, and the clip trims them.
        for (qreal d = -h; d < inner.width() + h; d += step) {
            const QPointF top(inner.left() + d, inner.top());
            p.drawLine(top, top + QPointF(-h, h));
            p.drawLine(top, top + QPointF(h, h));
        }
    }
    p.restore();
}

QImage drawIcon() {
    QImage big(kDrawSize, kDrawSize, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // Height follows the width at 129:105; with kDrawSize 512, w is 256 and h is about 314.5.
    const qreal w = kDrawSize * 0.5, h = w * 129.0 / 105.0;
    // The face-down card is drawn first, so the face-up card lies over it.
    card(p, QRectF(kDrawSize * 0.08, kDrawSize * 0.18, w, h), -12, false);
    card(p, QRectF(kDrawSize * 0.42, kDrawSize * 0.2, w, h), 10, true);
    return big;
}

} // namespace

void writeAppIcons(Tree& tree) {
    const QImage big = drawIcon();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // The master is square, so ignoring the aspect ratio changes nothing; the image is
        // converted to non-premultiplied ARGB32 before it is written.
        const QImage icon = big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_ARGB32);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.write(icon);
        // For size 48 this gives "Icons/48.png".
        tree.saveBytes(QStringLiteral("Icons/%1.png").arg(size), bytes);
    }
}
