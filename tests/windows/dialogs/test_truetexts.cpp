// Texts that must say what the game really is and shows, in all five languages: the licence
// terms wherever the windows tell them, and the help texts that name the controls the windows
// really have. Every text checked here also fits its box.
#include "dialogs/buttonhelp.h"
#include "dialogs/infowindow.h"
#include "dialogs/namesdialog.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/weblinksdialog.h"
#include "mainwindow/commands.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <array>
#include <memory>
#include <tuple>

class TestTrueTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void licence_data();
    void licence();
    void controlsAsShown_data();
    void controlsAsShown();

private:
    std::unique_ptr<GameProgram> m_program;
};

namespace {

const char* const Languages[] = {"D", "E", "S", "F", "NL"};

// A word or phrase in each language (de, en, es, fr, nl).
using Words = std::array<const char*, 5>;

// What the terms are: GPL-3.0-or-later lets everyone use, pass on and change the game.
const Words Use = {"benutzen", "use", "usarlo", "utiliser", "gebruiken"};
const Words PassOn = {"weitergeben", "pass it on", "pasarlo", "transmettre", "doorgeven"};
const Words Change = {"verändern", "change", "modificarlo", "modifier", "veranderen"};
// The old conditions the licence does not make: unchanged only, never sold.
const Words Sold = {"verkauft", "sold", "vender", "vendu", "verkocht"};
const Words Unchanged = {"unverändert", "unchanged", "sin modificaciones", "sans modification",
                         "ongewijzigd"};

// The names window shows a pencil beside each name, an eraser beside the entry box and a disk
// on its save button; the i button lives in the web links window behind the globe.
const Words Pencil = {"Stift", "pencil", "lápiz", "crayon", "potlood"};
const Words Eraser = {"Radiergummi", "eraser", "goma", "gomme", "gum"};
const Words LittleMan = {"Männchen", "little man", "muñequito", "bonhomme", "mannetje"};
const Words Disk = {"Diskette", "disk", "disquete", "disquette", "diskette"};
const Words Arrow = {"Pfeil", "arrow", "flecha", "flèche", "pijl"};
const Words Globe = {"Weltkugel", "globe", "globo", "globe", "wereldbol"};
const Words IButton = {"i-Taste", "i button", "botón i", "bouton i", "i-knop"};
// The ear is in the settings window, the house also makes a group from photos, and nothing is
// downloaded anywhere.
const Words SettingsWindow = {"Einstellungen", "settings", "opciones", "paramètres",
                              "instellingen"};
const Words Photos = {"Fotos", "photos", "fotos", "photos", "foto's"};
const Words Download = {"download", "download", "descarg", "télécharg", "download"};
// A lone player plays alone: nobody has to be entered twice.
const Words Twice = {"zweimal", "twice", "dos veces", "deux fois", "twee keer"};
// A group's name refuses the double quote the list cannot store.
const Words Quote = {"(\")", "(\")", "(\")", "(\")", "(\")"};

QStringList wordsIn(std::initializer_list<const Words*> lists, int column) {
    QStringList words;
    for (const Words* list : lists)
        words << QString::fromUtf8((*list)[column]);
    return words;
}

// The window as a family sees it in the language in force.
std::unique_ptr<QWidget> openWindow(GameProgram& program, const QString& name) {
    GameState& state = program.state;
    if (name.startsWith(QLatin1String("Info")))
        return std::make_unique<InfoWindow>(state, program.sound, InfoTopic(name.mid(4).toInt()));
    if (name == QLatin1String("C2_Hilfe"))
        return std::make_unique<ButtonHelp>(state, program.sound, helpedButtons());
    if (name == QLatin1String("A2_Namen"))
        return std::make_unique<NamesDialog>(state, program.sound);
    if (name == QLatin1String("B1_Optionen"))
        return std::make_unique<OptionsDialog>(state, program.sound);
    if (name == QLatin1String("B3_Webseiten"))
        return std::make_unique<WebLinksDialog>(state, program.sound);
    return nullptr;
}

// A control's text: a tooltip when the name ends in ":tip", else its caption.
QString textOf(const QWidget* window, const QString& control) {
    const bool tip = control.endsWith(QLatin1String(":tip"));
    const QString name = tip ? control.chopped(4) : control;
    auto* widget = window->findChild<QWidget*>(name);
    if (!widget)
        return QString();
    if (tip)
        return widget->toolTip();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->title();
    return QString();
}

// Empty when the caption fits its box (tooltips always do).
QString overflowOf(const QWidget* window, const QString& control) {
    auto* label = window->findChild<QLabel*>(control);
    return label ? textOverflow(label) : QString();
}

} // namespace

void TestTrueTexts::initTestCase() {
    m_program = std::make_unique<GameProgram>();
    QVERIFY(m_program->data.isValid());
    m_program->load();
}

void TestTrueTexts::licence_data() {
    QTest::addColumn<QString>("window"); // "A1_Main": the start frame
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("full"); // tells the terms, not only their name
    const std::tuple<const char*, const char*, bool> places[] = {
        {"A1_Main", "Label7", false},
        {"A1_Main", "LizenzText", true},
        {"Info03", "Label3", true},
        {"C2_Hilfe", "Text16", false},
        {"B3_Webseiten", "Webadressen_6:tip", false},
    };
    for (const auto& [window, control, full] : places) {
        for (const char* language : Languages)
            QTest::addRow("%s %s %s", window, control, language)
                << window << control << language << full;
    }
}

// GNU GPL, version 3 or later, wherever the terms are told: no window adds the old conditions
// (unchanged only, never sold); the long texts say what the licence allows.
void TestTrueTexts::licence() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, language);
    QFETCH(bool, full);
    GameProgram& program = *m_program;
    program.state.settings.language = language;
    std::unique_ptr<QWidget> dialog;
    const QWidget* shown = program.window.get();
    if (window == QLatin1String("A1_Main")) {
        program.window->setStartFrameTexts();
    } else {
        dialog = openWindow(program, window);
        shown = dialog.get();
    }
    QVERIFY(shown);
    const QString text = textOf(shown, control);
    QVERIFY2(text.contains(QLatin1String("GNU GPL")) && text.contains(QLatin1String("3")),
             qPrintable(text));
    // The rows of the web links are the same in every language; they are German and English.
    const int column = control.endsWith(QLatin1String(":tip")) ? 0 : languageColumn(language);
    for (const QString& condition : wordsIn({&Sold, &Unchanged}, column))
        QVERIFY2(!text.contains(condition, Qt::CaseInsensitive), qPrintable(text));
    if (full) {
        for (const QString& right : wordsIn({&Use, &PassOn, &Change}, column))
            QVERIFY2(text.contains(right), qPrintable(right + QStringLiteral(": ") + text));
    }
    const QString problem = overflowOf(shown, control);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestTrueTexts::controlsAsShown_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("named");    // the controls it must name
    QTest::addColumn<QStringList>("notNamed"); // names of controls that are not there
    struct Row {
        const char* window;
        const char* control;
        std::initializer_list<const Words*> named;
        std::initializer_list<const Words*> notNamed;
    };
    const Row rows[] = {
        {"Info07", "TextFeld_0", {&Pencil, &Eraser}, {&LittleMan}},
        {"Info08", "TextFeld_1", {&Pencil}, {&LittleMan}},
        {"Info08", "TextFeld_0", {}, {&Twice}},
        {"Info13", "TextFeld_1", {&Quote}, {}},
        {"C2_Hilfe", "Text7", {&SettingsWindow}, {}},
        {"C2_Hilfe", "Label1", {&Photos}, {}},
        {"C2_Hilfe", "Label2", {}, {&Download}},
        {"Info02", "TextFeld_3", {&Disk}, {&Arrow}},
        {"A2_Namen", "Text0", {&Pencil, &Disk}, {&Arrow}},
        // The button help: the i button is no button of the bar but of the globe's window.
        {"C2_Hilfe", "Text8", {&Globe}, {&IButton}},
        {"C2_Hilfe", "Text10", {&Globe, &IButton}, {}},
    };
    for (const Row& row : rows) {
        for (int column = 0; column < 5; ++column)
            QTest::addRow("%s %s %s", row.window, row.control, Languages[column])
                << row.window << row.control << Languages[column] << wordsIn(row.named, column)
                << wordsIn(row.notNamed, column);
    }
    // The options window names what its home button opens, not a made-up address.
    for (int column = 0; column < 5; ++column) {
        for (const char* control : {"Label1_5", "WSeiteHome:tip"})
            QTest::addRow("B1_Optionen %s %s", control, Languages[column])
                << "B1_Optionen" << control << Languages[column] << QStringList{"eb"}
                << QStringList{"example", ".org"};
    }
}

void TestTrueTexts::controlsAsShown() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, language);
    QFETCH(QStringList, named);
    QFETCH(QStringList, notNamed);
    m_program->state.settings.language = language;
    const std::unique_ptr<QWidget> shown = openWindow(*m_program, window);
    QVERIFY(shown);
    const QString text = textOf(shown.get(), control);
    for (const QString& name : named)
        QVERIFY2(text.contains(name, Qt::CaseInsensitive), qPrintable(name + ": " + text));
    for (const QString& name : notNamed)
        QVERIFY2(!text.contains(name, Qt::CaseInsensitive), qPrintable(name + ": " + text));
    const QString problem = overflowOf(shown.get(), control);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestTrueTexts)
#include "test_truetexts.moc"
