/*
 * Tests how documentUrl turns a target into a URL and how openDocument hands that URL to the
 * desktop. Web addresses, bare www names, mail links and absolute or relative paths are covered,
 * and shell or URL characters stay part of a file name. UrlCatcher is registered as the handler
 * for https and file, so nothing is really opened. The catcher also records whether a wait pointer
 * was showing, and the test checks that no override pointer is left afterwards.
 */
#include "platform/document.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QtTest>

// Takes the place of the desktop's handlers, so that nothing is really opened.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;
    // Overwritten on every call, so it reflects only the latest opening.
    bool busyWhileOpening = false;

public slots:
    // Qt calls this slot by the name "open" passed to setUrlHandler, so renaming it breaks the
    // test.
    void open(const QUrl& url) {
        opened << url;
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyWhileOpening = cursor && cursor->shape() == Qt::WaitCursor;
    }
};

class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void urls_data();
    void urls();
    void opensThroughTheDesktop();
};

void TestDocument::urls_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("https") << "https://example.org/help-de" << QUrl("https://example.org/help-de");
    // The expected URL has the scheme in lower case.
    QTest::newRow("http, upper case") << "HTTP://example.org" << QUrl("http://example.org");
    // Without a scheme, a leading www gets https.
    QTest::newRow("www") << "www.example.org" << QUrl("https://www.example.org");
    QTest::newRow("mail") << "mailto:a@example.org" << QUrl("mailto:a@example.org");
    QTest::newRow("file") << "/games/DOCs/Regeln.pdf"
                          << QUrl::fromLocalFile("/games/DOCs/Regeln.pdf");
    QTest::newRow("file with blanks and #")
        << "/a b/c#1.html" << QUrl::fromLocalFile("/a b/c#1.html");
    // Shell syntax is just part of a file name here: nothing is ever run through a shell.
    QTest::newRow("shell characters")
        << "/tmp/x; rm -rf ~" << QUrl::fromLocalFile("/tmp/x; rm -rf ~");
    // The expected URL is built from the same relative path, so documentUrl must not make it
    // absolute.
    QTest::newRow("relative file") << "DOCs/Regeln.pdf" << QUrl::fromLocalFile("DOCs/Regeln.pdf");
}

void TestDocument::urls() {
    QFETCH(QString, target);
    QFETCH(QUrl, url);
    QCOMPARE(documentUrl(target), url);
}

void TestDocument::opensThroughTheDesktop() {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QVERIFY(openDocument(QStringLiteral("https://example.org")));
    // Checked right after the https opening, because the next call overwrites the flag.
    QVERIFY(catcher.busyWhileOpening);
    QVERIFY(openDocument(QStringLiteral("/games/DOCs/Regeln.pdf")));
    QCOMPARE(catcher.opened, (QList<QUrl>{QUrl("https://example.org"),
                                          QUrl::fromLocalFile("/games/DOCs/Regeln.pdf")}));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr); // the busy pointer is gone again
    // Called under the caller's busy pointer, it still ends with the normal arrow.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QVERIFY(openDocument(QStringLiteral("https://example.org/help-de")));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // Unset here so that the catcher, which lives on the stack, is no longer a handler once this
    // function returns.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QTEST_MAIN(TestDocument)
#include "test_document.moc"
