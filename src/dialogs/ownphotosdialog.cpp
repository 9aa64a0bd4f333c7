/*
 * Turns a chosen folder or set of photos into an own picture group. start creates a work folder
 * (OwnGroupWork) and a background PhotoImport; its progress and finished signals drive the bar,
 * the counter and importFinished. importFinished splits the results into m_faces, the ascending
 * indexes of accepted photos, and the left-out list. A near-copy can still be taken in by its own
 * single-photo import, kept in m_takingIn until tookIn moves its card into m_takenCards. The
 * preview pages and the bonus choice read these members, showSummary decides whether OK is
 * enabled, and takeGroup saves the group. retire and setIdle return everything to the empty state.
 */
#include "ownphotosdialog.h"

#include "dialogs/infowindow.h"
#include "engine/cardcount.h"
#include "files/catalogue.h"
#include "files/owngroups.h"
#include "files/pathresolver.h"
#include "platform/photoimport.h"
#include "widgets/accessibility.h"
#include "widgets/cursors.h"
#include "widgets/picturebutton.h"
#include "widgets/style.h"
#include "widgets/units.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardPaths>

#include <algorithm>

namespace {

// The preview: eight cards in a row, three rows, in the card's shape.
constexpr int PreviewColumns = 8;
// Place k of the preview sits in column k % PreviewColumns and row k / PreviewColumns. For
// example, k = 9 is column 1, row 1, so it starts at left 120 + 735 = 855 and top 2880 + 885 =
// 3765. The steps exceed the card size by 75 each way, which leaves a gap between neighbours.
constexpr int PreviewLeft = 120, PreviewTop = 2880;
constexpr int PreviewWidth = 660, PreviewHeight = 810;
constexpr int PreviewStepX = 735, PreviewStepY = 885;
// Used twice: as the line edit's limit, and to cut a suggested folder name in start, because
// setText is not held to the limit the user types against.
constexpr int MaxNameLength = 60;

// Positions and sizes are in the same units that luRect scales with the zoom percent. Abbrechen
// and Zaehler start hidden and are shown only while an import runs. The preview places are absent
// from this table because their names are built at run time in the constructor.
const ControlSpec controls[] = {
    headingPicture(4215, 975, 3960),
    pictureButton("HelpPage", 9480, 120, "Button09n.jpg", "Button09g.jpg"),
    pictureButton("OKTaste", 10200, 120, "JaN.jpg", "JaG.jpg"),
    exitPicture(10920),
    {.name = "Text1",
     .kind = ControlKind::Label,
     .left = 120,
     .top = 1080,
     .width = 11520,
     .height = 495,
     .text = "Eigene Fotos",
     .fontSize = 9.75,
     .flags = ControlFlag::Bold | ControlFlag::WordWrap,
     .foreground = Colors::Accent},
    {.name = "OrdnerTaste",
     .kind = ControlKind::PushButton,
     .left = 120,
     .top = 1680,
     .width = 2880,
     .height = 495,
     .text = "Ordner",
     .fontSize = 9.75,
     .flags = ControlFlag::Bold,
     .background = Colors::LightBlue},
    {.name = "DateienTaste",
     .kind = ControlKind::PushButton,
     .left = 3120,
     .top = 1680,
     .width = 2880,
     .height = 495,
     .text = "Fotos",
     .fontSize = 9.75,
     .flags = ControlFlag::Bold,
     .background = Colors::LightBlue},
    {.name = "Abbrechen",
     .kind = ControlKind::PushButton,
     .left = 10440,
     .top = 1680,
     .width = 1200,
     .height = 495,
     .text = "Abbrechen",
     .fontSize = 9,
     .flags = ControlFlag::Hidden},
    {.name = "Zaehler",
     .kind = ControlKind::Label,
     .left = 6120,
     .top = 2220,
     .width = 5520,
     .height = 300,
     .fontSize = 9,
     .flags = ControlFlag::Hidden},
    {.name = "NameText",
     .kind = ControlKind::Label,
     .left = 120,
     .top = 2340,
     .width = 1800,
     .height = 375,
     .text = "Name:",
     .fontSize = 9.75,
     .flags = ControlFlag::Bold},
    {.name = "GruppenName",
     .kind = ControlKind::LineEdit,
     .left = 1920,
     .top = 2280,
     .width = 4080,
     .height = 435,
     .fontSize = 11.25,
     .flags = ControlFlag::Bold},
    {.name = "AuslassText",
     .kind = ControlKind::Label,
     .left = 6120,
     .top = 2580,
     .width = 5520,
     .height = 300,
     .text = "Nicht aufgenommen:",
     .fontSize = 9,
     .flags = ControlFlag::Bold,
     .foreground = Colors::Accent},
    pictureButton("Image1", 120, 5580, "01-Li_normal.jpg", "01-Li_gedrückt.jpg"),
    {.name = "AnzeigenFeld",
     .kind = ControlKind::Label,
     .left = 960,
     .top = 5760,
     .width = 4080,
     .height = 375,
     .fontSize = 9.75,
     .flags = ControlFlag::Centred | ControlFlag::Bold},
    pictureButton("Image5", 5160, 5580, "01-Re_normal.jpg", "01-Re_gedrückt.jpg"),
    {.name = "BonusText",
     .kind = ControlKind::Label,
     .left = 120,
     .top = 6420,
     .width = 5880,
     .height = 615,
     .fontSize = 9,
     .flags = ControlFlag::WordWrap | ControlFlag::TopLeft},
    {.name = "KartenHinweis",
     .kind = ControlKind::Label,
     .left = 120,
     .top = 7140,
     .width = 11520,
     .height = 1335,
     .fontSize = 9.75,
     .flags = ControlFlag::Bold | ControlFlag::WordWrap | ControlFlag::TopLeft,
     .foreground = Colors::Navy},
};

// Each row names a control, the slot its text goes into, and five translations in one fixed
// language order, from which pickText chooses.
const WindowText texts[] = {
    {"Text1",
     TextSlot::Caption,
     {"Aus eigenen Fotos wird eine Bildergruppe: einen Ordner oder einzelne Fotos wählen.",
      "Your own photos become a picture group: choose a folder or some photos.",
      "Tus propias fotos se convierten en un grupo de imágenes: elige una carpeta o algunas fotos.",
      "Vos propres photos deviennent un groupe d'images : choisissez un dossier ou quelques "
      "photos.",
      "Eigen foto's worden een groep plaatjes: kies een map of een paar foto's."}},
    {"OrdnerTaste",
     TextSlot::Caption,
     {"Ordner wählen …", "Choose a folder …", "Elegir carpeta …", "Choisir un dossier …",
      "Map kiezen …"}},
    {"DateienTaste",
     TextSlot::Caption,
     {"Fotos wählen …", "Choose photos …", "Elegir fotos …", "Choisir des photos …",
      "Foto's kiezen …"}},
    {"Abbrechen", TextSlot::Caption, {"Abbrechen", "Cancel", "Cancelar", "Annuler", "Annuleren"}},
    {"NameText", TextSlot::Caption, {"Name:", "Name:", "Nombre:", "Nom :", "Naam:"}},
    {"AuslassText",
     TextSlot::Caption,
     {"Nicht aufgenommen:", "Left out:", "No incluidas:", "Non retenues :", "Niet opgenomen:"}},
    {"OKTaste",
     TextSlot::Tooltip,
     {" Gruppe speichern ", " Save the group ", " Guardar el grupo ", " Enregistrer le groupe ",
      " Groep bewaren "}},
    {"HelpPage", TextSlot::Tooltip, {" Hilfe ", " Help ", " Ayuda ", " L'aide ", " Help-pagina "}},
    {"Image1",
     TextSlot::Tooltip,
     {" Seite zurück ", " Page back ", " Página anterior ", " Page précédente ", " Pagina terug "}},
    {"Image5",
     TextSlot::Tooltip,
     {" Seite vor ", " Page forward ", " Página siguiente ", " Page suivante ",
      " Pagina vooruit "}},
};

const LangText exitTip = {" Verlassen ", " Exit ", " Salida ", " Quitter ", " Exit "};

// The heading is the choosers' own: the window is named for itself.
const LangText title = {"Bildergruppe aus eigenen Fotos", "Picture group from own photos",
                        "Grupo de imágenes con fotos propias", "Groupe d'images de vos photos",
                        "Plaatjesgroep van eigen foto's"};

// KlappixDialog builds the window from this description: its size, heading, title, exit tooltip,
// the control table and the text table.
const DialogDescription photosWindow = {.name = "D1_EigeneFotos",
                                        .width = 11760,
                                        .height = 8640,
                                        .heading = "Y_Thema",
                                        .title = &title,
                                        .exitTip = &exitTip,
                                        .controls = controls,
                                        .texts = texts,
                                        .firstFocus = "OrdnerTaste"}; // the photos come first

// Texts set while the window works; %1, %2 as noted.
enum Item {
    // Each value indexes itemTexts through text(item), so a new item needs its row at the same
    // position there. Items, the last value, is the count and sizes the array.
    Counting, // %1 of %2 photos
    Page,     // page %1 of %2
    Cancelled,
    NothingFound,
    Ready,       // %1 photos become cards
    EnoughFor,   // enough for the %1 cards in force
    Fills,       // the group fills %1 cards: that many are dealt
    TooFew,      // at least %1 photos
    CannotWrite, // %1 the folder
    ListDamaged,
    TooMany,
    BonusOwn,
    BonusPhoto, // %1 the photo
    FolderTitle,
    FilesTitle,
    PhotoFilter,
    Working,
    TakeInTip,
    LeftOutRow,   // %1 the row's text
    TakingIn,     // %1 the photo
    PreviewCard,  // %1 the photo
    PreviewBonus, // %1 the photo
    PreviewTaken, // %1 the photo
    LeaveOutTip,
    Items
};

// The rows must follow the order of enum Item exactly, because text(item) indexes them by its
// value.
const LangText itemTexts[Items] = {
    {"%1 von %2 Fotos", "%1 of %2 photos", "%1 de %2 fotos", "%1 sur %2 photos",
     "%1 van %2 foto's"},
    {"Seite %1 von %2", "Page %1 of %2", "Página %1 de %2", "Page %1 sur %2", "Pagina %1 van %2"},
    {"Abgebrochen. Es wurde nichts gespeichert.", "Cancelled. Nothing was saved.",
     "Cancelado. No se ha guardado nada.", "Annulé. Rien n'a été enregistré.",
     "Geannuleerd. Er is niets bewaard."},
    {"Dort ist kein Foto zu finden.", "No photo was found there.",
     "Allí no se ha encontrado ninguna foto.", "Aucune photo n'a été trouvée là.",
     "Daar is geen foto gevonden."},
    {"%1 Fotos werden Karten.", "%1 photos become cards.", "%1 fotos se convierten en naipes.",
     "%1 photos deviennent des cartes.", "%1 foto's worden kaarten."},
    {"Genug für die %1 Karten, die jetzt gelegt werden. OK speichert die Gruppe.",
     "Enough for the %1 cards dealt now. OK saves the group.",
     "Suficientes para los %1 naipes que se reparten ahora. OK guarda el grupo.",
     "Assez pour les %1 cartes distribuées maintenant. OK enregistre le groupe.",
     "Genoeg voor de %1 kaarten die nu gelegd worden. OK bewaart de groep."},
    {"Die Gruppe füllt %1 Karten: so viele werden gelegt. OK speichert die Gruppe.",
     "The group fills %1 cards: that many will be dealt. OK saves the group.",
     "El grupo llena %1 naipes: se repartirán tantos. OK guarda el grupo.",
     "Le groupe remplit %1 cartes : c'est ce nombre qui sera distribué. OK enregistre le groupe.",
     "De groep vult %1 kaarten: zoveel worden er gelegd. OK bewaart de groep."},
    {"Zu wenige Fotos: eine Gruppe braucht mindestens %1.",
     "Too few photos: a group needs at least %1.",
     "Muy pocas fotos: un grupo necesita al menos %1.",
     "Trop peu de photos : un groupe en demande au moins %1.",
     "Te weinig foto's: een groep heeft er minstens %1 nodig."},
    {"Die Gruppe kann nicht gespeichert werden: in %1 ist kein Platz, oder der Ordner ist "
     "schreibgeschützt. Es wurde nichts verändert.",
     "The group cannot be saved: %1 is full or read-only. Nothing was changed.",
     "No se puede guardar el grupo: %1 está lleno o protegido contra escritura. No se ha "
     "cambiado nada.",
     "Impossible d'enregistrer le groupe : %1 est plein ou protégé en écriture. Rien n'a été "
     "modifié.",
     "De groep kan niet bewaard worden: %1 is vol of alleen-lezen. Er is niets veranderd."},
    {"Die Liste Private.dat kann nicht gelesen werden und bleibt, wie sie ist. Bitte in Ordnung "
     "bringen oder entfernen.",
     "The list Private.dat cannot be read and stays as it is. Please repair or remove it.",
     "La lista Private.dat no se puede leer y se queda como está. Repárala o elimínala.",
     "La liste Private.dat est illisible et reste telle quelle. Réparez-la ou supprimez-la.",
     "De lijst Private.dat kan niet gelezen worden en blijft zoals hij is. Herstel of verwijder "
     "hem."},
    {"Es gibt schon zu viele eigene Gruppen oder Bilder.",
     "There are too many own groups or pictures already.",
     "Ya hay demasiados grupos o imágenes propios.",
     "Il y a déjà trop de groupes ou d'images personnels.",
     "Er zijn al te veel eigen groepen of plaatjes."},
    {"Bonuskarte: die des Spiels. Ein Klick auf ein Foto macht es zur Bonuskarte.",
     "Bonus card: the game's own. Click a photo to make it the bonus card.",
     "Naipe de bonificación: el del juego. Un clic en una foto la convierte en naipe de "
     "bonificación.",
     "Carte bonus : celle du jeu. Un clic sur une photo en fait la carte bonus.",
     "Bonuskaart: die van het spel. Klik op een foto om er de bonuskaart van te maken."},
    {"Bonuskarte: %1. Noch ein Klick darauf: wieder die des Spiels.",
     "Bonus card: %1. Click it again for the game's own.",
     "Naipe de bonificación: %1. Otro clic en ella: de nuevo el del juego.",
     "Carte bonus : %1. Un autre clic dessus : à nouveau celle du jeu.",
     "Bonuskaart: %1. Nog een klik erop: weer die van het spel."},
    {"Ordner mit Fotos wählen", "Choose a folder of photos", "Elegir una carpeta de fotos",
     "Choisir un dossier de photos", "Een map met foto's kiezen"},
    {"Fotos wählen", "Choose photos", "Elegir fotos", "Choisir des photos", "Foto's kiezen"},
    {"Fotos", "Photos", "Fotos", "Photos", "Foto's"},
    {"Die Fotos werden gelesen …", "Reading the photos …", "Leyendo las fotos …",
     "Lecture des photos …", "De foto's worden gelezen …"},
    {"Ein Klick nimmt dieses Foto doch auf.", "Click to take this photo in after all.",
     "Un clic incluye esta foto de todos modos.", "Un clic retient quand même cette photo.",
     "Klik om deze foto toch op te nemen."},
    {"%1 – nicht aufgenommen; ein Klick oder die Leertaste nimmt es doch auf",
     "%1 – left out; a click or Space takes it in after all",
     "%1 – no incluida; un clic o la barra espaciadora la incluye de todos modos",
     "%1 – non retenue ; un clic ou la barre d'espace la retient quand même",
     "%1 – niet opgenomen; een klik of de spatiebalk neemt hem toch op"},
    {"%1: wird aufgenommen …", "%1: being taken in …", "%1: incluyéndose …",
     "%1 : en cours d'ajout …", "%1: wordt opgenomen …"},
    {"%1: wird eine Karte", "%1: becomes a card", "%1: será un naipe", "%1 : devient une carte",
     "%1: wordt een kaart"},
    {"%1: Bonuskarte", "%1: bonus card", "%1: naipe de bonus", "%1 : carte bonus",
     "%1: bonuskaart"},
    {"%1: doch aufgenommen; ein Klick lässt es wieder aus",
     "%1: taken in after all; a click leaves it out again",
     "%1: incluida de todos modos; un clic la vuelve a dejar fuera",
     "%1 : retenue quand même ; un clic l'écarte à nouveau",
     "%1: toch opgenomen; een klik laat hem weer weg"},
    {"Ein Klick lässt dieses Foto wieder aus.", "Click to leave this photo out again.",
     "Un clic vuelve a dejar fuera esta foto.", "Un clic écarte à nouveau cette photo.",
     "Klik om deze foto weer weg te laten."},
};

// int(result.problem) indexes these rows, so they follow the order of PhotoProblem. The near-copy
// row takes %1, the name of the photo it resembles, which addLeftOutRow fills in.
const LangText problemTexts[] = {
    {"", "", "", "", ""},
    {"ein Ordner, kein Foto", "a folder, not a photo", "una carpeta, no una foto",
     "un dossier, pas une photo", "een map, geen foto"},
    {"eine Verknüpfung aus dem Ordner hinaus", "a link to outside the folder",
     "un enlace fuera de la carpeta", "un lien vers l'extérieur du dossier",
     "een koppeling naar buiten de map"},
    {"leere Datei", "empty file", "archivo vacío", "fichier vide", "leeg bestand"},
    {"kein Bild", "not a picture", "no es una imagen", "pas une image", "geen plaatje"},
    {"beschädigt oder unvollständig", "damaged or incomplete", "dañada o incompleta",
     "endommagée ou incomplète", "beschadigd of onvolledig"},
    {"zu klein für eine Karte", "too small for a card", "demasiado pequeña para un naipe",
     "trop petite pour une carte", "te klein voor een kaart"},
    {"zu groß für ein Foto", "too large for a photo", "demasiado grande para una foto",
     "trop grande pour une photo", "te groot voor een foto"},
    {"kann nicht gelesen werden", "cannot be read", "no se puede leer", "illisible",
     "kan niet gelezen worden"},
    {"fast gleich wie %1", "looks like %1", "casi igual que %1", "presque pareille à %1",
     "bijna gelijk aan %1"},
};

// The language in force, English for a code outside the five: the window's messages must say
// something.
QString say(const LangText& row, const QString& language) {
    // pickText gives a null string for a code it does not know; that case falls back to the
    // English column. For example, a language code "X" gives null and so yields the English text.
    const QString text = pickText(row, language);
    return text.isNull() ? pickText(row, QStringLiteral("E")) : text;
}

// Both the constructor and showPage find the preview places by this name, so the two must agree:
// place 3 is "Vorschau_3".
QString previewName(int k) {
    return QStringLiteral("Vorschau_%1").arg(k);
}

// What a row of the list holds: the photo's index, and whether the family may take it in.
constexpr int PhotoRole = Qt::UserRole;
// PhotoRole holds the row's index into m_import's sources and results. TakesInRole is true only
// for a near-copy that has not yet been taken in; takeIn ignores every other row.
constexpr int TakesInRole = Qt::UserRole + 1;

// The fewest pairs any card count needs, and the largest row a group of n pictures fills.
int fewestPairs() {
    // The smallest pairs value over countChoiceTable. An empty table leaves INT_MAX, which makes
    // showSummary judge every group too small.
    int fewest = INT_MAX;
    for (const CountChoice& row : countChoiceTable())
        fewest = qMin(fewest, int(row.pairs));
    return fewest;
}
// Returns the index of the row with the most cards whose pairs fit into the given number of
// pictures, or -1 when none fits. Because the comparison is strict, the first of several rows with
// equal cards is kept. Both callers reach it only after the group has passed the fewestPairs test,
// so at least one row fits.
int largestRowFor(int pictures) {
    int best = -1;
    const auto& table = countChoiceTable();
    for (int r = 0; r < CountChoiceRows; ++r) {
        if (table[r].pairs <= pictures && (best < 0 || table[r].cards > table[best].cards))
            best = r;
    }
    return best;
}

} // namespace

OwnPhotosDialog::OwnPhotosDialog(GameState& state, SoundPlayer& sound, QWidget* parent)
    : KlappixDialog(state, sound, photosWindow, parent), m_state(state) {
    // ControlSpec holds only a const char* name, so the QByteArrays in names carry the text. The
    // reserve keeps the vector from reallocating while those pointers are taken from it.
    std::vector<QByteArray> names;
    std::vector<ControlSpec> rows;
    names.reserve(PreviewPlaces);
    for (int k = 0; k < PreviewPlaces; ++k) {
        names.push_back(previewName(k).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Picture,
                        .left = PreviewLeft + PreviewStepX * (k % PreviewColumns),
                        .top = PreviewTop + PreviewStepY * (k / PreviewColumns),
                        .width = PreviewWidth,
                        .height = PreviewHeight,
                        .flags = ControlFlag::Stretch | ControlFlag::Border});
    }
    // The places are added after the base class has built the table's controls;
    // control<PictureBox> below can only find them after this call.
    addControls(rows);
    // The keyboard: after the name, each preview as a button (Space and Enter click it: the
    // bonus card, or a near-copy left out again), then the list.
    QWidget* before = control(QStringLiteral("GruppenName"));
    for (int k = 0; k < PreviewPlaces; ++k) {
        auto* place = control<PictureBox>(previewName(k));
        place->setCursor(Qt::PointingHandCursor);
        // k is the place on the page, not a photo index; previewClicked converts it with the
        // current page. A mouse click and a key press reach the same function.
        connect(place, &PictureBox::clicked, this, [this, k] { previewClicked(k); });
        addKeyControl(
            place, QAccessible::Button, [this, k] { previewClicked(k); }, before);
        before = place;
    }
    m_announcer = new Announcer(this);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("Fortschritt"));
    // The bar and the list are not in the control table, so they are placed here in the table's
    // units through luRect at the current zoom.
    m_bar->setGeometry(luRect(6120, 1680, 4200, 495, state.zoom.percent));
    m_bar->hide();
    m_leftOut = new QListWidget(this);
    m_leftOut->setObjectName(QStringLiteral("AuslassListe"));
    m_leftOut->setGeometry(luRect(6120, 2880, 5520, 3600, state.zoom.percent));
    m_leftOut->setFont(arialFont(zoomedPoints(9, state.zoom.percent)));
    // A click on any row reaches takeIn; rows that cannot be taken in are ignored there.
    connect(m_leftOut, &QListWidget::itemClicked, this, &OwnPhotosDialog::takeIn);
    // The list is watched so that Space, Return and Enter take in its current row (see
    // eventFilter).
    m_leftOut->installEventFilter(this);

    auto* name = control<QLineEdit>(QStringLiteral("GruppenName"));
    // A screen reader names the box and the list by the captions beside them.
    control<QLabel>(QStringLiteral("NameText"))->setBuddy(name);
    auto* leftOut = control<QLabel>(QStringLiteral("AuslassText"));
    leftOut->setBuddy(m_leftOut);
    // The list's accessible name is copied from the caption, trimmed, because the buddy does not
    // name it.
    m_leftOut->setAccessibleName(leftOut->text().trimmed()); // lists read no buddy
    name->setMaxLength(MaxNameLength);
    // The list keeps names in double quotes and one per line: those characters cannot be kept.
    name->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\"\\x00-\\x1f\\x7f]*")), name));
    // OK also needs a name that is not blank, so every edit re-evaluates the summary and the OK
    // button.
    connect(name, &QLineEdit::textChanged, this, [this] { showSummary(); });

    connect(control<QPushButton>(QStringLiteral("OrdnerTaste")), &QPushButton::clicked, this,
            &OwnPhotosDialog::chooseFolder);
    connect(control<QPushButton>(QStringLiteral("DateienTaste")), &QPushButton::clicked, this,
            &OwnPhotosDialog::chooseFiles);
    connect(control<QPushButton>(QStringLiteral("Abbrechen")), &QPushButton::clicked, this,
            [this] { setIdle(text(Cancelled)); });
    connect(control<PictureButton>(QStringLiteral("OKTaste")), &PictureButton::clicked, this,
            &OwnPhotosDialog::takeGroup);
    connect(control<PictureButton>(QStringLiteral("HelpPage")), &PictureButton::clicked, this,
            &OwnPhotosDialog::openHelp);
    // The arrows pass m_page - 1 and m_page + 1; showPage wraps both around the ends.
    connect(control<PictureButton>(QStringLiteral("Image1")), &PictureButton::clicked, this,
            [this] { showPage(m_page - 1); });
    connect(control<PictureButton>(QStringLiteral("Image5")), &PictureButton::clicked, this,
            [this] { showPage(m_page + 1); });
    // Brings up the empty state: with no import, showSummary clears the hint and OK stays
    // disabled.
    setIdle(QString());
}

OwnPhotosDialog::~OwnPhotosDialog() {
    // A running import must not call back into a destroyed window; retire disconnects it and
    // defers its deletion.
    retire();
}

QString OwnPhotosDialog::text(int item) const {
    return say(itemTexts[item], m_state.settings.language);
}

void OwnPhotosDialog::setIntroduction(const QString& line) {
    auto* instruction = control<QLabel>(QStringLiteral("Text1"));
    // Prepends the line to the existing instruction with a dash between them. A second call
    // prepends again, because it builds on the current text.
    instruction->setText(line + QStringLiteral(" – ") + instruction->text());
}

bool OwnPhotosDialog::working() const {
    // True while the main import runs or any take-in import is still pending.
    return (m_import && m_import->running()) || !m_takingIn.empty();
}

bool OwnPhotosDialog::eventFilter(QObject* watched, QEvent* event) {
    // The key is consumed even when takeIn declines the row; currentItem may be null, and takeIn
    // checks for that.
    if (watched == m_leftOut && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            takeIn(m_leftOut->currentItem());
            return true;
        }
    }
    return KlappixDialog::eventFilter(watched, event);
}

void OwnPhotosDialog::chooseFolder() {
    // The dialog starts in the user's Pictures folder. It returns an empty string when cancelled,
    // and then nothing happens.
    const QString folder = QFileDialog::getExistingDirectory(
        this, text(FolderTitle),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    if (!folder.isEmpty())
        importFolder(folder);
}

void OwnPhotosDialog::chooseFiles() {
    // The extensions appear in both letter cases. The second filter, "*", offers every file; any
    // file the import does not accept ends up in the left-out list with its reason.
    const QString filter =
        text(PhotoFilter) +
        QStringLiteral(" (*.jpg *.jpeg *.png *.webp *.tif *.tiff *.bmp *.gif *.heic *.heif "
                       "*.JPG *.JPEG *.PNG *.WEBP *.TIF *.TIFF *.BMP *.GIF *.HEIC *.HEIF);;* (*)");
    const QStringList files = QFileDialog::getOpenFileNames(
        this, text(FilesTitle), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        filter);
    if (!files.isEmpty())
        importFiles(files);
}

void OwnPhotosDialog::importFolder(const QString& folder) {
    // cleanPath removes a trailing separator, so fileName gives the last folder's name rather than
    // an empty string. For example, "/p/Holiday/" gives "Holiday", which becomes the suggested
    // group name.
    start(photosInFolder(folder), QFileInfo(QDir::cleanPath(folder)).fileName());
}

void OwnPhotosDialog::importFiles(const QStringList& files) {
    // The suggested name is the name of the folder holding the first file: "/p/Holiday/a.jpg" has
    // the absolute path "/p/Holiday" and yields "Holiday".
    start(chosenPhotos(files), QFileInfo(QFileInfo(files.value(0)).absolutePath()).fileName());
}

// setIdle clears any earlier import and work folder first, so a second choice starts from nothing.
void OwnPhotosDialog::start(const QList<PhotoSource>& sources, const QString& name) {
    setIdle(QString());
    if (sources.isEmpty()) {
        setIdle(text(NothingFound));
        return;
    }
    // Stale work folders under the root are removed before a new one is made. If the new one
    // cannot be created, nothing is read and the message names the root.
    const QString root = ownGroupsRoot(m_state);
    removeStaleWorkFolders(root);
    m_work = std::make_unique<OwnGroupWork>(root);
    if (!m_work->ok()) {
        m_work.reset();
        setIdle(text(CannotWrite).arg(QDir::toNativeSeparators(root)));
        return;
    }
    // setText does not pass through the line edit's validator, so the double quote is removed
    // here.
    control<QLineEdit>(QStringLiteral("GruppenName"))
        ->setText(name.left(MaxNameLength).remove(QLatin1Char('"')));
    m_import = std::make_unique<PhotoImport>(sources, m_work->path());
    // Both signals are connected before start, so no progress report or finish is missed.
    connect(m_import.get(), &PhotoImport::progress, this, &OwnPhotosDialog::showProgress);
    connect(m_import.get(), &PhotoImport::finished, this, &OwnPhotosDialog::importFinished);
    // The two choose buttons stay disabled until importFinished or setIdle re-enables them.
    for (const char* button : {"OrdnerTaste", "DateienTaste"})
        control(QString::fromLatin1(button))->setEnabled(false);
    control(QStringLiteral("Abbrechen"))->show();
    control(QStringLiteral("Zaehler"))->show();
    // The bar counts whole photos, from 0 up to the number of sources; showProgress moves it.
    m_bar->setRange(0, int(sources.size()));
    m_bar->setValue(0);
    m_bar->show();
    control<QLabel>(QStringLiteral("KartenHinweis"))->setText(text(Working));
    m_import->start();
}

// Afterwards m_import and m_work are both null, and every take-in import and taken-in card is
// forgotten.
void OwnPhotosDialog::retire() {
    // A near-copy read again is one photo: waited for, before its folder goes.
    m_takingIn.clear();
    m_takenCards.clear();
    // Without a main import there is nothing running that could still write into the work folder,
    // so the folder goes at once.
    if (!m_import) {
        m_work.reset();
        return;
    }
    // The photos in hand finish on their own; the cards and the work folder go then.
    PhotoImport* import = m_import.release();
    OwnGroupWork* work = m_work.release();
    import->disconnect(this);
    if (!import->running()) {
        delete import;
        delete work;
        return;
    }
    import->cancel();
    // The connection's context is the import itself, so it does not depend on the dialog
    // surviving. deleteLater is used because the import emits the signal being handled, and the
    // work folder is dropped only once the import no longer runs.
    connect(import, &PhotoImport::finished, import, [import, work] {
        import->deleteLater();
        delete work;
    });
}

// The order matters. retire runs first, and m_faces and m_bonus are cleared before showPage, which
// then hides every place. showSummary then clears the hint because m_import is null, so a
// non-empty message is written last where nothing overwrites it.
void OwnPhotosDialog::setIdle(const QString& message) {
    retire();
    m_faces.clear();
    m_bonus = -1;
    m_savedFolder.clear();
    m_leftOut->clear();
    m_bar->hide();
    control(QStringLiteral("Abbrechen"))->hide();
    control(QStringLiteral("Zaehler"))->hide();
    for (const char* button : {"OrdnerTaste", "DateienTaste"})
        control(QString::fromLatin1(button))->setEnabled(true);
    control<QLabel>(QStringLiteral("BonusText"))->clear();
    showPage(0);
    showSummary();
    if (!message.isEmpty())
        control<QLabel>(QStringLiteral("KartenHinweis"))->setText(message);
}

void OwnPhotosDialog::showProgress(int done, int total) {
    m_bar->setValue(done);
    // The counter shows done of total photos, such as "12 of 40 photos". It stays visible after
    // the import ends, because importFinished hides only the bar and the cancel button.
    control<QLabel>(QStringLiteral("Zaehler"))->setText(text(Counting).arg(done).arg(total));
}

void OwnPhotosDialog::importFinished() {
    m_bar->hide();
    control(QStringLiteral("Abbrechen"))->hide();
    for (const char* button : {"OrdnerTaste", "DateienTaste"})
        control(QString::fromLatin1(button))->setEnabled(true);
    // A failed write ends the whole import: setIdle discards every card read so far and names the
    // root folder.
    if (m_import->writeFailed()) {
        setIdle(text(CannotWrite).arg(QDir::toNativeSeparators(ownGroupsRoot(m_state))));
        return;
    }
    // Results come in the sources' order, so m_faces is built in ascending photo order; tookIn's
    // lower_bound depends on that order.
    const QList<PhotoImport::Result>& results = m_import->results();
    for (int i = 0; i < results.size(); ++i) {
        if (results[i].problem == PhotoProblem::None)
            m_faces.append(i);
        else
            addLeftOutRow(i);
    }
    // The first page, the bonus line and the summary are shown. m_bonus is already -1, because
    // start went through setIdle.
    showPage(0);
    showBonus();
    showSummary();
    // The end of the reading is heard without moving the focus.
    m_announcer->announce(control<QLabel>(QStringLiteral("KartenHinweis"))->text());
}

void OwnPhotosDialog::addLeftOutRow(int photo) {
    const PhotoImport::Result& result = m_import->results()[photo];
    const QList<PhotoSource>& sources = m_import->sources();
    // A near-copy's %1 is filled with the name of the photo it resembles. sources.value yields an
    // empty name when copyOf is out of range.
    QString reason = say(problemTexts[int(result.problem)], m_state.settings.language);
    const bool nearCopy = result.problem == PhotoProblem::NearCopy;
    if (nearCopy)
        reason = reason.arg(sources.value(result.copyOf).name);
    // Items show plain text: a name never becomes markup. The rows stay in the photos' order.
    auto* row = new QListWidgetItem(sources[photo].name + QStringLiteral(": ") + reason);
    row->setData(PhotoRole, photo);
    // Only near-copies can be taken in, so only they get a tooltip and a spoken text that says how
    // to do it.
    row->setData(TakesInRole, nearCopy);
    if (nearCopy) {
        row->setToolTip(text(TakeInTip));
        row->setData(Qt::AccessibleTextRole, text(LeftOutRow).arg(row->text()));
    }
    // A linear scan finds the first row whose photo index is not smaller than this one. For
    // example, with rows for photos 2, 7 and 9, photo 5 goes in at position 1. The import adds
    // rows in ascending order, so they are appended there, while leaveOut inserts into the middle.
    int at = 0;
    while (at < m_leftOut->count() && m_leftOut->item(at)->data(PhotoRole).toInt() < photo)
        ++at;
    m_leftOut->insertItem(at, row);
}

void OwnPhotosDialog::takeIn(QListWidgetItem* row) {
    // A row is declined when it is null or not marked, when there is no import, while the main
    // import still runs, or when there is no work folder.
    if (!row || !row->data(TakesInRole).toBool() || !m_import || m_import->running() || !m_work)
        return;
    const int photo = row->data(PhotoRole).toInt();
    // The mark is cleared at once, so a second click or key press cannot start a second import of
    // the same photo.
    row->setData(TakesInRole, false); // once
    const QString name = m_import->sources()[photo].name;
    row->setText(text(TakingIn).arg(name));
    row->setData(Qt::AccessibleTextRole, row->text());
    row->setToolTip(QString());
    // Its own folder: the import names its one card as the first of a list.
    const QString folder = QDir(m_work->path()).filePath(QStringLiteral("in%1").arg(photo));
    QDir().mkpath(folder);
    auto import =
        std::make_unique<PhotoImport>(QList<PhotoSource>{m_import->sources()[photo]}, folder);
    // The finished signal carries no photo index, so the lambda captures it for tookIn.
    connect(import.get(), &PhotoImport::finished, this, [this, photo] { tookIn(photo); });
    import->start();
    // m_takingIn is keyed by photo index. While it holds any entry, showSummary treats the reading
    // as unfinished and keeps OK disabled.
    m_takingIn[photo] = std::move(import);
    showSummary();
}

void OwnPhotosDialog::tookIn(int photo) {
    const auto found = m_takingIn.find(photo);
    // A missing entry means retire or an earlier call has already dropped this import, and there
    // is nothing to place.
    if (found == m_takingIn.end())
        return;
    // Gone after this signal, not in it.
    PhotoImport* import = found->second.release();
    m_takingIn.erase(found);
    import->deleteLater();
    // The one card is renamed to in<photo>.jpg directly in the work folder, and the import's
    // subfolder is then removed. read is true only when the photo had no problem and the rename
    // succeeded.
    const PhotoImport::Result result = import->results().value(0);
    const QString card = QDir(m_work->path()).filePath(QStringLiteral("in%1.jpg").arg(photo));
    const bool read = result.problem == PhotoProblem::None && QFile::rename(result.card, card);
    QDir(QDir(m_work->path()).filePath(QStringLiteral("in%1").arg(photo))).removeRecursively();

    // Each photo has at most one row, so the loop stops at the first match.
    for (int r = 0; r < m_leftOut->count(); ++r) {
        QListWidgetItem* row = m_leftOut->item(r);
        if (row->data(PhotoRole).toInt() != photo)
            continue;
        if (read) {
            // Deleting the item also removes it from the list.
            delete row;
        } else {
            // Gone or changed since the import: it says why, and stays out.
            const PhotoProblem problem =
                result.problem == PhotoProblem::None ? PhotoProblem::Unreadable : result.problem;
            row->setText(m_import->sources()[photo].name + QStringLiteral(": ") +
                         say(problemTexts[int(problem)], m_state.settings.language));
            // Clearing the role makes a screen reader fall back to the row's visible text.
            row->setData(Qt::AccessibleTextRole, QVariant());
        }
        break;
    }
    if (read) {
        m_takenCards.insert(photo, card);
        // The photo goes into m_faces at its sorted position. For example, with faces 0, 1, 3 and
        // 4, photo 2 lands at position 2, and the page showing that position is opened.
        const auto at = std::lower_bound(m_faces.begin(), m_faces.end(), photo);
        const int position = int(at - m_faces.begin());
        m_faces.insert(position, photo);
        showPage(position / PreviewPlaces); // where the family sees it come in
    }
    showSummary();
}

void OwnPhotosDialog::leaveOut(int photo) {
    // Called only for taken-in photos. Such a photo can never be the bonus, because previewClicked
    // sends it here instead of to toggleBonus.
    const QString card = m_takenCards.take(photo);
    QFile::remove(card);
    m_faces.removeOne(photo);
    // The row comes back marked, since the problem is still NearCopy, so the photo can be taken in
    // again.
    addLeftOutRow(photo);
    // If the last photo of the last page left, m_page equals the page count, and showPage wraps it
    // to the first page.
    showPage(m_page);
    showSummary();
}

QString OwnPhotosDialog::cardOf(int photo) const {
    // A taken-in photo's card lives in m_takenCards; every other card is the one the main import
    // wrote. m_import must exist.
    return m_takenCards.value(photo, m_import->results()[photo].card);
}

void OwnPhotosDialog::previewClicked(int place) {
    // place counts within the page; empty places past the end of m_faces do nothing.
    const int i = m_page * PreviewPlaces + place;
    if (i >= m_faces.size())
        return;
    if (m_takenCards.contains(m_faces[i]))
        leaveOut(m_faces[i]);
    else
        toggleBonus(place);
}

void OwnPhotosDialog::showPage(int page) {
    // The page count is never below 1, so the modulo never divides by zero even with no faces.
    // Adding pages first wraps -1 to the last page, and a page equal to the count wraps to 0: with
    // 3 pages, -1 gives 2 and 3 gives 0.
    const int pages = qMax(1, int((m_faces.size() + PreviewPlaces - 1) / PreviewPlaces));
    m_page = (page + pages) % pages;
    for (int k = 0; k < PreviewPlaces; ++k) {
        auto* place = control<PictureBox>(previewName(k));
        const int i = m_page * PreviewPlaces + k;
        if (i < m_faces.size() && m_import) {
            const int photo = m_faces[i];
            place->loadPicture(cardOf(photo));
            // Only the bonus card is drawn raised; every other card has a plain border.
            place->setBorder(photo != m_bonus);
            place->setThreeD(photo == m_bonus);
            const bool taken = m_takenCards.contains(photo);
            const Item state = taken ? PreviewTaken : photo == m_bonus ? PreviewBonus : PreviewCard;
            const QString name = text(state).arg(m_import->sources()[photo].name);
            // The accessible name is updated, and the change reported for the place's key holder,
            // only when the text actually differs, so that unchanged places are not announced
            // again.
            if (name != place->accessibleName()) {
                place->setAccessibleName(name);
                accessibleNameChanged(keyHolderOf(place));
            }
            place->setToolTip(taken ? text(LeaveOutTip) : QString());
            place->show();
        } else {
            place->clearPicture();
            place->setAccessibleName(QString());
            place->setToolTip(QString());
            place->hide();
        }
    }
    // The page arrows appear only with more than one page, and the page label is empty when there
    // are no faces.
    const bool several = pages > 1;
    control(QStringLiteral("Image1"))->setVisible(several);
    control(QStringLiteral("Image5"))->setVisible(several);
    control<QLabel>(QStringLiteral("AnzeigenFeld"))
        ->setText(m_faces.isEmpty() ? QString() : text(Page).arg(m_page + 1).arg(pages));
}

void OwnPhotosDialog::toggleBonus(int place) {
    const int i = m_page * PreviewPlaces + place;
    if (i >= m_faces.size())
        return;
    // Clicking the current bonus photo again returns to the game's own bonus card, which is -1.
    m_bonus = m_bonus == m_faces[i] ? -1 : m_faces[i];
    showPage(m_page);
    showBonus();
    showSummary();
}

void OwnPhotosDialog::showBonus() {
    auto* label = control<QLabel>(QStringLiteral("BonusText"));
    // With no faces the line is empty; otherwise it names the game's card or the chosen photo.
    if (m_faces.isEmpty())
        label->clear();
    else if (m_bonus < 0)
        label->setText(text(BonusOwn));
    else
        label->setText(text(BonusPhoto).arg(m_import->sources()[m_bonus].name));
}

void OwnPhotosDialog::showSummary() {
    auto* hint = control<QLabel>(QStringLiteral("KartenHinweis"));
    // read means the main import has ended and no take-in import is pending. ready also needs at
    // least one accepted photo.
    const bool read = m_import && !m_import->running() && m_takingIn.empty();
    const bool ready = read && !m_faces.isEmpty();
    // The bonus photo is not dealt as a face, so it does not count. For example, 12 faces with one
    // of them as the bonus make 11 pictures.
    const int pictures = int(m_faces.size()) - (m_bonus >= 0 ? 1 : 0);
    const bool enough = pictures >= fewestPairs();
    const bool named =
        !control<QLineEdit>(QStringLiteral("GruppenName"))->text().trimmed().isEmpty();
    // OK needs all three: reading done, enough pictures for the smallest count choice, and a name
    // that is not blank.
    control(QStringLiteral("OKTaste"))->setEnabled(ready && enough && named);
    // While the import still runs, the hint keeps the Working text that start set.
    if (!ready) {
        if (!m_import)
            hint->clear();
        else if (read) // every file left out
            hint->setText(text(NothingFound));
        return;
    }
    QString summary = text(Ready).arg(pictures) + QLatin1Char(' ');
    // The count choice is clamped into the table, so an out-of-range value still picks a row.
    // Suppose the row in force needed 12 pairs for 24 cards. Then 12 or more pictures give
    // EnoughFor 24, while 10 pictures give Fills with the cards of largestRowFor(10).
    const CountChoice& inForce =
        countChoiceTable()[qBound(0, int(m_state.countRow.countChoice), CountChoiceRows - 1)];
    if (!enough)
        summary += text(TooFew).arg(fewestPairs());
    else if (pictures >= inForce.pairs)
        summary += text(EnoughFor).arg(inForce.cards);
    else
        summary += text(Fills).arg(countChoiceTable()[largestRowFor(pictures)].cards);
    hint->setText(summary);
}

void OwnPhotosDialog::takeGroup() {
    // The same conditions as the button's own state are checked again, as is the work folder.
    if (!control(QStringLiteral("OKTaste"))->isEnabled() || !m_work)
        return;
    showBusyPointer();
    const QString root = ownGroupsRoot(m_state);
    // copyGameCards supplies the paths of the game's bonus and joker cards, given the work folder.
    // A chosen bonus photo replaces the game's bonus card, and that copy is removed.
    const GameCards game = copyGameCards(m_state, m_work->path());
    NewOwnGroup group;
    group.name = control<QLineEdit>(QStringLiteral("GruppenName"))->text().trimmed();
    // The faces keep m_faces' ascending photo order, without the bonus.
    for (const int i : m_faces) {
        if (i != m_bonus)
            group.faces << cardOf(i);
    }
    group.bonus = m_bonus >= 0 ? cardOf(m_bonus) : game.bonus;
    if (m_bonus >= 0)
        QFile::remove(game.bonus);
    group.jokers = game.jokers;
    SaveOutcome outcome = SaveOutcome::CannotWrite;
    // Without a bonus or joker card, the save is not attempted and the outcome stays CannotWrite.
    if (!group.bonus.isEmpty() && !group.jokers.isEmpty())
        outcome =
            saveOwnGroup(root, m_work->path(),
                         resolvePath(m_state.folders.programDir + QStringLiteral("Private.dat")),
                         group, m_savedFolder);
    showNormalPointer();
    // Each failure goes through setIdle, which discards the work folder and shows the reason.
    switch (outcome) {
    case SaveOutcome::Saved:
        break;
    case SaveOutcome::CannotWrite:
        setIdle(text(CannotWrite).arg(QDir::toNativeSeparators(root)));
        return;
    case SaveOutcome::ListDamaged:
        setIdle(text(ListDamaged));
        return;
    case SaveOutcome::TooManyGroups:
        setIdle(text(TooMany));
        return;
    }

    // The private catalogue with the new group, last in the list, is in force.
    m_state.catalogue.catalogueSource = CatalogueSource::Catalogue;
    if (readPrivatePictures(m_state))
        m_state.catalogue.currentGroup = m_state.catalogue.privateGroupCount;
    const int pictures = int(group.faces.size());
    const CountChoice& inForce =
        countChoiceTable()[qBound(0, int(m_state.countRow.countChoice), CountChoiceRows - 1)];
    // A group too small for the count in force lowers the count choice to the largest row it
    // fills, using the same rule that showSummary described to the user.
    if (pictures < inForce.pairs) {
        m_state.countRow.countChoice = qint16(largestRowFor(pictures));
        applyCountRow(m_state.countRow, m_state.countRow.countChoice);
    }
    finish(QDialog::Accepted);
}

void OwnPhotosDialog::openHelp() {
    showBusyPointer();
    // The help window is modal and comes from this window; the pointer shows busy until it is
    // open.
    InfoWindow help(m_state, sound(), InfoTopic::OwnPhotos, this);
    help.openModal();
    showNormalPointer();
}

void OwnPhotosDialog::leave() {
    retire(); // nothing half-made stays
    finish(QDialog::Rejected);
}
