// The import of the photo window without the window, for the reliability harness: a folder of
// photos becomes an own group below a root folder, through the same steps as OK in
// OwnPhotosDialog (work folder, cards, the game's bonus and jokers, move into place, list saved).
//   photo_import_probe make <folder> <count>         writes count test photos
//   photo_import_probe import <root> <folder> <name> makes the group
// Exit status of import: 0 saved, 2 cannot write, 3 list damaged, 4 too many, 5 no work folder,
// 6 too few photos.
#include "files/owngroups.h"
#include "platform/photoimport.h"

#include "photosupport.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("make")) {
        writePhotos(args[2], args[3].toInt(), QSize(1600, 1200));
        return 0;
    }
    if (args.size() != 5 || args[1] != QLatin1String("import")) {
        std::fprintf(stderr, "usage: photo_import_probe make <folder> <count> | import <root> "
                             "<folder> <name>\n");
        return 1;
    }
    const QString root = args[2];
    removeStaleWorkFolders(root);
    OwnGroupWork work(root);
    if (!work.ok())
        return 5;
    PhotoImport import(photosInFolder(args[3]), work.path());
    QEventLoop loop;
    QObject::connect(&import, &PhotoImport::finished, &loop, &QEventLoop::quit);
    import.start();
    loop.exec();
    if (import.writeFailed())
        return 2;

    GameState state;
    state.folders.programDir = QDir(root).absolutePath() + QLatin1Char('/');
    const GameCards game = copyGameCards(state, work.path());
    if (game.bonus.isEmpty())
        return 2;
    NewOwnGroup group;
    group.name = args[4];
    for (const PhotoImport::Result& result : import.results()) {
        if (result.problem == PhotoProblem::None)
            group.faces << result.card;
    }
    if (group.faces.size() < 5)
        return 6;
    group.bonus = game.bonus;
    group.jokers = game.jokers;
    QString folder;
    switch (saveOwnGroup(root, work.path(), QDir(root).filePath(QStringLiteral("Private.dat")),
                         group, folder)) {
    case SaveOutcome::Saved:
        std::printf("%s\n", qPrintable(folder));
        return 0;
    case SaveOutcome::CannotWrite:
        return 2;
    case SaveOutcome::ListDamaged:
        return 3;
    case SaveOutcome::TooManyGroups:
        return 4;
    }
    return 1;
}
