#pragma once

#include "engine/folders.h"

#include <QCursor>
#include <QHash>
#include <QPixmap>
#include <QString>

// The hidden picture store: pointer and status pictures other windows take over at run time.
// Names: EndeMaus, Hand1, Hand2, Hand5, Hand6, Hand_normal, Joker_Ikon, Bonus_Ikon, Hand_ENDE,
// Hand_END, Hand_FIN, Hand_EINDE (pointers, "<name>.ico") and NamenEin, NamenAus, Ampel_aus,
// Ampel_gelb, Ampel_rot ("<name>.jpg"), all in graphicsDir. Each file is decoded once; a missing
// one gives an empty picture and the arrow pointer.
class PictureStore {
public:
    explicit PictureStore(const Folders& folders);

    QPixmap picture(const QString& name);
    QCursor cursor(const QString& name);

    // The file a store name stands for ("Hand5" -> graphicsDir + "Hand5.ico"); empty if unknown.
    QString fileOf(const QString& name) const;

private:
    const Folders& m_folders;
    QHash<QString, QPixmap> m_pictures;
    QHash<QString, QCursor> m_cursors;
};
