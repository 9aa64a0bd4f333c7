/*
 * Prepares main-window tests: the offscreen screen, a private copy of the data tree, mouse clicks
 * on widgets and reading whole files. DataCopy changes process-wide state, the working directory
 * and XDG_DATA_HOME, in its constructor and puts both back in its destructor.
 */
#include "mainwindowsupport.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>

bool useOffscreenScreen(const char* screenFile) {
    // A platform chosen explicitly as something else is left as it is, and false is returned.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return false;
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screenFile);
    return true;
}

DataCopy::DataCopy(const QString& dataTree, const QString& folderName)
    : m_dir(QDir::tempPath() + QLatin1Char('/') +
            (folderName.isEmpty() ? QCoreApplication::applicationName() : folderName) +
            QStringLiteral("-XXXXXX")),
      m_previous(QDir::currentPath()) {
    // Without a temporary folder nothing is copied and m_valid stays false.
    if (!m_dir.isValid())
        return;
    // cp keeps the tree exactly as generated (names with umlauts, empty folders).
    const int rc =
        QProcess::execute(QStringLiteral("cp"),
                          {QStringLiteral("-R"), dataTree + QStringLiteral("/."), m_dir.path()});
    // A game started in the build's tree may have left its settings or a game: every test
    // starts as the first start of the program does.
    QFile::remove(m_dir.filePath(QStringLiteral("KXX/KX_Start.ini")));
    QFile::remove(m_dir.filePath(QStringLiteral("KXX/KX_Spielstand.dat")));
    // Saved before it is overwritten; a null value means it was unset, which the destructor
    // restores by unsetting it again.
    m_previousDataHome = qgetenv("XDG_DATA_HOME");
    // Short-circuit order: a failed copy leaves the environment and working directory unchanged.
    m_valid = rc == 0 && m_userData.isValid() &&
              qputenv("XDG_DATA_HOME", QFile::encodeName(m_userData.path())) &&
              QDir::setCurrent(m_dir.path());
}

DataCopy::~DataCopy() {
    QDir::setCurrent(m_previous);
    if (m_previousDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_previousDataHome);
}

QString DataCopy::userFile(const QString& relative) const {
    // On Unix this location follows XDG_DATA_HOME, so during the copy's lifetime it lies inside
    // m_userData.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           relative;
}

void clickWidget(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

bool clickChild(QWidget* parent, const QString& name) {
    // findChild searches all descendants by default, not only direct children.
    auto* child = parent->findChild<QWidget*>(name);
    if (!child)
        return false;
    clickWidget(child);
    return true;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
