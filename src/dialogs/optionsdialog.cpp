/*
 * Builds the options window from a fixed control table and swaps its texts among five languages,
 * each text table giving German, English, Spanish, French and Dutch in that order, as
 * languageNames shows. The constructor wires the flag pictures to switchLanguage, the help
 * pictures to web pages, the ear and start-question pictures to their toggles and Command2 to the
 * rules document. Every handler reads or writes the shared m_state.settings (language, soundOff,
 * startWithQuestions) and then calls showStates, so screen readers see the same state as the
 * pictures. leave writes the start settings before it closes the window.
 */
#include "optionsdialog.h"

#include "files/catalogue.h"
#include "files/settings.h"
#include "platform/document.h"
#include "platform/sound.h"
#include "platform/website.h"
#include "widgets/accessibility.h"
#include "widgets/cursors.h"
#include "widgets/filelookup.h"
#include "widgets/picturebutton.h"
#include "widgets/qttexts.h"
#include "widgets/style.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Every language name beside a flag gets the same bold 12-point label of 1575 by 495 units; only
// its name, position and text differ.
ControlSpec languageName(const char* name, int left, int top, const char* text) {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = top,
            .width = 1575,
            .height = 495,
            .text = text,
            .fontSize = 12,
            .flags = ControlFlag::Bold};
}

// Positions and sizes use the same units as optionsWindow's 10350 by 6345. The "Ton" captions of
// Label2 and Label3 and the "Command2" caption are replaced by languageTexts when a known language
// is switched on.
const ControlSpec controls[] = {
    headingPicture(3975, 1095),
    {.name = "Sprachenanzeige",
     .kind = ControlKind::Label,
     .left = 4200,
     .top = 240,
     .width = 4695,
     .height = 495,
     .text = "Deutsch",
     .fontSize = 14.25,
     .flags = ControlFlag::Bold | ControlFlag::Centred | ControlFlag::Border,
     .foreground = Colors::DarkRed},
    pictureButton("Verlassen", 9480, 120, "JaN.jpg", "JaG.jpg", "Fertig!"),
    accentLine("Line1", 0, 1320, 10350, 30),
    pictureButton("DeutscheSprache", 1080, 1680, "SpDeN.jpg", "SpDeG.jpg", "Deutsch"),
    languageName("Label1_0", 2040, 1920, "Deutsch"),
    pictureButton("WSeiteD", 3960, 1680, "Button11n.jpg", "Button11g.jpg", "Hilfe (Webseite)"),
    pictureButton("EnglischeSprache", 1080, 2400, "SpEnN.jpg", "SpEnG.jpg", "English"),
    languageName("Label1_1", 2040, 2640, "English"),
    pictureButton("WSeiteE", 3960, 2400, "Button11n.jpg", "Button11g.jpg", "Help (web page)"),
    pictureButton("FranzösischeSprache", 1080, 3120, "SpFrN.jpg", "SpFrG.jpg", "Français"),
    languageName("Label1_2", 2040, 3360, "Français"),
    pictureButton("WSeiteF", 3960, 3120, "Button11n.jpg", "Button11g.jpg", "Aide (page web)"),
    accentLine("Line2", 5280, 1560, 30, 2400),
    pictureButton("SpanischeSprache", 5760, 1680, "SpEsN.jpg", "SpEsG.jpg", "Español"),
    languageName("Label1_3", 6720, 1920, "Español"),
    pictureButton("WSeiteS", 8400, 1680, "Button11n.jpg", "Button11g.jpg", "Ayuda (página web)"),
    pictureButton("NiederländischeSprache", 5760, 2400, "SpNLN.jpg", "SpNLG.jpg", "Nederlands"),
    languageName("Label1_4", 6720, 2640, "Nederlands"),
    pictureButton("WSeiteNL", 8400, 2400, "Button11n.jpg", "Button11g.jpg", "Help (webpagina)"),
    {.name = "Label1_5",
     .kind = ControlKind::Label,
     .left = 5880,
     .top = 3360,
     .width = 2535,
     .height = 495,
     .text = "Klappix - Web",
     .fontSize = 9.75,
     .flags = ControlFlag::Bold,
     .foreground = Colors::DarkRed},
    pictureButton("WSeiteHome", 8400, 3120, "Button11n.jpg", "Button11g.jpg", "Klappix - Web"),
    accentLine("Line1_1", 0, 4200, 10350, 30),
    pictureButton("Ohr", 360, 4440, "Button07g.jpg", "Button07g.jpg", "Ton ein-/ausschalten."),
    {.name = "Label3",
     .kind = ControlKind::Label,
     .left = 1200,
     .top = 4440,
     .width = 6495,
     .height = 855,
     .text = "Ton",
     .fontSize = 12,
     .flags = ControlFlag::Bold | ControlFlag::WordWrap},
    pictureButton("StarteOnStart", 360, 5400, "StarteAbfrageBeimStart_normal.jpg",
                  "StarteAbfrageBeimStart_gedrückt.jpg", "???"),
    {.name = "Label2",
     .kind = ControlKind::Label,
     .left = 1200,
     .top = 5400,
     .width = 6495,
     .height = 855,
     .text = "Ton",
     .fontSize = 12,
     .flags = ControlFlag::Bold | ControlFlag::WordWrap},
    {.name = "Command2",
     .kind = ControlKind::PushButton,
     .left = 7920,
     .top = 4440,
     .width = 2175,
     .height = 1575,
     .text = "Command2",
     .fontSize = 12,
     .background = Colors::LightBlue},
};

// The five entries of each table are picked by language code through pickText, whose result is
// checked for null before use.
const LangText rulesCaption = {"Die Spielregeln", "The rules", "Las reglas", "Les règles",
                               "De regels"};
// The caption of Label3, set on every language switch.
const LangText soundLabel = {"Ton ausschalten / Ton einschalten", "Switch sound off/on ",
                             "Sonido sí o no ", "Son oui / non ", "Geluid ja / nee "};
// The ear's neutral tooltip, set on every language switch; earTipOn replaces it only when
// switchSound turns sound on.
const LangText earTip = {" Ton ja/nein ", " Sound off/on ", " Sonido sí o no ", " Son oui / non ",
                         " Geluid ja / nee "};
const LangText earTipOn = {" Ton ausschalten ", " Switch off sound ", " Apagar el sonido ",
                           " Éteignez le son ", " Geluid - nee "};
// Label2 shows this neutral text after each language switch, even when the setting is already yes
// or no.
const LangText questionsNeutral = {
    "Starte mit Abfragen: Ja/nein", "Automatically start windows: Yes/No",
    "Ventana de inicio automático Sí / No", "Fenêtre de démarrage automatique Oui / Non",
    "Automatisch start venster Ja / Nee"};
// questionsYes and questionsNo are shown only after a click on StarteOnStart, picked by the new
// value.
const LangText questionsYes = {
    "Starte mit Abfragen: Ja", "Automatic start windows: Yes", "Ventana de inicio automático Sí ",
    "Fenêtre de démarrage automatique Oui", "Automatisch startvenster Ja"};
const LangText questionsNo = {
    "Starte mit Abfragen: Nein", "Automatic start windows: No", "Ventana de inicio automático No",
    "Fenêtre de démarrage automatique Non", "Automatisch startvenster Nee"};
// For screen readers, whose toggles say their state themselves.
const LangText soundName = {"Ton", "Sound", "Sonido", "Son", "Geluid"};
// The accessible name of StarteOnStart, set on every language switch.
const LangText questionsName = {"Starte mit Abfragen", "Automatic start windows",
                                "Ventana de inicio automático", "Fenêtre de démarrage automatique",
                                "Automatisch startvenster"};
// A help page's picture: what it opens in the language in force, and the page's own language.
const LangText helpPageName = {"Hilfe (Webseite): %1", "Help (web page): %1",
                               "Ayuda (página web): %1", "Aide (page web) : %1",
                               "Help (webpagina): %1"};
// Used twice: as the Sprachenanzeige caption, and, picked by a help page's own code, to fill %1 in
// helpPageName. In English, WSeiteF is named "Help (web page): Français".
const LangText languageNames = {"Deutsch", "English", "Español", "Français", "Nederlands"};
// What WSeiteHome opens: the home page of the site that ships with the game.
const LangText siteName = {"Webseite des Spiels", "The game's web site", "Web del juego",
                           "Site web du jeu", "Website van het spel"};
// The tooltip of WSeiteHome, set on every language switch.
const LangText siteTip = {
    " Die Startseite der Webseite des Spiels ", " The home page of the game's web site ",
    " La página de inicio de la web del juego ", " La page d'accueil du site web du jeu ",
    " De startpagina van de website van het spel "};

// What a language switch sets at once, besides the rules caption, the heading and the name.
const WindowText languageTexts[] = {
    {"Verlassen", TextSlot::Tooltip, ExitTips::Abandonar},
    {"Label3", TextSlot::Caption, soundLabel},
    {"Label2", TextSlot::Caption, questionsNeutral},
    {"Ohr", TextSlot::Tooltip, earTip},
    {"Ohr", TextSlot::AccessibleName, soundName},
    {"StarteOnStart", TextSlot::AccessibleName, questionsName},
    {"Command2", TextSlot::Caption, rulesCaption},
    {"Sprachenanzeige", TextSlot::Caption, languageNames},
    {"Label1_5", TextSlot::Caption, siteName},
    {"WSeiteHome", TextSlot::Tooltip, siteTip},
};

// The texts are set by the language switch, which runs while the window opens.
const DialogDescription optionsWindow = {
    .name = "B1_Optionen", .width = 10350, .height = 6345, .controls = controls};

// Ties a flag picture's control name to the code that switchLanguage stores in settings.language.
struct LanguagePicture {
    const char* control;
    // Compared with settings.language to choose the checked flag and the first focus.
    const char* code;
};
// The control names hold umlauts, so they are turned into QString with fromUtf8.
const LanguagePicture languagePictures[] = {
    {"DeutscheSprache", "D"},     {"EnglischeSprache", "E"},        {"SpanischeSprache", "S"},
    {"FranzösischeSprache", "F"}, {"NiederländischeSprache", "NL"},
};

// Ties a help picture to the page that webPage resolves against the game's folders.
struct HelpPicture {
    const char* control;
    const char* page;
    // Null for WSeiteHome, which keeps switchLanguage from giving that picture an accessible name;
    // it gets its tooltip from languageTexts instead.
    const char* code; // the page's language
};
const HelpPicture helpPictures[] = {
    {"WSeiteD", "help-de", "D"}, {"WSeiteE", "help-en", "E"},   {"WSeiteF", "help-fr", "F"},
    {"WSeiteS", "help-es", "S"}, {"WSeiteNL", "help-nl", "NL"}, {"WSeiteHome", "", nullptr},
};

// soundOff == -1 means sound is off and shows Button07bg.jpg; any other value shows Button07g.jpg,
// the file the control table designs for both pictures.
QString earPicture(const GameState& state) {
    return state.settings.soundOff == -1 ? QStringLiteral("Button07bg.jpg")
                                         : QStringLiteral("Button07g.jpg");
}

} // namespace

// The path is relative ("DOCs/Spielregeln_" + suffix + ".rtf"); openRules prefixes the program
// folder. A language with no suffix gives a null string, and openRules then opens nothing.
QString OptionsDialog::rulesDocument(const QString& language) {
    const QString suffix = languageSuffix(language);
    return suffix.isEmpty() ? QString()
                            : QStringLiteral("DOCs/Spielregeln_") + suffix + QStringLiteral(".rtf");
}

// The ear picture and the accessible roles are set before switchLanguage runs, and showStates runs
// before it too, so the checked states exist even when the stored language is unknown and the
// switch is skipped.
OptionsDialog::OptionsDialog(GameState& state, SoundPlayer& sound, QWidget* parent)
    : KlappixDialog(state, sound, optionsWindow, parent), m_state(state) {
    // Each lambda holds its own copy of the code, so every flag switches to its own language.
    for (const LanguagePicture& picture : languagePictures) {
        const QString code = QString::fromLatin1(picture.code);
        connect(control<PictureButton>(QString::fromUtf8(picture.control)), &PictureButton::clicked,
                this, [this, code] { switchLanguage(code); });
    }
    for (const HelpPicture& picture : helpPictures) {
        const QString page = QString::fromLatin1(picture.page);
        // m_state.folders is read at click time, not when the connection is made.
        connect(control<PictureButton>(QString::fromLatin1(picture.control)),
                &PictureButton::clicked, this,
                [this, page] { openDocument(webPage(m_state.folders, page)); });
    }
    connect(control<PictureButton>(QStringLiteral("Ohr")), &PictureButton::clicked, this,
            &OptionsDialog::switchSound);
    connect(control<PictureButton>(QStringLiteral("StarteOnStart")), &PictureButton::clicked, this,
            &OptionsDialog::switchStartQuestions);
    connect(control<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &OptionsDialog::openRules);
    control<QPushButton>(QStringLiteral("Command2"))->setCursor(openHandCursor(state.folders));
    // The designed picture is the sound-on picture, so the stored setting must be shown before the
    // window opens.
    control<PictureButton>(QStringLiteral("Ohr"))->setNormalFile(earPicture(state));
    // What shows only by picture is a state for screen readers: the language in force, the
    // sound and the start questions.
    for (const LanguagePicture& picture : languagePictures)
        setAccessibleRole(control(QString::fromUtf8(picture.control)), QAccessible::RadioButton);
    // The two toggles are checkboxes for screen readers; their checked state comes from
    // showStates.
    for (const char* toggle : {"Ohr", "StarteOnStart"})
        setAccessibleRole(control(QString::fromLatin1(toggle)), QAccessible::CheckBox);
    // switchLanguage calls showStates again at its end; this call covers an unknown language code.
    showStates();

    // As if the picture of the language in force had been clicked; an unknown code keeps the
    // designed texts.
    if (languageColumn(state.settings.language) >= 0)
        switchLanguage(state.settings.language);
    // The keyboard starts on the language in force (Enter there changes nothing).
    for (const LanguagePicture& picture : languagePictures) {
        // At most one flag takes the first focus; with an unknown code none does.
        if (state.settings.language == QLatin1String(picture.code))
            setFirstFocus(control(QString::fromUtf8(picture.control)));
    }
}

// The code is stored first, so loadHeading and readGroupTexts, which are handed the whole state,
// get it after the change.
void OptionsDialog::switchLanguage(const QString& code) {
    m_state.settings.language = code;
    // Switching also resets Label2 and the ear's tooltip to their neutral texts, whatever the
    // sound and start-question settings are.
    useQtTexts(code);
    applyWindowTexts(this, languageTexts, code);
    loadHeading(control<PictureBox>(QStringLiteral("Kopf")), m_state,
                QStringLiteral("Y_Einstellungen"));
    readGroupTexts(m_state);
    // WSeiteHome (null code) is skipped, and so is any language whose helpPageName entry is null;
    // those pictures keep the names they had.
    for (const HelpPicture& picture : helpPictures) {
        if (picture.code && !pickText(helpPageName, code).isNull())
            control(QString::fromLatin1(picture.control))
                ->setAccessibleName(
                    pickText(helpPageName, code)
                        .arg(pickText(languageNames, QString::fromLatin1(picture.code))));
    }
    showStates();
}

// Flags act as radio buttons: only the flag whose code equals settings.language is checked. The
// ear is checked unless soundOff is -1, and StarteOnStart only when startWithQuestions is 1.
void OptionsDialog::showStates() {
    for (const LanguagePicture& picture : languagePictures)
        setAccessibleChecked(control(QString::fromUtf8(picture.control)),
                             m_state.settings.language == QLatin1String(picture.code));
    setAccessibleChecked(control(QStringLiteral("Ohr")), m_state.settings.soundOff != -1);
    setAccessibleChecked(control(QStringLiteral("StarteOnStart")),
                         m_state.settings.startWithQuestions == 1);
}

void OptionsDialog::switchSound() {
    auto* ear = control<PictureButton>(QStringLiteral("Ohr"));
    // -1 means off. Switching on stores 0 and plays "Halloo" through the dialog's sound player,
    // which acts as a sample of the restored sound.
    if (m_state.settings.soundOff == -1) {
        m_state.settings.soundOff = 0;
        sound().play(QStringLiteral("Halloo"));
        const QString tip = pickText(earTipOn, m_state.settings.language);
        // With no text for the language in force, the old tooltip stays.
        if (!tip.isNull())
            ear->setToolTip(tip);
    } else {
        m_state.settings.soundOff = -1;
        // The off tooltip is the same in every language.
        ear->setToolTip(QStringLiteral(" X "));
    }
    ear->setNormalFile(earPicture(m_state));
    showStates();
}

void OptionsDialog::switchStartQuestions() {
    // 2 or any other stored value counts as "no": the first click makes it 0.
    m_state.settings.startWithQuestions = m_state.settings.startWithQuestions == 0 ? 1 : 0;
    const QString text =
        pickText(m_state.settings.startWithQuestions == 1 ? questionsYes : questionsNo,
                 m_state.settings.language);
    // Label2 keeps its text when the table has none for the language in force.
    if (!text.isNull())
        control<QLabel>(QStringLiteral("Label2"))->setText(text);
    showStates();
}

void OptionsDialog::openRules() {
    const QString document = rulesDocument(m_state.settings.language);
    // lookupFile is given the path under the program folder; nothing happens when rulesDocument
    // returns an empty string.
    if (!document.isEmpty())
        openDocument(lookupFile(m_state.folders.programDir + document));
}

// The busy pointer shows while writeStartSettings stores the settings changed here; finish then
// closes the window as Accepted.
void OptionsDialog::leave() {
    showBusyPointer();
    writeStartSettings(m_state);
    finish(QDialog::Accepted);
}
