#include "platform/document.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QRegularExpression>

QUrl documentUrl(const QString& target) {
    static const QRegularExpression scheme(QStringLiteral("^(https?|ftp)://|^mailto:"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (scheme.match(target).hasMatch())
        return QUrl(target);
    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("https://") + target);
    return QUrl::fromLocalFile(target);
}

bool openDocument(const QString& target) {
    // Only a GUI application has a pointer to show as busy.
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (gui)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The desktop starts the handler detached; nothing here waits for it.
    const bool accepted = QDesktopServices::openUrl(documentUrl(target));
    // Ends with the normal arrow, also when the caller had shown the busy pointer.
    if (gui) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    return accepted;
}
