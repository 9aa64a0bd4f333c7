/*
 * Builds the player-names window and edits the name list held in GameState, whose nameSlots and
 * nameActive arrays are indexed from 1, so widget row i shows slot i+1. Fixed controls come from a
 * table; the constructor adds, per slot, a pencil, a field picture and a name label, and a picture
 * and underline per stored list, all reached afterwards by object name through rowName(). Pencils
 * copy the entry box into a slot, name clicks toggle a player, list pictures load another file and
 * the sort buttons reorder; each such path ends by redrawing and setting the lamp. Leaving or a
 * program close saves first and then collects the active players, and only a leave by the user
 * shows notices.
 */
#include "namesdialog.h"

#include "dialogs/infowindow.h"
#include "files/namelist.h"
#include "files/settings.h"
#include "widgets/accessibility.h"
#include "widgets/cursors.h"
#include "widgets/picturebutton.h"
#include "widgets/style.h"

#include <QByteArray>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <vector>

namespace {

// Slot i lies in column i / SlotsPerColumn and row i % SlotsPerColumn; the column also picks which
// Label1_ heading names an empty slot for screen readers.
constexpr int Slots = Card::MaxPlayers;
constexpr int SlotsPerColumn = 6;
// The stored lists are the files skx_names1.dat to skx_names6.dat, drawn as two rows of three
// pictures with an underline each.
constexpr int Lists = 6;
// Set as the entry box's maximum length, so it also bounds every name a pencil can write.
constexpr int NameLength = 17;

constexpr int CaptionFlags = ControlFlag::Bold | ControlFlag::WordWrap;

// The flags argument replaces CaptionFlags rather than adding to it, so a caller that wants
// wrapping together with centring passes CaptionFlags | ControlFlag::Centred itself.
ControlSpec caption(const char* name, int left, int top, int width, int height, const char* text,
                    int flags = CaptionFlags) {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = text,
            .fontSize = 9.75,
            .flags = flags,
            .foreground = Colors::Accent};
}

// Controls are looked up by these names everywhere below and in texts[], so a renamed entry breaks
// those lookups. The per-slot and per-list controls carry an index in their names and are
// generated in the constructor instead.
const ControlSpec fixedControls[] = {
    headingPicture(4335, 1095, 3360),
    caption("Text1", 0, 120, 2295, 975, "Alphabetisch", CaptionFlags | ControlFlag::Centred),
    pictureButton("ABC", 2400, 120, "Alpha1n.jpg", "Alpha1g.jpg"),
    pictureButton("BCA", 7800, 120, "Alpha2n.jpg", "Alpha2g.jpg"),
    caption("Text2", 8640, 120, 2535, 975, "Spieler vorn", CaptionFlags | ControlFlag::Centred),
    caption("Label1_0", 1080, 1320, 2535, 255, "Spielername",
            ControlFlag::Bold | ControlFlag::Centred),
    caption("Label1_1", 4680, 1320, 2535, 255, "Spielername",
            ControlFlag::Bold | ControlFlag::Centred),
    caption("Label1_2", 8280, 1320, 2535, 255, "Spielername",
            ControlFlag::Bold | ControlFlag::Centred),
    {.name = "Line1_0",
     .kind = ControlKind::Line,
     .left = 0,
     .top = 1230,
     .width = 11235,
     .height = 30,
     .foreground = Colors::Accent},
    {.name = "Line1_1",
     .kind = ControlKind::Line,
     .left = 0,
     .top = 5220,
     .width = 11235,
     .height = 30,
     .foreground = Colors::Accent},
    caption("Text3", 3240, 5280, 4335, 375, "Radieren / Textfeld leeren",
            ControlFlag::Bold | ControlFlag::Centred),
    {.name = "picNamenOK",
     .kind = ControlKind::PictureButton,
     .left = 4920,
     .top = 5640,
     .width = 855,
     .height = 585,
     .normal = "RadierButton_normal.jpg",
     .pressed = "RadierButton_gedrückt.jpg",
     .flags = ControlFlag::Stretch},
    {.name = "NamenEingabe",
     .kind = ControlKind::LineEdit,
     .left = 5880,
     .top = 5640,
     .width = 3135,
     .height = 450,
     .fontSize = 14.25,
     .font = "Times New Roman",
     .flags = ControlFlag::Bold | ControlFlag::Italic},
    caption("Label1_3", 5880, 6120, 3135, 375, "Name eintragen",
            ControlFlag::Bold | ControlFlag::Centred),
    caption("Label2", 120, 5400, 2535, 615, "Verschiedene Namenslisten."),
    {.name = "Ampel",
     .kind = ControlKind::Picture,
     .left = 2400,
     .top = 6000,
     .width = 750,
     .height = 750,
     .flags = ControlFlag::Stretch},
    pictureButton("Save", 2400, 6960, "SaveDownoadN.jpg", "SaveDownoadG.jpg"),
    {.name = "Text0",
     .kind = ControlKind::Label,
     .left = 3480,
     .top = 6600,
     .width = 5535,
     .height = 1395,
     .fontSize = 9,
     .flags = ControlFlag::WordWrap | ControlFlag::TopLeft},
    pictureButton("Verlassen", 9480, 5520, "JaN.jpg", "JaG.jpg"),
    caption("Text4", 9000, 6360, 2055, 1095, "Die Namenliste speichern.",
            CaptionFlags | ControlFlag::Centred),
    pictureButton("HelpPage", 10320, 5520, "Button09n.jpg", "Button09g.jpg"),
};

const LangText exitTip = {" Sichern und verlassen ", " Save and leave ", " Guardar y salir ",
                          " Enregistrer et partir ", " Opslaan en vertrekken "};
// One tooltip for every pencil; the constructor sets it only when the language has a text.
const LangText pencilTip = {" Namen eintragen - hier klicken ", " Click here to insert name ",
                            " Haz clic aquí para escribir el nombre ",
                            " Pour entrer un nom - cliquez ici ", " Voer naam in - klik hier "};
// A pencil for screen readers: which slot it writes, as the 18 look alike.
const LangText pencilName = {"Spieler %1: Namen eintragen", "Player %1: enter name",
                             "Jugador %1: escribir el nombre", "Joueur %1 : entrer le nom",
                             "Speler %1: naam invullen"};
// What the lamp shows by its colour.
const LangText lampOff = {"Liste gesichert", "List saved", "Lista guardada", "Liste enregistrée",
                          "Lijst opgeslagen"};
const LangText lampYellow = {"Andere Liste geladen, nicht gesichert",
                             "Another list loaded, not saved", "Otra lista cargada, sin guardar",
                             "Autre liste chargée, non enregistrée",
                             "Andere lijst geladen, niet opgeslagen"};
const LangText lampRed = {"Liste geändert, nicht gesichert", "List changed, not saved",
                          "Lista cambiada, sin guardar", "Liste modifiée, non enregistrée",
                          "Lijst gewijzigd, niet opgeslagen"};
// Completed with the list number in the constructor: list k = 2 gets " List of Names " followed by
// " 3 ".
const LangText listWord = {" Namensliste ", " List of Names ", " Lista de nombres ",
                           " Liste de noms ", " Namenlijst "};
// The entry box's starting text; when the language has none, the constructor falls back to the
// German wording.
const LangText entryText = {"Name eintragen", "New Name", "Nuevo nombre", "Entrez le nom.",
                            "Naam invullen"};
// This tooltip and inactiveTip are chosen by the slot's nameActive value in updateSlotTip, which
// runs on hover and after each toggle, so the tip follows the current state.
const LangText activeTip = {" Aktiver Spieler ", "  Active Player ", "  Jugador activo ",
                            "  Joueur actif ", " Actieve speler "};
const LangText inactiveTip = {" Nicht aktiviert ", " Player not chosen ", "  Jugador no activo ",
                              "  Joueur inactif ", " Speler niet geselecteerd "};

// Each entry names a control, the text it sets (tooltip or caption) and one string per language,
// in the same language order as the LangText tables.
const WindowText texts[] = {
    {"HelpPage", TextSlot::Tooltip, {" Hilfe ", " Help ", " Ayuda ", " Aide ", " Help-pagina "}},
    {"ABC",
     TextSlot::Tooltip,
     {" Alphabetisieren ", " Alphabetize ", " Alfabetizar ", " Classer par ordre alphabétique ",
      " Alfabetisch "}},
    {"BCA",
     TextSlot::Tooltip,
     {" Aktive Spieler vorne ", " Active players first ", " Jugadores activos primero ",
      " Joueurs actifs devant ", " Actieve spelers vooraan "}},
    {"Save", TextSlot::Tooltip, {" Sichern ", " Save ", " Guardar ", " Enregistrer ", " Opslaan "}},
    {"picNamenOK",
     TextSlot::Tooltip,
     {" Lösche Feld ", " Empty box ", " Vaciar la caja ", " Supprimer le champ ", " Leeg veld "}},
    {"Text1",
     TextSlot::Caption,
     {"Alphabetisch", "Alphabetical", "Alfabético", "Classer par ordre alphabétique",
      "Alfabetisch"}},
    {"Text2",
     TextSlot::Caption,
     {"Spieler vorn", "Active Players first", "Jugadores activos primero",
      "Les joueurs choisis au début", "Actieve spelers vooraan"}},
    {"Text3",
     TextSlot::Caption,
     {"Radieren / Textfeld leeren", "Delete box content", "Borrar contenido de la caja",
      "Gomme - vider la zone de texte.", "Gum / tekstvak leegmaken"}},
    {"Text4",
     TextSlot::Caption,
     {"Die Namenliste speichern.", "Finished. Save list.", "Terminado. Lista guardada.",
      "Enregistrer la liste de noms.", "De namenlijst opslaan."}},
    {"Label1_0",
     TextSlot::Caption,
     {"Spielername", "Player's Name", "Nombre de los jugadores ", "Nom du joueur", "Spelersnaam"}},
    {"Label1_1",
     TextSlot::Caption,
     {"Spielername", "Player's Name", "Nombre de los jugadores ", "Nom du joueur", "Spelersnaam"}},
    {"Label1_2",
     TextSlot::Caption,
     {"Spielername", "Player's Name", "Nombre de los jugadores ", "Nom du joueur", "Spelersnaam"}},
    {"Label1_3",
     TextSlot::Caption,
     {"Name eintragen", "Type in New Player", "Escribe el nombre", "Entrez le nom",
      "Schrijf naam"}},
    {"Label2",
     TextSlot::Caption,
     {"Verschiedene Namenslisten.", "Different Lists of Names", "Diferentes listas de nombres",
      "Différentes listes de noms.", "Verschillende namenlijsten."}},
    {"Text0",
     TextSlot::Caption,
     {"Hilfe gibt es mit dem \"?\". Tippt den Namen in das weiße Feld und klickt dann auf den "
      "Stift links neben einem Namensfeld: Der Name wird dort eingetragen. Leuchtende Felder sind "
      "die Spieler, die mitspielen; ein Klick auf den Namen schaltet um. OK speichert und "
      "schließt, die Diskette speichert nur.",
      "Click \"?\" for help. Type a name into the white box, then click the pencil left of a field "
      "to write it there. The green (lit) fields are the players who take part: click a name to "
      "switch. The pictures 1 to 6 load other lists. OK saves and leaves, the disk button only "
      "saves.",
      "Pulsa \"?\" para ver la ayuda. Escribe un nombre en la caja blanca y pulsa el lápiz a la "
      "izquierda de un campo para ponerlo allí. Los campos verdes (encendidos) son los jugadores "
      "que participan: un clic en el nombre lo cambia. Las imágenes 1 a 6 cargan otras listas. OK "
      "guarda y sale, el disquete solo guarda.",
      "Cliquez sur \"?\" pour l'aide. Tapez un nom dans la case blanche, puis cliquez sur le "
      "crayon à gauche d'un champ pour l'y écrire. Les champs allumés sont les joueurs qui jouent "
      "; un clic sur un nom l'active ou le désactive. OK enregistre et ferme, la disquette "
      "enregistre seulement.",
      "Klik op \"?\" voor hulp. Typ een naam in het witte vak en klik dan op het potlood links "
      "naast een veld om hem daar in te vullen. Verlichte velden zijn de spelers die meedoen; een "
      "klik op de naam schakelt om. OK slaat op en sluit, de diskette slaat alleen op."}},
};

// Passed to KlappixDialog in the constructor: window size, heading picture, exit tooltip, the
// fixed controls and their translated texts.
const DialogDescription namesWindow = {.name = "A2_Namen",
                                       .width = 11235,
                                       .height = 8055,
                                       .heading = "Y_Spieler",
                                       .exitTip = &exitTip,
                                       .controls = fixedControls,
                                       .texts = texts};

// "NamenText", 4 gives "NamenText_4". eventFilter relies on this form: it cuts off the stem and
// underscore (10 characters for NamenText_, 13 for KX_NAME_LIST_) and reads the rest as the index.
QString rowName(const char* stem, int i) {
    return QString::fromLatin1(stem) + QLatin1Char('_') + QString::number(i);
}

// The notices of too few players, as modal information windows over the names window.
class NoticeWindows : public PlayerNotices {
public:
    // Holds references only; it is built as a local in saveCollectAndClose, so state, sound and
    // the parent outlive it.
    NoticeWindows(const GameState& state, SoundPlayer& sound, QWidget* parent)
        : m_state(state), m_sound(sound), m_parent(parent) {}
    void noPlayerMarked() override { show(InfoTopic::NoPlayerMarked); }
    void onePlayerMarked() override { show(InfoTopic::OnePlayerMarked); }

private:
    // The window is modal, so collectActivePlayers waits at each notice until it is closed.
    void show(InfoTopic topic) {
        InfoWindow notice(m_state, m_sound, topic, m_parent);
        notice.openModal();
    }
    const GameState& m_state;
    SoundPlayer& m_sound;
    QWidget* m_parent;
};

// The same notice interface answering nothing, used when a close must not wait on a modal window.
struct SilentNotices : PlayerNotices {
    void noPlayerMarked() override {}
    void onePlayerMarked() override {}
};

} // namespace

// Walks the input once and keeps each storable character; each dropped one before the cursor moves
// the cursor one place left, so it stays behind the same kept letter. Example: a three-letter
// input with an unstorable middle letter and position 3 gives two letters and position 2. The
// input is only reassigned when something was dropped, and the result is always Acceptable, the
// empty string included, because nothing unstorable is left to refuse.
QValidator::State StorableNameValidator::validate(QString& input, int& position) const {
    // Dropped rather than refusing the whole input, so a pasted name keeps its good letters.
    QString kept;
    kept.reserve(input.size());
    int cursor = position;
    for (int i = 0; i < input.size(); ++i) {
        if (isStorableNameChar(input.at(i)))
            kept.append(input.at(i));
        else if (i < position)
            --cursor;
    }
    if (kept.size() != input.size()) {
        input = kept;
        position = cursor;
    }
    return Acceptable;
}

// k = 3 gives "skx_names3.dat"; there is no range check, and callers pass 1 to Lists.
QString NamesDialog::listFile(int k) {
    return QStringLiteral("skx_names%1.dat").arg(k);
}

// Exact string comparison with each listFile(k): a name with a folder in front or another letter
// case gives 0, and save() then writes no list.
int NamesDialog::listNumber(const QString& file) {
    for (int k = 1; k <= Lists; ++k) {
        if (file == listFile(k))
            return k;
    }
    return 0;
}

// The generated specs point at the QByteArrays in names, which stay alive until the constructor
// ends, past addControls.
NamesDialog::NamesDialog(GameState& state, SoundPlayer& sound, QWidget* parent)
    : KlappixDialog(state, sound, namesWindow, parent), m_state(state), m_store(state.folders) {
    std::vector<QByteArray> names;
    std::vector<ControlSpec> rows;
    names.reserve(4 * Slots + 2 * Lists);
    for (int i = 0; i < Slots; ++i) {
        const int column = 3600 * (i / SlotsPerColumn);
        const int line = 600 * (i % SlotsPerColumn);
        names.push_back(rowName("picNamenFeld", i).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::PictureButton,
                        .left = 240 + column,
                        .top = 1560 + line,
                        .width = 810,
                        .height = 540,
                        .normal = "Stift_ruht.jpg",
                        .pressed = "Stift_schreibt.jpg",
                        .flags = ControlFlag::Stretch});
        // The field picture behind the name; whether it shows NamenEin or NamenAus is set by
        // showNameSlots and toggleSlot.
        names.push_back(rowName("NamenFeld", i).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Picture,
                        .left = 1080 + column,
                        .top = 1680 + line,
                        .width = 2580,
                        .height = 375,
                        .flags = ControlFlag::Stretch});
        // 45 lower and slightly narrower than the field picture, so the name sits inside it.
        names.push_back(rowName("NamenText", i).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Label,
                        .left = 1080 + column,
                        .top = 1725 + line,
                        .width = 2535,
                        .height = 300,
                        .fontSize = 12,
                        .flags = ControlFlag::Bold | ControlFlag::Centred});
    }
    for (int k = 0; k < Lists; ++k) {
        // Three per row, 720 apart, with the second row 960 lower: list k = 4 gets left 840, top
        // 6960, and its underline top 7800.
        const int left = 120 + 720 * (k % 3);
        const int line = 960 * (k / 3);
        names.push_back(rowName("KX_NAME_LIST", k).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Picture,
                        .left = left,
                        .top = 6000 + line,
                        .width = 735,
                        .height = 855,
                        .flags = ControlFlag::Stretch});
        // Every underline starts as Unterstrich0; underline() swaps in Unterstrich1 for the list
        // under the mouse.
        names.push_back(rowName("Unterstrich", k).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Picture,
                        .left = left,
                        .top = 6840 + line,
                        .width = 735,
                        .height = 135,
                        .picture = "Unterstrich0.jpg",
                        .flags = ControlFlag::Stretch});
    }
    addControls(rows);

    // The open hand rests on the list pictures; the grab hand is set while one is pressed, and
    // switchList puts the open hand back.
    m_openHand = openHandCursor(state.folders);
    m_grabHand = grabHandCursor(state.folders);
    const QCursor nameHand = cursorFromIco(
        state.folders.graphicsDir + QStringLiteral("X_GreifHand_re2.ico"), Qt::OpenHandCursor);
    const QString language = state.settings.language;
    const QString pencil = pickText(pencilTip, language);
    for (int i = 0; i < Slots; ++i) {
        // pickText gives a null string when the language has no text; the tooltip and the spoken
        // name then stay unset.
        auto* pen = control<PictureButton>(rowName("picNamenFeld", i));
        if (!pencil.isNull())
            pen->setToolTip(pencil);
        const QString pencilSpoken = pickText(pencilName, language);
        // The number is counted from 1, so pencil 0 is read as "Player 1: enter name".
        if (!pencilSpoken.isNull())
            pen->setAccessibleName(pencilSpoken.arg(i + 1));
        // Each pencil captures its own index i, which writeSlot maps to slot i+1.
        connect(pen, &PictureButton::clicked, this, [this, i] { writeSlot(i); });
        auto* name = control<QLabel>(rowName("NamenText", i));
        name->setCursor(nameHand);
        // Mouse tracking makes MouseMove reach eventFilter without a button held, so the tooltip
        // is refreshed during hover.
        name->setMouseTracking(true);
        name->installEventFilter(this);
    }
    const QString word = pickText(listWord, language);
    for (int k = 0; k < Lists; ++k) {
        auto* list = control<PictureBox>(rowName("KX_NAME_LIST", k));
        // The pictures come with markCurrentList() below.
        if (!word.isNull())
            list->setToolTip(word + QStringLiteral(" %1 ").arg(k + 1));
        list->setCursor(m_openHand);
        list->setMouseTracking(true);
        list->installEventFilter(this);
        // Only the cursor changes on press; the list is switched on the click.
        connect(list, &PictureBox::pressed, this, [list, this] { list->setCursor(m_grabHand); });
        connect(list, &PictureBox::clicked, this, [this, k] { switchList(k); });
    }

    // The keyboard: the sorts, then each slot's pencil and mark column by column, the six lists,
    // the entry box with its eraser, save, OK and help. A slot's mark is a check box.
    QList<QWidget*> order = {control(QStringLiteral("ABC")), control(QStringLiteral("BCA"))};
    // Per slot the pencil comes before the name, so Tab reaches a slot's pencil and then its mark.
    for (int i = 0; i < Slots; ++i) {
        auto* name = control(rowName("NamenText", i));
        addKeyControl(name, QAccessible::CheckBox, [this, i] { toggleSlot(i); });
        order << control(rowName("picNamenFeld", i)) << name;
    }
    for (int k = 0; k < Lists; ++k) {
        auto* list = control(rowName("KX_NAME_LIST", k));
        // The list in force shows red: the checked one of six.
        addKeyControl(list, QAccessible::RadioButton, [this, k] { switchList(k); });
        order << list;
    }
    order << control(QStringLiteral("picNamenOK")) << control(QStringLiteral("NamenEingabe"));
    setKeyOrder(order);
    // The caption under the entry box becomes its label, so assistive tools name the box by it.
    control<QLabel>(QStringLiteral("Label1_3"))->setBuddy(control(QStringLiteral("NamenEingabe")));

    auto* entry = control<QLineEdit>(QStringLiteral("NamenEingabe"));
    entry->setMaxLength(NameLength);
    entry->setAlignment(Qt::AlignCenter);
    // Parented to the entry box, so it is deleted with it.
    entry->setValidator(new StorableNameValidator(entry));
    const QString initial = pickText(entryText, language);
    entry->setText(initial.isNull() ? QStringLiteral("Name eintragen") : initial);
    // Typing a name is what the window is for: the box has the focus from the start, and its
    // text is selected whenever the focus comes to it, so typing replaces the initial text.
    entry->selectAll();
    entry->setFocus();
    entry->installEventFilter(this);

    // The eraser also gives the focus back to the box, ready for typing.
    connect(control<PictureButton>(QStringLiteral("picNamenOK")), &PictureButton::clicked, this,
            [entry] {
                entry->clear();
                entry->setFocus();
            });
    // Both sorts reorder the state's list and redraw; neither one changes the lamp.
    connect(control<PictureButton>(QStringLiteral("ABC")), &PictureButton::clicked, this, [this] {
        sortAlphabetically(m_state);
        showNameSlots();
    });
    connect(control<PictureButton>(QStringLiteral("BCA")), &PictureButton::clicked, this, [this] {
        sortActiveFirst(m_state);
        showNameSlots();
    });
    // Saving by the disk button turns the lamp off; leaving saves as well, through
    // saveCollectAndClose.
    connect(control<PictureButton>(QStringLiteral("Save")), &PictureButton::clicked, this, [this] {
        save();
        setLamp(Lamp::Off);
    });
    connect(control<PictureButton>(QStringLiteral("HelpPage")), &PictureButton::clicked, this,
            &NamesDialog::openHelp);

    // The list named in the settings file, with its picture red.
    if (m_state.settings.nameListFile.isEmpty())
        m_state.settings.nameListFile = listFile(1);
    // readStartSettings can set the file name as well, so the empty case is handled before and
    // after it: either way list 1 is used. The order matters: the list is marked, read and only
    // then drawn.
    readStartSettings(m_state);
    if (m_state.settings.nameListFile.isEmpty())
        m_state.settings.nameListFile = listFile(1);
    markCurrentList();
    readNameList(m_state);
    showNameSlots();
    // A freshly read list counts as saved.
    setLamp(Lamp::Off);
}

// Widget row i shows slot i+1. A slot whose name isNamedSlot rejects is forced inactive in the
// state, not just on screen. Only the values 0 and 1 choose a field picture; any other value
// leaves the picture as it was and is reported as unchecked.
void NamesDialog::showNameSlots() {
    for (int i = 0; i < Slots; ++i) {
        const int slot = i + 1;
        control<QLabel>(rowName("NamenText", i))->setText(m_state.names.nameSlots[slot]);
        nameSlotForScreenReaders(i);
        if (!isNamedSlot(m_state.names.nameSlots[slot]))
            m_state.names.nameActive[slot] = 0;
        const qint16 active = m_state.names.nameActive[slot];
        if (active == 0 || active == 1) {
            const QString picture =
                active == 1 ? QStringLiteral("NamenEin") : QStringLiteral("NamenAus");
            control<PictureBox>(rowName("NamenFeld", i))
                ->setPicture(m_store.picture(picture), m_store.fileOf(picture));
        }
        setAccessibleChecked(control(rowName("NamenText", i)), active == 1);
    }
}

// For i = 3 in the first column this gives the heading followed by "4". A slot with text gets an
// empty accessible name, so its text is read as it stands.
void NamesDialog::nameSlotForScreenReaders(int i) {
    // An empty slot is read by its column heading and number ("Spielername 4").
    auto* name = control<QLabel>(rowName("NamenText", i));
    const QString heading =
        control<QLabel>(rowName("Label1", i / SlotsPerColumn))->text().trimmed();
    name->setAccessibleName(name->text().trimmed().isEmpty()
                                ? heading + QLatin1Char(' ') + QString::number(i + 1)
                                : QString());
}

// Only the values 0 and 1 are flipped; any other value returns at once, with no picture and no
// lamp change. An empty slot flipped to 1 is set back to 0 the next time showNameSlots runs.
void NamesDialog::toggleSlot(int i) {
    const int slot = i + 1;
    if (m_state.names.nameActive[slot] != 0 && m_state.names.nameActive[slot] != 1)
        return;
    m_state.names.nameActive[slot] = m_state.names.nameActive[slot] == 0 ? 1 : 0;
    const QString picture = m_state.names.nameActive[slot] == 1 ? QStringLiteral("NamenEin")
                                                                : QStringLiteral("NamenAus");
    control<PictureBox>(rowName("NamenFeld", i))
        ->setPicture(m_store.picture(picture), m_store.fileOf(picture));
    setAccessibleChecked(control(rowName("NamenText", i)), m_state.names.nameActive[slot] == 1);
    updateSlotTip(i);
    setLamp(Lamp::Red);
}

// The tip depends on the slot's current active value, so it is refreshed on hover and after each
// toggle.
void NamesDialog::updateSlotTip(int i) {
    const QString tip = pickText(m_state.names.nameActive[i + 1] == 1 ? activeTip : inactiveTip,
                                 m_state.settings.language);
    if (!tip.isNull())
        control(rowName("NamenText", i))->setToolTip(tip);
}

// The text is taken after the validator and the length limit have run; no other check is made
// before it replaces the slot.
void NamesDialog::writeSlot(int i) {
    // Exactly as typed, blanks and the untouched initial text included.
    auto* entry = control<QLineEdit>(QStringLiteral("NamenEingabe"));
    const QString name = entry->text();
    m_state.names.nameSlots[i + 1] = name;
    control<QLabel>(rowName("NamenText", i))->setText(name);
    nameSlotForScreenReaders(i);
    setLamp(Lamp::Red);
    // The box keeps the name for another pencil; the next name typed replaces it.
    entry->selectAll();
}

// The cursor goes back to the open hand here, since the press set the grab hand. The new file name
// is marked and written to the settings before it is read, so the choice persists even without a
// save; the lamp stays yellow until a save or a change.
void NamesDialog::switchList(int k) {
    control(rowName("KX_NAME_LIST", k))->setCursor(m_openHand);
    setLamp(Lamp::Yellow);
    // The list on screen is not saved: its changes are dropped.
    m_state.settings.nameListFile = listFile(k + 1);
    markCurrentList();
    writeStartSettings(m_state);
    readNameList(m_state);
    showNameSlots();
}

// List k shows "k-rot.jpg" when it is the current one and "k-blau.jpg" otherwise. With current = 2
// that is 1-blau, 2-rot, 3-blau and so on. A file that is none of the six shows all six blue, with
// none checked.
void NamesDialog::markCurrentList() {
    const int current = listNumber(m_state.settings.nameListFile);
    for (int k = 1; k <= Lists; ++k) {
        auto* list = control<PictureBox>(rowName("KX_NAME_LIST", k - 1));
        list->loadPicture(m_state.folders.graphicsDir +
                          QStringLiteral("%1-%2.jpg").arg(k).arg(k == current ? "rot" : "blau"));
        setAccessibleChecked(list, k == current);
    }
}

// Called on every mouse move over a list picture, so only an underline whose file differs is
// reloaded.
void NamesDialog::underline(int k) {
    for (int j = 0; j < Lists; ++j) {
        auto* line = control<PictureBox>(rowName("Unterstrich", j));
        const QString file =
            m_state.folders.graphicsDir +
            (j == k ? QStringLiteral("Unterstrich1.jpg") : QStringLiteral("Unterstrich0.jpg"));
        if (line->pictureFile() != file)
            line->loadPicture(file);
    }
}

// The settings are written on every save; a list is written only when the settings name one of the
// six files.
void NamesDialog::save() {
    showBusyPointer();
    writeStartSettings(m_state);
    // Only the six list files are ever written, whatever the settings file names.
    if (listNumber(m_state.settings.nameListFile) > 0)
        writeNameList(m_state);
    showNormalPointer();
}

// m_lamp is what lamp() reports. When the language has no text, the spoken name and the save
// button's description keep their previous values.
void NamesDialog::setLamp(Lamp lamp) {
    m_lamp = lamp;
    const QString name = lamp == Lamp::Off      ? QStringLiteral("Ampel_aus")
                         : lamp == Lamp::Yellow ? QStringLiteral("Ampel_gelb")
                                                : QStringLiteral("Ampel_rot");
    auto* light = control<PictureBox>(QStringLiteral("Ampel"));
    light->setPicture(m_store.picture(name), m_store.fileOf(name));
    // Heard with the save button, where the keyboard finds it.
    const QString said = pickText(lamp == Lamp::Off      ? lampOff
                                  : lamp == Lamp::Yellow ? lampYellow
                                                         : lampRed,
                                  m_state.settings.language);
    if (said.isNull())
        return;
    light->setAccessibleName(said);
    control(QStringLiteral("Save"))->setAccessibleDescription(said);
}

// The busy pointer covers building the help window; openModal returns only when it is closed.
void NamesDialog::openHelp() {
    showBusyPointer();
    InfoWindow help(m_state, sound(), InfoTopic::PlayerNames, this);
    help.openModal();
    showNormalPointer();
}

// A leave by the user, so the notices about too few players are shown.
void NamesDialog::leave() {
    saveCollectAndClose(true);
}

// The list is saved before the players are collected, so it stays saved even when the window
// remains open. The cast gives both branches the common PlayerNotices type. Without notices the
// window closes even when no player is active.
void NamesDialog::saveCollectAndClose(bool withNotices) {
    save();
    showBusyPointer();
    NoticeWindows notices(m_state, sound(), this);
    SilentNotices silent;
    const QStringList players =
        collectActivePlayers(m_state, withNotices ? static_cast<PlayerNotices&>(notices) : silent);
    // No game without a player: the notice said so, and the window stays for a name to be marked.
    if (withNotices && players.isEmpty()) {
        showNormalPointer();
        return;
    }
    finish(QDialog::Accepted);
}

// Focus by Tab or by the eraser selects the text at once. A mouse focus only sets the flag, and
// the release selects all unless the user dragged a selection. Returning from another window or a
// popup leaves the text and cursor as they were.
void NamesDialog::selectOnFocus(QLineEdit* entry, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Back from another window or a menu the box stays as it was left.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return;
        // A click places the cursor on press; the text is selected on the release instead,
        // unless the click dragged a selection of its own.
        m_selectOnRelease = reason == Qt::MouseFocusReason;
        if (!m_selectOnRelease)
            entry->selectAll();
    } else if (event->type() == QEvent::MouseButtonRelease && m_selectOnRelease) {
        m_selectOnRelease = false;
        if (!entry->hasSelectedText())
            entry->selectAll();
    }
}

// A close the program asked for arrives non-spontaneous; it is ignored here and finished through
// saveCollectAndClose. A window-manager close and any close while hidden go to the base class.
void NamesDialog::closeEvent(QCloseEvent* event) {
    // The program closing its windows (Ctrl+C, the end) saves too, but asks nobody to read a
    // notice: a modal window then would hold up the end.
    if (!event->spontaneous() && isVisible()) {
        event->ignore();
        saveCollectAndClose(false);
        return;
    }
    KlappixDialog::closeEvent(event);
}

// Events are routed by object name. A left release inside a name label toggles its slot and is
// consumed, while a release dragged outside does nothing. Hovering a list picture underlines it.
// Everything else goes on to the base class.
bool NamesDialog::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    const QEvent::Type type = event->type();
    if (name == QLatin1String("NamenEingabe")) {
        selectOnFocus(static_cast<QLineEdit*>(watched), event);
    } else if (name.startsWith(QLatin1String("NamenText_"))) {
        const int i = name.mid(10).toInt();
        if (type == QEvent::Enter || type == QEvent::MouseMove) {
            updateSlotTip(i);
        } else if (type == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                   static_cast<QWidget*>(watched)->rect().contains(
                       static_cast<QMouseEvent*>(event)->position().toPoint())) {
            toggleSlot(i);
            return true;
        }
    } else if (name.startsWith(QLatin1String("KX_NAME_LIST_")) &&
               (type == QEvent::Enter || type == QEvent::MouseMove)) {
        underline(name.mid(13).toInt());
    }
    return KlappixDialog::eventFilter(watched, event);
}
