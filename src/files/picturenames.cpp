/*
 * Finds a group's picture names file for the language in force, then reads its texts in order
 * after skipping the header; an unknown language or a file that cannot be read gives no names.
 */
#include "files/picturenames.h"

#include "engine/language.h"
#include "files/datafolders.h"
#include "files/picturefiles.h"
#include "files/records.h"

QString pictureNamesFile(const GameState& state, qint16 g) {
    const QString suffix = languageSuffix(state.settings.language);
    if (suffix.isEmpty())
        return QString();
    return findInDataFolders(groupPictureFolder(state, g) + QStringLiteral("Namen_") + suffix +
                             QStringLiteral(".dat"));
}

QStringList readPictureNames(const GameState& state, qint16 g) {
    const QString file = pictureNamesFile(state, g);
    if (file.isEmpty())
        return {};
    RecordReader in = RecordReader::fromFile(file);
    in.skip(); // header
    QStringList names;
    QString name;
    // Stops at the end or at the first failed field; empty texts are still kept, so positions stay
    // aligned with picture numbers.
    while (!in.atEnd() && in.readText(name))
        names.append(name);
    return names;
}
