/*
 * Draws the card pictures at S times their layout size: backs in four styles, faces of groups that
 * are either emoji or drawn shapes and signs, a bonus card and jokers. Most pictures are a base
 * canvas plus a transparent layer that drawWithShadow puts down over a blurred copy of itself.
 * writeGroup chooses the faces, renders each, passes the finished picture and the twice-sized one
 * to the tree, and rejects a group whose finished faces repeat; it then adds names, the bonus card
 * and the jokers. writeBacks writes kBacks backs for each of the four styles.
 */
#include "cards.h"

#include "names.h"

#include <QCryptographicHash>
#include <QPainterPath>
#include <QSet>
#include <QtMath>

#include <cstdio>

using namespace gen;

namespace {

// Every length below is in layout units times S, so a canvas is kCardW * S by kCardH * S.
constexpr int S = 2; // drawing scale of the canvases

QPainterPath roundedRect(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Soft drop shadow of whatever `layer` holds, painted below it.
void drawWithShadow(QPainter& p, const QImage& layer, QPointF offset, double strength) {
    // SourceIn keeps the layer's alpha but replaces its colour with a brown whose opacity is
    // strength, giving a flat silhouette of whatever the layer holds.
    QImage shadow(layer.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter s(&shadow);
        s.drawImage(0, 0, layer);
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), QColor(40, 30, 20, int(255 * strength)));
    }
    // Blurs by scaling down to a sixth and back up; a 210×258 layer goes to 35×43 and back.
    const QSize small = shadow.size() / 6;
    shadow = shadow.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .scaled(layer.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The shadow goes down first, shifted by offset, then the layer itself over it at the origin.
    p.drawImage(offset, shadow);
    p.drawImage(0, 0, layer);
}

// Card body: soft gradient, rounded frame in the accent colour.
void drawCardBase(QPainter& p, int w, int h, QColor bg, QColor accent) {
    // Vertical gradient from a lighter mix of bg with white at the top to bg at the bottom.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, mix(bg, Qt::white, 0.55));
    g.setColorAt(1, bg);
    p.fillRect(QRectF(0, 0, w, h), g);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(mix(accent, bg, 0.35), 2.2 * S);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Outer frame inset 4.5 units with radius 9, then a thinner, lighter frame 3 units further in
    // with radius 7.
    p.drawPath(roundedRect(QRectF(4.5 * S, 4.5 * S, w - 9 * S, h - 9 * S), 9 * S));
    QPen inner(mix(accent, Qt::white, 0.7), 0.8 * S);
    p.setPen(inner);
    p.drawPath(roundedRect(QRectF(7.5 * S, 7.5 * S, w - 15 * S, h - 15 * S), 7 * S));
}

// Starts fully transparent, so only what is drawn on it casts a shadow.
QImage layerOf(int w, int h) {
    QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

// a fills the pattern's ground; b and c are the second and third colours the patterns use.
struct Palette {
    QRgb a, b, c;
};
const Palette kPalettes[] = {
    {0xFF1E5AA8, 0xFF6FA8E8, 0xFFFFFFFF}, {0xFFC0392B, 0xFFF1948A, 0xFFFFF5E6},
    {0xFF1E8449, 0xFF82E0AA, 0xFFFFFFFF}, {0xFF7D3C98, 0xFFD2B4DE, 0xFFFDF2FF},
    {0xFFE67E22, 0xFFFAD7A0, 0xFFFFFFFF}, {0xFF117A8B, 0xFF76D7EA, 0xFFF0FFFF},
    {0xFF2C3E50, 0xFFE74C3C, 0xFFF4D03F}, {0xFFAD1457, 0xFFF8BBD0, 0xFFFFFFFF},
    {0xFF0B3D91, 0xFFF4D03F, 0xFFFFFFFF}, {0xFF4E342E, 0xFFD7CCC8, 0xFFFFB74D},
    {0xFF00695C, 0xFFFFAB91, 0xFFFFFDE7}, {0xFF283593, 0xFF9FA8DA, 0xFFFF8A80},
};
// Derived from the table, so adding palettes changes the modulo in backPicture without other
// edits.
constexpr int kPaletteCount = int(sizeof(kPalettes) / sizeof(kPalettes[0]));

// One of twelve repeating patterns over the rectangle.
void drawPattern(QPainter& p, const QRectF& r, int kind, const Palette& pal) {
    const QColor a(pal.a), b(pal.b), c(pal.c);
    p.save();
    // IntersectClip keeps any clip the caller set, such as the rounded card shape, and narrows it
    // to r.
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, a);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal u = 6 * S; // pattern unit
    switch (kind % 12) {
    case 0: // diagonal stripes
        p.setBrush(b);
        // Starting one height left of r makes the parallelograms, which slant by the full height,
        // cover the lower left corner too; stripes are 1.3 units wide every 3 units.
        for (qreal x = r.left() - r.height(); x < r.right(); x += 3 * u) {
            QPolygonF poly({QPointF(x, r.bottom()), QPointF(x + u * 1.3, r.bottom()),
                            QPointF(x + u * 1.3 + r.height(), r.top()),
                            QPointF(x + r.height(), r.top())});
            p.drawPolygon(poly);
        }
        break;
    case 1: // checks
        // The bounds run one cell past the edge so a partial last row and column are filled; the
        // clip trims them.
        for (int y = 0; y * 2 * u < r.height() + 2 * u; ++y)
            for (int x = 0; x * 2 * u < r.width() + 2 * u; ++x)
                if ((x + y) % 2)
                    p.fillRect(QRectF(r.left() + x * 2 * u, r.top() + y * 2 * u, 2 * u, 2 * u), b);
        break;
    case 2: // polka dots
        p.setBrush(c);
        // Every odd row is shifted by half the spacing, 1.2 units, so the dots sit in a staggered
        // grid.
        for (int y = 0; y * 2.4 * u < r.height() + u; ++y)
            for (int x = 0; x * 2.4 * u < r.width() + u; ++x)
                p.drawEllipse(
                    QPointF(r.left() + x * 2.4 * u + (y % 2) * 1.2 * u, r.top() + y * 2.4 * u),
                    0.7 * u, 0.7 * u);
        break;
    case 3: { // stars
        p.setBrush(c);
        for (int y = 0; y * 3 * u < r.height() + u; ++y)
            for (int x = 0; x * 3 * u < r.width() + u; ++x) {
                const QPointF m(r.left() + x * 3 * u + (y % 2) * 1.5 * u, r.top() + y * 3 * u + u);
                QPolygonF star;
                // Ten points alternate between an outer radius of 1.1 units and an inner one of
                // 0.45, starting at the top (−π/2) and stepping 36°.
                for (int k = 0; k < 10; ++k) {
                    const qreal rad = (k % 2 ? 0.45 : 1.1) * u;
                    const qreal ang = -M_PI / 2 + k * M_PI / 5;
                    star << m + QPointF(rad * qCos(ang), rad * qSin(ang));
                }
                p.drawPolygon(star);
            }
        break;
    }
    case 4: { // waves
        QPen pen(b, 1.4 * u / 2);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (qreal y = r.top(); y < r.bottom() + u; y += 1.6 * u) {
            QPainterPath path(QPointF(r.left(), y));
            // Each step of 4 units adds two curves, one bending up and one down; the comma joins
            // both calls into the single loop statement.
            for (qreal x = r.left(); x < r.right() + 4 * u; x += 4 * u)
                path.cubicTo(x + u, y - u, x + u, y + u, x + 2 * u, y),
                    path.cubicTo(x + 3 * u, y - u, x + 3 * u, y + u, x + 4 * u, y);
            p.drawPath(path);
        }
        break;
    }
    case 5: { // tartan
        QColor band = b;
        band.setAlpha(150);
        QColor thin = c;
        thin.setAlpha(170);
        for (qreal x = r.left(); x < r.right(); x += 5 * u) {
            p.fillRect(QRectF(x, r.top(), 2 * u, r.height()), band);
            p.fillRect(QRectF(x + 3.2 * u, r.top(), 0.35 * u, r.height()), thin);
        }
        for (qreal y = r.top(); y < r.bottom(); y += 5 * u) {
            p.fillRect(QRectF(r.left(), y, r.width(), 2 * u), band);
            p.fillRect(QRectF(r.left(), y + 3.2 * u, r.width(), 0.35 * u), thin);
        }
        break;
    }
    case 6: // argyle diamonds
        // Loops start at −1 so diamonds partly above and left of r still fill the edges; odd rows
        // shift by one unit and the brush alternates between b and a darkened a.
        for (int y = -1; y * 3 * u < r.height() + 3 * u; ++y)
            for (int x = -1; x * 2 * u < r.width() + 2 * u; ++x) {
                const QPointF m(r.left() + x * 2 * u + (y % 2 ? u : 0), r.top() + y * 1.5 * u * 2);
                p.setBrush((x + y) % 2 ? b : a.darker(115));
                p.drawPolygon(QPolygonF({m + QPointF(0, -1.5 * u), m + QPointF(u, 0),
                                         m + QPointF(0, 1.5 * u), m + QPointF(-u, 0)}));
            }
        break;
    case 7: { // chevrons
        QPen pen(c, 0.9 * u, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Each zigzag puts a point every 1.5 units, alternating between y and y plus one unit;
        // rows are 2.2 units apart.
        for (qreal y = r.top() - u; y < r.bottom() + u; y += 2.2 * u) {
            QPolygonF zig;
            for (int k = 0; r.left() + k * 1.5 * u < r.right() + 2 * u; ++k)
                zig << QPointF(r.left() + k * 1.5 * u, y + (k % 2 ? u : 0));
            p.drawPolyline(zig);
        }
        break;
    }
    case 8: // hearts
        p.setBrush(c);
        for (int y = 0; y * 3 * u < r.height() + u; ++y)
            for (int x = 0; x * 3 * u < r.width() + u; ++x) {
                const QPointF m(r.left() + x * 3 * u + (y % 2) * 1.5 * u, r.top() + y * 3 * u + u);
                QPainterPath h;
                h.moveTo(m + QPointF(0, 0.9 * u));
                h.cubicTo(m + QPointF(-1.3 * u, 0), m + QPointF(-0.7 * u, -1.0 * u), m);
                h.cubicTo(m + QPointF(0.7 * u, -1.0 * u), m + QPointF(1.3 * u, 0),
                          m + QPointF(0, 0.9 * u));
                p.drawPath(h);
            }
        break;
    case 9: { // concentric rings
        const QPointF m = r.center();
        // Rings are drawn from the largest inward so each smaller disc covers the middle of the
        // last; the colour follows the parity of rad / 1.5 units.
        for (qreal rad = r.height(); rad > 0; rad -= 1.5 * u) {
            p.setBrush(int(rad / (1.5 * u)) % 2 ? b : a);
            p.drawEllipse(m, rad, rad);
        }
        break;
    }
    case 10: { // honeycomb
        QPen pen(b, 0.45 * u);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // hy is about hx times sin 60°, so columns 1.5 hx apart with odd columns shifted by hy
        // tile the hexagons edge to edge.
        const qreal hx = 1.8 * u, hy = 1.56 * u;
        for (int y = -1; y * hy < r.height() + hy; ++y)
            for (int x = -1; x * hx * 1.5 < r.width() + hx; ++x) {
                const QPointF m(r.left() + x * hx * 1.5, r.top() + y * hy * 2 + (x % 2 ? hy : 0));
                QPolygonF hex;
                for (int k = 0; k < 6; ++k)
                    hex << m + QPointF(hx * qCos(k * M_PI / 3), hx * qSin(k * M_PI / 3));
                p.drawPolygon(hex);
            }
        break;
    }
    default: { // triangles
        // Odd rows shift by one unit; a triangle takes c where (x + y) is a multiple of 3 and b
        // elsewhere.
        for (int y = 0; y * 2 * u < r.height() + 2 * u; ++y)
            for (int x = -1; x * 2 * u < r.width() + 2 * u; ++x) {
                const qreal left = r.left() + x * 2 * u + (y % 2) * u, top = r.top() + y * 2 * u;
                p.setBrush((x + y) % 3 == 0 ? c : b);
                p.drawPolygon(QPolygonF({QPointF(left, top + 2 * u), QPointF(left + u, top),
                                         QPointF(left + 2 * u, top + 2 * u)}));
            }
        break;
    }
    }
    p.restore();
}

// Ground for the back styles other than 0, which stays white.
const QRgb kWindowGrey = 0xFFE0E0E0;

QImage backPicture(int style, int n) {
    const int w = kCardW * S, h = kCardH * S;
    QImage big(w, h, QImage::Format_ARGB32_Premultiplied);
    big.fill(style == 0 ? QColor(Qt::white) : QColor(kWindowGrey));
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // Every style and number gets its own pattern and colour pair.
    const Palette pal = kPalettes[(n * 5 + (n - 1) / 12 * 4 + style * 2) % kPaletteCount];
    const int kind = (n + style * 5) % 12;
    if (style == 0) {
        // Classic card back: white margin, thin coloured line, pattern inside.
        const QRectF inner(7 * S, 7 * S, w - 14 * S, h - 14 * S);
        p.save();
        p.setClipPath(roundedRect(inner, 5 * S));
        drawPattern(p, inner, kind, pal);
        p.restore();
        p.setPen(QPen(QColor(pal.a), 1.2 * S));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedRect(inner.adjusted(-2.5 * S, -2.5 * S, 2.5 * S, 2.5 * S), 7 * S));
    } else {
        // The other styles fill nearly the whole canvas, clipped to a shape with radius 11 so
        // pattern, motifs and gloss stay inside.
        const QRectF card(1 * S, 1 * S, w - 2 * S, h - 2 * S);
        const QPainterPath shape = roundedRect(card, 11 * S);
        p.save();
        p.setClipPath(shape);
        if (style == 3) {
            // Little pictures scattered in rows on a soft gradient.
            // clang-format off
            static const QStringList motifs = items(
                "🌸 ⭐ 🍀 ❤ 🎈 🐞 🦋 🍭 🌈 🐠 🍄 ⚽ 🌙 🍓 🐝 🎵 🐾 🌻 ❄ 🍒 🚀 🐚 🌼 🎀");
            // clang-format on
            QLinearGradient g(0, 0, w, h);
            g.setColorAt(0, mix(QColor(pal.b), Qt::white, 0.35));
            g.setColorAt(1, QColor(pal.b));
            p.fillRect(card, g);
            // Numbers wrap round the motif list, so a back shows one motif repeated.
            const QString motif = motifs.at((n - 1) % motifs.size());
            p.setFont(emojiFont(15 * S));
            // Six rows of five; for x = 0 on even rows the centre falls on card.left(), odd rows
            // sit half a column further, so motifs run off both sides and the clip cuts them.
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 5; ++x) {
                    const QPointF m(card.left() + (x + 0.5 + (y % 2) * 0.5) * card.width() / 5 -
                                        card.width() / 10,
                                    card.top() + (y + 0.5) * card.height() / 6);
                    p.drawText(QRectF(m.x() - 12 * S, m.y() - 12 * S, 24 * S, 24 * S),
                               Qt::AlignCenter, motif);
                }
        } else {
            drawPattern(p, card, kind, pal);
        }
        if (style == 2) {
            // Glossy: a bright sheen over the upper half and a darker rim.
            QLinearGradient sheen(0, 0, 0, h * 0.55);
            sheen.setColorAt(0, QColor(255, 255, 255, 150));
            sheen.setColorAt(1, QColor(255, 255, 255, 10));
            QPainterPath gloss;
            gloss.addEllipse(QRectF(-w * 0.3, -h * 0.55, w * 1.6, h * 1.05));
            p.fillPath(gloss, sheen);
            // The rim stays clear out to 60 % of 0.75 h from the centre and darkens to alpha 90 at
            // its edge.
            QRadialGradient rim(card.center(), h * 0.75);
            rim.setColorAt(0.6, QColor(0, 0, 0, 0));
            rim.setColorAt(1, QColor(0, 0, 0, 90));
            p.fillRect(card, rim);
            // Emblem in the middle.
            p.setBrush(QColor(255, 255, 255, 210));
            p.setPen(QPen(QColor(pal.a), 2 * S));
            p.drawEllipse(card.center(), 17 * S, 17 * S);
            p.setFont(sansFont(18 * S));
            p.setPen(QColor(pal.a));
            p.drawText(QRectF(card.center() - QPointF(17 * S, 17 * S), QSizeF(34 * S, 34 * S)),
                       Qt::AlignCenter, QStringLiteral("K"));
        }
        // Restoring drops the clip before the outline, so its pen is drawn across the shape's edge
        // at full width.
        p.restore();
        p.setPen(QPen(QColor(pal.a).darker(130), 1.2 * S));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    p.end();
    return big;
}

// ---- faces of drawn groups ----

const QRgb kBright[8] = {0xFFE53935, 0xFFFB8C00, 0xFFFDD835, 0xFF43A047,
                         0xFF29B6F6, 0xFF1E40C8, 0xFF8E24AA, 0xFFEC407A};

// Shape numbers 0 to 6 pick circle, square, triangle, star, heart, diamond and hexagon; any other
// gives a crescent made by subtracting a shifted disc. The polygons repeat their first point, and
// the star is lowered by 0.08 r.
QPainterPath shapePath(int shape, const QPointF& m, qreal r) {
    QPainterPath path;
    switch (shape) {
    case 0:
        path.addEllipse(m, r, r);
        break;
    case 1:
        path.addRoundedRect(QRectF(m.x() - r * 0.9, m.y() - r * 0.9, r * 1.8, r * 1.8), r * 0.12,
                            r * 0.12);
        break;
    case 2:
        path.addPolygon(QPolygonF({m + QPointF(0, -r), m + QPointF(r * 1.05, r * 0.8),
                                   m + QPointF(-r * 1.05, r * 0.8), m + QPointF(0, -r)}));
        break;
    case 3: {
        QPolygonF star;
        for (int k = 0; k <= 10; ++k) {
            const qreal rad = (k % 2 ? 0.45 : 1.05) * r;
            const qreal ang = -M_PI / 2 + k * M_PI / 5;
            star << m + QPointF(rad * qCos(ang), rad * qSin(ang) + r * 0.08);
        }
        path.addPolygon(star);
        break;
    }
    case 4:
        path.moveTo(m + QPointF(0, r * 0.95));
        path.cubicTo(m + QPointF(-r * 1.5, -r * 0.1), m + QPointF(-r * 0.75, -r * 1.2),
                     m + QPointF(0, -r * 0.45));
        path.cubicTo(m + QPointF(r * 0.75, -r * 1.2), m + QPointF(r * 1.5, -r * 0.1),
                     m + QPointF(0, r * 0.95));
        break;
    case 5:
        path.addPolygon(
            QPolygonF({m + QPointF(0, -r * 1.1), m + QPointF(r * 0.8, 0), m + QPointF(0, r * 1.1),
                       m + QPointF(-r * 0.8, 0), m + QPointF(0, -r * 1.1)}));
        break;
    case 6: {
        QPolygonF hex;
        for (int k = 0; k <= 6; ++k)
            hex << m + QPointF(r * qCos(k * M_PI / 3), r * qSin(k * M_PI / 3));
        path.addPolygon(hex);
        break;
    }
    default: { // crescent moon
        QPainterPath outer, inner;
        outer.addEllipse(m, r, r);
        inner.addEllipse(m + QPointF(r * 0.45, -r * 0.25), r * 0.85, r * 0.85);
        path = outer.subtracted(inner);
        break;
    }
    }
    return path;
}

QImage drawnFace(const GroupDef& group, int index) {
    const int w = kCardW * S, h = kCardH * S;
    QImage big(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&big);
    drawCardBase(p, w, h, QColor(group.background), QColor(group.accent));
    QImage layer = layerOf(w, h);
    {
        QPainter q(&layer);
        q.setRenderHint(QPainter::Antialiasing);
        if (group.kind == FaceKind::Shapes) {
            const QColor col(kBright[index % 8]);
            // index % 8 picks the colour and index / 8 the shape, so the 64 faces groupFaces
            // allows for shapes are all different; index 19 is a triangle in kBright[3].
            const QPainterPath path = shapePath(index / 8, QPointF(w / 2.0, h / 2.0), 36 * S);
            QLinearGradient g(0, h / 2.0 - 36 * S, 0, h / 2.0 + 36 * S);
            g.setColorAt(0, col.lighter(125));
            g.setColorAt(1, col);
            q.setBrush(g);
            q.setPen(QPen(col.darker(145), 2 * S, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            q.drawPath(path);
        } else {
            // Letters A..Z, then numbers 1..34; small numbers get counting dots.
            const bool letter = index < 26;
            // Indices 0 to 25 are A to Z; index 26 is number 1, up to 59 as 34, matching the 60
            // signs groupFaces allows.
            const int number = index - 25;
            const QString sign = letter ? QString(QChar('A' + index)) : QString::number(number);
            // Colour slot (index × 3) % 8, with slot 2 replaced by slot 3; index 6 gives 18 % 8 =
            // 2 and so kBright[3].
            const QColor col(kBright[(index * 3) % 8 == 2 ? 3 : (index * 3) % 8]);
            // Signs of two characters get the smaller font so they fit across the card.
            QFont font = sansFont(sign.size() > 1 ? 50 * S : 64 * S);
            QPainterPath path;
            path.addText(0, 0, font, sign);
            const QRectF bounds = path.boundingRect();
            // Numbers up to 10 are raised to 40 % of the height to leave room for the counting
            // dots below.
            const qreal top = (!letter && number <= 10) ? h * 0.40 : h * 0.5;
            path.translate(w / 2.0 - bounds.center().x(), top - bounds.center().y());
            q.setPen(QPen(col.darker(160), 2.4 * S, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            q.setBrush(col);
            q.drawPath(path);
            if (!letter && number <= 10) {
                q.setPen(Qt::NoPen);
                q.setBrush(col.darker(120));
                // One row up to five, then two rows like on a domino.
                const int perRow = number <= 5 ? number : (number + 1) / 2;
                const int rows = (number + perRow - 1) / perRow;
                for (int k = 0; k < number; ++k) {
                    const int row = k / perRow, col2 = k % perRow;
                    const int inRow = qMin(perRow, number - row * perRow);
                    const qreal x = w / 2.0 + (col2 - (inRow - 1) / 2.0) * 13 * S;
                    const qreal y = h * 0.74 + (row - (rows - 1) / 2.0) * 13 * S;
                    q.drawEllipse(QPointF(x, y), 4.5 * S, 4.5 * S);
                }
            }
        }
    }
    drawWithShadow(p, layer, QPointF(2 * S, 3 * S), 0.35);
    p.end();
    return big;
}

QImage bonusCard() {
    const int w = kCardW * S, h = kCardH * S;
    QImage big(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // Sun rays in gold and yellow.
    const QPointF m(w / 2.0, h * 0.45);
    p.fillRect(big.rect(), QColor(0xFFFFC107));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFFFE082));
    for (int k = 0; k < 16; k += 2) {
        // Eight wedges of π/8 each with equal gaps, every wedge reaching a card height from m.
        const qreal a1 = k * M_PI / 8, a2 = (k + 1) * M_PI / 8, R = h;
        p.drawPolygon(QPolygonF(
            {m, m + QPointF(R * qCos(a1), R * qSin(a1)), m + QPointF(R * qCos(a2), R * qSin(a2))}));
    }
    QImage layer = layerOf(w, h);
    {
        QPainter q(&layer);
        q.setRenderHint(QPainter::Antialiasing);
        q.setBrush(Qt::white);
        q.setPen(QPen(QColor(0xFFE65100), 3 * S));
        q.drawEllipse(m, 36 * S, 36 * S);
        QPainterPath text;
        const QFont font = sansFont(30 * S);
        text.addText(0, 0, font, QStringLiteral("+10"));
        const QRectF b = text.boundingRect();
        // The text path is built at the origin and moved so its bounding box centre lands on m.
        text.translate(m.x() - b.center().x(), m.y() - b.center().y());
        q.setPen(QPen(QColor(0xFF8E1B00), 1.5 * S));
        q.setBrush(QColor(0xFFE53935));
        q.drawPath(text);
        drawEmoji(q, QRectF(w / 2.0 - 16 * S, h - 40 * S, 32 * S, 32 * S), QStringLiteral("🌟"));
        drawEmoji(q, QRectF(10 * S, 8 * S, 20 * S, 20 * S), QStringLiteral("✨"));
        drawEmoji(q, QRectF(w - 30 * S, 8 * S, 20 * S, 20 * S), QStringLiteral("✨"));
    }
    drawWithShadow(p, layer, QPointF(2 * S, 3 * S), 0.3);
    p.setPen(QPen(QColor(0xFFE65100), 2.2 * S));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedRect(QRectF(4.5 * S, 4.5 * S, w - 9 * S, h - 9 * S), 9 * S));
    p.end();
    return big;
}

QImage jokerCard(int j) {
    static const QStringList jesters = items("🃏 🤡 🤹 🎭 🙈 👻 🐵 🦹");
    static const Palette pals[] = {{0xFF6A1B9A, 0xFF2E7D32, 0},
                                   {0xFFC62828, 0xFF283593, 0},
                                   {0xFF00838F, 0xFFEF6C00, 0},
                                   {0xFF4527A0, 0xFFD81B60, 0}};
    // Jokers are numbered from 1; palettes and jesters repeat every four and every list length,
    // and the third palette colour is unused.
    const Palette pal = pals[(j - 1) % 4];
    const int w = kCardW * S, h = kCardH * S;
    QImage big(w, h, QImage::Format_ARGB32_Premultiplied);
    big.fill(QColor(pal.a));
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // Harlequin diamonds.
    const qreal dw = w / 4.0, dh = h / 5.0;
    // Rows are dh / 2 apart and odd rows shift by dw / 2, so diamonds of dw × dh interlock; the
    // ranges start at −1 and go past the edges so the whole card is covered.
    for (int y = -1; y <= 10; ++y)
        for (int x = -1; x <= 4; ++x) {
            const QPointF c(x * dw + (y % 2 ? dw / 2 : 0), y * dh / 2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor((x + y) % 2 ? pal.a : pal.b));
            p.drawPolygon(QPolygonF({c + QPointF(0, -dh / 2), c + QPointF(dw / 2, 0),
                                     c + QPointF(0, dh / 2), c + QPointF(-dw / 2, 0)}));
        }
    QImage layer = layerOf(w, h);
    {
        QPainter q(&layer);
        q.setRenderHint(QPainter::Antialiasing);
        q.setBrush(QColor(255, 255, 255, 235));
        q.setPen(QPen(QColor(0xFFFFD54F), 2.5 * S));
        q.drawEllipse(QPointF(w / 2.0, h * 0.40), 37 * S, 37 * S);
        drawEmoji(q, QRectF(w / 2.0 - 30 * S, h * 0.40 - 30 * S, 60 * S, 60 * S),
                  jesters.value((j - 1) % jesters.size()));
        // "-10" badge.
        const QRectF badge(w / 2.0 - 30 * S, h - 38 * S, 60 * S, 27 * S);
        q.setBrush(QColor(0xFFD50000));
        q.setPen(QPen(Qt::white, 2 * S));
        q.drawRoundedRect(badge, 13 * S, 13 * S);
        q.setFont(sansFont(20 * S));
        q.setPen(Qt::white);
        q.drawText(badge, Qt::AlignCenter, QStringLiteral("-10"));
    }
    drawWithShadow(p, layer, QPointF(2 * S, 3 * S), 0.35);
    p.setPen(QPen(QColor(0xFFFFD54F), 2.2 * S));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedRect(QRectF(4.5 * S, 4.5 * S, w - 9 * S, h - 9 * S), 9 * S));
    p.end();
    return big;
}

} // namespace

// The emoji fills a square of 80 % of the shorter side, centred on the card base.
QImage emojiCard(const QString& emoji, QRgb background, QRgb accent, int w, int h) {
    const int bw = w * S, bh = h * S;
    QImage big(bw, bh, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&big);
    drawCardBase(p, bw, bh, QColor(background), QColor(accent));
    QImage layer = layerOf(bw, bh);
    {
        QPainter q(&layer);
        const qreal side = qMin(bw, bh) * 0.80;
        drawEmoji(q, QRectF((bw - side) / 2, (bh - side) / 2, side, side), emoji);
    }
    drawWithShadow(p, layer, QPointF(2 * S, 3 * S), 0.3);
    p.end();
    return big;
}

// Shapes and Signs return empty placeholders, at most 64 or 60, since only their count and
// position matter to drawnFace. Emoji keep list order, skip repeats and any emoji emojiRenders
// rejects, and stop at wanted.
QStringList groupFaces(const GroupDef& group, int wanted) {
    if (group.kind == FaceKind::Shapes)
        return QStringList(64, QString()).mid(0, wanted);
    if (group.kind == FaceKind::Signs)
        return QStringList(60, QString()).mid(0, wanted);
    QStringList faces;
    for (const QString& e : items(group.emoji)) {
        if (faces.size() >= wanted)
            break;
        if (faces.contains(e))
            continue;
        if (emojiRenders(e))
            faces << e;
        else if (qEnvironmentVariableIsSet("KLAPPIX_DATAGEN_VERBOSE"))
            std::fprintf(stderr, "%s: skipped %s\n", group.folder, qPrintable(e));
    }
    return faces;
}

int writeGroup(Tree& tree, const QString& folder, const GroupDef& group, int wanted,
               QString& error) {
    const QStringList faces = groupFaces(group, wanted);
    // Too few drawable faces fails the group with 0 before any file of it is written.
    if (faces.size() < kMinFaces) {
        error = QStringLiteral("group %1 has only %2 faces the font can draw")
                    .arg(QLatin1String(group.folder))
                    .arg(faces.size());
        return 0;
    }
    if (qEnvironmentVariableIsSet("KLAPPIX_DATAGEN_VERBOSE"))
        std::fprintf(stderr, "%s: %d faces\n", group.folder, int(faces.size()));
    // Faces are compared by a SHA-1 hash of the finished pixels, so two emoji that render alike
    // are caught; the faces before the repeat have already been saved when the error returns.
    QSet<QByteArray> seen;
    int n = 0;
    for (int i = 0; i < faces.size(); ++i) {
        const QImage twice = group.kind == FaceKind::Emoji
                                 ? emojiCard(faces[i], group.background, group.accent)
                                 : drawnFace(group, i);
        const QImage face = finish(twice);
        const QByteArray hash = QCryptographicHash::hash(
            QByteArrayView(face.constBits(), face.sizeInBytes()), QCryptographicHash::Sha1);
        if (seen.contains(hash)) {
            error = QStringLiteral("group %1: face %2 repeats another").arg(group.folder).arg(i);
            return 0;
        }
        seen.insert(hash);
        ++n;
        // Faces are numbered from 1 in four digits, K0001 onwards; K0000 is left to the bonus
        // card.
        tree.savePicture(folder + QStringLiteral("/K%1.jpg").arg(n, 4, 10, QLatin1Char('0')), face,
                         twice);
    }
    writePictureNames(tree, folder, group, faces);
    // The bonus card and jokers are saved with only the picture, no twice-sized image.
    tree.savePicture(folder + QStringLiteral("/K0000.jpg"), bonusCard());
    for (int j = 1; j <= kJokers; ++j)
        tree.savePicture(folder + QStringLiteral("/J%1.jpg").arg(j, 2, 10, QLatin1Char('0')),
                         jokerCard(j));
    return n;
}

void writeBacks(Tree& tree) {
    // The folder order follows backPicture's styles 0 to 3; files are R0001 to kBacks in four
    // digits.
    static const char* folders[4] = {"KXX/XRn", "KXX/XRr", "KXX/XRr2", "KXX/XRr3"};
    for (int style = 0; style < 4; ++style)
        for (int n = 1; n <= kBacks; ++n)
            tree.savePicture(QStringLiteral("%1/R%2.jpg")
                                 .arg(QLatin1String(folders[style]))
                                 .arg(n, 4, 10, QLatin1Char('0')),
                             backPicture(style, n));
}
