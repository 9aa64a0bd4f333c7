#include "website.h"

namespace {
const char* const SiteRoot = "https://klappix.example.org/";
} // namespace

QString webPage(const GameState& state, const QString& page) {
    Q_UNUSED(state);
    return QString::fromLatin1(SiteRoot) + page;
}
