#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The picture groups of the standard catalogue, the sample picture set and the private example.

enum class FaceKind { Emoji, Shapes, Signs };

struct LangPair {
    const char* title;
    const char* text;
};

struct GroupDef {
    const char* folder; // below KXP (ASCII)
    const char* label;  // ignored label field of the catalogue
    FaceKind kind;
    const char* emoji; // blank-separated candidates (Emoji kind)
    QRgb background;   // soft card background
    QRgb accent;       // frame and shadow tint
    int backStyle;     // 0 .. 3
    LangPair de, en, es, fr, nl;
};

const QList<GroupDef>& standardGroups();
const GroupDef& sampleSet();    // DLO
const GroupDef& privateGroup(); // PRI

constexpr int kMinFaces = 60;
constexpr int kJokers = 4;
