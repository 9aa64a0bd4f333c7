// The main window at a zoom: the zoom a player chose last is kept in the user folder and used at
// the next start; Ctrl+Plus, Ctrl+Minus, Ctrl+0 and F11 change it while a game runs, and the
// window is laid out again with the game as it stood; a deal the screen cannot hold at the
// chosen zoom is drawn smaller, whole.
#include "mainwindowsupport.h"

#include "dialogsupport.h"

#include "files/zoomsetting.h"
#include "mainwindow/boardlayout.h"
#include "mainwindow/cardplace.h"
#include "mainwindow/mainwindow.h"
#include "widgets/messagebox.h"
#include "widgets/picturebox.h"
#include "widgets/picturereadahead.h"
#include "widgets/units.h"

#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>

// A screen that holds every card count at 100 % and the start window at 200 %.
static const bool wideScreen = useOffscreenScreen(KLAPPIX_FIXTURES "/screens/1920x1080.json");

namespace {

constexpr int CountRow10 = 0;   // 10 cards: a window of 12795 x 5310 units
constexpr int CountRow105 = 63; // 105 cards: 23760 x 14910

struct Program : GameProgram {
    // Starts the game with this in the user folder's zoom file (nothing: no file).
    void load(const QByteArray& zoomFile) {
        if (!zoomFile.isNull()) {
            QDir().mkpath(data.userFile(QString()));
            QFile file(data.userFile(QStringLiteral("zoom.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(zoomFile);
        }
        GameProgram::load();
    }
    QByteArray storedZoom() const { return fileBytes(data.userFile(QStringLiteral("zoom.txt"))); }
    // Deals from the start frame; any notice is recorded and closed.
    void deal(int countRow) {
        state.countRow.countChoice = qint16(countRow);
        // The answer outlives the program while no window opens: it holds the count itself.
        whenModalOpens([count = notices](QWidget* modal) {
            ++*count;
            modal->close();
        });
        QVERIFY(clickChild(window.get(), QStringLiteral("OKTaste")));
    }
    // A key as the window gets it once it is the active one.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key, modifiers);
    }
    int visibleCards() const {
        int n = 0;
        for (int i = 0; i < Card::Places; ++i)
            n += window->card(i)->isHidden() ? 0 : 1;
        return n;
    }
    std::shared_ptr<int> notices = std::make_shared<int>(0);
};

// Within a pixel of where the design puts it at this zoom.
bool atDesign(const QRect& pixels, const QRect& units, int zoom) {
    const auto near = [zoom](int at, int designed) {
        return std::abs(at - designed * zoom / 1500.0) <= 1.0;
    };
    return near(pixels.left(), units.left()) && near(pixels.top(), units.top()) &&
           near(pixels.right() + 1, units.right() + 1) &&
           near(pixels.bottom() + 1, units.bottom() + 1);
}

QString shown(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(wideScreen); }
    void storedZoom_data();
    void storedZoom();
    void boardAndBarAtZoom_data();
    void boardAndBarAtZoom();
    void textsFit_data();
    void textsFit();
    void barTextsFitWhenTheStartFrameGoes();
    void keys_data();
    void keys();
    void liveZoomKeepsTheGame();
    void noticesAndToolTipsAtZoom_data();
    void titlePictureAtZoom_data();
    void titlePictureAtZoom();
    void startFramePicturesReadAhead_data();
    void startFramePicturesReadAhead();
    void noticesAndToolTipsAtZoom();
    void largeDealDrawnSmaller();
};

void TestZoom::storedZoom_data() {
    QTest::addColumn<QByteArray>("file"); // null: none
    QTest::addColumn<int>("zoom");
    QTest::newRow("none") << QByteArray() << 100;
    QTest::newRow("150") << QByteArray("150\n") << 150;
    QTest::newRow("200 without line end") << QByteArray("200") << 200;
    QTest::newRow("fitted 137") << QByteArray("137\n") << 137;
    QTest::newRow("empty") << QByteArray("") << 100;
    QTest::newRow("words") << QByteArray("groß\n") << 100;
    QTest::newRow("number and more") << QByteArray("150 %\n") << 100;
    QTest::newRow("below the smallest") << QByteArray("59\n") << 100;
    QTest::newRow("above the largest") << QByteArray("301\n") << 100;
    QTest::newRow("negative") << QByteArray("-150\n") << 100;
    QTest::newRow("huge") << QByteArray("99999999999999999999\n") << 100;
    QTest::newRow("long file") << QByteArray(4096, '1') << 100;
    QTest::newRow("binary") << QByteArray("\x00\xff\x01", 3) << 100;
}

// The start window (13215 x 8160 units) comes up at the stored zoom; anything else is 100 %.
void TestZoom::storedZoom() {
    QFETCH(QByteArray, file);
    QFETCH(int, zoom);
    Program p;
    QVERIFY(p.data.isValid());
    p.load(file);
    QCOMPARE(int(p.state.zoom.percent), zoom);
    QCOMPARE(p.window->size(), QSize(lu(13215 - 90, zoom), lu(8160 - 120, zoom)));
    // A key writes the choice over whatever was there; the next start reads it.
    p.key(Qt::Key_Minus);
    const int smaller = zoomStepDown(zoom);
    QCOMPARE(int(p.state.zoom.percent), smaller);
    QCOMPARE(p.storedZoom(), QByteArray::number(smaller) + '\n');
    QCOMPARE(readZoomSetting(p.state.folders), smaller);
}

void TestZoom::boardAndBarAtZoom_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("100 %") << 100;
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
}

// The bar, the message line and every card place of a deal stand where the design puts them at
// the zoom, with text as much larger.
void TestZoom::boardAndBarAtZoom() {
    QFETCH(int, zoom);
    Program p;
    p.load(QByteArray::number(zoom));
    p.deal(CountRow10);
    QCOMPARE(*p.notices, 0);
    QCOMPARE(int(p.state.zoom.percent), zoom);
    QCOMPARE(p.visibleCards(), 10);
    QCOMPARE(p.window->size(), QSize(lu(12795 - 90, zoom), lu(5310 - 120, zoom)));
    for (int place = 0; place < Card::Places; ++place) {
        const QRect at = p.window->card(place)->geometry();
        QVERIFY2(atDesign(at, cardPlaceRectLu(place), zoom),
                 qPrintable(QStringLiteral("place %1 at %2").arg(place).arg(shown(at))));
    }
    const struct {
        const char* name;
        QRect units;
    } bar[] = {
        {"SpielBeginn", QRect(0, 400, 750, 750)},     {"Umschalter", QRect(7920, 400, 750, 750)},
        {"Verlassen", QRect(11880, 400, 750, 750)},   {"Nachricht", QRect(0, 0, 8655, 375)},
        {"KartenHinweis", QRect(8760, 0, 3855, 375)}, {"Shape3_3", QRect(6480, 1125, 2100, 48)}};
    for (const auto& control : bar) {
        QWidget* widget = p.window->findChild<QWidget*>(QString::fromUtf8(control.name));
        QVERIFY2(widget, control.name);
        QVERIFY2(atDesign(widget->geometry(), control.units, zoom),
                 qPrintable(QString::fromUtf8(control.name) + QLatin1Char(' ') +
                            shown(widget->geometry())));
    }
    // The back of the deal, drawn once at the places' size for all of them.
    for (int place = 0; place < 10; ++place)
        QCOMPARE(p.window->card(place)->picture().size(), p.window->card(place)->size());
    auto* message = p.window->findChild<QLabel*>(QStringLiteral("Nachricht"));
    QCOMPARE(message->font().pointSizeF(), 9.75 * zoom / 100);
    QVERIFY(message->font().bold());
}

void TestZoom::textsFit_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("zoom");
    for (const char* language : {"D", "E", "S", "F", "NL"}) {
        for (int zoom : {150, 200})
            QTest::addRow("%s %d", language, zoom) << QString::fromLatin1(language) << zoom;
    }
}

// Every text of the start frame, the bar and the message lines that fits its box at 100 % fits
// it at the zoom, in every language: the longest message and name too.
void TestZoom::textsFit() {
    QFETCH(QString, language);
    QFETCH(int, zoom);
    // The longest message and player name the lines hold at 100 %, word by word.
    QString message;
    QString name;
    {
        Program p;
        p.load(QByteArray());
        const auto longest = [&p](const char* line, auto set) {
            auto* label = p.window->findChild<QLabel*>(QString::fromUtf8(line));
            QString text = QStringLiteral("Anna");
            for (QString longer = text;; text = longer) {
                longer = text + QStringLiteral(" Anna");
                set(longer);
                if (!textOverflow(label).isEmpty())
                    return text;
            }
        };
        message = longest("Nachricht", [&p](const QString& text) { p.window->setMessage(text); });
        name = longest("NamenAnzeigeFeld",
                       [&p](const QString& text) { p.window->setNameDisplay(text); });
    }
    const auto textsThatFit = [&](int percent, bool& ok) {
        Program p;
        p.load(QByteArray::number(percent));
        p.state.settings.language = language;
        p.window->setStartFrameTexts();
        p.window->setBarTexts();
        p.window->setMessage(message);
        p.window->setNameDisplay(name);
        ok = int(p.state.zoom.percent) == percent;
        QMap<QString, QString> fits; // name: overflow, empty when it fits
        for (QLabel* label : p.window->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                fits.insert(label->objectName(), textOverflow(label));
        }
        return fits;
    };
    bool normalOk = false;
    bool zoomedOk = false;
    const QMap<QString, QString> normal = textsThatFit(100, normalOk);
    const QMap<QString, QString> zoomed = textsThatFit(zoom, zoomedOk);
    QVERIFY(normalOk && zoomedOk);
    QVERIFY(!normal.isEmpty());
    for (auto it = normal.cbegin(); it != normal.cend(); ++it) {
        if (it.value().isEmpty())
            QVERIFY2(zoomed.value(it.key()).isEmpty(), qPrintable(zoomed.value(it.key())));
    }
}

// Under the start frame the bar is not seen, and its texts are not measured at a start: once the
// frame goes, they fit their boxes.
void TestZoom::barTextsFitWhenTheStartFrameGoes() {
    Program p;
    p.load("200");
    QCOMPARE(int(p.state.zoom.percent), 200);
    auto* label = p.window->findChild<QLabel*>(QStringLiteral("KartenHinweis"));
    QVERIFY(label);
    const double designed = label->font().pointSizeF();
    // One word more than the line holds at its designed size.
    QString text = QStringLiteral("Anna");
    while (textOverflow(label).isEmpty()) {
        text += QStringLiteral(" Anna");
        label->setText(text);
    }
    p.window->setStartFrameTexts(); // as a way back to the frame does
    QCOMPARE(label->font().pointSizeF(), designed);
    p.window->hideStartFrame();
    QCOMPARE(label->text(), text);
    QVERIFY(label->font().pointSizeF() < designed);
}

void TestZoom::keys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("zoom");
    const int ctrl = int(Qt::ControlModifier);
    const int keypad = int(Qt::ControlModifier | Qt::KeypadModifier);
    QTest::newRow("Ctrl+Plus") << 100 << int(Qt::Key_Plus) << ctrl << 125;
    QTest::newRow("Ctrl+=") << 100 << int(Qt::Key_Equal) << ctrl << 125;
    QTest::newRow("Ctrl and keypad +") << 100 << int(Qt::Key_Plus) << keypad << 125;
    QTest::newRow("Ctrl+Plus between steps") << 137 << int(Qt::Key_Plus) << ctrl << 150;
    QTest::newRow("Ctrl+Plus beyond the screen") << 200 << int(Qt::Key_Plus) << ctrl << 200;
    QTest::newRow("Ctrl+Minus") << 100 << int(Qt::Key_Minus) << ctrl << 90;
    QTest::newRow("Ctrl and keypad -") << 150 << int(Qt::Key_Minus) << keypad << 125;
    QTest::newRow("Ctrl+Minus at the smallest step") << 75 << int(Qt::Key_Minus) << ctrl << 75;
    QTest::newRow("Ctrl+0") << 250 << int(Qt::Key_0) << ctrl << 100;
    QTest::newRow("Ctrl and keypad 0") << 60 << int(Qt::Key_0) << keypad << 100;
    QTest::newRow("F11") << 100 << int(Qt::Key_F11) << 0 << 200;
    QTest::newRow("plain plus") << 100 << int(Qt::Key_Plus) << 0 << 100;
    QTest::newRow("Alt+Minus") << 100 << int(Qt::Key_Minus) << int(Qt::AltModifier) << 100;
}

// On the start window (13125 x 8040 units inside): 200 % is the most the screen holds.
void TestZoom::keys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, zoom);
    Program p;
    p.load(QByteArray::number(from));
    QCOMPARE(int(p.state.zoom.wanted), from);
    QCOMPARE(int(p.state.zoom.percent), std::min(from, 200)); // 250 % is fitted to the screen
    p.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(int(p.state.zoom.percent), zoom);
    QCOMPARE(p.window->size(), QSize(lu(13215 - 90, zoom), lu(8160 - 120, zoom)));
    QCOMPARE(p.storedZoom(),
             zoom == from ? QByteArray::number(from) : QByteArray::number(zoom) + '\n');
}

// A game in the middle, zoomed in and out: the same cards turned, taken and in play, the same
// player, every place where the design puts it at the new zoom.
void TestZoom::liveZoomKeepsTheGame() {
    Program p;
    p.load(QByteArray());
    p.deal(CountRow10);
    QVERIFY(p.window->engine().game().running());
    clickWidget(p.window->card(3));
    const Game beforeGame = p.window->engine().game();
    QList<CardCode> faces;
    QList<CardCode> board;
    for (int i = 0; i < Card::Places; ++i) {
        faces << p.window->card(i)->shownCode();
        board << faceAt(*p.window, i);
    }
    QVERIFY(faces.count(CardPlace::NoFace) < Card::Places); // one face shows
    const QString message = p.window->findChild<QLabel*>(QStringLiteral("Nachricht"))->text();

    for (const auto& [key, zoom] : {std::pair{Qt::Key_Plus, 125}, std::pair{Qt::Key_Plus, 150},
                                    std::pair{Qt::Key_Minus, 125}, std::pair{Qt::Key_0, 100}}) {
        p.key(key);
        QCOMPARE(int(p.state.zoom.percent), zoom);
        QCOMPARE(p.window->engine().game(), beforeGame);
        QVERIFY(p.window->engine().game().running());
        QCOMPARE(p.visibleCards(), 10);
        for (int i = 0; i < Card::Places; ++i) {
            QCOMPARE(p.window->card(i)->shownCode(), faces[i]);
            QCOMPARE(faceAt(*p.window, i), board[i]);
            QVERIFY(atDesign(p.window->card(i)->geometry(), cardPlaceRectLu(i), zoom));
            // A back is drawn for the place's new size, not the old one stretched.
            if (!p.window->card(i)->isHidden() && faces[i] == CardPlace::NoFace)
                QCOMPARE(p.window->card(i)->picture().size(), p.window->card(i)->size());
        }
        QCOMPARE(p.window->findChild<QLabel*>(QStringLiteral("Nachricht"))->text(), message);
        QCOMPARE(p.window->size(), QSize(lu(12795 - 90, zoom), lu(5310 - 120, zoom)));
    }
    // The game goes on: the second card turns as ever.
    clickWidget(p.window->card(4));
    QVERIFY(p.window->card(4)->shownCode() != CardPlace::NoFace);
}

void TestZoom::noticesAndToolTipsAtZoom_data() {
    boardAndBarAtZoom_data();
}

// Message boxes and tooltips are windows of their own: they grow with the zoom as the window they
// belong to does, and a window leaves the tooltips as it found them. A notice's text is never
// read as markup.
void TestZoom::noticesAndToolTipsAtZoom() {
    QFETCH(int, zoom);
    const QFont desktopTips = QToolTip::font();
    {
        Program p;
        p.load(QByteArray::number(zoom));
        QCOMPARE(int(p.state.zoom.percent), zoom);
        QCOMPARE(QToolTip::font().pointSizeF(), desktopTips.pointSizeF() * zoom / 100);

        const QString text = QStringLiteral("<b>Oma & Opa</b>");
        QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok, p.window.get());
        prepareMessageBox(box);
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->font().pointSizeF(), p.window->font().pointSizeF());
        QCOMPARE(label->font().pointSizeF(), QApplication::font().pointSizeF() * zoom / 100);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    QCOMPARE(QToolTip::font(), desktopTips);
}

void TestZoom::titlePictureAtZoom_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps"); // Ctrl+Plus pressed on the start frame
    QTest::addColumn<int>("zoom");
    QTest::newRow("100 %") << 100 << 0 << 100;
    QTest::newRow("150 %") << 150 << 0 << 150;
    QTest::newRow("200 %") << 200 << 0 << 200;
    QTest::newRow("100 %, then Ctrl+Plus twice") << 100 << 2 << 150;
    QTest::newRow("200 %, then Ctrl+0") << 200 << -1 << 100;
}

// The start frame's title picture is shown at its own size: at a zoom it fills its designed place
// at that zoom, from the sharper file, as every other picture does.
void TestZoom::titlePictureAtZoom() {
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(int, zoom);
    Program p;
    p.load(QByteArray::number(start));
    for (int i = 0; i < steps; ++i)
        p.key(Qt::Key_Plus);
    if (steps < 0)
        p.key(Qt::Key_0);
    QCOMPARE(int(p.state.zoom.percent), zoom);
    auto* title = p.window->findChild<PictureBox*>(QStringLiteral("Titelbild"));
    QVERIFY(title);
    QVERIFY2(atDesign(title->geometry(), QRect(5880, 840, 6855, 5175), zoom),
             qPrintable(shown(title->geometry())));
    QCOMPARE(title->sourceFile().endsWith(QLatin1String("@2x.jpg")), zoom > 100);
}

void TestZoom::startFramePicturesReadAhead_data() {
    boardAndBarAtZoom_data();
}

// The start frame's pictures are read ahead as its boxes decode them at the zoom: drawn, the
// frame has taken every one (none decoded twice); the reading goes with the frame.
void TestZoom::startFramePicturesReadAhead() {
    QFETCH(int, zoom);
    Program p;
    p.load(QByteArray::number(zoom));
    QCOMPARE(int(p.state.zoom.percent), zoom);
    auto* ahead = p.window->findChild<PictureReadAhead*>();
    QVERIFY(ahead);
    p.window->grab(); // the boxes put off until drawn decode now
    QCOMPARE(ahead->left(), 0);
    p.deal(CountRow10);
    QVERIFY(p.window->findChild<PictureReadAhead*>() == nullptr);
}

// 105 cards at a chosen 200 %: drawn at 108 %, the most the screen holds, without a notice; the
// choice stays for the next deal. F11 then makes that the choice.
void TestZoom::largeDealDrawnSmaller() {
    Program p;
    p.load("200\n");
    p.deal(CountRow105);
    QCOMPARE(*p.notices, 0);
    QCOMPARE(p.visibleCards(), 105);
    QCOMPARE(int(p.state.zoom.percent), 108);
    QCOMPARE(int(p.state.zoom.wanted), 200);
    QCOMPARE(p.storedZoom(), QByteArray("200\n"));
    QVERIFY(p.window->height() + 8 <= 1080);
    QVERIFY(p.window->rect().contains(p.window->card(104)->geometry()));
    p.key(Qt::Key_Plus); // the screen holds no more
    QCOMPARE(int(p.state.zoom.percent), 108);
    QCOMPARE(p.storedZoom(), QByteArray("200\n"));
    p.key(Qt::Key_F11, Qt::NoModifier);
    QCOMPARE(int(p.state.zoom.percent), 108);
    QCOMPARE(p.storedZoom(), QByteArray("108\n"));
    p.key(Qt::Key_Minus);
    QCOMPARE(int(p.state.zoom.percent), 100);
}

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
