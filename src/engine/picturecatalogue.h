#pragma once

#include <QLatin1String>
#include <QString>
#include <QVector>
#include <QtGlobal>

namespace Defaults {
constexpr QLatin1String PictureExt(".jpg");
} // namespace Defaults

// Where the pictures of the groups in force lie.
enum class CatalogueSource : qint16 {
    Catalogue = 1,  // catalogueDir + groupFolder: the standard or the private catalogue
    PictureSet = 2, // setFolderPath + setFolder: an opened picture set
};

// The picture groups in force (groups 1 .. groupCount; index 0 unused).
struct Catalogue {
    qint16 groupCount = 1; // first the limit from KX_Max.ini, then the groups read
    qint16 currentGroup = 1;
    QVector<QString> groupFolder;
    QVector<QString> groupCardPrefix;
    QVector<QString> groupJokerPrefix;
    QVector<qint16> groupPictureCount;
    QVector<qint16> groupJokerCount;
    QVector<qint16> groupBackStyle;
    QVector<QString> groupTitle; // a group's name: the catalogue's title in the language in
                                 // force, the name a family gave its own group, a set's name
    QVector<QString> groupText;
    CatalogueSource catalogueSource = CatalogueSource::Catalogue;
    QString catalogueDir;
    qint16 catalogueType = 0; // back style in force, 0 .. 3
    qint16 totalPictures = 0;
    qint16 privateGroupCount = 0;
    QString pictureExt = Defaults::PictureExt;
};

// The picture set opened, if any.
struct PictureSet {
    QString setFilePath;
    QString setFolderPath;
    QString setFileName;
    QString setFolder;
};
