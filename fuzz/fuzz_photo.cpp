// A photo file through the photo window's reading (libvips, Qt's readers for BMP): every input
// is either left out with a reason or becomes a card picture of exactly twice the card's size.
//
//   fuzz_photo -max_total_time=3600 -rss_limit_mb=1024 fuzz/corpus/photo
#include "fuzzsupport.h"

#include "platform/photoimport.h"

#include <QGuiApplication>

#include <cstdlib>

using fuzz::check;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = fuzz::put(QStringLiteral("photo.jpg"), fuzz::bytes(data, size));
    const CardPicture card = makeCardPicture(file);
    if (card.problem != PhotoProblem::None) {
        check(card.image.isNull(), "a photo left out has no card");
        return 0;
    }
    check(card.image.size() == PhotoCard::Size, "a card of twice the card's size");
    check(card.image.format() == QImage::Format_RGB888, "a card in 8-bit RGB");
    (void)cardLook(card.image);
    return 0;
}
