// The web site that ships in the data tree: every page well-formed, in UTF-8, from a small set
// of plain elements, without scripts or anything from outside, and every link lands on a page
// of the site. webPage() finds the pages the game opens.
#include "engine/gamestate.h"
#include "engine/random.h"
#include "mainwindow/a1_main.h"
#include "platform/website.h"
#include "widgets/keys.h"

#include "mainwindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QString siteDir() {
    return QStringLiteral(KLAPPIX_DATA_DIR "/Web/");
}

QStringList htmlPages() {
    return QDir(siteDir()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// What a page is built from; anything else is a mistake in the generator.
const QSet<QString> allowedElements = {
    "html",   "head",    "meta", "title", "link", "body",   "header",     "nav",        "main",
    "footer", "section", "h1",   "h2",    "p",    "a",      "ul",         "ol",         "li",
    "code",   "strong",  "span", "br",    "img",  "figure", "figcaption", "blockquote",
};
const QSet<QString> languages = {"de", "en", "es", "fr", "nl"};

struct PageCheck {
    QStringList faults;
    QStringList links; // local files the page refers to
    int headings = 0;
    int titles = 0;
    bool charset = false;
    bool styleSheet = false;
};

// A link target must be a file of the site: no scheme, no way out of the folder.
bool isLocalTarget(const QString& target) {
    return !target.isEmpty() && !target.contains(QLatin1Char(':')) &&
           !target.startsWith(QLatin1Char('/')) && !target.contains(QLatin1String("..")) &&
           !target.contains(QLatin1Char('#')) && !target.contains(QLatin1Char('?'));
}

PageCheck checkPage(const QByteArray& bytes) {
    PageCheck check;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        check.faults << QStringLiteral("not UTF-8");
    if (!text.startsWith(QLatin1String("<!DOCTYPE html>\n")))
        check.faults << QStringLiteral("no HTML doctype");
    QXmlStreamReader xml(text);
    bool root = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!allowedElements.contains(name))
            check.faults << QStringLiteral("element <%1>").arg(name);
        if (root && (name != QLatin1String("html") ||
                     !languages.contains(attributes.value(QLatin1String("lang")).toString())))
            check.faults << QStringLiteral("root is no <html> with a game language");
        root = false;
        for (const QXmlStreamAttribute& attribute : attributes) {
            const QString attributeName = attribute.name().toString();
            if (attributeName.startsWith(QLatin1String("on")) ||
                attributeName == QLatin1String("style"))
                check.faults << QStringLiteral("attribute %1").arg(attributeName);
            if (attributeName == QLatin1String("lang") &&
                !languages.contains(attribute.value().toString()))
                check.faults << QStringLiteral("language %1").arg(attribute.value());
        }
        if (name == QLatin1String("h1"))
            ++check.headings;
        if (name == QLatin1String("title"))
            check.titles += xml.readElementText().trimmed().isEmpty() ? 0 : 1;
        if (name == QLatin1String("meta") &&
            attributes.value(QLatin1String("charset")) == QLatin1String("utf-8"))
            check.charset = true;
        if (name == QLatin1String("link") &&
            attributes.value(QLatin1String("rel")) == QLatin1String("stylesheet")) {
            check.styleSheet = true;
            check.links << attributes.value(QLatin1String("href")).toString();
        }
        if (name == QLatin1String("a"))
            check.links << attributes.value(QLatin1String("href")).toString();
        if (name == QLatin1String("img")) {
            check.links << attributes.value(QLatin1String("src")).toString();
            if (!attributes.hasAttribute(QLatin1String("alt")))
                check.faults << QStringLiteral("picture without alt text");
        }
    }
    if (xml.hasError())
        check.faults << QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    for (const QString& link : check.links) {
        if (!isLocalTarget(link))
            check.faults << QStringLiteral("link leaves the site: %1").arg(link);
        else if (!QFileInfo::exists(siteDir() + link))
            check.faults << QStringLiteral("link to a missing page: %1").arg(link);
    }
    if (check.headings != 1 || check.titles != 1 || !check.charset || !check.styleSheet)
        check.faults << QStringLiteral("head or heading incomplete");
    return check;
}

} // namespace

// Takes the place of the desktop's file handler.
class PageCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class TestWebsite : public QObject {
    Q_OBJECT

private slots:
    void everyPageIsValid_data();
    void everyPageIsValid();
    void everyPageIsReachableFromTheHomePage();
    void styleSheetFetchesNothing();
    void checkerFindsFaults_data();
    void checkerFindsFaults();
    void gameFindsItsPages_data();
    void gameFindsItsPages();
    void helpListsTheKeys_data();
    void helpListsTheKeys();
    void webButtonOpensTheShippedHomePage();
};

void TestWebsite::everyPageIsValid_data() {
    QTest::addColumn<QString>("file");
    const QStringList pages = htmlPages();
    // A home page, then help, rules, about and thanks in five languages, and the shared pages.
    QVERIFY2(pages.size() >= 24, qPrintable(pages.join(QLatin1Char(' '))));
    for (const QString& file : pages)
        QTest::newRow(qPrintable(file)) << file;
}

void TestWebsite::everyPageIsValid() {
    QFETCH(QString, file);
    QFile page(siteDir() + file);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const PageCheck check = checkPage(page.readAll());
    QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join(QStringLiteral("; "))));
}

void TestWebsite::everyPageIsReachableFromTheHomePage() {
    QSet<QString> seen = {QStringLiteral("index.html")};
    QStringList queue = {QStringLiteral("index.html")};
    while (!queue.isEmpty()) {
        QFile page(siteDir() + queue.takeFirst());
        QVERIFY(page.open(QIODevice::ReadOnly));
        for (const QString& link : checkPage(page.readAll()).links) {
            if (link.endsWith(QLatin1String(".html")) && !seen.contains(link)) {
                seen.insert(link);
                queue << link;
            }
        }
    }
    const QStringList pages = htmlPages();
    QCOMPARE(seen, QSet<QString>(pages.begin(), pages.end()));
}

void TestWebsite::styleSheetFetchesNothing() {
    QFile css(siteDir() + QStringLiteral("klappix.css"));
    QVERIFY(css.open(QIODevice::ReadOnly));
    const QByteArray text = css.readAll().toLower();
    QVERIFY(!text.isEmpty());
    for (const char* outside : {"url(", "@import", "http", "expression("})
        QVERIFY2(!text.contains(outside), outside);
}

// The checker itself: each broken page is caught.
void TestWebsite::checkerFindsFaults_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("fault");
    QTest::newRow("unclosed") << QByteArray("<p>text") << "line";
    QTest::newRow("script") << QByteArray("<script>alert(1)</script>") << "element <script>";
    QTest::newRow("handler") << QByteArray("<p onclick=\"x()\">a</p>") << "attribute onclick";
    QTest::newRow("outside") << QByteArray("<a href=\"https://example.org/\">a</a>")
                             << "link leaves the site";
    QTest::newRow("missing") << QByteArray("<a href=\"nothing-here.html\">a</a>")
                             << "link to a missing page";
    QTest::newRow("up") << QByteArray("<a href=\"../KXX/KX_Max.ini\">a</a>")
                        << "link leaves the site";
    QTest::newRow("entity") << QByteArray("<p>a&nbsp;b</p>") << "line";
    QTest::newRow("no alt") << QByteArray("<img src=\"klappix.css\" />") << "picture without alt";
}

void TestWebsite::checkerFindsFaults() {
    QFETCH(QByteArray, body);
    QFETCH(QString, fault);
    const QByteArray page = "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\" />"
                            "<title>t</title><link rel=\"stylesheet\" href=\"klappix.css\" />"
                            "</head><body><h1>h</h1>" +
                            body + "</body></html>\n";
    const QStringList faults = checkPage(page).faults;
    QVERIFY2(faults.size() == 1 && faults.first().startsWith(fault), qPrintable(faults.join("; ")));
}

void TestWebsite::gameFindsItsPages_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("file");
    QTest::newRow("home") << ""
                          << "index.html";
    for (const char* suffix : {"de", "en", "es", "fr", "nl"}) {
        const QString help = QStringLiteral("help-%1").arg(QLatin1String(suffix));
        QTest::newRow(qPrintable(help)) << help << help + QStringLiteral(".html");
    }
    QTest::newRow("thanks") << "thanks-de"
                            << "thanks-de.html";
    // The data tree was named on a case-insensitive system: a page name in other letter case
    // still finds its file.
    QTest::newRow("letter case") << "Help-DE"
                                 << "help-de.html";
}

void TestWebsite::gameFindsItsPages() {
    QFETCH(QString, page);
    QFETCH(QString, file);
    GameState state;
    state.programDir = QStringLiteral(KLAPPIX_DATA_DIR "/");
    const QString target = webPage(state, page);
    QCOMPARE(target, state.programDir + QStringLiteral("Web/") + file);
    QVERIFY(QFileInfo(target).isFile());
}

// "Klappix - Web" in the start frame lands on the home page in the game's own data folder.
void TestWebsite::webButtonOpensTheShippedHomePage() {
    DataCopy data(QStringLiteral(KLAPPIX_DATA_DIR));
    QVERIFY(data.isValid());
    GameState state;
    RecordingSound sound(state);
    ClockRandom random(1);
    A1_Main window(state, sound, random);
    window.startSequence();
    window.show();
    PageCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QVERIFY(clickChild(&window, QStringLiteral("WebTaste")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.opened.size(), 1);
    const QFileInfo home(catcher.opened.first().toLocalFile());
    QCOMPARE(home.canonicalFilePath(),
             QFileInfo(data.file(QStringLiteral("Web/index.html"))).canonicalFilePath());
    QVERIFY(home.isFile());
}

void TestWebsite::helpListsTheKeys_data() {
    QTest::addColumn<QString>("page");
    for (const char* suffix : {"de", "en", "es", "fr", "nl"})
        QTest::newRow(suffix) << QStringLiteral("help-%1.html").arg(QLatin1String(suffix));
}

// Every key the bar's buttons answer to is in the web help, in every language.
void TestWebsite::helpListsTheKeys() {
    QFETCH(QString, page);
    QFile file(siteDir() + page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const ButtonKey& entry : buttonKeys) {
        const QString key = keyName(entry.key);
        QVERIFY2(text.contains(QStringLiteral("<li>") + key), qPrintable(key));
    }
}

QTEST_MAIN(TestWebsite)
#include "test_website.moc"
