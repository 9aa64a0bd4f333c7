/*
 * Keeps one QTranslator as a child of the application, found again by its object name, and loads
 * Qt's qtbase translation into it for the language's suffix.
 */
#include "qttexts.h"

#include "engine/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const char* const TranslatorName = "QtTexts";

} // namespace

void useQtTexts(const QString& language) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    auto* translator =
        app->findChild<QTranslator*>(QLatin1String(TranslatorName), Qt::FindDirectChildrenOnly);
    if (!translator) {
        translator = new QTranslator(app);
        translator->setObjectName(QLatin1String(TranslatorName));
    }
    QString suffix = languageSuffix(language);
    // English needs no translation: an empty suffix ends with no translator installed.
    if (suffix == QLatin1String("en"))
        suffix.clear();
    // The language is remembered as a property; a translator that holds the language but loaded
    // nothing is tried again.
    if (translator->property("language").toString() == suffix && !translator->isEmpty())
        return;
    // It is removed before loading, so a failed load leaves no translator installed.
    QCoreApplication::removeTranslator(translator);
    translator->setProperty("language", suffix);
    if (suffix.isEmpty())
        return;
    // A missing file (the translations not installed) leaves Qt's English.
    if (translator->load(QStringLiteral("qtbase_") + suffix,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
