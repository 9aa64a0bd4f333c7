/*
 * Maps a store name to its file through two fixed name lists, and caches each picture and cursor
 * by name, so each name is decoded at most once per store.
 */
#include "picturestore.h"

#include "cursors.h"
#include "filelookup.h"

namespace {
const char* const pointerNames[] = {"EndeMaus",  "Hand1",       "Hand2",      "Hand5",
                                    "Hand6",     "Hand_normal", "Joker_Ikon", "Bonus_Ikon",
                                    "Hand_ENDE", "Hand_END",    "Hand_FIN",   "Hand_EINDE"};
const char* const pictureNames[] = {"NamenEin", "NamenAus", "Ampel_aus", "Ampel_gelb", "Ampel_rot"};
} // namespace

PictureStore::PictureStore(const Folders& folders) : m_folders(folders) {}

QString PictureStore::fileOf(const QString& name) const {
    // Pointer names are checked first and give .ico, picture names give .jpg; a name in neither
    // list gives an empty path.
    for (const char* pointer : pointerNames) {
        if (name == QLatin1String(pointer))
            return m_folders.graphicsDir + name + QStringLiteral(".ico");
    }
    for (const char* picture : pictureNames) {
        if (name == QLatin1String(picture))
            return m_folders.graphicsDir + name + QStringLiteral(".jpg");
    }
    return QString();
}

QPixmap PictureStore::picture(const QString& name) {
    auto it = m_pictures.constFind(name);
    if (it == m_pictures.constEnd()) {
        QPixmap pixmap;
        const QString file = fileOf(name);
        if (!file.isEmpty())
            pixmap.load(lookupFile(file));
        // A failed or unknown load is cached too, as a null pixmap, so a missing file is not tried
        // again.
        it = m_pictures.insert(name, pixmap);
    }
    return *it;
}

QCursor PictureStore::cursor(const QString& name) {
    auto it = m_cursors.constFind(name);
    if (it == m_cursors.constEnd())
        it = m_cursors.insert(name, cursorFromIco(fileOf(name)));
    return *it;
}
