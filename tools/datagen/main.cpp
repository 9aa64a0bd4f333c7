// Writes the game's data folders (pictures, pointers, sounds, catalogue, texts, rules) below
// the folder given on the command line. The same program always writes the same bytes.

#include "cards.h"
#include "common.h"
#include "content.h"
#include "names.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Selects the offscreen platform before QGuiApplication exists, so the tool can render fonts
    // and images without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exactly one argument, the output folder, is accepted. Anything else prints usage and exits
    // with 2, apart from the failure code 1.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: klappix_datagen <output folder>\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    QString error;
    // Fonts are checked before the CLDR names, and each failure names the package to install.
    if (!gen::initFonts(error)) {
        std::fprintf(stderr,
                     "klappix_datagen: %s"
                     "Install the Debian packages fonts-noto-color-emoji and fonts-liberation2.\n",
                     qPrintable(error));
        return 1;
    }
    if (!initPictureNames(error)) {
        std::fprintf(stderr, "klappix_datagen: %sInstall the Debian package unicode-cldr-core.\n",
                     qPrintable(error));
        return 1;
    }
    gen::Tree tree(args.at(1));
    // Success needs both writeContent and a tree with no recorded error. finish is called either
    // way and is told which.
    const bool written = writeContent(tree, error) && tree.ok();
    tree.finish(written);
    if (!written || !tree.ok()) {
        std::fprintf(stderr, "klappix_datagen: %s\n",
                     qPrintable(error.isEmpty() ? tree.firstError() : error));
        return 1;
    }
    std::printf("klappix_datagen: %d files (%d written, %d of the family's left alone), %.1f MiB "
                "in %.1f s -> %s\n",
                tree.fileCount(), tree.writtenCount(), tree.keptCount(),
                double(tree.byteCount()) / (1024.0 * 1024.0), double(timer.elapsed()) / 1000.0,
                qPrintable(QDir(args.at(1)).absolutePath()));
    return 0;
}
