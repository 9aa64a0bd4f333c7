#include "files/owngroups.h"

#include "files/datafolders.h"
#include "files/pathresolver.h"
#include "files/picturefiles.h"
#include "files/records.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace {

constexpr int MaxFolderName = 40;

QString ownGroupsFolder(const QString& root) {
    return QDir(root).filePath(QStringLiteral("PRI"));
}

// Letters that decompose to nothing useful.
QString spelledOut(QChar c) {
    switch (c.unicode()) {
    case 0x00DF:
        return QStringLiteral("ss");
    case 0x00C6:
        return QStringLiteral("AE");
    case 0x00E6:
        return QStringLiteral("ae");
    case 0x0152:
        return QStringLiteral("OE");
    case 0x0153:
        return QStringLiteral("oe");
    case 0x00D8:
        return QStringLiteral("O");
    case 0x00F8:
        return QStringLiteral("o");
    case 0x0141:
        return QStringLiteral("L");
    case 0x0142:
        return QStringLiteral("l");
    case 0x0110:
        return QStringLiteral("D");
    case 0x0111:
        return QStringLiteral("d");
    case 0x00DE:
        return QStringLiteral("Th");
    case 0x00FE:
        return QStringLiteral("th");
    default:
        return {};
    }
}

// rename(2) that never replaces an existing entry (an empty folder would be replaced silently).
bool renameNoReplace(const QString& from, const QString& to) {
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    return ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0;
}

bool copyInto(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

// The list's records: Windows-1252 unless a text needs more.
RecordWriter listRecords(const OwnGroupList& list) {
    QStringList texts = {list.title, list.countLabel};
    for (const OwnGroupEntry& entry : list.groups)
        texts << entry.label << entry.folder;
    bool windows1252 = true;
    for (const QString& text : texts) {
        for (const QChar c : text)
            windows1252 = windows1252 && Cp1252::canEncode(c);
    }
    RecordWriter out(windows1252 ? RecordWriter::Encoding::Windows1252
                                 : RecordWriter::Encoding::Utf8WithBom);
    out.text(list.title);
    out.text(list.countLabel);
    out.number(int(list.groups.size()));
    for (const OwnGroupEntry& entry : list.groups) {
        out.text(entry.label);
        out.text(entry.folder);
        out.number(entry.jokers);
        out.number(entry.pictures);
    }
    return out;
}

bool saveList(const QString& path, const OwnGroupList& list) {
    return listRecords(list).commit(path);
}

// The list a change starts from: the one the game reads now, or an empty one of ours.
enum class Start { Read, Empty, Damaged };
Start startingList(const QString& listPath, OwnGroupList& list) {
    list = OwnGroupList();
    list.title = ownGroupListTitle();
    if (!QFileInfo::exists(listPath))
        return Start::Empty;
    if (!readOwnGroupList(listPath, list))
        return Start::Damaged;
    list.title = ownGroupListTitle();
    return Start::Read;
}

} // namespace

// A folder named in a file a family edits (Private.dat, a picture set), relative to PRI/ or to
// the set's folder; null when it would lead anywhere but below that folder. Sets written on
// Windows name their folders with backslashes.
QString folderBelow(QString field) {
    field.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (field.startsWith(QLatin1Char('/')))
        return {};
    // "C:/Bilder" on Windows; a colon elsewhere in a name is a letter like any other.
    if (field.size() >= 2 && field.at(1) == QLatin1Char(':') && field.at(0).isLetter())
        return {};
    bool somewhere = false;
    for (const QString& part : field.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return {};
        somewhere = somewhere || (part != QLatin1String(".") && !part.trimmed().isEmpty());
    }
    return somewhere ? field : QString();
}

// The counts of a group a family listed: a number each, at least one picture, no fewer than no
// jokers.
bool readOwnCounts(RecordReader& in, qint16& jokers, qint16& pictures) {
    return in.readNumber(jokers, RecordReader::NonNumber::Error) &&
           in.readNumber(pictures, RecordReader::NonNumber::Error) && jokers >= 0 && pictures > 0;
}

bool readOwnGroupList(const QString& path, OwnGroupList& list) {
    RecordReader in = RecordReader::fromFile(path, RecordReader::Encoding::Utf8OrCp1252);
    OwnGroupList read;
    in.readText(read.title);
    in.readText(read.countLabel);
    qint16 count = 0;
    in.readNumber(count, RecordReader::NonNumber::Error);
    if (in.failed() || count < 0)
        return false;
    // One entry that is not a group of pictures below PRI/ damages the whole list.
    for (int g = 1; g <= count && in.ok(); ++g) {
        OwnGroupEntry entry;
        in.readText(entry.label);
        entry.folder = folderBelow(in.text());
        if (!readOwnCounts(in, entry.jokers, entry.pictures) || entry.folder.isNull())
            return false;
        read.groups.append(entry);
    }
    if (in.failed())
        return false;
    list = read;
    return true;
}

QByteArray ownGroupListBytes(const OwnGroupList& list) {
    return listRecords(list).bytes();
}

QString ownGroupListTitle() {
    return QStringLiteral("Super Klappix - eigene Fotos");
}

QString ownGroupsRoot(const GameState& state) {
    // Where the game looks for Private.dat first: the user folder whenever one is known.
    const QString list = QStringLiteral("Private.dat");
    const QString path = userCopyOf(state.folders.programDir + list);
    return path.left(path.size() - list.size());
}

QString safeFolderName(const QString& name) {
    QString plain;
    for (const QChar c : name.normalized(QString::NormalizationForm_KD)) {
        const QString spelled = spelledOut(c);
        if (!spelled.isEmpty())
            plain += spelled;
        else if (c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('-')))
            plain += c;
        else if (c.category() == QChar::Mark_NonSpacing)
            continue; // the accent of a decomposed letter
        else
            plain += QLatin1Char(' ');
    }
    plain = plain.simplified();
    while (plain.startsWith(QLatin1Char('-')))
        plain = plain.mid(1).trimmed();
    plain = plain.left(MaxFolderName).trimmed();
    return plain.isEmpty() ? QStringLiteral("Fotos") : plain;
}

QString uniqueFolderName(const QString& name, const QStringList& taken) {
    const QString base = safeFolderName(name);
    QString candidate = base;
    for (int n = 2; taken.contains(candidate, Qt::CaseInsensitive); ++n)
        candidate = base.left(MaxFolderName - 6) + QLatin1Char(' ') + QString::number(n);
    return candidate;
}

QString workFolderPrefix() {
    return QStringLiteral(".neu-");
}

namespace {

// A game killed between making its lock file and writing itself into it leaves an empty lock,
// which QLockFile never takes for stale. A live game writes its lock in the same moment it makes
// it, so a lock that still names nobody a moment after it was made has no owner.
bool ownerUnknownForGood(const QString& lockPath) {
    const auto ownerUnknown = [&] {
        qint64 pid = 0;
        QString host, app;
        return QFileInfo::exists(lockPath) && !QLockFile(lockPath).getLockInfo(&pid, &host, &app);
    };
    if (!ownerUnknown())
        return false;
    constexpr qint64 GraceMs = 200;
    const qint64 age = QFileInfo(lockPath).lastModified().msecsTo(QDateTime::currentDateTime());
    if (age < GraceMs)
        QThread::msleep(ulong(std::clamp<qint64>(GraceMs - age, 0, GraceMs)));
    return ownerUnknown();
}

} // namespace

void removeStaleWorkFolders(const QString& root) {
    const QDir pri(ownGroupsFolder(root));
    // A kill may leave the folder, its lock, or both.
    QStringList names = pri.entryList({workFolderPrefix() + QLatin1Char('*')},
                                      QDir::Dirs | QDir::Files | QDir::Hidden |
                                          QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (QString& name : names) {
        if (name.endsWith(QLatin1String(".lock")))
            name.chop(5);
    }
    names.removeDuplicates();
    for (const QString& name : names) {
        const QString lockPath = pri.filePath(name) + QStringLiteral(".lock");
        if (ownerUnknownForGood(lockPath))
            QFile::remove(lockPath);
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0); // only a lock whose process is gone is stale
        if (!lock.tryLock(0))
            continue; // an import of a running game
        const QFileInfo folder(pri.filePath(name));
        if (folder.isDir() && !folder.isSymLink())
            QDir(folder.filePath()).removeRecursively();
        lock.unlock();
    }
}

OwnGroupWork::OwnGroupWork(const QString& root) {
    const QString pri = ownGroupsFolder(root);
    if (!QDir().mkpath(pri))
        return;
    const QString name =
        workFolderPrefix() + QString::number(QRandomGenerator::system()->generate64(), 36);
    const QString path = QDir(pri).filePath(name);
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0) || !QDir(pri).mkdir(name))
        return;
    m_path = path;
    m_lock = std::move(lock);
}

OwnGroupWork::~OwnGroupWork() {
    if (!m_path.isEmpty() && QFileInfo(m_path).isDir())
        QDir(m_path).removeRecursively();
}

QString madeByGameMarker() {
    return QStringLiteral(".superklappix-fotos");
}

SaveOutcome saveOwnGroup(const QString& root, const QString& workFolder, const QString& listPath,
                         const NewOwnGroup& group, QString& folder) {
    OwnGroupList list;
    switch (startingList(listPath, list)) {
    case Start::Damaged:
        return SaveOutcome::ListDamaged;
    case Start::Read:
    case Start::Empty:
        break;
    }
    int total = int(group.faces.size());
    for (const OwnGroupEntry& entry : list.groups)
        total += entry.pictures;
    if (list.groups.size() >= 32767 || total > 32767 || group.faces.size() > 9999 ||
        group.jokers.size() > 99)
        return SaveOutcome::TooManyGroups;

    // The pictures get their game names inside the work folder.
    const QDir work(workFolder);
    const auto place = [&](const QString& source, const QString& name) {
        const QString target = work.filePath(name);
        if (QFileInfo(source).absolutePath() == work.absolutePath())
            return source == target || renameNoReplace(source, target);
        return copyInto(source, target);
    };
    // The names every group's pictures have: faces 1 .., the bonus as face 0, jokers 1 ...
    const auto pictureName = [](const char* stem, int n) {
        return paddedNumber(QLatin1String(stem), qint16(n)) + Defaults::PictureExt;
    };
    for (int i = 0; i < group.faces.size(); ++i) {
        if (!place(group.faces[i], pictureName("K0000", i + 1)))
            return SaveOutcome::CannotWrite;
    }
    if (!place(group.bonus, pictureName("K0000", 0)))
        return SaveOutcome::CannotWrite;
    for (int j = 0; j < group.jokers.size(); ++j) {
        if (!place(group.jokers[j], pictureName("J00", j + 1)))
            return SaveOutcome::CannotWrite;
    }
    QSaveFile marker(work.filePath(madeByGameMarker()));
    if (!marker.open(QIODevice::WriteOnly) || !marker.commit())
        return SaveOutcome::CannotWrite;

    // A folder name no group uses, here, in the data tree or in the list.
    const QDir pri(ownGroupsFolder(root));
    QStringList taken = pri.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString treePri = resolvePath(dataFolders().tree + QStringLiteral("PRI"));
    if (!dataFolders().tree.isEmpty())
        taken += QDir(treePri).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const OwnGroupEntry& entry : list.groups)
        taken << entry.folder;
    folder = uniqueFolderName(group.name, taken);
    const QString target = pri.filePath(folder);
    if (!renameNoReplace(workFolder, target))
        return SaveOutcome::CannotWrite;

    list.groups.append({.label = group.name,
                        .folder = folder,
                        .jokers = qint16(group.jokers.size()),
                        .pictures = qint16(group.faces.size())});
    if (!saveList(QDir(root).filePath(QStringLiteral("Private.dat")), list)) {
        // No entry points at it: the group goes, and the caller's work folder with it.
        renameNoReplace(target, workFolder);
        return SaveOutcome::CannotWrite;
    }
    return SaveOutcome::Saved;
}

bool removeOwnGroup(const QString& root, const QString& listPath, int g) {
    OwnGroupList list;
    if (startingList(listPath, list) != Start::Read || g < 1 || g > list.groups.size())
        return false;
    const OwnGroupEntry entry = list.groups.takeAt(g - 1);
    if (!saveList(QDir(root).filePath(QStringLiteral("Private.dat")), list))
        return false;

    // The list no longer names it; only a folder of copies the game made is removed.
    QString relative = entry.folder;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString pri = QFileInfo(ownGroupsFolder(root)).canonicalFilePath();
    const QFileInfo folder(QDir(ownGroupsFolder(root)).filePath(relative));
    const QString canonical = folder.canonicalFilePath();
    if (pri.isEmpty() || canonical.isEmpty() || folder.isSymLink() ||
        QFileInfo(canonical).path() != pri)
        return true;
    bool shared = false;
    for (const OwnGroupEntry& other : list.groups)
        shared =
            shared ||
            QFileInfo(QDir(ownGroupsFolder(root)).filePath(other.folder)).canonicalFilePath() ==
                canonical;
    if (!shared && QFileInfo::exists(QDir(canonical).filePath(madeByGameMarker())))
        QDir(canonical).removeRecursively();
    return true;
}
