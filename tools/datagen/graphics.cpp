// Pictures of the windows: buttons (pressed and normal), headings, title pictures, lamps,
// name plates and the mouse-pointer icons.

#include "cards.h"
#include "content.h"
#include "files/headings.h"

#include <QPainterPath>
#include <QtMath>

#include <functional>

using namespace gen;

namespace {

// Drawing scale: pictures are painted in coordinates S times their pixel size (W = w * S), so
// every length in a painter call is multiplied by S.
constexpr int S = 2;
const QColor kGrey(224, 224, 224);
const QColor kAccent(0, 154, 214);

using Symbol = std::function<void(QPainter&, const QRectF&)>;

QString gra(const QString& name) {
    return QStringLiteral("KXX/Gra/") + name;
}

// Draws the emoji in a centred square whose side is scale times the shorter side; for an 80 x 60
// rect at 0.78 the square is 46.8 wide.
Symbol emoji(const char* text, double scale = 0.78) {
    const QString e = QString::fromUtf8(text);
    return [e, scale](QPainter& p, const QRectF& r) {
        const qreal side = qMin(r.width(), r.height()) * scale;
        drawEmoji(p, QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side), e);
    };
}

// The font starts at scale times the rect height and shrinks until the text fills at most 84 % of
// the width. For example, text 120 wide at pixel size 50 in a rect 100 wide becomes size 35. The
// glyph path's bounding box is centred, not the font metrics, so the letters look centred. The
// dark outline is 8 % of the pixel size.
Symbol label(const QString& text, const QColor& colour = Qt::white, double scale = 0.5) {
    return [text, colour, scale](QPainter& p, const QRectF& r) {
        QFont f = sansFont(int(r.height() * scale));
        const qreal width = QFontMetricsF(f).horizontalAdvance(text);
        if (width > r.width() * 0.84)
            f.setPixelSize(int(f.pixelSize() * r.width() * 0.84 / width));
        QPainterPath path;
        path.addText(0, 0, f, text);
        const QRectF b = path.boundingRect();
        path.translate(r.center().x() - b.center().x(), r.center().y() - b.center().y());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 0, 90), 0.08 * f.pixelSize()));
        p.setBrush(colour);
        p.drawPath(path);
    };
}

// A raised tile; pressed it sits lower, darker and with an inner shadow.
QImage tile(int w, int h, const QColor& colour, bool pressed, const Symbol& symbol) {
    QImage big = canvas(w, h, kGrey);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // The corner radius is 18 % of the shorter side, so tiles of any shape get similar rounding.
    const qreal W = w * S, H = h * S, inset = 2.0 * S, radius = qMin(W, H) * 0.18;
    QRectF body(inset, inset, W - 2 * inset, H - 2 * inset);
    // A normal tile gets a drop shadow down and right, and its body is trimmed by 1 * S so the
    // shadow shows past it.
    if (!pressed) {
        QPainterPath shadow;
        shadow.addRoundedRect(body.translated(1.2 * S, 1.6 * S), radius, radius);
        p.fillPath(shadow, QColor(0, 0, 0, 70));
        body.adjust(0, 0, -1 * S, -1 * S);
    } else {
        // Pressed: shifting and then trimming right and bottom by the same amounts keeps the
        // bottom-right edge in place while the top-left edge moves inward.
        body.translate(0.6 * S, 0.8 * S);
        body.adjust(0, 0, -0.6 * S, -0.8 * S);
    }
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);
    QLinearGradient g(0, body.top(), 0, body.bottom());
    const QColor base = pressed ? colour.darker(118) : colour;
    // The gradient runs light to dark for a raised tile and dark to light for a pressed one, which
    // reads as hollow.
    g.setColorAt(0, pressed ? base.darker(110) : base.lighter(135));
    g.setColorAt(1, pressed ? base.lighter(108) : base.darker(108));
    p.fillPath(shape, g);
    if (pressed) {
        // Inner shadow along the top and left edge.
        p.save();
        p.setClipPath(shape);
        QPen inner(QColor(0, 0, 0, 90), 3 * S);
        p.setPen(inner);
        p.setBrush(Qt::NoBrush);
        // The rounded rect is offset into the shape and clipped to it, so only a dark band along
        // the top and left edges remains.
        p.drawRoundedRect(body.translated(1.2 * S, 1.2 * S).adjusted(-1 * S, -1 * S, 0, 0), radius,
                          radius);
        p.restore();
    } else {
        // Gloss on the upper half.
        QPainterPath gloss;
        // The gloss covers the body's upper half, inset by 2 * S at the sides.
        gloss.addRoundedRect(body.adjusted(2 * S, 1.5 * S, -2 * S, -body.height() * 0.5),
                             radius * 0.8, radius * 0.8);
        QLinearGradient gl(0, body.top(), 0, body.center().y());
        gl.setColorAt(0, QColor(255, 255, 255, 110));
        gl.setColorAt(1, QColor(255, 255, 255, 10));
        p.fillPath(gloss, gl);
    }
    p.setPen(QPen(base.darker(150), 0.9 * S));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    if (symbol) {
        // The symbol gets the body minus 10 % on each side.
        QRectF content = body.adjusted(body.width() * 0.1, body.height() * 0.1, -body.width() * 0.1,
                                       -body.height() * 0.1);
        if (pressed) {
            // Slightly smaller and lower: pushed in.
            content =
                QRectF(content.center() - QPointF(content.width() * 0.46, content.height() * 0.46) +
                           QPointF(0.5 * S, 0.5 * S),
                       content.size() * 0.92);
        }
        symbol(p, content);
    }
    p.end();
    return big;
}

// Saves the pressed picture and then the normal one, both of the same size, colour and symbol.
void buttonPair(Tree& tree, const QString& pressedName, const QString& normalName, int w, int h,
                const QColor& colour, const Symbol& symbol) {
    tree.savePicture(gra(pressedName), tile(w, h, colour, true, symbol));
    tree.savePicture(gra(normalName), tile(w, h, colour, false, symbol));
}

// Arrow symbol: count = 1, 2 or 3 chevrons, with the step number.
Symbol arrows(bool right, int step) {
    // Step 1 draws one chevron, step 5 two, and any other step three.
    return [right, step](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        const int count = step == 1 ? 1 : step == 5 ? 2 : 3;
        const qreal h = r.height() * 0.42, w = r.width() * 0.22;
        // Triangles are w wide with gaps of 0.35 * w. Three triangles need 3.7 * w, which is where
        // the last one ends after two steps of 1.35 * w.
        const qreal total = w * count + (count - 1) * w * 0.35;
        qreal x = r.center().x() - total / 2;
        const qreal y = r.top() + r.height() * 0.36;
        p.setPen(QPen(QColor(0, 0, 0, 80), 0.6 * S));
        p.setBrush(Qt::white);
        for (int i = 0; i < count; ++i, x += w * 1.35) {
            QPolygonF tri =
                right ? QPolygonF({QPointF(x, y - h / 2), QPointF(x + w, y), QPointF(x, y + h / 2)})
                      : QPolygonF(
                            {QPointF(x + w, y - h / 2), QPointF(x, y), QPointF(x + w, y + h / 2)});
            p.drawPolygon(tri);
        }
        // The step number goes in the band from 64 % to 98 % of the height, under the chevrons.
        label(QString::number(step), QColor(0xFFFFF59D),
              0.9)(p, QRectF(r.left(), r.top() + r.height() * 0.64, r.width(), r.height() * 0.34));
    };
}

Symbol chevron(bool up) {
    return [up](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        // Three bars stand for the button bar; the chevron shows where it goes.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        // Bars start at 8 %, 39 % and 70 % of the width and are each 24 % wide. They sit at the
        // top for the open bar and at the bottom for the closed bar.
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(
                QRectF(r.left() + r.width() * (0.08 + i * 0.31),
                       up ? r.top() + r.height() * 0.05 : r.bottom() - r.height() * 0.22,
                       r.width() * 0.24, r.height() * 0.17),
                1.5 * S, 1.5 * S);
        QPen pen(Qt::white, r.width() * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The chevron's apex is at top when pointing up and at bottom when pointing down; its
        // height is 30 % of the rect.
        const qreal cx = r.center().x(), top = r.top() + r.height() * (up ? 0.42 : 0.22);
        const qreal bottom = top + r.height() * 0.3;
        if (up)
            p.drawPolyline(QPolygonF({QPointF(cx - r.width() * 0.28, bottom), QPointF(cx, top),
                                      QPointF(cx + r.width() * 0.28, bottom)}));
        else
            p.drawPolyline(QPolygonF({QPointF(cx - r.width() * 0.28, top), QPointF(cx, bottom),
                                      QPointF(cx + r.width() * 0.28, top)}));
    };
}

Symbol checkMark() {
    return [](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::white, r.width() * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawPolyline(
            QPolygonF({QPointF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.55),
                       QPointF(r.left() + r.width() * 0.42, r.top() + r.height() * 0.78),
                       QPointF(r.left() + r.width() * 0.84, r.top() + r.height() * 0.24)}));
    };
}

Symbol earWithSound(bool on) {
    return [on](QPainter& p, const QRectF& r) {
        // The ear is moved left by 12 % of the width to leave room on the right for the sound
        // waves or the cross line.
        emoji("👂", 0.8)(p, QRectF(r.left() - r.width() * 0.12, r.top(), r.width(), r.height()));
        p.setRenderHint(QPainter::Antialiasing);
        if (on) {
            QPen pen(Qt::white, r.width() * 0.06, Qt::SolidLine, Qt::RoundCap);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            for (int i = 1; i <= 2; ++i) {
                // The two arcs have radii of 0.26 and 0.38 times the width. Each starts at -45
                // degrees and spans 90 degrees (Qt angles in sixteenths), facing right.
                const qreal rad = r.width() * (0.14 + 0.12 * i);
                p.drawArc(QRectF(r.right() - r.width() * 0.35 - rad, r.center().y() - rad, 2 * rad,
                                 2 * rad),
                          -45 * 16, 90 * 16);
            }
        } else {
            // Sound off: one red diagonal from top-left to bottom-right across the ear.
            QPen pen(QColor(0xFFD50000), r.width() * 0.11, Qt::SolidLine, Qt::RoundCap);
            p.setPen(pen);
            p.drawLine(QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.1),
                       QPointF(r.right() - r.width() * 0.1, r.bottom() - r.height() * 0.1));
        }
    };
}

void writeButtons(Tree& tree) {
    // Layout units are 15 per pixel, as with the other sizes in this file: 750 / 15 = 50.
    const int B = 50; // 750 layout units
    struct Entry {
        const char* pressed;
        const char* normal;
        QRgb colour;
        Symbol symbol;
    };
    // Every entry becomes a pressed and a normal picture of B x B pixels through buttonPair.
    const QList<Entry> buttons = {
        {"Button01g.jpg", "Button01n.jpg", 0xFF43A047, emoji("🎲")},
        {"Button02g.jpg", "Button02n.jpg", 0xFFFB8C00, emoji("🔢")},
        {"Button03g.jpg", "Button03n.jpg", 0xFF1E88E5, emoji("👪")},
        {"Button04g.jpg", "Button04n.jpg", 0xFF8E24AA, emoji("🖼")},
        {"Button05g.jpg", "Button05n.jpg", 0xFF00897B, emoji("🎴")},
        {"Button06g.jpg", "Button06n.jpg", 0xFF546E7A, emoji("⚙")},
        {"Button08g.jpg", "Button08n.jpg", 0xFFF9A825, emoji("🏆")},
        {"Button09g.jpg", "Button09n.jpg", 0xFF039BE5, label(QStringLiteral("?"), Qt::white, 0.85)},
        {"Button11g.jpg", "Button11n.jpg", 0xFF26A69A, emoji("🌐")},
        {"Button12g.jpg", "Button12n.jpg", 0xFF3949AB, label(QStringLiteral("i"), Qt::white, 0.85)},
        {"Open_gedrückt.jpg", "Open_normal.jpg", 0xFFFFB300, emoji("📂")},
        {"Haus_gedrückt.jpg", "Haus_normal.jpg", 0xFFEC407A, emoji("🏠")},
        {"EXIT_gedrückt.jpg", "EXIT_normal.jpg", 0xFFE53935, emoji("🚪")},
        {"EXIT_G.jpg", "EXIT_N.jpg", 0xFFE53935, emoji("🚪")},
        {"START_gedrückt.jpg", "START_normal.jpg", 0xFF43A047, emoji("▶", 0.7)},
        {"Optionen_gedrückt.jpg", "Optionen_normal.jpg", 0xFF546E7A, emoji("🗣")},
        {"JaG.jpg", "JaN.jpg", 0xFF2E7D32, checkMark()},
        {"OK_G.jpg", "OK_N.jpg", 0xFF2E7D32, label(QStringLiteral("OK"), Qt::white, 0.55)},
        {"jaG.jpg", "jaN.jpg", 0xFF43A047, emoji("👍")},
        {"neinG.jpg", "neinN.jpg", 0xFFE53935, emoji("👎")},
        {"Alpha1g.jpg", "Alpha1n.jpg", 0xFF5E35B1, label(QStringLiteral("ABC"), Qt::white, 0.42)},
        {"Alpha2g.jpg", "Alpha2n.jpg", 0xFF5E35B1,
         [](QPainter& p, const QRectF& r) {
             // Star in the upper half, ABC in the lower half.
             emoji("⭐", 0.9)(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.5));
             label(QStringLiteral("ABC"), Qt::white, 0.8)(
                 p, QRectF(r.left(), r.top() + r.height() * 0.5, r.width(), r.height() * 0.5));
         }},
        {"SaveDownoadG.jpg", "SaveDownoadN.jpg", 0xFF1E88E5, emoji("💾")},
        {"SpDeG.jpg", "SpDeN.jpg", 0xFFF5F5F5, emoji("🇩🇪", 0.95)},
        {"SpEnG.jpg", "SpEnN.jpg", 0xFFF5F5F5, emoji("🇬🇧", 0.95)},
        {"SpEsG.jpg", "SpEsN.jpg", 0xFFF5F5F5, emoji("🇪🇸", 0.95)},
        {"SpFrG.jpg", "SpFrN.jpg", 0xFFF5F5F5, emoji("🇫🇷", 0.95)},
        {"SpNLG.jpg", "SpNLN.jpg", 0xFFF5F5F5, emoji("🇳🇱", 0.95)},
        {"StarteAbfrageBeimStart_gedrückt.jpg", "StarteAbfrageBeimStart_normal.jpg", 0xFF00ACC1,
         emoji("🙋")},
        {"01-Li_gedrückt.jpg", "01-Li_normal.jpg", 0xFF1E88E5, arrows(false, 1)},
        {"05-Li_gedrückt.jpg", "05-Li_normal.jpg", 0xFF1565C0, arrows(false, 5)},
        {"10-Li_gedrückt.jpg", "10-Li_normal.jpg", 0xFF0D47A1, arrows(false, 10)},
        {"01-Re_gedrückt.jpg", "01-Re_normal.jpg", 0xFF1E88E5, arrows(true, 1)},
        {"05-Re_gedrückt.jpg", "05-Re_normal.jpg", 0xFF1565C0, arrows(true, 5)},
        {"10-Re_gedrückt.jpg", "10-Re_normal.jpg", 0xFF0D47A1, arrows(true, 10)},
    };
    // Button07 and Button10 are not in the list because their three pictures do not form a simple
    // pressed/normal pair.
    for (const Entry& b : buttons)
        buttonPair(tree, QString::fromUtf8(b.pressed), QString::fromUtf8(b.normal), B, B,
                   QColor(b.colour), b.symbol);

    // Bar toggle: open bar, closed bar, pressed.
    tree.savePicture(gra(QStringLiteral("Button10n.jpg")),
                     tile(B, B, QColor(0xFF78909C), false, chevron(true)));
    tree.savePicture(gra(QStringLiteral("Button10closed.jpg")),
                     tile(B, B, QColor(0xFF78909C), false, chevron(false)));
    tree.savePicture(gra(QStringLiteral("Button10g.jpg")),
                     tile(B, B, QColor(0xFF78909C), true, chevron(true)));

    // Ear: neutral, sound on (also its pressed picture), sound off.
    const QColor ear(0xFF29B6F6);
    tree.savePicture(gra(QStringLiteral("Button07n.jpg")), tile(B, B, ear, false, emoji("👂")));
    tree.savePicture(gra(QStringLiteral("Button07g.jpg")),
                     tile(B, B, ear, true, earWithSound(true)));
    tree.savePicture(gra(QStringLiteral("Button07bg.jpg")),
                     tile(B, B, QColor(0xFF90A4AE), true, earWithSound(false)));

    // Pencil (810 x 540) and eraser (855 x 585).
    const Symbol pencilResting = [](QPainter& p, const QRectF& r) {
        // Rotated 45 degrees about the centre; the emoji square takes the rect height so it fits
        // the short side of the 54 x 36 tile.
        p.save();
        p.translate(r.center());
        p.rotate(45);
        emoji("✏", 1.0)(p, QRectF(-r.height() / 2, -r.height() / 2, r.height(), r.height()));
        p.restore();
    };
    const Symbol pencilWriting = [](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(0xFF1A237E), r.height() * 0.08, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        QPainterPath scribble(QPointF(r.left(), r.bottom() - r.height() * 0.1));
        // Four quadratic segments, each 12 % of the width long, with control points alternately
        // raised by 35 % of the height and at the bottom; the scribble ends at 48 % of the width.
        for (int i = 1; i <= 4; ++i)
            scribble.quadTo(
                QPointF(r.left() + r.width() * (i - 0.5) * 0.12,
                        r.bottom() - r.height() * (i % 2 ? 0.35 : 0.0)),
                QPointF(r.left() + r.width() * i * 0.12, r.bottom() - r.height() * 0.1));
        p.drawPath(scribble);
        emoji("✏", 1.0)(p,
                        QRectF(r.center().x() - r.height() / 2, r.top(), r.height(), r.height()));
    };
    // 810 / 15 = 54 and 540 / 15 = 36 give the pencil tile's pixel size; the writing picture is
    // its pressed form.
    tree.savePicture(gra(QStringLiteral("Stift_ruht.jpg")),
                     tile(54, 36, QColor(0xFFFFF8E1), false, pencilResting));
    tree.savePicture(gra(QStringLiteral("Stift_schreibt.jpg")),
                     tile(54, 36, QColor(0xFFFFF8E1), true, pencilWriting));
    // A pink body, turned by -20 degrees, with a blue sleeve over its left 40 %.
    const Symbol eraser = [](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.save();
        p.translate(r.center());
        p.rotate(-20);
        const QRectF body(-r.width() * 0.4, -r.height() * 0.3, r.width() * 0.8, r.height() * 0.6);
        p.setPen(QPen(QColor(0xFF6D4C41), 0.8 * S));
        p.setBrush(QColor(0xFFF48FB1));
        p.drawRoundedRect(body, 3 * S, 3 * S);
        p.setBrush(QColor(0xFF42A5F5));
        p.drawRoundedRect(QRectF(body.left(), body.top(), body.width() * 0.4, body.height()), 3 * S,
                          3 * S);
        p.restore();
    };
    // 855 x 585 layout units are 57 x 39 pixels.
    buttonPair(tree, QString::fromUtf8("RadierButton_gedrückt.jpg"),
               QStringLiteral("RadierButton_normal.jpg"), 57, 39, QColor(0xFFE0F2F1), eraser);
}

// Round lamp on the window grey.
QImage lamp(int w, int h, const QColor& colour, bool lit) {
    QImage big = canvas(w, h, kGrey);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF m(w * S / 2.0, h * S / 2.0);
    // The radius is 36 % of the shorter side in scaled units; for 36 x 33 that is 0.36 * 33 * 2 =
    // 23.76.
    const qreal r = qMin(w, h) * S * 0.36;
    if (lit) {
        // A lit lamp gets a halo reaching 1.4 times its radius, fading out from 60 % of the
        // gradient.
        QRadialGradient glow(m, r * 1.4);
        glow.setColorAt(0.6, QColor(colour.red(), colour.green(), colour.blue(), 120));
        glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.fillRect(big.rect(), glow);
    }
    // The body gradient is centred up-left of the middle for a spherical look; the white ellipse
    // drawn after it is the highlight.
    QRadialGradient body(m - QPointF(r * 0.35, r * 0.35), r * 1.3);
    body.setColorAt(0, lit ? colour.lighter(170) : colour.lighter(115));
    body.setColorAt(1, lit ? colour : colour.darker(160));
    p.setBrush(body);
    p.setPen(QPen(colour.darker(200), 0.8 * S));
    p.drawEllipse(m, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, lit ? 170 : 90));
    p.drawEllipse(m - QPointF(r * 0.35, r * 0.4), r * 0.28, r * 0.2);
    p.end();
    return big;
}

// A pill-shaped plate with corner radius 35 % of its height and a vertical gradient that is light,
// then plain, then slightly dark.
QImage plate(int w, int h, const QColor& colour) {
    QImage big = canvas(w, h, kGrey);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5 * S, 0.5 * S, w * S - 1 * S, h * S - 1 * S);
    QLinearGradient g(0, 0, 0, h * S);
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(112));
    p.setBrush(g);
    p.setPen(QPen(colour.darker(150), 1 * S));
    p.drawRoundedRect(r, h * S * 0.35, h * S * 0.35);
    p.end();
    return big;
}

void writeLampsAndPlates(Tree& tree) {
    tree.savePicture(gra(QStringLiteral("Lampe_aus.jpg")), lamp(36, 33, QColor(0xFF78909C), false));
    tree.savePicture(gra(QStringLiteral("Lampe_an.jpg")), lamp(36, 33, QColor(0xFF00B0FF), true));
    tree.savePicture(gra(QStringLiteral("Ampel_aus.jpg")), lamp(50, 50, QColor(0xFF1E88E5), false));
    tree.savePicture(gra(QStringLiteral("Ampel_gelb.jpg")), lamp(50, 50, QColor(0xFFFFD600), true));
    tree.savePicture(gra(QStringLiteral("Ampel_rot.jpg")), lamp(50, 50, QColor(0xFFE53935), true));

    // Name plates (2580 x 375): lit green, unlit pale grey.
    tree.savePicture(gra(QStringLiteral("NamenEin.jpg")), plate(172, 25, QColor(0xFF66BB6A)));
    tree.savePicture(gra(QStringLiteral("NamenAus.jpg")), plate(172, 25, QColor(0xFFD5D9DD)));
    // Strip behind the current player's name (7260 x 495).
    tree.savePicture(gra(QStringLiteral("Namensleiste.jpg")), plate(484, 33, QColor(0xFFFFE082)));
    // Empty value field shaped as an arrow (975 x 375).
    {
        // 975 x 375 layout units are 65 x 25 pixels.
        QImage big = canvas(65, 25, kGrey);
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal W = 65 * S, H = 25 * S;
        p.setBrush(Qt::white);
        p.setPen(QPen(kAccent, 1.2 * S));
        // A pentagon whose right end forms a point H / 2 deep.
        p.drawPolygon(
            QPolygonF({QPointF(1 * S, 1 * S), QPointF(W - H / 2, 1 * S), QPointF(W - 1 * S, H / 2),
                       QPointF(W - H / 2, H - 1 * S), QPointF(1 * S, H - 1 * S)}));
        p.end();
        tree.savePicture(gra(QStringLiteral("Pfeil_leer.jpg")), big);
    }

    // Name-list pictures (735 x 855) and their underlines (735 x 135).
    for (int k = 1; k <= 6; ++k) {
        for (int red = 0; red < 2; ++red) {
            const QColor colour = red ? QColor(0xFFE53935) : QColor(0xFF1E88E5);
            const Symbol digit = [k](QPainter& p, const QRectF& r) {
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255, 230));
                // Three white lines in the lower part suggest a list; the last one is shorter.
                for (int line = 0; line < 3; ++line)
                    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.1,
                                             r.top() + r.height() * (0.62 + line * 0.13),
                                             r.width() * (line == 2 ? 0.5 : 0.8),
                                             r.height() * 0.07),
                                      1 * S, 1 * S);
                label(QString::number(k), Qt::white,
                      0.95)(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.58));
            };
            tree.savePicture(gra(QStringLiteral("%1-%2.jpg").arg(k).arg(red ? "rot" : "blau")),
                             tile(49, 57, colour, false, digit));
        }
    }
    // Unterstrich0.jpg is the grey unlit bar, and Unterstrich1.jpg the accent-coloured lit one.
    for (int lit = 0; lit < 2; ++lit) {
        QImage big = canvas(49, 9, kGrey);
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? kAccent : QColor(0xFFC4C8CC));
        p.drawRoundedRect(QRectF(2 * S, 2.5 * S, 45 * S, 4 * S), 2 * S, 2 * S);
        p.end();
        tree.savePicture(gra(QStringLiteral("Unterstrich%1.jpg").arg(lit)), big);
    }
}

// The words come from the game's table (files/headings.h), which names the windows for screen
// readers too.
struct Heading {
    const char* topic;
    int w, h; // pixels
    const char* symbol;
};

// Ten topics, each saved in five languages, give fifty heading pictures.
const Heading kHeadings[] = {
    {"Kartenzahl", 265, 73, "🃏"}, {"Spieler", 289, 73, "👪"},      {"Punkte", 305, 81, "🏆"},
    {"Thema", 281, 65, "🖼"},   {"Rückseite", 313, 65, "🎴"},    {"Einstellungen", 265, 73, "⚙"},
    {"Infos", 300, 65, "💡"},      {"Programmende", 281, 73, "🚪"}, {"Spielende", 281, 73, "🛑"},
    {"WEB", 265, 73, "🌐"},
};

QImage heading(const Heading& h, const QString& words) {
    QImage big = canvas(h.w, h.h, kGrey);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal W = h.w * S, H = h.h * S;
    // The band is inset 3 * S at the sides and 5 * S at top and bottom; its corner radius is half
    // its height, which makes it a capsule.
    const QRectF band(3 * S, 5 * S, W - 6 * S, H - 10 * S);
    QPainterPath shadow;
    shadow.addRoundedRect(band.translated(1.5 * S, 2 * S), band.height() / 2, band.height() / 2);
    p.fillPath(shadow, QColor(0, 0, 0, 60));
    QPainterPath shape;
    shape.addRoundedRect(band, band.height() / 2, band.height() / 2);
    QLinearGradient g(0, band.top(), 0, band.bottom());
    g.setColorAt(0, kAccent.lighter(140));
    g.setColorAt(0.55, kAccent);
    g.setColorAt(1, kAccent.darker(125));
    p.fillPath(shape, g);
    p.setPen(QPen(kAccent.darker(150), 1 * S));
    p.drawPath(shape);
    // Symbol in a white disc at the left.
    const qreal d = band.height() * 0.82;
    const QRectF disc(band.left() + band.height() * 0.09, band.center().y() - d / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(disc);
    drawEmoji(p, disc.adjusted(d * 0.14, d * 0.14, -d * 0.14, -d * 0.14),
              QString::fromUtf8(h.symbol));
    // The words use the rest of the band after the disc, leaving a 12 * S margin on the right.
    const QRectF text(disc.right() + 4 * S, band.top(), band.right() - disc.right() - 12 * S,
                      band.height());
    label(words, Qt::white, 0.46)(p, text);
    p.end();
    return big;
}

// Uses the same de, en, es, fr, nl order as the suffixes in writeHeadings, so lang picks matching
// text and file name.
QString headingWord(const char* topic, int lang) {
    const LangText* words = headingWords(QString::fromUtf8(topic));
    const char* all[5] = {words->de, words->en, words->es, words->fr, words->nl};
    return QString::fromUtf8(all[lang]);
}

void writeHeadings(Tree& tree) {
    const char* const suffix[5] = {"de", "en", "es", "fr", "nl"};
    for (const Heading& h : kHeadings)
        for (int lang = 0; lang < 5; ++lang)
            tree.savePicture(
                gra(QStringLiteral("Y_%1_%2.jpg").arg(QString::fromUtf8(h.topic), suffix[lang])),
                heading(h, headingWord(h.topic, lang)));
}

QImage backSample() {
    QImage big = canvas(105, 129, Qt::white);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal W = 105 * S, H = 129 * S;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF1E88E5));
    p.drawRoundedRect(QRectF(6 * S, 6 * S, W - 12 * S, H - 12 * S), 6 * S, 6 * S);
    p.setBrush(QColor(255, 255, 255, 200));
    // Seven rows of five dots 18 * S apart; odd rows are shifted by half a step (9 * S), which
    // staggers the pattern.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            p.drawEllipse(QPointF(16 * S + x * 18 * S + (y % 2) * 9 * S, 18 * S + y * 16 * S),
                          3.5 * S, 3.5 * S);
    p.end();
    return big;
}

// Title picture: the name in coloured letters over a fan of cards. The cards are drawn from
// their pictures at their size (sharp) or at twice it (sharper still, for the large file).
QImage titlePicture(bool sharpCards) {
    const int w = 457, h = 345;
    QImage big = canvas(w, h, Qt::white);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal W = w * S, H = h * S;
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0, QColor(0xFFB3E5FC));
    sky.setColorAt(1, QColor(0xFFFFF9C4));
    p.fillRect(big.rect(), sky);
    // A row of cards lying about, one of them still face down.
    const QStringList faces = items("🐶 🍓 🚀 🦋");
    const qreal angles[5] = {-9, 6, -4, 8, -6};
    // Cards are 72 % of the 105 x 129 card size, in scaled units.
    const qreal cw = 105 * S * 0.72, ch = 129 * S * 0.72;
    for (int i = 0; i < 5; ++i) {
        const QImage twice =
            i == 2 ? backSample() : emojiCard(faces[i < 2 ? i : i - 1], 0xFFFFFFFF, 0xFF0097D6);
        const QImage card = sharpCards ? twice : finish(twice);
        p.save();
        // Cards are centred at 73 % of the height and spaced one card width plus 8 * S apart, with
        // card 2 in the middle.
        p.translate(W / 2 + (i - 2) * (cw + 8 * S), H * 0.73);
        p.rotate(angles[i]);
        p.fillRect(QRectF(-cw / 2 + 3 * S, -ch / 2 + 4 * S, cw, ch), QColor(0, 0, 0, 40));
        p.drawImage(QRectF(-cw / 2, -ch / 2, cw, ch), card);
        p.restore();
    }
    // "Super" and "Klappix" in bright letters with a white outline.
    const QRgb colours[] = {0xFFE53935, 0xFFFB8C00, 0xFFFDD835, 0xFF43A047,
                            0xFF1E88E5, 0xFF8E24AA, 0xFFEC407A};
    // Each letter is drawn on its own: first a thick white stroke, then the coloured fill on top.
    // Colours cycle through the seven entries from offset, so Klappix starts at orange-red's
    // neighbour, index 3.
    auto word = [&](const QString& text, qreal size, qreal centreY, int offset) {
        const QFont f = sansFont(int(size));
        const QFontMetricsF fm(f);
        qreal x = W / 2 - fm.horizontalAdvance(text) / 2;
        for (int i = 0; i < text.size(); ++i) {
            QPainterPath path;
            // A baseline of centreY plus ascent / 2.8 puts the letters roughly centred on centreY.
            path.addText(x, centreY + fm.ascent() / 2.8, f, text.mid(i, 1));
            const QColor c(colours[(i + offset) % 7]);
            p.setPen(QPen(Qt::white, size * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path.translated(0, 0));
            p.setPen(QPen(c.darker(150), size * 0.03));
            p.setBrush(c);
            p.drawPath(path);
            x += fm.horizontalAdvance(text.mid(i, 1));
        }
    };
    word(QStringLiteral("Super"), 58 * S, 46 * S, 0);
    word(QStringLiteral("Klappix"), 86 * S, 112 * S, 3);
    p.end();
    return big;
}

// A child's drawing: crayon sun, house, meadow and the child itself.
QImage childPicture(int w, int h) {
    QImage big = canvas(w, h, QColor(0xFFFFFDF5));
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal W = w * S, H = h * S;
    // Seeded with 7; the strokes below take their values from it in order, so adding or moving a
    // draw changes every later stroke.
    Rng rng(7);
    // Crayon meadow strokes.
    QPen grass(QColor(0xFF7CB342), 2.2 * S, Qt::SolidLine, Qt::RoundCap);
    p.setPen(grass);
    // Sixty grass strokes between 78 % and 98 % of the height, each leaning up by 4 to 10 * S.
    for (int i = 0; i < 60; ++i) {
        const qreal x = rng.range(0, W), y = H * rng.range(0.78, 0.98);
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-3, 3) * S, y - rng.range(4, 10) * S));
    }
    QPen sky(QColor(0xFF81D4FA), 1.6 * S, Qt::SolidLine, Qt::RoundCap);
    p.setPen(sky);
    // Thirty sky streaks in the top fifth.
    for (int i = 0; i < 30; ++i) {
        const qreal y = rng.range(0, H * 0.2);
        const qreal x = rng.range(0, W);
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(10, 25) * S, y + rng.range(-2, 2) * S));
    }
    const qreal u = qMin(W, H);
    drawEmoji(p, QRectF(W * 0.04, H * 0.05, u * 0.3, u * 0.3), QStringLiteral("🌞"));
    drawEmoji(p, QRectF(W * 0.62, H * 0.30, u * 0.42, u * 0.42), QStringLiteral("🏡"));
    drawEmoji(p, QRectF(W * 0.28, H * 0.38, u * 0.55, u * 0.55), QStringLiteral("🧒"));
    drawEmoji(p, QRectF(W * 0.08, H * 0.66, u * 0.2, u * 0.2), QStringLiteral("🌷"));
    drawEmoji(p, QRectF(W * 0.72, H * 0.06, u * 0.2, u * 0.2), QStringLiteral("🦋"));
    p.setPen(QPen(QColor(0xFFFFA000), 1.2 * S));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1 * S, 1 * S, W - 2 * S, H - 2 * S));
    p.end();
    return big;
}

// A girl with a question bubble, for the exit confirmations.
QImage girlPicture(int w, int h) {
    QImage big = canvas(w, h, kGrey);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal W = w * S, H = h * S;
    QRadialGradient bg(QPointF(W * 0.4, H * 0.6), W * 0.7);
    bg.setColorAt(0, QColor(0xFFFFF3E0));
    bg.setColorAt(1, QColor(0xFFFFCC80));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(2 * S, 2 * S, W - 4 * S, H - 4 * S), 14 * S, 14 * S);
    drawEmoji(p, QRectF(W * 0.05, H * 0.14, H * 0.64, H * 0.64), QStringLiteral("👧"));
    // Speech bubble with a question mark.
    const QRectF bubble(W * 0.55, H * 0.06, W * 0.4, H * 0.36);
    QPainterPath path;
    path.addEllipse(bubble);
    QPolygonF tail(
        {QPointF(bubble.left() + bubble.width() * 0.2, bubble.bottom() - bubble.height() * 0.2),
         QPointF(W * 0.45, H * 0.52),
         QPointF(bubble.left() + bubble.width() * 0.42, bubble.bottom() - bubble.height() * 0.05)});
    path.addPolygon(tail);
    // Merging the ellipse and the tail into one outline lets the border be drawn without a seam
    // where they meet.
    path = path.simplified();
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0xFF5D4037), 1.5 * S));
    p.drawPath(path);
    label(QStringLiteral("?"), QColor(0xFFE53935), 0.8)(p, bubble);
    p.end();
    return big;
}

void writePictures(Tree& tree) {
    // Two versions are passed: the finished normal one and the one with sharp cards.
    tree.savePicture(gra(QStringLiteral("Titelbild.jpg")), finish(titlePicture(false)),
                     titlePicture(true));
    tree.savePicture(gra(QStringLiteral("Mibo.jpg")), childPicture(161, 121));
    tree.savePicture(gra(QString::fromUtf8("Mädchen.jpg")), girlPicture(225, 201));

    // Score list: the face that reacts to the pointer (480 x 480), its frame and decoration.
    const QStringList faces = items("😊 🤔 🙂 😋 😃 😆");
    // Six face pictures, Gesicht0.jpg to Gesicht5.jpg, each 32 pixels square (480 / 15).
    for (int i = 0; i < faces.size(); ++i) {
        QImage big = canvas(32, 32, QColor(0xFFFFF8E1));
        QPainter p(&big);
        drawEmoji(p, QRectF(1 * S, 1 * S, 30 * S, 30 * S), faces[i]);
        p.end();
        tree.savePicture(gra(QStringLiteral("Gesicht%1.jpg").arg(i)), big);
    }
    tree.savePicture(gra(QStringLiteral("Gesichtrahmen.jpg")), plate(55, 47, QColor(0xFFFFE082)));
    {
        QImage big = canvas(38, 26, kGrey);
        QPainter p(&big);
        drawEmoji(p, QRectF(0, 0, 38 * S, 26 * S), QStringLiteral("🎉"));
        p.end();
        tree.savePicture(gra(QStringLiteral("Punkte_Deko.jpg")), big);
    }
}

// ---- pointer icons (32 x 32, transparent) ----

// The hand's top-left-most pixel; the hotspot of the game's pointers is the top-left corner.
QPoint tipOf(const QImage& layer) {
    // Starts beyond the image so any qualifying pixel wins. A layer with no pixel above alpha 160
    // returns (width, height); on ties of x + y, the first pixel found in row order stays.
    QPoint best(layer.width(), layer.height());
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) > 160 && x + y < best.x() + best.y())
                best = QPoint(x, y);
    return best;
}

QImage pointer(const QString& hand, double rotation, const QString& badge,
               const QColor& badgeColour, const QString& word = QString()) {
    // The emoji is drawn 64 wide and rotated about the centre of a 96 square, so its rotated
    // corners stay inside.
    QImage layer(96, 96, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter q(&layer);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        q.translate(48, 48);
        q.rotate(rotation);
        drawEmoji(q, QRectF(-32, -32, 64, 64), hand);
    }
    QImage big(64, 64, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // The finger tip goes near the top-left corner.
    const QPoint tip = tipOf(layer);
    // Shifting by 3 minus the tip puts the finger tip at (3, 3), near the hotspot corner.
    p.drawImage(QPoint(3 - tip.x(), 3 - tip.y()), layer);
    if (!badge.isEmpty()) {
        // The badge disc fills the bottom-right corner, from 38 to 63.
        const QRectF disc(38, 38, 25, 25);
        p.setBrush(badgeColour);
        p.setPen(QPen(Qt::white, 2.5));
        p.drawEllipse(disc);
        // Badges of more than one character get the smaller font so they fit the 25-pixel disc.
        p.setFont(sansFont(badge.size() > 1 ? 12 : 17));
        p.setPen(Qt::white);
        p.drawText(disc, Qt::AlignCenter, badge);
    }
    if (!word.isEmpty()) {
        QFont f = sansFont(15);
        const qreal width = QFontMetricsF(f).horizontalAdvance(word) + 8;
        // The red pill is right-aligned in the 64-wide picture and is as wide as the word plus 8.
        const QRectF pill(64 - width - 1, 44, width, 19);
        p.setBrush(QColor(0xFFD50000));
        p.setPen(QPen(Qt::white, 2));
        p.drawRoundedRect(pill, 8, 8);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(pill, Qt::AlignCenter, word);
    }
    p.end();
    return big;
}

void writePointers(Tree& tree) {
    const QString point = QStringLiteral("👆");
    // Every pointing hand uses this tilt; the two grab hands use -10 instead.
    const double tilt = -28; // finger tip towards the top-left
    tree.savePointer(gra(QStringLiteral("X_Greifhand_re2.ico")),
                     pointer(QStringLiteral("🖐"), -10, {}, {}));
    tree.savePointer(gra(QStringLiteral("X_Greifhand_re3.ico")),
                     pointer(QStringLiteral("✊"), -10, {}, {}));
    tree.savePointer(gra(QStringLiteral("Hand1.ico")),
                     pointer(point, tilt, QStringLiteral("1"), QColor(0xFF1E88E5)));
    tree.savePointer(gra(QStringLiteral("Hand2.ico")),
                     pointer(point, tilt, QStringLiteral("2"), QColor(0xFF8E24AA)));
    tree.savePointer(gra(QStringLiteral("Hand5.ico")), pointer(point, tilt, {}, {}));
    tree.savePointer(gra(QStringLiteral("Hand6.ico")),
                     pointer(point, tilt, QStringLiteral("»"), QColor(0xFF43A047)));
    tree.savePointer(gra(QStringLiteral("Hand_normal.ico")),
                     pointer(QStringLiteral("☝"), tilt, {}, {}));
    tree.savePointer(gra(QStringLiteral("EndeMaus.ico")),
                     pointer(point, tilt, QStringLiteral("•"), QColor(0xFFFB8C00)));
    tree.savePointer(gra(QStringLiteral("Joker_Ikon.ico")),
                     pointer(point, tilt, QStringLiteral("-"), QColor(0xFFD50000)));
    tree.savePointer(gra(QStringLiteral("Bonus_Ikon.ico")),
                     pointer(point, tilt, QStringLiteral("+"), QColor(0xFFFFB300)));
    // Pointer file name and the word shown on it, one per language.
    const char* words[4][2] = {{"Hand_ENDE.ico", "ENDE"},
                               {"Hand_END.ico", "END"},
                               {"Hand_FIN.ico", "FIN"},
                               {"Hand_EINDE.ico", "EINDE"}};
    for (const auto& w : words)
        tree.savePointer(gra(QLatin1String(w[0])),
                         pointer(point, tilt, {}, {}, QLatin1String(w[1])));
}

} // namespace

// Buttons, lamps and plates, headings, pictures and pointers are written in this order.
void writeGraphics(Tree& tree) {
    writeButtons(tree);
    writeLampsAndPlates(tree);
    writeHeadings(tree);
    writePictures(tree);
    writePointers(tree);
}
