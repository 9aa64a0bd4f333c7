// A pointer icon (".ico") through the game's cursor loading, on the offscreen platform: the
// fallback shape, or a picture cursor no larger than an icon can be (256 x 256).
//
//   fuzz_cursor -max_total_time=3600 fuzz/corpus/cursor
#include "fuzzsupport.h"

#include "widgets/cursors.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cstdlib>

using fuzz::check;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameState state = fuzz::freshState();
    // Spelt as the data tree spells it; the game asks for "X_Greifhand_re2.ico".
    fuzz::put(QStringLiteral("KXX/X_GreifHand_re2.ico"), fuzz::bytes(data, size));
    state.folders.graphicsDir = state.folders.dataDir;

    const QCursor cursor = openHandCursor(state.folders);
    if (cursor.shape() == Qt::OpenHandCursor)
        return 0;
    check(cursor.shape() == Qt::BitmapCursor, "fallback or a picture");
    const QPixmap pixmap = cursor.pixmap();
    check(!pixmap.isNull(), "a picture cursor has a picture");
    check(pixmap.width() <= 256 && pixmap.height() <= 256, "no larger than an icon");
    return 0;
}
