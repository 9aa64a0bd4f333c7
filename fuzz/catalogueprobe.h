// Checks shared by the catalogue targets: the per-group tables and what a good reading promises.
#pragma once

#include "fuzzsupport.h"

namespace fuzz {

// All per-group tables reach group max(count, 1): group 1 is looked up by every window.
inline void checkTables(const GameState& state, int count) {
    check(reaches(state.catalogue.groupFolder.size(), count) &&
              reaches(state.catalogue.groupCardPrefix.size(), count) &&
              reaches(state.catalogue.groupJokerPrefix.size(), count) &&
              reaches(state.catalogue.groupPictureCount.size(), count) &&
              reaches(state.catalogue.groupJokerCount.size(), count) &&
              reaches(state.catalogue.groupBackStyle.size(), count) &&
              reaches(state.catalogue.groupTitle.size(), count) &&
              reaches(state.catalogue.groupText.size(), count),
          "tables reach every group");
}

// Groups 1 .. count as a good reading leaves them: folder below source, the two stems, and the
// picture total within 0 .. 32767 and equal to the sum.
inline void checkGroups(const GameState& state, int count, const QString& source) {
    int sum = 0;
    for (int g = 1; g <= count; ++g) {
        check(state.catalogue.groupFolder[g].startsWith(source + QLatin1Char('/')) &&
                  state.catalogue.groupFolder[g].endsWith(QLatin1Char('/')),
              "group folder below its source");
        check(state.catalogue.groupCardPrefix[g] == QLatin1String("K0000") &&
                  state.catalogue.groupJokerPrefix[g] == QLatin1String("J00"),
              "picture stems");
        sum += state.catalogue.groupPictureCount[g];
    }
    check(sum >= 0 && sum <= 32767 && state.catalogue.totalPictures == sum,
          "total of the picture counts");
}

// Titles and texts a reader must not lose: fill groups 1 .. 3 with marks.
inline void markTexts(GameState& state) {
    state.catalogue.groupTitle = {QString(), QStringLiteral("t1"), QStringLiteral("t2"),
                                  QStringLiteral("t3")};
    state.catalogue.groupText = {QString(), QStringLiteral("x1"), QStringLiteral("x2"),
                                 QStringLiteral("x3")};
    state.catalogue.groupBackStyle = {0, 1, 2, 3};
}

// The groups a family's own file names (Private.dat, a picture set) carry that name and no text of
// the catalogue; the rows beyond them keep what markTexts put there.
inline bool namedByTheirFile(const GameState& state, int count) {
    if (state.catalogue.groupTitle.size() < 4 || state.catalogue.groupText.size() < 4)
        return false;
    for (int g = 1; g <= count && g < state.catalogue.groupText.size(); ++g) {
        if (!state.catalogue.groupText[g].isEmpty())
            return false;
    }
    for (int g = count + 1; g <= 3; ++g) {
        if (state.catalogue.groupTitle[g] != QStringLiteral("t%1").arg(g) ||
            state.catalogue.groupText[g] != QStringLiteral("x%1").arg(g))
            return false;
    }
    return true;
}

// A folder a family named (Private.dat, a picture set), as a good reading keeps it: relative,
// without a drive, a backslash or a step up, and naming some folder below.
inline bool staysBelow(const QString& folder) {
    if (folder.startsWith(QLatin1Char('/')) || folder.contains(QLatin1Char('\\')) ||
        (folder.size() >= 2 && folder.at(1) == QLatin1Char(':') && folder.at(0).isLetter()))
        return false;
    bool named = false;
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return false;
        named = named || part != QLatin1String(".");
    }
    return named;
}

// A family's group as a good reading leaves it: its folder below, a picture or more and no
// negative number of jokers.
inline void checkOwnGroup(const GameState& state, int g, const QString& source) {
    check(staysBelow(state.catalogue.groupFolder[g].mid(source.size() + 1)),
          "own folder stays below");
    check(state.catalogue.groupPictureCount[g] >= 1 && state.catalogue.groupJokerCount[g] >= 0,
          "own group counts");
}

// The group count a target reads with: 1 .. 48 from the first byte, now and then the extremes.
inline int groupCountFrom(uint8_t b) {
    if (b == 0xFF)
        return 32767;
    return 1 + b % 48;
}

} // namespace fuzz
