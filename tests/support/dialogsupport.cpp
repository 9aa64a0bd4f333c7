/*
 * Test fixtures for the dialog tests. DialogFolder builds a temporary game folder with Gra/ and
 * Ton/, holding solid-colour JPGs for the listed pictures, two ICO hand cursors and silent sounds,
 * and prepare() points a GameState at it. answerModal() and whenModalOpens() answer modal windows
 * from inside their event loop, and CaughtPages records file URLs instead of opening them.
 * textOverflow(), spokenTexts() and spokenFaults() check labels for clipped text and controls for
 * screen-reader texts that are missing or untranslated.
 */
#include "dialogsupport.h"
#include "filesupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// Every picture the score list, the exit questions and the info windows load.
const char* const pictures[] = {"Y_Punkte_de.jpg",
                                "Y_Punkte_en.jpg",
                                "Y_Punkte_es.jpg",
                                "Y_Punkte_fr.jpg",
                                "Y_Punkte_nl.jpg",
                                "Y_Programmende_de.jpg",
                                "Y_Programmende_en.jpg",
                                "Y_Programmende_es.jpg",
                                "Y_Programmende_fr.jpg",
                                "Y_Programmende_nl.jpg",
                                "Y_Spielende_de.jpg",
                                "Y_Spielende_en.jpg",
                                "Y_Spielende_es.jpg",
                                "Y_Spielende_fr.jpg",
                                "Y_Spielende_nl.jpg",
                                "Y_Infos_de.jpg",
                                "Y_Infos_en.jpg",
                                "Y_Infos_es.jpg",
                                "Y_Infos_fr.jpg",
                                "Y_Infos_nl.jpg",
                                "Gesicht0.jpg",
                                "Gesicht1.jpg",
                                "Gesicht2.jpg",
                                "Gesicht3.jpg",
                                "Gesicht5.jpg",
                                "Gesichtrahmen.jpg",
                                "Punkte_Deko.jpg",
                                "Button01g.jpg",
                                "Button01n.jpg",
                                "Button09g.jpg",
                                "Button09n.jpg",
                                "EXIT_G.jpg",
                                "EXIT_N.jpg",
                                "jaG.jpg",
                                "jaN.jpg",
                                "neinG.jpg",
                                "neinN.jpg",
                                "Mädchen.jpg",
                                "NamenEin.jpg",
                                "NamenAus.jpg"};

const char* const sounds[] = {"SpielEnde", "Mmh", "Ding", "Hallo", "Gitarre"};

// A short silent RIFF WAVE: 8 kHz, mono, 8 bit.
QByteArray silentWave() {
    // 80 samples at 8000 Hz last 10 ms; in 8-bit PCM the value 128 is the midpoint, so every
    // sample is silence.
    return riffWave(riffChunk("fmt ", waveFormat(1, 1, 8000, 8)) +
                    riffChunk("data", QByteArray(80, char(128))));
}

// A solid 32×32 square; its colour tells the open cursor and the grabbing cursor apart.
QPixmap handPicture(const QColor& color) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(color);
    return QPixmap::fromImage(image);
}

} // namespace

void RecordingSound::startPlaying(const QString& file) {
    played << QFileInfo(file).completeBaseName();
}

DialogFolder::DialogFolder() : m_graphics(m_dir.path() + QStringLiteral("/Gra/")) {
    QDir().mkpath(m_graphics);
    QDir().mkpath(m_dir.path() + QStringLiteral("/Ton"));
    // Hue steps of 37 modulo 360 (0, 37, 74, … 370 → 10) give each of the 40 pictures its own hue,
    // because 37 and 360 share no factor.
    int hue = 0;
    for (const char* name : pictures) {
        writePicture(QString::fromUtf8(name), QColor::fromHsv(hue, 200, 220));
        hue = (hue + 37) % 360;
    }
    // The open hand is green and the grabbing hand red; openHand() and grabHand() read these same
    // files back.
    handPicture(Qt::green).save(m_graphics + QStringLiteral("X_Greifhand_re2.ico"), "ICO");
    handPicture(Qt::red).save(m_graphics + QStringLiteral("X_Greifhand_re3.ico"), "ICO");
    for (const char* name : sounds) {
        QFile file(m_dir.path() + QStringLiteral("/Ton/") + QString::fromUtf8(name) +
                   QStringLiteral(".wst"));
        if (file.open(QIODevice::WriteOnly))
            file.write(silentWave());
    }
}

void DialogFolder::prepare(GameState& state) const {
    state.folders.graphicsDir = m_graphics;
    state.folders.soundDir = m_dir.path() + QStringLiteral("/Ton/");
    state.settings.soundOff = 0;
}

// Overwrites any picture of the same name, so a test can recolour one, or make it missing with
// removePicture().
void DialogFolder::writePicture(const QString& name, const QColor& color) const {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    image.save(m_graphics + name, "JPG");
}

void DialogFolder::removePicture(const QString& name) const {
    QFile::remove(m_graphics + name);
}

QCursor DialogFolder::openHand() const {
    return QCursor(QPixmap(m_graphics + QStringLiteral("X_Greifhand_re2.ico")));
}

QCursor DialogFolder::grabHand() const {
    return QCursor(QPixmap(m_graphics + QStringLiteral("X_Greifhand_re3.ico")));
}

// The shapes must match, and for non-bitmap shapes that is enough. Bitmap cursors also compare
// pixels after converting both to ARGB32, so a different storage format alone is no difference.
bool sameCursor(const QCursor& a, const QCursor& b) {
    if (a.shape() != b.shape())
        return false;
    if (a.shape() != Qt::BitmapCursor)
        return true;
    return a.pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
           b.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// how is "close", "Escape", "Enter" or the objectName of a child to click. An unknown name warns
// and closes the window, so a modal loop still ends.
void answerModal(QWidget* modal, const QString& how) {
    if (how == QLatin1String("close")) {
        modal->close();
    } else if (how == QLatin1String("Escape")) {
        QTest::keyClick(modal, Qt::Key_Escape);
    } else if (how == QLatin1String("Enter")) { // on the control the window opened on
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
    } else if (QWidget* control = modal->findChild<QWidget*>(how)) {
        QTest::mouseClick(control, Qt::LeftButton);
    } else {
        qWarning("no control %s", qPrintable(how));
        modal->close();
    }
}

// Polls once per event-loop pass through zero-delay timers, which also fire inside a modal
// window's own loop. Until a visible modal other than besides is active, it schedules itself
// again, without end if none opens.
void whenModalOpens(std::function<void(QWidget*)> answer, const QWidget* besides) {
    QTimer::singleShot(0, qApp, [answer, besides] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != besides && modal->isVisible())
            answer(modal);
        else
            whenModalOpens(answer, besides);
    });
}

CaughtPages::CaughtPages() {
    // QDesktopServices::openUrl() on a file URL now invokes this object's open() by name instead
    // of opening the file.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

CaughtPages::~CaughtPages() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void CaughtPages::open(const QUrl& url) {
    opened << url.toLocalFile();
}

QString textOverflow(const QLabel* text) {
    // The label's own alignment and word wrap, in a rectangle of the label's width and a height of
    // 0x7fff, give the size the text needs; only the width limits it.
    const int flags = int(text->alignment()) | (text->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(text->font())
                             .boundingRect(QRect(0, 0, text->width(), 0x7fff), flags, text->text());
    // A need of 120 × 40 in a 100 × 30 label gives "name: 120 x 40 px needed, 100 x 30 there:
    // text"; an empty string means the text fits.
    if (needed.height() <= text->height() && needed.width() <= text->width())
        return QString();
    return QStringLiteral("%1: %2 x %3 px needed, %4 x %5 there: %6")
        .arg(text->objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(text->width())
        .arg(text->height())
        .arg(text->text());
}

QMap<QString, SpokenTexts> spokenTexts(const QWidget* window) {
    QMap<QString, SpokenTexts> texts;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Skips unnamed controls, Qt's internal qt_ children and controls hidden within the
        // window. A name used twice keeps the last control found, because QMap::insert replaces.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
            !control->isVisibleTo(window))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (!face)
            continue;
        SpokenTexts spoken;
        spoken.name = face->text(QAccessible::Name).trimmed();
        spoken.description = face->text(QAccessible::Description).trimmed();
        // focusable means reachable by Tab; caption means a label whose spoken name is just its
        // visible text.
        spoken.focusable = control->focusPolicy() & Qt::TabFocus;
        const auto* label = qobject_cast<const QLabel*>(control);
        spoken.caption = label && spoken.name == label->text().trimmed();
        texts.insert(name, spoken);
    }
    return texts;
}

QStringList spokenFaults(const QMap<QString, SpokenTexts>& german,
                         const QMap<QString, SpokenTexts>& spoken, const QString& language,
                         const QStringList& properNames) {
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    // A text counts as German when the language is not "D", the text is non-empty, unchanged from
    // the German capture and holds a Unicode letter, and no proper name exempts the control. A
    // proper name exempts it when it starts the control's name, or when it equals control + "@" +
    // language, which covers that language only.
    const auto inGerman = [&](const QString& text, const QString& before, const QString& control) {
        return language != QLatin1String("D") && !text.isEmpty() && text == before &&
               text.contains(letter) &&
               std::none_of(properNames.begin(), properNames.end(), [&](const QString& proper) {
                   return control.startsWith(proper) ||
                          proper == control + QLatin1Char('@') + language;
               });
    };
    QStringList faults;
    for (auto it = spoken.begin(); it != spoken.end(); ++it) {
        const SpokenTexts& now = it.value();
        // A control missing from the German capture is compared with empty texts, so it can fail
        // only for having no name.
        const SpokenTexts before = german.value(it.key());
        if (now.focusable && now.name.isEmpty())
            faults << it.key() + QStringLiteral(" has no name");
        // Captions are left out of the name check, because their name is the label's own text.
        if (!now.caption && inGerman(now.name, before.name, it.key()))
            faults << it.key() + QStringLiteral(" is named in German: ") + now.name;
        if (inGerman(now.description, before.description, it.key()))
            faults << it.key() + QStringLiteral(" is described in German: ") + now.description;
    }
    return faults;
}
