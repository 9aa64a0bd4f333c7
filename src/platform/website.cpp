#include "website.h"

#include "engine/language.h"
#include "files/datafolders.h"

namespace {
// The one place that says where the site lives. A host such as "https://klappix.example/"
// would serve the same files; the folder below programDir is what the data generator writes.
const char* const SiteRoot = "Web/";
} // namespace

QString webPageFile(const QString& page) {
    return (page.isEmpty() ? QStringLiteral("index") : page) + QStringLiteral(".html");
}

QString webPage(const Folders& folders, const QString& page) {
    const QString root = QString::fromUtf8(SiteRoot);
    if (root.contains(QLatin1String("://")))
        return root + webPageFile(page);
    return findInDataFolders(folders.programDir + root + webPageFile(page));
}

QString webPageInLanguage(const Folders& folders, const QString& language, const QString& stem) {
    const QString suffix = languageSuffix(language);
    return webPage(folders,
                   stem + QLatin1Char('-') + (suffix.isEmpty() ? QStringLiteral("de") : suffix));
}
