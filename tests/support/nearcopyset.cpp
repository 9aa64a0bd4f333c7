/*
 * Renders reproducible landscape photos and pairs them as JPEG bytes, each pair labelled by a
 * PairKind. Every random choice comes from a QRandomGenerator with a fixed seed, so a given scene
 * count draws the same pictures on each run. photo paints a place with drawPlace, things with
 * drawThings, then grain; the seeds in Place and Shot decide what two shots share. nearCopyPairs
 * renders one base shot per scene, derives the variants from it, then pairs bases and patch
 * pictures of different scenes.
 */
#include "nearcopyset.h"

#include "photosupport.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace {

constexpr QSize PhotoSize(1200, 900);

// Where a photo is taken: sky, hills and a textured ground. Colours, layout (horizon and hills)
// and texture (clouds, tufts) have seeds of their own, so that two places can share their
// colours and layout and nothing else.
struct Place {
    // Seeds the palette.
    quint32 colours;
    // Seeds the horizon height and the hills.
    quint32 layout;
    // Seeds the clouds and ground tufts.
    quint32 texture;
};

QColor randomColour(QRandomGenerator& random, int low, int high) {
    // bounded excludes its upper bound, so each channel lies from low to high − 1.
    return QColor(random.bounded(low, high), random.bounded(low, high), random.bounded(low, high));
}

struct Palette {
    QColor skyTop, skyBottom, ground, hills[3], things[6];
};

// A seed always yields the same palette, since the values are drawn in a fixed order; the sky's
// blue stays at 230 and its lower colour is the top lightened by half.
Palette paletteOf(quint32 seed) {
    QRandomGenerator random(seed);
    Palette palette;
    palette.skyTop = QColor(random.bounded(40, 120), random.bounded(90, 170), 230);
    palette.skyBottom = palette.skyTop.lighter(150);
    palette.ground =
        QColor(random.bounded(60, 140), random.bounded(110, 180), random.bounded(30, 90));
    for (QColor& hill : palette.hills)
        hill = randomColour(random, 50, 160);
    for (QColor& thing : palette.things)
        thing = randomColour(random, 20, 250);
    return palette;
}

// Background and things are drawn apart: a camera a step aside moves near things more.
void drawPlace(QPainter& painter, const Place& place, double shift) {
    const Palette palette = paletteOf(place.colours);
    QRandomGenerator random(place.layout);
    QRandomGenerator texture(place.texture);
    const double w = PhotoSize.width(), h = PhotoSize.height();
    // The horizon lies between 0.35 and 0.55 of the height, 315 to 495 pixels.
    const double horizon = h * (0.35 + 0.2 * random.generateDouble());
    painter.save();
    // Everything moves left by shift × width (0.03 gives 36 pixels); areas reach from −0.3 to 1.3
    // widths, so a shift of up to 0.3 uncovers no edge.
    painter.translate(-shift * w, 0);
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, palette.skyTop);
    sky.setColorAt(1, palette.skyBottom);
    painter.fillRect(QRectF(-0.3 * w, 0, 1.6 * w, horizon), sky);
    painter.setPen(Qt::NoPen);
    // Four clouds from the texture seed, so a place with another texture seed gets other clouds
    // over the same hills.
    for (int c = 0; c < 4; ++c) {
        painter.setBrush(QColor(255, 255, 255, 200));
        const QPointF at(w * (-0.2 + 1.4 * texture.generateDouble()),
                         horizon * 0.5 * texture.generateDouble());
        painter.drawEllipse(at, w * (0.05 + 0.08 * texture.generateDouble()), h * 0.04);
    }
    // Three hills, each 0.06 heights lower than the one before, are outlined by 65 points of a
    // sine; the layout seed picks their height, wave count and phase.
    for (int hill = 0; hill < 3; ++hill) {
        QPainterPath outline(QPointF(-0.3 * w, h));
        const double height = h * (0.08 + 0.12 * random.generateDouble());
        const double waves = 2 + 4 * random.generateDouble(), phase = 6.3 * random.generateDouble();
        for (int step = 0; step <= 64; ++step) {
            const double x = -0.3 * w + 1.6 * w * step / 64;
            const double top = horizon + h * 0.06 * hill -
                               height * (0.6 + 0.4 * std::sin(phase + waves * x / w * 3.14159));
            outline.lineTo(x, top);
        }
        outline.lineTo(1.3 * w, h);
        painter.fillPath(outline, palette.hills[hill]);
    }
    // The ground's texture: tufts and stones that belong to the place.
    const double groundTop = horizon + h * 0.15;
    // The ground is painted after the hills and covers their lower parts.
    painter.fillRect(QRectF(-0.3 * w, groundTop, 1.6 * w, h - groundTop), palette.ground);
    for (int tuft = 0; tuft < 900; ++tuft) {
        // lighter with a factor below 100 darkens, so tufts range from 60 to 139 percent of the
        // ground's brightness.
        const int tone = texture.bounded(-40, 40);
        painter.setBrush(palette.ground.lighter(100 + tone));
        const QPointF at(-0.3 * w + 1.6 * w * texture.generateDouble(),
                         groundTop + (h - groundTop) * texture.generateDouble());
        painter.drawEllipse(at, 3 + 9 * texture.generateDouble(), 2 + 4 * texture.generateDouble());
    }
    painter.restore();
}

// Trees, houses, people and balls of the palette's colours at places of the seed.
void drawThings(QPainter& painter, quint32 colours, quint32 seed, double shift) {
    // Things take the place's palette, so a shot with other things keeps the same colours.
    const Palette palette = paletteOf(colours);
    QRandomGenerator random(seed);
    const double w = PhotoSize.width(), h = PhotoSize.height();
    painter.save();
    painter.translate(-shift * w, 0);
    painter.setPen(QPen(Qt::black, 2));
    const int count = random.bounded(3, 7);
    for (int t = 0; t < count; ++t) {
        const double size = h * (0.1 + 0.25 * random.generateDouble());
        const QPointF foot(w * (0.05 + 0.9 * random.generateDouble()),
                           h * (0.6 + 0.38 * random.generateDouble()));
        // Each thing draws the same number of values whatever its shape, so the sequence never
        // shifts between things.
        const QColor colour = palette.things[random.bounded(6)];
        const QColor other = palette.things[random.bounded(6)];
        switch (random.bounded(4)) {
        case 0: // a tree
            painter.setBrush(QColor(110, 70, 30));
            painter.drawRect(
                QRectF(foot.x() - size * 0.06, foot.y() - size * 0.5, size * 0.12, size * 0.5));
            painter.setBrush(colour.darker(130));
            painter.drawEllipse(QPointF(foot.x(), foot.y() - size * 0.7), size * 0.3, size * 0.35);
            break;
        case 1: { // a house
            painter.setBrush(colour);
            painter.drawRect(
                QRectF(foot.x() - size * 0.4, foot.y() - size * 0.6, size * 0.8, size * 0.6));
            painter.setBrush(other);
            const QPointF roof[] = {{foot.x() - size * 0.5, foot.y() - size * 0.6},
                                    {foot.x(), foot.y() - size},
                                    {foot.x() + size * 0.5, foot.y() - size * 0.6}};
            painter.drawPolygon(roof, 3);
            painter.setBrush(QColor(250, 240, 180));
            painter.drawRect(
                QRectF(foot.x() - size * 0.25, foot.y() - size * 0.45, size * 0.15, size * 0.15));
            painter.drawRect(
                QRectF(foot.x() + size * 0.1, foot.y() - size * 0.45, size * 0.15, size * 0.15));
            break;
        }
        case 2: // a person
            painter.setBrush(colour);
            painter.drawRoundedRect(
                QRectF(foot.x() - size * 0.15, foot.y() - size * 0.75, size * 0.3, size * 0.75),
                size * 0.1, size * 0.1);
            painter.setBrush(QColor(240, 200, 170));
            painter.drawEllipse(QPointF(foot.x(), foot.y() - size * 0.88), size * 0.12,
                                size * 0.13);
            break;
        default: // a ball
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(foot.x(), foot.y() - size * 0.25), size * 0.25,
                                size * 0.25);
            painter.setBrush(other);
            painter.drawRect(
                QRectF(foot.x() - size * 0.25, foot.y() - size * 0.3, size * 0.5, size * 0.1));
            break;
        }
    }
    painter.restore();
}

// Every shot has a grain of its own.
void addGrain(QImage& picture, quint32 seed) {
    QRandomGenerator random(seed);
    for (int y = 0; y < picture.height(); ++y) {
        // Reading scan lines as QRgb needs 32-bit pixels, as the Format_RGB32 images of photo
        // have.
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // One offset from −10 to 10 is added to all three channels of a pixel, then each is
            // clamped to 0–255.
            const int n = random.bounded(-10, 11);
            const QRgb p = row[x];
            row[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255),
                          qBound(0, qBlue(p) + n, 255));
        }
    }
}

// A place plus the seed of its things; shift, parallax and grain default to an unmoved camera and
// grain seed 1.
struct Shot {
    Place place;
    quint32 things;
    double shift = 0;    // the camera turned, a share of the width
    double parallax = 0; // what near things move more
    quint32 grain = 1;
};

QImage photo(const Shot& shot) {
    QImage picture(PhotoSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPlace(painter, shot.place, shot.shift);
    // Things move by shift plus parallax, the background only by shift.
    drawThings(painter, shot.place.colours, shot.things, shot.shift + shot.parallax);
    painter.end();
    addGrain(picture, shot.grain);
    return picture;
}

QByteArray jpeg(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", quality);
    return bytes;
}

} // namespace

// Kinds made from the same shot of one scene count as near copies; other things, a shared palette,
// patch pictures or other scenes do not.
bool isNearCopy(PairKind kind) {
    switch (kind) {
    case PairKind::Reencoded:
    case PairKind::Resized:
    case PairKind::Cropped:
    case PairKind::Shifted:
    case PairKind::Stereo:
        return true;
    case PairKind::SamePlace:
    case PairKind::SameColours:
    case PairKind::Patches:
    case PairKind::OtherScene:
        return false;
    }
    return false;
}

// names is indexed by the enum's value, so its order must follow the order of PairKind's members.
QString pairKindName(PairKind kind) {
    const char* names[] = {"saved again",   "saved smaller",      "cut a little",
                           "camera turned", "a step aside",       "same place, other things",
                           "same colours",  "same patch colours", "other places"};
    return QString::fromLatin1(names[int(kind)]);
}

// Each scene yields 14 pairs against its base plus 4 across scenes, 18 in all; scenes 0 gives an
// empty list.
QList<PhotoPair> nearCopyPairs(int scenes) {
    QList<PhotoPair> pairs;
    QList<QByteArray> bases, patches;
    for (int s = 0; s < scenes; ++s) {
        // Seeds are offset by the scene number, so every scene has its own colours, layout,
        // texture and things.
        const Place place{quint32(1000 + s), quint32(2000 + s), quint32(2500 + s)};
        const Shot shot{place, quint32(3000 + s)};
        const QImage base = photo(shot);
        // The base is always the first picture of its pairs, saved at quality 92.
        const QByteArray first = jpeg(base, 92);
        bases << first;
        const auto add = [&](PairKind kind, const QImage& second, int quality = 90) {
            pairs.append({kind, first, jpeg(second, quality)});
        };
        // Two of each kind: a little and more.
        for (const int more : {0, 1}) {
            add(PairKind::Reencoded, base, more ? 30 : 60);
            // Scaled to 55 or 30 percent: 660 × 495 or 360 × 270 pixels.
            const double scale = more ? 0.3 : 0.55;
            add(PairKind::Resized,
                base.scaled(base.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                85);
            // The lesser cut takes 48 and 27 pixels from the left and top, the greater 96 and 54
            // from the right and bottom, leaving 1152 × 873 or 1104 × 846.
            const int cutX = base.width() * (more ? 8 : 4) / 100;
            const int cutY = base.height() * (more ? 6 : 3) / 100;
            add(PairKind::Cropped, base.copy(more ? 0 : cutX, more ? 0 : cutY, base.width() - cutX,
                                             base.height() - cutY));
            Shot turned = shot;
            turned.shift = more ? -0.05 : 0.03;
            // A grain seed other than the base's, so the noise differs from it.
            turned.grain = 2;
            add(PairKind::Shifted, photo(turned));
            Shot aside = shot;
            aside.shift = more ? -0.02 : 0.015;
            // Parallax moves the things another 2 or 3 percent of the width beyond the
            // background's shift.
            aside.parallax = more ? -0.03 : 0.02;
            aside.grain = 3;
            add(PairKind::Stereo, photo(aside));
        }
        for (quint32 k = 1; k <= 2; ++k) {
            // Same place and camera, other things, grain seed 5 or 6.
            add(PairKind::SamePlace, photo({place, quint32(4000 + 10 * s) + k, 0, 0, 4 + k}));
            // Shares colours and layout but draws other clouds and tufts, and other things.
            const Place sameColours{place.colours, place.layout, quint32(5000 + 10 * s) + k};
            add(PairKind::SameColours, photo({sameColours, quint32(6000 + 10 * s) + k, 0, 0, 6}));
        }
        // skyWithPatch gets the photo size, its centre, three quarters of its height (675) and a
        // seed per scene; the result gets grain like a photo.
        QImage patch =
            skyWithPatch(PhotoSize, QPoint(PhotoSize.width() / 2, PhotoSize.height() / 2),
                         PhotoSize.height() * 3 / 4, 100 + s);
        addGrain(patch, quint32(7 + s));
        patches << jpeg(patch, 90);
    }
    for (int s = 0; s < scenes; ++s) {
        for (const int step : {1, 3}) {
            // Each scene pairs with the scenes 1 and 3 further on, wrapping round: with 5 scenes,
            // scene 4 pairs with 0 and 2.
            pairs.append({PairKind::Patches, patches[s], patches[(s + step) % scenes]});
            pairs.append({PairKind::OtherScene, bases[s], bases[(s + step) % scenes]});
        }
    }
    return pairs;
}
