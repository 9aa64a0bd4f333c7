/*
 * Lets the user browse drives and folders for picture-set files and load one in place of the
 * standard catalogue. The drive combo, folder list and file list are built in the constructor
 * alongside the table controls, and changeFolder refills both lists and moves the drive combo to
 * the place that holds the folder. Choosing a file stores its path, folder and name in the state's
 * picture-set fields and shows OK. OK reads the set and accepts; leaving, or a set that cannot be
 * read, reloads the start data and rejects. Folder changes from a click or a key are queued,
 * because refilling deletes the item that was acted on.
 */
#include "opensetdialog.h"

#include "dialogs/infowindow.h"
#include "files/catalogue.h"
#include "files/datafolders.h"
#include "files/picturefiles.h"
#include "files/startup.h"
#include "platform/document.h"
#include "platform/website.h"
#include "widgets/cursors.h"
#include "widgets/messagebox.h"
#include "widgets/picturebutton.h"
#include "widgets/style.h"
#include "widgets/units.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStorageInfo>

namespace {

constexpr QRgb ListBlue = 0xff0a3d91;

// OKTaste starts hidden; fileClicked shows it once a set is chosen.
const ControlSpec controls[] = {
    headingPicture(4215, 975, 240),
    pictureButton("HelpPage", 9240, 120, "Button09n.jpg", "Button09g.jpg", "Hilfe"),
    {.name = "OKTaste",
     .kind = ControlKind::PictureButton,
     .left = 10200,
     .top = 120,
     .width = 750,
     .height = 750,
     .normal = "JaN.jpg",
     .pressed = "JaG.jpg",
     .flags = ControlFlag::Stretch | ControlFlag::Hidden,
     .tooltip = "OK, nehme diese Gruppe"},
    exitPicture(10920, 120, "Verlassen"),
    {.name = "PfadAnzeigeFeld",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 1680,
     .width = 11370,
     .height = 270,
     .fontSize = 8.25,
     .flags = ControlFlag::Border,
     .background = Colors::White},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .left = 7920,
     .top = 2280,
     .width = 3615,
     .height = 6015,
     .fontSize = 12,
     .font = "Arial Narrow",
     .flags = ControlFlag::WordWrap | ControlFlag::TopLeft},
    {.name = "Label2",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 7320,
     .width = 3735,
     .height = 615,
     .fontSize = 8.25,
     .flags = ControlFlag::Border | ControlFlag::WordWrap | ControlFlag::TopLeft,
     .foreground = Colors::Navy},
    {.name = "Webadressen_2",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 8160,
     .width = 11295,
     .height = 375,
     .fontSize = 12,
     .flags = ControlFlag::Border | ControlFlag::Bold,
     .foreground = Colors::Red,
     .background = Colors::White},
};

const WindowText texts[] = {
    {"HelpPage", TextSlot::Tooltip, {"Hilfe", "Help", "Ayuda", "Aide", "Help"}},
    {"OKTaste",
     TextSlot::Tooltip,
     {"OK, nehme diese Gruppe", "OK, take this group", "OK, tomar este grupo",
      "OK, prendre ce groupe", "OK, deze groep nemen"}},
    {"Verlassen", TextSlot::Tooltip, {"Verlassen", "Exit", "Salir", "Quitter", "Verlaten"}},
    {"Label1",
     TextSlot::Caption,
     {"Das Feld in der Mitte zeigt die Bildersätze (Dateien mit der Endung .kxd), die sich öffnen "
      "lassen. Öffnet ihr einen, spielt das Spiel mit seinen Bildern. Das klappt nur, wenn solche "
      "Bildersätze an die richtige Stelle kopiert wurden, am besten in den Ordner "
      "~/.local/share/superklappix/DLO. "
      "Wie ein Bildersatz aufgebaut ist, steht auf der Hilfeseite des Spiels.",
      "The box in the middle lists the picture sets (files ending in .kxd) that can be opened. "
      "Opening one lets the game play with its pictures. This only works once such sets have been "
      "copied to the right place, best into the folder ~/.local/share/superklappix/DLO. The "
      "game's help page explains "
      "what a picture set holds.",
      "El cuadro del centro muestra los juegos de imágenes (archivos .kxd) que se pueden abrir. Al "
      "abrir uno, el juego usa sus imágenes. Solo funciona si esos juegos de imágenes se han "
      "copiado en el lugar correcto, mejor en la carpeta ~/.local/share/superklappix/DLO. La "
      "página de ayuda del "
      "juego explica qué contiene un juego de imágenes.",
      "La zone du milieu liste les jeux d'images (fichiers .kxd) que vous pouvez ouvrir. Si vous "
      "en ouvrez un, le jeu se joue avec ses images. Cela ne marche que si ces jeux ont été "
      "copiés au bon endroit, de préférence dans le dossier ~/.local/share/superklappix/DLO. La "
      "page d'aide du jeu "
      "explique ce que contient un jeu d'images.",
      "Het vak in het midden toont de plaatjessets (bestanden met .kxd) die jullie kunnen openen. "
      "Openen jullie er een, dan speelt het spel met de plaatjes daarvan. Dat lukt alleen als "
      "zulke sets op "
      "de juiste plek staan, het liefst in de map ~/.local/share/superklappix/DLO. Op de "
      "helppagina van het spel "
      "staat wat er in een plaatjesset zit."}},
};

// Written into Label2 on every folder change, when the language has a text.
const LangText folderHint = {
    "Oben das Verzeichnis wählen. Rechts im Feld erscheinen die gültigen Dateien.",
    "Select the folder at the top. The valid files appear in the box on the right.",
    "Elige la carpeta arriba. Los archivos válidos aparecen a la derecha, en el cuadro.",
    "Choisissez le dossier en haut. Les fichiers valides apparaissent à droite, dans la zone.",
    "Selecteer de map bovenaan. Rechts in het veld worden de geldige bestanden getoond."};

// The link row leads to the site's page on picture sets in the game's language (the home page
// for an unknown language code).
const LangText setsPage = {"sets-de", "sets-en", "sets-es", "sets-fr", "sets-nl"};

// What the link row shows: the page's name, not its file.
const LangText setsLink = {" Hilfeseite „Bildersätze“ ", " Help page “Picture sets” ",
                           " Página de ayuda «Juegos de imágenes» ",
                           " Page d'aide « Jeux d'images » ", " Helppagina ‘Plaatjessets’ "};

QString setsAddress(const GameState& state) {
    return webPage(state.folders, pickText(setsPage, state.settings.language));
}
// For screen readers: the three lists show no caption of their own.
const WindowText listNames[] = {
    {"Laufwerk", TextSlot::AccessibleName, {"Laufwerk", "Drive", "Unidad", "Lecteur", "Station"}},
    {"Verzeichnis",
     TextSlot::AccessibleName,
     {"Ordner", "Folders", "Carpetas", "Dossiers", "Mappen"}},
    {"DateienFeld",
     TextSlot::AccessibleName,
     {"Bildersätze", "Picture sets", "Juegos de imágenes", "Jeux d'images", "Plaatjessets"}},
};

// The heading is the choosers' own: the window is named for itself.
const LangText title = {"Bilddatei öffnen", "Open image file", "Abrir archivo de imagen",
                        "Ouvrir le fichier image", "Plaatjesbestand openen"};

// firstFocus names the file list, which exists only once the constructor has made it.
const DialogDescription openSet = {.name = "C1_OEffnen",
                                   .width = 11760,
                                   .height = 8640,
                                   .heading = "Y_Thema",
                                   .title = &title,
                                   .controls = controls,
                                   .texts = texts,
                                   .firstFocus = "DateienFeld"};

// Where a family keeps files: USB sticks, cards, other disks; not the system's own mounts.
bool isFamilyVolume(const QStorageInfo& volume) {
    // Kernel and in-memory mounts are ruled out by file-system type first, whatever their path.
    static const char* const systemTypes[] = {"tmpfs",   "devtmpfs", "ramfs", "squashfs",
                                              "overlay", "efivarfs", "proc",  "sysfs"};
    for (const char* type : systemTypes) {
        if (volume.fileSystemType() == type)
            return false;
    }
    const QString root = volume.rootPath();
    // Removable media under /run/media/ are accepted here, before the system-folder test, which
    // would otherwise reject them through /run.
    if (root.startsWith(QLatin1String("/run/media/")))
        return true;
    static const char* const systemFolders[] = {"/boot", "/snap", "/run", "/var", "/usr",
                                                "/sys",  "/proc", "/dev", "/etc"};
    for (const char* folder : systemFolders) {
        const QString prefix = QLatin1String(folder);
        // Matching the folder itself or the folder plus a slash excludes /usr/local but not a root
        // such as /usrdata.
        if (root == prefix || root.startsWith(prefix + QLatin1Char('/')))
            return false;
    }
    return QFileInfo(root).isDir();
}

// "/home/user" becomes "/home/user/" and "/" stays as it is, so places and folders can be compared
// with startsWith.
QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// White on blue, as all three lists are drawn.
void paintBlue(QWidget* list, int zoomPercent) {
    setColors(list, QColor::fromRgb(Colors::White), QColor::fromRgb(ListBlue));
    QPalette pal = list->palette();
    pal.setColor(QPalette::Highlight, QColor::fromRgb(Colors::Accent));
    pal.setColor(QPalette::HighlightedText, QColor::fromRgb(Colors::White));
    list->setPalette(pal);
    list->setFont(arialFont(zoomedPoints(9.75, zoomPercent)));
}

} // namespace

// The state is changed to a picture-set source with the file name "leer" before anything is
// chosen; leave() restores it through loadStartData.
OpenSetDialog::OpenSetDialog(GameState& state, SoundPlayer& sound, CatalogueFailure& failure,
                             QWidget* parent)
    : KlappixDialog(state, sound, openSet, parent), m_state(state), m_failure(failure) {
    state.pictureSet.setFileName = QStringLiteral("leer");
    state.catalogue.catalogueSource = CatalogueSource::PictureSet;

    // The drive, folder and file lists are no table controls: made here, with their names.
    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Laufwerk"));
    m_drives->setGeometry(luRect(240, 1200, 4545, 360, state.zoom.percent));
    m_folders = new QListWidget(this);
    m_folders->setObjectName(QStringLiteral("Verzeichnis"));
    m_folders->setGeometry(luRect(240, 2040, 3735, 5220, state.zoom.percent));
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("DateienFeld"));
    m_files->setGeometry(luRect(4080, 2040, 3735, 5850, state.zoom.percent));
    for (QWidget* list : {static_cast<QWidget*>(m_drives), static_cast<QWidget*>(m_folders),
                          static_cast<QWidget*>(m_files)})
        paintBlue(list, state.zoom.percent);
    // The keyboard after the three buttons at the top: drive, folders, sets, the web line.
    addToKeyOrder(m_drives);
    addToKeyOrder(m_folders);
    addToKeyOrder(m_files);
    // Key presses on both lists go through eventFilter, so Space and Enter act as a click.
    m_folders->installEventFilter(this);
    m_files->installEventFilter(this);
    applyWindowTexts(this, listNames, state.settings.language);
    // Filled before the first changeFolder, which picks its drive entry from these items.
    fillPlaces();

    auto* link = control<QLabel>(QStringLiteral("Webadressen_2"));
    const QString linkText = pickText(setsLink, state.settings.language);
    // A language without the link text gets the "D" one.
    link->setText(linkText.isNull() ? pickText(setsLink, QStringLiteral("D")) : linkText);
    link->setCursor(openHandCursor(state.folders));
    // A mouse release opens the page in eventFilter; the keyboard reaches it through
    // addKeyControl.
    link->installEventFilter(this);
    addKeyControl(link, QAccessible::Link, [this] { openDocument(setsAddress(m_state)); });

    // Opens on the game's DLO folder (the family's own in the user folder when there is one), or
    // on the program's own folder without one.
    if (!changeFolder(findInDataFolders(state.folders.programDir + QStringLiteral("DLO"))))
        changeFolder(QCoreApplication::applicationDirPath());

    // Each item holds its own path as data, and the folder is changed to it.
    connect(m_drives, &QComboBox::activated, this,
            [this](int index) { changeFolder(m_drives->itemData(index).toString()); });
    connect(m_folders, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Queued: the list is refilled, which deletes the item clicked.
        const QString target = item->data(Qt::UserRole).toString();
        QMetaObject::invokeMethod(
            this, [this, target] { changeFolder(target); }, Qt::QueuedConnection);
    });
    // The file list needs no queueing: fileClicked leaves the list as it is.
    connect(m_files, &QListWidget::itemClicked, this, &OpenSetDialog::fileClicked);
    connect(control<PictureButton>(QStringLiteral("OKTaste")), &PictureButton::clicked, this,
            &OpenSetDialog::takeSet);
    connect(control<PictureButton>(QStringLiteral("HelpPage")), &PictureButton::clicked, this,
            &OpenSetDialog::openHelp);
}

// Builds, in this order, the home folder, the program folder and the family volumes, each cleaned
// and given a trailing slash. An empty folder, "/" and duplicates are skipped, and "/" is appended
// last, so it is always present once.
QStringList OpenSetDialog::places(const GameState& state) {
    QStringList result;
    const auto add = [&result](const QString& folder) {
        const QString path = withSlash(QDir::cleanPath(folder));
        if (!folder.isEmpty() && path != QLatin1String("/") && !result.contains(path))
            result.append(path);
    };
    add(QDir::homePath());
    add(state.folders.programDir);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && isFamilyVolume(volume))
            add(volume.rootPath());
    }
    result.append(QStringLiteral("/"));
    return result;
}

void OpenSetDialog::fillPlaces() {
    m_drives->clear();
    for (const QString& place : places(m_state))
        m_drives->addItem(place, place);
}

// An empty, missing or unreadable folder returns false and changes nothing. Otherwise m_folder
// becomes the absolute cleaned path with a trailing slash.
bool OpenSetDialog::changeFolder(const QString& folder) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || !dir.isReadable())
        return false;
    m_folder = withSlash(QDir::cleanPath(dir.absolutePath()));

    m_folders->clear();
    // The parent entry is offered except at the root: "/a/b/" plus ".." cleans to "/a" and becomes
    // "/a/".
    if (m_folder != QLatin1String("/")) {
        auto* up = new QListWidgetItem(QStringLiteral("↑ .."), m_folders);
        up->setData(Qt::UserRole, withSlash(QDir::cleanPath(m_folder + QStringLiteral(".."))));
    }
    // Only readable subfolders are listed, sorted by name; each item carries its full path with a
    // trailing slash.
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(QStringLiteral("📁 ") + name, m_folders);
        item->setData(Qt::UserRole, m_folder + name + QLatin1Char('/'));
    }

    // Picture-set files, whatever the case of their ending. The game's DLO folder shows the
    // family's sets from the user folder and the game's own from the data tree as one list.
    m_files->clear();
    const QStringList filter{QStringLiteral("*.kxd")};
    const QDir::Filters readableFiles = QDir::Files | QDir::Readable;
    QStringList sets;
    if (dataFolderCopies(QStringLiteral("DLO/")).contains(m_folder)) {
        sets = dataFolderEntries(QStringLiteral("DLO/"), filter, readableFiles);
    } else {
        for (const QString& name :
             dir.entryList(filter, readableFiles, QDir::Name | QDir::IgnoreCase))
            sets.append(m_folder + name);
    }
    // Each item shows the file name and carries the full path, which fileClicked reads back.
    for (const QString& set : sets) {
        auto* item = new QListWidgetItem(QFileInfo(set).fileName(), m_files);
        item->setData(Qt::UserRole, set);
    }

    control<QLabel>(QStringLiteral("PfadAnzeigeFeld"))->setText(m_folder);
    const QString hint = pickText(folderHint, m_state.settings.language);
    if (!hint.isNull())
        control<QLabel>(QStringLiteral("Label2"))->setText(hint);

    // The drive list follows the folder: the longest place that holds it.
    int best = -1;
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString place = m_drives->itemData(i).toString();
        if (m_folder.startsWith(place) &&
            (best < 0 || place.size() > m_drives->itemData(best).toString().size()))
            best = i;
    }
    if (best >= 0)
        m_drives->setCurrentIndex(best);
    return true;
}

// The folder path is cut after the last slash: "/a/b/x.kxd" gives "/a/b/". The path label then
// shows the whole file path instead of the folder.
void OpenSetDialog::fileClicked(QListWidgetItem* item) {
    if (!item)
        return;
    m_state.pictureSet.setFilePath = item->data(Qt::UserRole).toString();
    m_state.pictureSet.setFolderPath = m_state.pictureSet.setFilePath.left(
        m_state.pictureSet.setFilePath.lastIndexOf(QLatin1Char('/')) + 1);
    m_state.pictureSet.setFileName = item->text();
    control<QLabel>(QStringLiteral("PfadAnzeigeFeld"))->setText(m_state.pictureSet.setFilePath);
    control(QStringLiteral("OKTaste"))->show();
    // A set straight at the root of a volume is unusual enough to be said.
    if (QStorageInfo(m_folder).rootPath() == QDir::cleanPath(m_folder)) {
        showNormalPointer();
        QMessageBox notice(QMessageBox::Information, windowTitle(),
                           m_state.pictureSet.setFolderPath + QStringLiteral(" / ") +
                               m_state.pictureSet.setFilePath,
                           QMessageBox::Ok, this);
        prepareMessageBox(notice);
        notice.exec();
    }
}

// The group is reset to 1 before the set is read; on success the card backs follow the catalogue
// type the set brought.
void OpenSetDialog::takeSet() {
    m_state.catalogue.currentGroup = 1;
    showNormalPointer();
    if (!readPictureSet(m_state)) {
        leave(); // a set that cannot be read: the standard catalogue, without a word
        return;
    }
    applyBackStyle(m_state, m_state.catalogue.catalogueType);
    finish(QDialog::Accepted);
}

// Runs for a plain exit and for an unreadable set alike, so the state changed by the constructor
// or by a failed read returns to the start data.
void OpenSetDialog::leave() {
    showNormalPointer();
    loadStartData(m_state, m_failure);
    finish(QDialog::Rejected);
}

void OpenSetDialog::openHelp() {
    showBusyPointer();
    InfoWindow help(m_state, sound(), InfoTopic::PictureGroups, this);
    help.openModal();
    showNormalPointer();
}

bool OpenSetDialog::eventFilter(QObject* watched, QEvent* event) {
    // Space or Enter on a list takes its current row, as a click does; a set chosen by key
    // hands the keyboard to OK.
    if (event->type() == QEvent::KeyPress && (watched == m_folders || watched == m_files)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* list = static_cast<QListWidget*>(watched);
            if (QListWidgetItem* item = list->currentItem()) {
                if (list == m_folders) {
                    const QString target = item->data(Qt::UserRole).toString();
                    QMetaObject::invokeMethod(
                        this,
                        [this, target] {
                            changeFolder(target);
                            m_folders->setCurrentRow(0); // the keyboard goes on in the new list
                        },
                        Qt::QueuedConnection);
                } else {
                    fileClicked(item);
                    control(QStringLiteral("OKTaste"))->setFocus(Qt::TabFocusReason);
                }
            }
            return true;
        }
    }
    // The release is passed on to the base class after the page has been opened.
    if (watched->objectName() == QLatin1String("Webadressen_2") &&
        event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        openDocument(setsAddress(m_state));
    return KlappixDialog::eventFilter(watched, event);
}
