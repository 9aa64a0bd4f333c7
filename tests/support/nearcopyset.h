#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A labelled set of photo pairs for the near-copy check, drawn by code: landscapes with texture,
// grain and things standing in them. Some pairs are one photo twice (saved again, smaller, cut a
// little, the camera a step aside); the others are different photos that share a place or
// their colours, which a family wants to keep both of.

enum class PairKind {
    Reencoded,   // saved again at a low JPEG quality
    Resized,     // saved smaller
    Cropped,     // a few per cent cut off two edges
    Shifted,     // the camera turned a little
    Stereo,      // the camera a step aside: near things move more than far ones
    SamePlace,   // the same place with other things and people in it
    SameColours, // the same colours and layout, other texture and things
    Patches,     // one sky, a busy patch of the same two colours in the same place
    OtherScene,  // two different places
};

struct PhotoPair {
    PairKind kind;
    QByteArray first; // JPEG
    QByteArray second;
};

bool isNearCopy(PairKind kind);
QString pairKindName(PairKind kind);

// The pairs of scenes places; the same for every call.
QList<PhotoPair> nearCopyPairs(int scenes);
