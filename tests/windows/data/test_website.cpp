// The web site that ships in the data tree: every page well-formed, in UTF-8, from a small set
// of plain elements, without scripts or anything from outside, and every link lands on a page
// of the site. webPage() finds the pages the game opens. The pages say what the game does: the
// buttons by the names the windows show, the user's folder for own pictures, a page on picture
// sets behind the picture-set window's link, and the licence as it is.
#include "dialogs/opensetdialog.h"
#include "dialogs/scorelist.h"
#include "engine/gamestate.h"
#include "engine/random.h"
#include "files/settings.h"
#include "mainwindow/commands.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindow_texts.h"
#include "platform/website.h"
#include "widgets/keys.h"

#include "mainwindowsupport.h"
#include "picturesupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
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
    QString title;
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
        if (name == QLatin1String("title")) {
            check.title = xml.readElementText().trimmed();
            check.titles += check.title.isEmpty() ? 0 : 1;
        }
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

QByteArray pageBytes(const QString& file) {
    QFile page(siteDir() + file);
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

// What a reader sees of a page: its text without markup, no-break spaces as plain ones.
QString pageText(const QString& file) {
    QXmlStreamReader xml(QString::fromUtf8(pageBytes(file)));
    QString text;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::Characters)
            text += xml.text();
    }
    return text.replace(QChar(0x00a0), QLatin1Char(' ')).simplified();
}

// The five languages: the game's code, the page suffix and the quotation marks that set a
// button's name apart in the running text.
void addLanguageColumns() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::newRow("de") << "D"
                        << "de"
                        << "„"
                        << "“";
    QTest::newRow("en") << "E"
                        << "en"
                        << "“"
                        << "”";
    QTest::newRow("es") << "S"
                        << "es"
                        << "«"
                        << "»";
    QTest::newRow("fr") << "F"
                        << "fr"
                        << "« "
                        << " »";
    QTest::newRow("nl") << "NL"
                        << "nl"
                        << "‘"
                        << "’";
}

// The tooltips of the main window's button bar in a language, by button, as the bar shows them.
QMap<QString, QString> barButtonNames(const QString& language) {
    QMap<QString, QString> names;
    for (const std::span<const WindowText> table : {MainText::barTexts, commandTooltips()}) {
        for (const WindowText& row : table) {
            if (row.slot == TextSlot::Tooltip)
                names.insert(QString::fromUtf8(row.control),
                             pickText(row.text, language).trimmed());
        }
    }
    return names;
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
    void everyTitleNamesTheGameOnce_data();
    void everyTitleNamesTheGameOnce();
    void everyPageIsReachableFromTheHomePage();
    void styleSheetFetchesNothing();
    void checkerFindsFaults_data();
    void checkerFindsFaults();
    void gameFindsItsPages_data();
    void gameFindsItsPages();
    void helpListsTheKeys_data();
    void helpListsTheKeys();
    void webButtonOpensTheShippedHomePage();
    void pictureSetLinkOpensThePictureSetPage_data();
    void pictureSetLinkOpensThePictureSetPage();
    void pagesNameButtonsAsTheWindowsShowThem_data();
    void pagesNameButtonsAsTheWindowsShowThem();
    void helpSaysWhereOwnPicturesGo_data();
    void helpSaysWhereOwnPicturesGo();
    void licenceIsStatedAsItIs_data();
    void licenceIsStatedAsItIs();
    void mendedTextsStayAway_data();
    void mendedTextsStayAway();
};

void TestWebsite::everyPageIsValid_data() {
    QTest::addColumn<QString>("file");
    const QStringList pages = htmlPages();
    // A home page, then help, rules, picture sets, about and thanks in five languages, and the
    // shared pages.
    QVERIFY2(pages.size() >= 29, qPrintable(pages.join(QLatin1Char(' '))));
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

void TestWebsite::everyTitleNamesTheGameOnce_data() {
    everyPageIsValid_data();
}

// "Super Klappix – Super Klappix help" says the name twice; every page names the game once.
void TestWebsite::everyTitleNamesTheGameOnce() {
    QFETCH(QString, file);
    const QString title = checkPage(pageBytes(file)).title;
    QVERIFY2(title.count(QLatin1String("Super Klappix")) == 1, qPrintable(title));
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
    state.folders.programDir = QStringLiteral(KLAPPIX_DATA_DIR "/");
    const QString target = webPage(state.folders, page);
    QCOMPARE(target, state.folders.programDir + QStringLiteral("Web/") + file);
    QVERIFY(QFileInfo(target).isFile());
}

// "Klappix - Web" in the start frame lands on the home page in the game's own data folder.
void TestWebsite::webButtonOpensTheShippedHomePage() {
    DataCopy data(QStringLiteral(KLAPPIX_DATA_DIR));
    QVERIFY(data.isValid());
    GameState state;
    RecordingSound sound(state);
    ClockRandom random(1);
    MainWindow window(state, sound, random);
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

void TestWebsite::pictureSetLinkOpensThePictureSetPage_data() {
    addLanguageColumns();
}

// The picture-set window's link row promises help with picture sets in the game's language: it
// shows and opens the site's page on them, and that page says what a set is, names the sample
// and tells how to make one.
void TestWebsite::pictureSetLinkOpensThePictureSetPage() {
    QFETCH(QString, language);
    QFETCH(QString, suffix);
    const QString file = QStringLiteral("sets-%1.html").arg(suffix);
    QVERIFY2(checkPage(pageBytes(file)).faults.isEmpty(), qPrintable(file));
    const QString text = pageText(file);
    for (const char* fact : {"DLO/Bauernhof.kxd", "~/.local/share/superklappix/DLO/", ".kxd",
                             "K0001.jpg", "K0000.jpg", "J01.jpg", "105 × 129", "UTF-8"})
        QVERIFY2(text.contains(QString::fromUtf8(fact)), fact);
    // The help's section on picture sets leads there too.
    QVERIFY(checkPage(pageBytes(QStringLiteral("help-%1.html").arg(suffix))).links.contains(file));

    DataCopy data(QStringLiteral(KLAPPIX_DATA_DIR));
    QVERIFY(data.isValid());
    GameState state;
    state.folders.startDir = data.path();
    deriveFolders(state);
    state.settings.language = language;
    RecordingSound sound(state);
    RecordingCatalogueFailure failure;
    OpenSetDialog window(state, sound, failure);
    window.show();
    const QString page = QFileInfo(data.file(QStringLiteral("Web/") + file)).canonicalFilePath();
    QVERIFY(!page.isEmpty());
    auto* link = window.findChild<QLabel*>(QStringLiteral("Webadressen_2"));
    // A name a family reads, not the file's path.
    QVERIFY(!link->text().trimmed().isEmpty());
    QVERIFY2(!link->text().contains(QLatin1Char('/')), qPrintable(link->text()));
    PageCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QTest::mouseClick(link, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(QFileInfo(catcher.opened.first().toLocalFile()).canonicalFilePath(), page);
}

void TestWebsite::pagesNameButtonsAsTheWindowsShowThem_data() {
    addLanguageColumns();
}

// A family looks for the button a page names: the rules and the help name the new-game buttons
// of the score list and of the bar by the captions and tooltips those show, and every name the
// rules set in quotation marks is one the game shows.
void TestWebsite::pagesNameButtonsAsTheWindowsShowThem() {
    QFETCH(QString, language);
    QFETCH(QString, suffix);
    QFETCH(QString, open);
    QFETCH(QString, close);
    GameState state;
    state.settings.language = language;
    RecordingSound sound(state);
    const Game game;
    ScoreList scoreList(state, game, sound);
    const auto caption = [&scoreList](const char* name) {
        return scoreList.findChild<QLabel*>(QLatin1String(name))->text();
    };
    const QMap<QString, QString> bar = barButtonNames(language);
    const QString newGame = bar.value(QStringLiteral("SpielBeginn"));
    QVERIFY(!newGame.isEmpty());
    const QStringList shown = QStringList(bar.values())
                              << caption("Label1_0") << caption("Label1_1");

    const QString rules = pageText(QStringLiteral("rules-%1.html").arg(suffix));
    for (const QString& name : {newGame, caption("Label1_0")})
        QVERIFY2(rules.contains(open + name + close), qPrintable(name));
    const QRegularExpression quoted(QRegularExpression::escape(open) + QStringLiteral("(.+?)") +
                                    QRegularExpression::escape(close));
    int names = 0;
    for (auto match = quoted.globalMatch(rules); match.hasNext(); ++names) {
        const QString name = match.next().captured(1);
        QVERIFY2(shown.contains(name), qPrintable(name));
    }
    QVERIFY(names >= 1);

    const QString help = pageText(QStringLiteral("help-%1.html").arg(suffix));
    for (const QString& name : {caption("Label1_0"), caption("Label1_1")})
        QVERIFY2(help.contains(open + name + close), qPrintable(name));
}

void TestWebsite::helpSaysWhereOwnPicturesGo_data() {
    addLanguageColumns();
}

// Own pictures go into the user's folder, whatever folder the game itself was installed in.
void TestWebsite::helpSaysWhereOwnPicturesGo() {
    QFETCH(QString, suffix);
    const QString help = pageText(QStringLiteral("help-%1.html").arg(suffix));
    for (const char* place :
         {"~/.local/share/superklappix/PRI/", "~/.local/share/superklappix/Private.dat", "UTF-8"})
        QVERIFY2(help.contains(QLatin1String(place)), place);
}

void TestWebsite::licenceIsStatedAsItIs_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("terms"); // use it, pass it on, change it; a wish, no condition
    QTest::newRow("de") << "about-de.html"
                        << QStringList{"GPL-3.0-or-later", "benutzen, weitergeben und verändern",
                                       "keine Bedingung"};
    QTest::newRow("en") << "about-en.html"
                        << QStringList{"GPL-3.0-or-later", "use it, pass it on and change it",
                                       "not a condition"};
    QTest::newRow("es") << "about-es.html"
                        << QStringList{"GPL-3.0-or-later", "usarlo, pasarlo a otros y modificarlo",
                                       "no una condición"};
    QTest::newRow("fr") << "about-fr.html"
                        << QStringList{"GPL-3.0-or-later",
                                       "l'utiliser, le transmettre et le modifier",
                                       "pas une condition"};
    QTest::newRow("nl") << "about-nl.html"
                        << QStringList{"GPL-3.0-or-later", "gebruiken, doorgeven en aanpassen",
                                       "geen voorwaarde"};
    QTest::newRow("licence page") << "licence.html"
                                  << QStringList{"verändern",         "change it",
                                                 "modificarlo",       "le modifier",
                                                 "aanpassen",         "keine Bedingung",
                                                 "not a condition",   "no una condición",
                                                 "pas une condition", "geen voorwaarde"};
}

void TestWebsite::licenceIsStatedAsItIs() {
    QFETCH(QString, file);
    QFETCH(QStringList, terms);
    const QString text = pageText(file);
    for (const QString& term : terms)
        QVERIFY2(text.contains(term), qPrintable(term));
}

// Texts that said untrue things or addressed the family in the wrong way, each in the pages of
// its language ("" for every page).
void TestWebsite::mendedTextsStayAway_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("text");
    const char* const rows[][2] = {
        // The licence lets everyone pass the game on and change it; selling is not forbidden.
        {"", "nicht zu verkaufen"},
        {"", "nicht verkauft"},
        {"", "wie ihr es bekommen habt"},
        {"", "not for sale"},
        {"", "never sold"},
        {"", "as you received it"},
        {"", "no se vende"},
        {"", "como lo recibisteis"},
        {"", "pas à vendre"},
        {"", "jamais vendu"},
        {"", "vous l'avez reçu"},
        {"", "niet te koop"},
        {"", "nooit verkocht"},
        {"", "zoals je het gekregen hebt"},
        // The score list shows names and points, no jokers or bonus cards.
        {"de", "ihren Jokern"},
        {"en", "their jokers"},
        {"es", "sus comodines y"},
        {"fr", "leurs jokers"},
        {"nl", "hun jokers"},
        // Own pictures live in the user's folder, not in the game's.
        {"de", "im Ordner des Spiels"},
        {"en", "in the game's folder"},
        {"es", "carpeta del juego"},
        {"fr", "dossier du jeu"},
        {"nl", "map van het spel"},
        // Spanish says tú, German ihr; one word per thing.
        {"es", "usted"},
        {"es", "vosotros"},
        {"es", "vuestr"},
        {"es", "podéis"},
        {"es", "queréis"},
        {"es", "haga clic"},
        {"es", "bonificaciones"},
        {"es", "(joker)"},
        {"de", " man "},
        {"nl", "beelden"},
        {"fr", "série d'images"},
        // Calqued phrases.
        {"en", "next player goes"},
        {"nl", "op alfabet"},
        {"fr", "c'est au joueur suivant."},
    };
    for (const auto& [suffix, text] : rows)
        QTest::newRow(text) << QString::fromUtf8(suffix) << QString::fromUtf8(text);
}

void TestWebsite::mendedTextsStayAway() {
    QFETCH(QString, suffix);
    QFETCH(QString, text);
    for (const QString& file : htmlPages()) {
        if (suffix.isEmpty() || file.endsWith(QLatin1Char('-') + suffix + QStringLiteral(".html")))
            QVERIFY2(!pageText(file).contains(text, Qt::CaseInsensitive), qPrintable(file));
    }
}

void TestWebsite::helpListsTheKeys_data() {
    QTest::addColumn<QString>("page");
    for (const char* suffix : {"de", "en", "es", "fr", "nl"})
        QTest::newRow(suffix) << QStringLiteral("help-%1.html").arg(QLatin1String(suffix));
}

// Every key the bar's buttons answer to, and the zoom's keys, are in the web help, in every
// language.
void TestWebsite::helpListsTheKeys() {
    QFETCH(QString, page);
    QFile file(siteDir() + page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const Command& row : commands()) {
        if (!row.key)
            continue;
        const QString key = keyName(row.key);
        QVERIFY2(text.contains(QStringLiteral("<li>") + key), qPrintable(key));
    }
    // The zoom's keys belong to no button: F11, and the modifier with Plus, Minus and 0.
    QVERIFY(text.contains(QStringLiteral("<li>F11")));
    QVERIFY(text.contains(QStringLiteral("+0")));
}

QTEST_MAIN(TestWebsite)
#include "test_website.moc"
