#pragma once

#include "engine/gamestate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// A family's own picture groups: the list "Private.dat" and the folders below PRI/ it names.

// One group of "Private.dat": its label (the name the family gave it), its folder below PRI/ as
// written in the file, its joker and picture counts.
struct OwnGroupEntry {
    QString label = {};
    QString folder = {};
    qint16 jokers = 0;
    qint16 pictures = 0;
};

struct OwnGroupList {
    QString title;                                   // field 1
    QString countLabel = QStringLiteral("[Anzahl]"); // field 2
    QList<OwnGroupEntry> groups = {};
};

// A folder named in a file a family edits (Private.dat, a picture set), relative to PRI/ or to
// the set's folder, with '/' for a backslash; null when it would lead anywhere but below that
// folder.
QString folderBelow(QString field);

class RecordReader;
// The counts of a group a family listed: a number each, at least one picture, no fewer than no
// jokers.
bool readOwnCounts(RecordReader& in, qint16& jokers, qint16& pictures);

// Reads a "Private.dat" (UTF-8 or Windows-1252). False for a missing or damaged file (a count
// below 0, fewer groups than the count, a number out of range, one entry whose folder is not below
// PRI/ or whose counts are no numbers, no picture or fewer than no jokers); list is then untouched.
bool readOwnGroupList(const QString& path, OwnGroupList& list);

// The bytes of the list: Windows-1252, or UTF-8 with a byte-order mark when a text needs a
// character Windows-1252 lacks (the readers take either).
QByteArray ownGroupListBytes(const OwnGroupList& list);

// The first line the game writes: a list that starts with it is the family's, not the
// generator's example, and is never replaced by a build.
QString ownGroupListTitle();

// Where new groups are written: the folder whose "Private.dat" and PRI/ the game reads first
// (the user folder laid over the data tree; the tree itself when none is).
QString ownGroupsRoot(const GameState& state);

// The folder name for a group name: letters without accents, digits, blanks, '-' and '_', at
// most 40 characters, never hidden, never "." or ".."; "Fotos" when nothing is left. Any name
// can be shown; the folder only has to be found again on every system.
QString safeFolderName(const QString& name);

// safeFolderName made unique (" 2", " 3", ...) against taken, compared without letter case.
QString uniqueFolderName(const QString& name, const QStringList& taken);

// The prefix of the work folders below PRI/ in which a group is made before it is moved into
// place; a folder of that name that no running game holds is left over from a killed import.
QString workFolderPrefix();

// Removes the work folders of imports that no longer run (their lock is free).
void removeStaleWorkFolders(const QString& root);

// A work folder below root's PRI/, locked while this object lives and removed with it, unless
// saveOwnGroup has moved it into place. A killed game leaves it behind for
// removeStaleWorkFolders.
class OwnGroupWork {
public:
    explicit OwnGroupWork(const QString& root);
    ~OwnGroupWork();
    OwnGroupWork(const OwnGroupWork&) = delete;
    OwnGroupWork& operator=(const OwnGroupWork&) = delete;

    bool ok() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

// The file that marks a group folder as made by the game from copies of photos: only such a
// folder is removed with its group.
QString madeByGameMarker();

// What a new group is made of; every file lies in the work folder.
struct NewOwnGroup {
    QString name;       // any characters but '"' and line ends
    QStringList faces;  // card pictures, in order: K0001.jpg, K0002.jpg, ...
    QString bonus;      // K0000.jpg
    QStringList jokers; // J01.jpg, J02.jpg, ...
};

enum class SaveOutcome {
    Saved,
    CannotWrite,  // a file could not be written or moved (read-only, full disk)
    ListDamaged,  // the existing "Private.dat" cannot be read: it is kept as it is
    TooManyGroups // the list holds 32767 groups or pictures already
};

// Makes the group from the work folder: pictures renamed to their game names in it, the folder
// moved to PRI/<unique name>/ below root, then "Private.dat" below root saved with the group
// added at the end (the groups of listPath, the list the game reads now, come first). On any
// failure the work folder is left for the caller to remove, and neither a group folder nor a
// changed list remains. folder receives the folder name below PRI/.
SaveOutcome saveOwnGroup(const QString& root, const QString& workFolder, const QString& listPath,
                         const NewOwnGroup& group, QString& folder);

// Removes group g (1 ..) from the list read at listPath, saving the list below root; its folder
// goes too when it lies in root's PRI/ and the game made it. The photos it came from are never
// touched. False when nothing changed.
bool removeOwnGroup(const QString& root, const QString& listPath, int g);
