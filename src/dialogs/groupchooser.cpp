/*
 * Builds the picture-group chooser in its two forms, the catalogue's groups or the family's own
 * photo groups, on one shared layout. A grid of thumbnails, one for each group up to MaxGroups,
 * selects a group. selectGroup then fills the preview: the large card with its paging buttons and
 * counters, a row of sample faces, the joker row and the bonus card. Everything is read from and
 * written to m_state.catalogue. OK stores the group in currentGroup, and leaving reads the start
 * data again. Pictures over a million pixels wait in m_photos and are decoded one per event-loop
 * turn once the window has been painted.
 */
#include "groupchooser.h"

#include "dialogs/infowindow.h"
#include "dialogs/ownphotosdialog.h"
#include "engine/random.h"
#include "files/catalogue.h"
#include "files/namelist.h"
#include "files/owngroups.h"
#include "files/pathresolver.h"
#include "files/picturefiles.h"
#include "files/picturenames.h"
#include "files/settings.h"
#include "files/startup.h"
#include "paging.h"
#include "widgets/accessibility.h"
#include "widgets/cursors.h"
#include "widgets/messagebox.h"
#include "widgets/picturebutton.h"
#include "widgets/style.h"
#include "widgets/units.h"
#include "widgets/windowtexts.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// Above this many pixels a picture is a photo: decoding it takes tens of milliseconds.
constexpr qint64 LargePicture = 1000 * 1000;

// The value is the border flag alone; the white of those fields comes from each spec's background.
constexpr int White = ControlFlag::Border;

// Everything both choosers have in the same place.
const ControlSpec sharedRows[] = {
    headingPicture(4215, 975, 3960),
    {.name = "Text2_Inhalt",
     .kind = ControlKind::Label,
     .left = 3960,
     .top = 1080,
     .width = 7695,
     .height = 1215,
     .text = "Thema",
     .fontSize = 9.75,
     .flags = ControlFlag::WordWrap | ControlFlag::TopLeft,
     .background = Colors::White},
    {.name = "Text1_Titel",
     .kind = ControlKind::Label,
     .left = 3960,
     .top = 2400,
     .width = 4395,
     .height = 330,
     .text = "Thema",
     .fontSize = 9.75,
     .flags = White | ControlFlag::Bold,
     .background = Colors::White},
    {.name = "Karte",
     .kind = ControlKind::Picture,
     .left = 6720,
     .top = 2880,
     .width = 1575,
     .height = 1935,
     .flags = ControlFlag::Stretch},
    pictureButton("PfeilLi10", 4080, 4920, "10-Li_normal.jpg", "10-Li_gedrückt.jpg"),
    pictureButton("Image4", 4920, 4920, "05-Li_normal.jpg", "05-Li_gedrückt.jpg"),
    pictureButton("Image1", 5760, 4920, "01-Li_normal.jpg", "01-Li_gedrückt.jpg"),
    {.name = "AnzeigenFeld",
     .kind = ControlKind::Label,
     .left = 6720,
     .top = 4920,
     .width = 1575,
     .height = 375,
     .fontSize = 12,
     .flags = White | ControlFlag::Centred | ControlFlag::Bold,
     .background = Colors::White,
     .tooltip = "laufendes Bild"},
    {.name = "Bilderzahl",
     .kind = ControlKind::Label,
     .left = 6720,
     .top = 5280,
     .width = 1575,
     .height = 375,
     .fontSize = 12,
     .flags = White | ControlFlag::Centred | ControlFlag::Bold,
     .background = Colors::White,
     .tooltip = "zum letzten Bild"},
    pictureButton("Image5", 8520, 4920, "01-Re_normal.jpg", "01-Re_gedrückt.jpg"),
    pictureButton("Image2", 9360, 4920, "05-Re_normal.jpg", "05-Re_gedrückt.jpg"),
    pictureButton("PfeilRe10", 10200, 4920, "10-Re_normal.jpg", "10-Re_gedrückt.jpg"),
    {.name = "Text2",
     .kind = ControlKind::Label,
     .left = 4200,
     .top = 5640,
     .width = 6495,
     .height = 255,
     .text = "Beispielkarten",
     .fontSize = 8.25,
     .font = "Arial Narrow",
     .foreground = Colors::Accent},
    {.name = "Text3",
     .kind = ControlKind::Label,
     .left = 3960,
     .top = 6840,
     .width = 1095,
     .height = 255,
     .text = "Bonuskarte",
     .fontSize = 8.25,
     .font = "Arial Narrow",
     .foreground = Colors::Accent},
    {.name = "Text4",
     .kind = ControlKind::Label,
     .left = 5040,
     .top = 6840,
     .width = 1095 * 2,
     .height = 255,
     .text = "Jokerkarte(n)",
     .fontSize = 8.25,
     .font = "Arial Narrow",
     .foreground = Colors::Accent},
    {.name = "BonusBild",
     .kind = ControlKind::Picture,
     .left = 3960,
     .top = 7080,
     .width = 855,
     .height = 975,
     .flags = ControlFlag::Stretch},
    // One fixed credit line that fills the empty end of a short joker row.
    {.name = "Label1_0",
     .kind = ControlKind::Label,
     .left = 5880,
     .top = 7320,
     .width = 5775,
     .height = 375,
     .text = "Bilder: Klappix-Werkstatt · Emoji-Grafik: Noto Color Emoji (Apache 2.0)",
     .fontSize = 8.25,
     .flags = ControlFlag::Hidden | ControlFlag::Centred,
     .foreground = Colors::Accent},
    {.name = "Label1_1",
     .kind = ControlKind::Label,
     .left = 6720,
     .top = 7200,
     .width = 4935,
     .height = 615,
     .text = "Bilder: Klappix-Werkstatt · Emoji-Grafik: Noto Color Emoji (Apache 2.0)",
     .fontSize = 8.25,
     .flags = ControlFlag::Hidden | ControlFlag::Centred | ControlFlag::WordWrap,
     .foreground = Colors::Accent},
    {.name = "Text5",
     .kind = ControlKind::Label,
     .left = 120,
     .top = 8160,
     .width = 11535,
     .height = 375,
     .fontSize = 8.25,
     .font = "Arial Narrow",
     .foreground = Colors::Accent},
    pictureButton("HelpPage", 9480, 120, "Button09n.jpg", "Button09g.jpg"),
    pictureButton("OKTaste", 10200, 120, "JaN.jpg", "JaG.jpg"),
    exitPicture(10920),
};

// The group's text field beside the large card. The private twin builds it hidden, since its two
// own buttons stand there, and showLargePicture writes it only for the standard chooser.
ControlSpec groupTextRow(bool hidden) {
    return {.name = "BilderText",
            .kind = ControlKind::Label,
            .left = 8400,
            .top = 2400,
            .width = 3255,
            .height = 2295,
            .text = "Bildertext",
            .fontSize = 9,
            .flags = White | ControlFlag::WordWrap | ControlFlag::TopLeft |
                     (hidden ? ControlFlag::Hidden : 0),
            .background = Colors::White};
}
// The card total that setCountTexts writes. The private twin places it 120 units further left.
ControlSpec maxLabel(int left) {
    return {.name = "MaxLabel",
            .kind = ControlKind::Label,
            .left = left,
            .top = 2760,
            .width = 2655,
            .height = 975,
            .text = "START",
            .fontSize = 11.25,
            .flags = ControlFlag::Centred | ControlFlag::Bold | ControlFlag::WordWrap,
            .foreground = Colors::Accent};
}
// The instruction to click OK; the private twin places it 120 units higher.
ControlSpec instruction(int top) {
    return {.name = "Text1",
            .kind = ControlKind::Label,
            .left = 3960,
            .top = top,
            .width = 2535,
            .height = 855,
            .fontSize = 9,
            .flags = ControlFlag::Centred | ControlFlag::Bold | ControlFlag::WordWrap};
}

// The private twin's own two buttons stand where its hidden BilderText would be.
ControlSpec ownGroupButton(const char* name, int top, const char* text) {
    // privateRows places the two buttons at 2400 and 3000, inside the area the hidden BilderText
    // would cover from 2400 to 4695.
    return {.name = name,
            .kind = ControlKind::PushButton,
            .left = 8400,
            .top = top,
            .width = 3255,
            .height = 495,
            .text = text,
            .fontSize = 9,
            .flags = ControlFlag::Bold,
            .background = Colors::LightBlue};
}

const ControlSpec standardRows[] = {groupTextRow(false), maxLabel(3960), instruction(3840)};
const ControlSpec privateRows[] = {groupTextRow(true), maxLabel(3840), instruction(3720),
                                   ownGroupButton("NeueGruppe", 2400, "Neue Gruppe aus Fotos"),
                                   ownGroupButton("GruppeEntfernen", 3000, "Gruppe entfernen")};

// Applied only for the private twin, late in the constructor, over the captions given in
// privateRows.
const WindowText ownGroupTexts[] = {
    {"NeueGruppe",
     TextSlot::Caption,
     {"Neue Gruppe aus Fotos …", "New group from photos …", "Nuevo grupo de fotos …",
      "Nouveau groupe de photos …", "Nieuwe groep van foto's …"}},
    {"GruppeEntfernen",
     TextSlot::Caption,
     {"Diese Gruppe entfernen …", "Remove this group …", "Eliminar este grupo …",
      "Supprimer ce groupe …", "Deze groep verwijderen …"}},
};
// Asked before a group goes; %1 is its name, or its number (removeNumberedQuestion) for a group
// listed without one.
const LangText removeQuestion = {
    "Die eigene Gruppe „%1“ aus dem Spiel entfernen? Die Fotos, aus denen sie gemacht wurde, "
    "bleiben, wo sie sind.",
    "Remove own group “%1” from the game? The photos it was made from stay where they are.",
    "¿Eliminar del juego el grupo propio «%1»? Las fotos con las que se hizo se quedan donde "
    "están.",
    "Supprimer du jeu le groupe personnel « %1 » ? Les photos dont il est fait restent où elles "
    "sont.",
    "Eigen groep ‘%1’ uit het spel verwijderen? De foto's waarvan hij gemaakt is, blijven waar ze "
    "zijn."};
// Used when groupName is empty: %1 is then the group's number, without the quotes that surround a
// name.
const LangText removeNumberedQuestion = {
    "Die eigene Gruppe %1 aus dem Spiel entfernen? Die Fotos, aus denen sie gemacht wurde, "
    "bleiben, wo sie sind.",
    "Remove own group %1 from the game? The photos it was made from stay where they are.",
    "¿Eliminar del juego el grupo propio %1? Las fotos con las que se hizo se quedan donde están.",
    "Supprimer du jeu le groupe personnel %1 ? Les photos dont il est fait restent où elles sont.",
    "Eigen groep %1 uit het spel verwijderen? De foto's waarvan hij gemaakt is, blijven waar ze "
    "zijn."};
// Index 0 is yes and index 1 is no; removeGroup makes no the default.
const LangText yesNo[] = {{"Ja", "Yes", "Sí", "Oui", "Ja"}, {"Nein", "No", "No", "Non", "Nee"}};

// Who made the game's own drawn pictures; shown with those groups only.
constexpr LangText credit = {
    "Bilder: Klappix-Werkstatt · Emoji-Grafik: Noto Color Emoji (Apache 2.0)",
    "Pictures: Klappix workshop · Emoji graphics: Noto Color Emoji (Apache 2.0)",
    "Imágenes: taller Klappix · Gráficos emoji: Noto Color Emoji (Apache 2.0)",
    "Images : atelier Klappix · Emoji : Noto Color Emoji (Apache 2.0)",
    "Plaatjes: Klappix-werkplaats · Emoji: Noto Color Emoji (Apache 2.0)"};

// Captions and tooltips common to both twins. The back-by-one tooltip comes from standardBack1 or
// privateBack1 instead.
const WindowText sharedTexts[] = {
    {"Text1",
     TextSlot::Caption,
     {"Neue Gruppe? Auf den grünen Haken klicken.", "New group chosen? Click the green tick.",
      "¿Nuevo grupo? Haz clic en la marca verde.", "Nouveau groupe ? Cliquez sur la coche verte.",
      "Nieuwe groep? Klik op het groene vinkje."}},
    {"Text2",
     TextSlot::Caption,
     {"Beispielkarten aus der Gruppe", "Some of the group's pictures.",
      "Algunas imágenes del grupo.", "Exemples de cartes du groupe",
      "Voorbeeldkaarten uit de groep"}},
    {"Text3",
     TextSlot::Caption,
     {"Bonuskarte", "Bonus card", "Bonificación", "Carte bonus", "Bonus"}},
    {"Text4",
     TextSlot::Caption,
     {"Jokerkarte(n)", "Joker card(s)", "Naipes comodín", "Carte(s) joker", "Joker(s)"}},
    {"AnzeigenFeld",
     TextSlot::Tooltip,
     {"laufendes Bild", "current picture", "imagen actual", "image actuelle", "huidig plaatje"}},
    {"Bilderzahl",
     TextSlot::Tooltip,
     {"zum letzten Bild", "to the last picture", "a la última imagen", "à la dernière image",
      "naar het laatste plaatje"}},
    {"Label1_0", TextSlot::Caption, credit},
    {"Label1_1", TextSlot::Caption, credit},
    {"OKTaste",
     TextSlot::Tooltip,
     {" Auswahl annehmen ", " Accept choice ", " Aceptar selección ", " Accepter la sélection ",
      " Maak een selectie "}},
    {"HelpPage", TextSlot::Tooltip, {" Hilfe ", " Help ", " Ayuda ", " L'aide ", " Help-pagina "}},
    {"Image4",
     TextSlot::Tooltip,
     {" 5 Bilder zurück ", " 5 backward ", " 5 hacia atrás ", " 5 images retour ", " 5 terug "}},
    {"PfeilLi10",
     TextSlot::Tooltip,
     {" 10 Bilder zurück ", " 10 backward ", " 10 hacia atrás ", " 10 images retour ",
      " 10 terug "}},
    {"Image5",
     TextSlot::Tooltip,
     {" 1 Bild vor ", " 1 forward ", " 1 hacia adelante ", " 1 image en avant ", " 1 vooruit "}},
    {"Image2",
     TextSlot::Tooltip,
     {" 5 Bilder vor ", " 5 forward ", " 5 hacia adelante ", " 5 images en avant ", " 5 vooruit "}},
    {"PfeilRe10",
     TextSlot::Tooltip,
     {" 10 Bilder vor ", " 10 forward ", " 10 hacia adelante ", " 10 images en avant ",
      " 10 vooruit "}},
};

// The private twin drops the blank after the French tooltip.
const WindowText standardBack1[] = {
    {"Image1",
     TextSlot::Tooltip,
     {" 1 Bild zurück ", " 1 backward ", " 1 hacia atrás ", " 1 image retour ", " 1 terug "}}};
const WindowText privateBack1[] = {
    {"Image1",
     TextSlot::Tooltip,
     {" 1 Bild zurück ", " 1 backward ", " 1 hacia atrás ", " 1 image retour", " 1 terug "}}};

// The exit picture's tooltip. The standard chooser applies it again, through the Verlassen row,
// once the settings have been read.
const LangText exitTip = {" Verlassen ", " Exit", " Salida", " Quitter ", " Exit "};

// For screen readers: the count that jumps to the last picture shows only a number.
const WindowText keyTexts[] = {
    {"Bilderzahl",
     TextSlot::AccessibleName,
     {"Zum letzten Bild", "To the last picture", "A la última imagen", "À la dernière image",
      "Naar het laatste plaatje"}},
};

// Text5 reads before + N + after.
const LangText groupsBefore = {"Es gibt ", "There are ", "Existen ", "Il y a ", "Er zijn "};
// Text5 reads groupsBefore, then the group count as read, then this text; that count is not cut to
// the maximum.
const LangText groupsAfter = {
    " Bildthemen. Maximale Zahl ist 45 Themen.", " Subjects. Maximum of Subjects possible, 45.",
    " temas. El máximo de temas posible es 45.", " sujets. Le maximum possible est de 45 sujets.",
    " onderwerpen. De maximaal mogelijke hoeveelheid is 45."};
// MaxLabel shows this text, a line break and totalPictures; the private twin uses
// privateCardsLabel instead.
const LangText cardsLabel = {"Menge der Karten: ", "Maximum of cards: ", "Cantidad de imágenes: ",
                             "Quantité d'images: ", "Aantal plaatjes: "};
const LangText privateCardsLabel = {
    "Menge privater Karten: ", "Maximum of private cards: ", "Cantidad de imágenes: ",
    "Quantité d'images: ", "Aantal plaatjes: "};
// AnzeigenFeld shows this text, one blank and the picture number, so picture 3 reads "Pic.:  3" in
// English.
const LangText pictureLabel = {"Bild: ", "Pic.: ", "Im: ", "Im: ", "B.: "};
// Standard chooser only: BilderText shows this text followed by the group's text.
const LangText groupLabel = {
    "Diese Bildergruppe: ", "This Subject: ", "Este tema: ", "Ce sujet: ", "Het thema: "};
// Hover text over a standard thumbnail: the group's text, this text, the count and a closing
// bracket, such as "… (Pics in this group: 12)".
const LangText countLabel = {
    " (Bilderzahl: ", " (Pics in this group: ", " (Imagenes: ", " (Images: ", " (Beelden: "};
// Over a private thumbnail: before + count + after.
const LangText privateCountBefore = {
    " Bilderzahl: ", " Pics in this group: ", " Imagenes: ", " Images: ", " (Beelden: "};
// Over a private thumbnail the hover text is privateCountBefore, the count and this text, such as
// " Pics in this group: 12 - Private ".
const LangText privateCountAfter = {" -  Privat ", " - Private ", " - Privado", " - Privé ",
                                    " - Privé "};

// The two choosers and the photo window share their heading: each is named for itself.
const LangText standardTitle = {"Bildergruppe wählen", "Choose a picture group",
                                "Elegir un grupo de imágenes", "Choisir un groupe d'images",
                                "Een plaatjesgroep kiezen"};
const LangText privateTitle = {"Eigene Bildergruppe wählen", "Choose an own picture group",
                               "Elegir un grupo de imágenes propio",
                               "Choisir un groupe d'images privé",
                               "Een eigen plaatjesgroep kiezen"};

// Both twins share sharedRows as layout and sharedTexts as texts. They differ in name, title and
// their own rows.
const DialogDescription standardChooser = {.name = "BilderWahl1",
                                           .width = 11760,
                                           .height = 8640,
                                           .heading = "Y_Thema",
                                           .title = &standardTitle,
                                           .exitTip = &exitTip,
                                           .layout = sharedRows,
                                           .controls = standardRows,
                                           .texts = sharedTexts};

const DialogDescription privateChooser = {.name = "BilderWahl2",
                                          .width = 11760,
                                          .height = 8640,
                                          .heading = "Y_Thema",
                                          .title = &privateTitle,
                                          .exitTip = &exitTip,
                                          .layout = sharedRows,
                                          .controls = privateRows,
                                          .texts = sharedTexts};

// Names of the generated controls: stem, underscore and index, as in Bild2_0 or Jokerbild_3.
QString rowName(const char* stem, int i) {
    return QString::fromLatin1(stem) + QLatin1Char('_') + QString::number(i);
}

// A caption wider than its place (the French bonus caption) gets a smaller font, not cut off.
void shrinkToFit(QLabel* label, int zoomPercent) {
    // Lowers the font by a quarter point, scaled by the zoom, while the text is wider than the
    // label and the size is above six scaled points. At that floor the loop stops even if the text
    // is still wider.
    QFont font = label->font();
    while (font.pointSizeF() > zoomedPoints(6, zoomPercent) &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
        font.setPointSizeF(font.pointSizeF() - zoomedPoints(0.25, zoomPercent));
        label->setFont(font);
    }
}

// Thumbnails are numbered from 1, like the groups, so group k's thumbnail is Bild_k; eventFilter
// reads k back from this name.
QString thumbnailName(int k) {
    return rowName("Bild", k);
}

} // namespace

// Builds the generated controls, loads this twin's catalogue and selects the first group, then
// wires mouse, keyboard and buttons. If the standard chooser's start data cannot be loaded, it
// returns early with m_loaded false, before any of the wiring.
PictureGroupChooser::PictureGroupChooser(GameState& state, SoundPlayer& sound, RandomSource& random,
                                         CatalogueFailure& failure, bool isPrivate, QWidget* parent)
    : KlappixDialog(state, sound, isPrivate ? privateChooser : standardChooser, parent),
      m_state(state), m_random(random), m_failure(failure), m_private(isPrivate) {
    // Thumbnails in five columns of nine rows, the sample row, the joker row.
    std::vector<QByteArray> names;
    std::vector<ControlSpec> rows;
    // names holds the objectName bytes that the specs point into. The reserve keeps them from
    // moving while rows refers to them, up to addControls.
    names.reserve(MaxGroups + Samples + JokerPlaces);
    // Group k sits in column (k - 1) % 5 and row (k - 1) / 5, so group 7 is at left 840, top 960.
    // All thumbnails start hidden; loadThumbnails shows those of existing groups.
    for (int k = 1; k <= MaxGroups; ++k) {
        names.push_back(thumbnailName(k).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Picture,
                        .left = 120 + 720 * ((k - 1) % 5),
                        .top = 120 + 840 * ((k - 1) / 5),
                        .width = 735,
                        .height = 855,
                        .flags = ControlFlag::Stretch | ControlFlag::Hidden});
    }
    // Sample places are numbered from 0 and stand 840 units apart, starting at 4200.
    for (int i = 0; i < Samples; ++i) {
        names.push_back(rowName("Bild2", i).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Picture,
                        .left = 4200 + 840 * i,
                        .top = 5880,
                        .width = 735,
                        .height = 855,
                        .flags = ControlFlag::Stretch});
    }
    // Joker places start at 4920, 840 units apart. Place 0 ends at 5775 and place 1 at 6615, just
    // before where the two credit lines begin (5880 and 6720).
    for (int i = 0; i < JokerPlaces; ++i) {
        names.push_back(rowName("Jokerbild", i).toLatin1());
        rows.push_back({.name = names.back().constData(),
                        .kind = ControlKind::Picture,
                        .left = 4920 + 840 * i,
                        .top = 7080,
                        .width = 855,
                        .height = 975,
                        .flags = ControlFlag::Stretch});
    }
    addControls(rows);
    // The credit lines lie over the empty end of the joker row.
    control(QStringLiteral("Label1_0"))->raise();
    // Both credit lines are raised because the joker places were added after them and would
    // otherwise lie on top.
    control(QStringLiteral("Label1_1"))->raise();
    // Looked up once here, since showLargePicture uses it on every page step.
    m_largeCard = control<PictureBox>(QStringLiteral("Karte"));
    // The back-by-one tooltip is applied per twin, since sharedTexts leaves it out.
    applyWindowTexts(this, m_private ? privateBack1 : standardBack1, state.settings.language);

    // Loading, step 2: the catalogue this chooser shows, read fresh.
    if (m_private) {
        // The private twin reads its groups with readPrivatePictures. Its Text5 and MaxLabel are
        // written from the counts in the state just before that read.
        state.catalogue.catalogueSource = CatalogueSource::Catalogue;
        setCountTexts(state.catalogue.groupCount);
        readPrivatePictures(state);
    } else {
        // A failed start load leaves the window unbuilt past this point: no group is selected and
        // nothing is connected, and m_loaded records the failure.
        if (!loadStartData(state, failure)) {
            m_loaded = false;
            return;
        }
        // The settings just read may name another language than the one the base set.
        showHeading();
        const WindowText exitRow[] = {{"Verlassen", TextSlot::Tooltip, exitTip}};
        applyWindowTexts(this, exitRow, state.settings.language);
        applyWindowTexts(this, description().texts, state.settings.language);
        applyWindowTexts(this, standardBack1, state.settings.language);
        setCountTexts(state.catalogue.groupCount); // N as read, before the cut to 45
    }

    // Shrunk only after all texts are applied, so the width of the language in force decides the
    // size.
    for (const char* caption : {"Text2", "Text3", "Text4"})
        shrinkToFit(control<QLabel>(QString::fromLatin1(caption)), state.zoom.percent);

    // The busy pointer covers reading the first group's picture names and pictures.
    showBusyPointer();
    m_selectedGroup = 1;
    m_shownPicture = 1;
    // The private twin opens on a group just made from photos (currentGroup), else on group 1.
    const int first = m_private && state.catalogue.currentGroup >= 1 &&
                              state.catalogue.currentGroup <= MaxGroups &&
                              state.catalogue.currentGroup <= state.catalogue.groupCount
                          ? state.catalogue.currentGroup
                          : 1;
    // For the private twin, currentGroup counts only when it lies within 1..groupCount and within
    // MaxGroups. A currentGroup of 4 with 3 groups opens on group 1.
    selectGroup(first);
    showNormalPointer();

    // The cap comes after Text5 was written, so Text5 shows the count as read while only MaxGroups
    // thumbnails are loaded.
    if (state.catalogue.groupCount > MaxGroups)
        state.catalogue.groupCount = MaxGroups;
    loadThumbnails();

    // Pointers and what reacts to the mouse.
    setMouseTracking(true);
    const QCursor hand = openHandCursor(state.folders);
    for (int k = 1; k <= MaxGroups; ++k) {
        auto* thumbnail = control<PictureBox>(thumbnailName(k));
        thumbnail->setCursor(hand);
        thumbnail->setMouseTracking(true);
        // The filter swaps the cursors, shows the hover text and handles the count label.
        thumbnail->installEventFilter(this);
        connect(thumbnail, &PictureBox::clicked, this, [this, k] { selectGroup(k); });
    }
    auto* count = control<QLabel>(QStringLiteral("Bilderzahl"));
    count->setCursor(hand);
    // Bilderzahl gets the filter for its left-button release, which jumps to the last picture.
    count->installEventFilter(this);

    // The keyboard: the thumbnails first (those of the groups there are), then the paging with
    // the count's jump to the last picture, help, OK and exit; it starts on the first group.
    QList<QWidget*> thumbnails;
    for (int k = 1; k <= MaxGroups; ++k) {
        auto* thumbnail = control(thumbnailName(k));
        // The selected group is the checked one: it shows only by its preview.
        addKeyControl(thumbnail, QAccessible::RadioButton, [this, k] { selectGroup(k); });
        // Only m_selectedGroup is marked checked, and selectGroup set it just before.
        setAccessibleChecked(thumbnail, k == m_selectedGroup);
        thumbnails.append(thumbnail);
    }
    // The count label acts as a button for the keyboard too, calling toLastPicture just as its
    // mouse release does.
    addKeyControl(
        count, QAccessible::Button, [this] { toLastPicture(); }, control(QStringLiteral("Image1")));
    setKeyOrder(thumbnails);
    setFirstFocus(thumbnails.first());
    applyWindowTexts(this, keyTexts, state.settings.language);

    // The single steps act as soon as the button goes down, the others on the click.
    connect(control<PictureButton>(QStringLiteral("Image1")), &PictureButton::pressed, this,
            [this] { page(-1); });
    connect(control<PictureButton>(QStringLiteral("Image5")), &PictureButton::pressed, this,
            [this] { page(1); });
    // The five- and ten-picture steps: a negative step goes back, a positive one forward.
    const std::pair<const char*, int> clickSteps[] = {
        {"Image4", -5}, {"Image2", 5}, {"PfeilLi10", -10}, {"PfeilRe10", 10}};
    // delta = delta copies the step into each lambda, which outlives the loop's binding.
    for (const auto& [name, delta] : clickSteps)
        connect(control<PictureButton>(QString::fromLatin1(name)), &PictureButton::clicked, this,
                [this, delta = delta] { page(delta); });
    connect(control<PictureButton>(QStringLiteral("OKTaste")), &PictureButton::clicked, this,
            &PictureGroupChooser::takeGroup);
    connect(control<PictureButton>(QStringLiteral("HelpPage")), &PictureButton::clicked, this,
            &PictureGroupChooser::openHelp);
    // Only the private twin has NeueGruppe and GruppeEntfernen; their texts and handlers are set
    // here.
    if (m_private) {
        applyWindowTexts(this, ownGroupTexts, state.settings.language);
        connect(control<QPushButton>(QStringLiteral("NeueGruppe")), &QPushButton::clicked, this,
                &PictureGroupChooser::makeGroup);
        connect(control<QPushButton>(QStringLiteral("GruppeEntfernen")), &QPushButton::clicked,
                this, &PictureGroupChooser::removeGroup);
    }
}

// Opens the photo window modally. On acceptance the groups are read again, and currentGroup, as
// the photo window left it, becomes the selected group. Any other result changes nothing here.
void PictureGroupChooser::makeGroup() {
    OwnPhotosDialog window(m_state, sound(), this);
    if (window.openModal() == QDialog::Accepted)
        showPrivateGroups(m_state.catalogue.currentGroup);
}

// Asks before removing the selected own group, and only Yes goes on. If removeOwnGroup fails,
// nothing else happens. If no private pictures can be read afterwards, the window closes through
// leave.
void PictureGroupChooser::removeGroup() {
    const QString& language = m_state.settings.language;
    // An unknown language falls back to the code "E", so the question and its buttons always have
    // text.
    const QString known = languageColumn(language) < 0 ? QStringLiteral("E") : language;
    const QString name = groupName(m_selectedGroup);
    const QString text = name.isEmpty()
                             ? pickText(removeNumberedQuestion, known).arg(m_selectedGroup)
                             : pickText(removeQuestion, known).arg(name);
    QMessageBox question(QMessageBox::Question, windowTitle(), text, QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("GruppeEntfernenFrage"));
    prepareMessageBox(question);
    QPushButton* yes = question.addButton(pickText(yesNo[0], known), QMessageBox::YesRole);
    // No is the default button, so Enter keeps the group.
    question.setDefaultButton(question.addButton(pickText(yesNo[1], known), QMessageBox::NoRole));
    // The normal pointer is shown while the question waits for an answer.
    showNormalPointer();
    question.exec();
    if (question.clickedButton() != yes)
        return;
    // removeOwnGroup gets the own-groups root, the resolved path of Private.dat and the group
    // number.
    if (!removeOwnGroup(ownGroupsRoot(m_state),
                        resolvePath(m_state.folders.programDir + QStringLiteral("Private.dat")),
                        m_selectedGroup))
        return;
    // The last group gone: nothing left to choose, the way out as by the exit picture.
    if (!readPrivatePictures(m_state)) {
        leave();
        return;
    }
    // Keeps the same number selected, or the new last group when the last one went. Removing group
    // 5 of 5 selects 4; removing group 2 of 5 selects the group now numbered 2.
    showPrivateGroups(qMin(int(m_selectedGroup), int(m_state.catalogue.groupCount)));
}

// Reads the private catalogue again, rewrites the count texts and redraws the grid and the preview
// from it.
void PictureGroupChooser::showPrivateGroups(int select) {
    showBusyPointer();
    readPrivatePictures(m_state);
    setCountTexts(m_state.catalogue.groupCount);
    if (m_state.catalogue.groupCount > MaxGroups)
        m_state.catalogue.groupCount = MaxGroups;
    // Every thumbnail is cleared and hidden first, so the places of groups that no longer exist do
    // not keep their old pictures; loadThumbnails shows the rest again.
    for (int k = 1; k <= MaxGroups; ++k) {
        auto* thumbnail = control<PictureBox>(thumbnailName(k));
        thumbnail->clearPicture();
        thumbnail->hide();
    }
    loadThumbnails();
    // The requested group is clamped into 1..groupCount before selecting.
    selectGroup(qBound(1, select, int(m_state.catalogue.groupCount)));
    showNormalPointer();
}

// For an unknown language both labels keep their text. Otherwise MaxLabel reads, for example,
// "Maximum of cards: " on one line and " 540" on the next.
void PictureGroupChooser::setCountTexts(qint16 groupsAsRead) {
    const QString& language = m_state.settings.language;
    if (languageColumn(language) < 0)
        return;
    control<QLabel>(QStringLiteral("Text5"))
        ->setText(pickText(groupsBefore, language) + QString::number(groupsAsRead) +
                  pickText(groupsAfter, language));
    // Qt breaks a label's line at '\n' (the designed text used a carriage return).
    control<QLabel>(QStringLiteral("MaxLabel"))
        ->setText(pickText(m_private ? privateCardsLabel : cardsLabel, language) +
                  QStringLiteral("\n ") + QString::number(m_state.catalogue.totalPictures));
}

// Works in two passes. Every existing group's thumbnail is first shown, named and given its
// tooltip, and only then are the face pictures loaded, the large ones queued by showPicture.
void PictureGroupChooser::loadThumbnails() {
    const int groups = qBound(0, int(m_state.catalogue.groupCount), MaxGroups);
    for (int g = 1; g <= groups; ++g) {
        QWidget* thumbnail = control(thumbnailName(g));
        thumbnail->show();
        // Named by its title, the name a family gave its own group; by its folder without one.
        const QString title = groupName(g);
        // Without a title, the folder's second-to-last part after splitting at '/' is used. A
        // folder stored as "Bilder/Tiere/" gives "Tiere", the part before the closing slash.
        const QString name =
            title.isEmpty()
                ? m_state.catalogue.groupFolder.value(g).section(QLatin1Char('/'), -2, -2)
                : title;
        thumbnail->setAccessibleName(name);
        thumbnail->setToolTip(plainToolTip(name));
    }
    for (int g = 1; g <= groups; ++g)
        showPicture(control<PictureBox>(thumbnailName(g)), faceFile(g, 1));
}

// Trimmed, so a title of blanks counts as no name.
QString PictureGroupChooser::groupName(int group) const {
    return m_state.catalogue.groupTitle.value(group).trimmed();
}

// Any group outside 1..size-1 of groupPictureCount counts 0 pictures, group 0 included.
qint16 PictureGroupChooser::pictureCount(int group) const {
    return group >= 1 && group < m_state.catalogue.groupPictureCount.size()
               ? m_state.catalogue.groupPictureCount[group]
               : qint16(0);
}

// A group without a card prefix gives a null file name, which showPicture refuses. Face 0 is the
// bonus card (showBonusPicture), and faces from 1 are the cards.
QString PictureGroupChooser::faceFile(int group, qint16 n) const {
    const QString stem = m_state.catalogue.groupCardPrefix.value(group);
    return stem.isEmpty() ? QString() : chooserPictureFile(m_state, qint16(group), stem, n);
}

// Returns whether the box has, or will get, the picture. The size is read from the file without
// decoding it. Up to LargePicture pixels the picture loads at once: 1000 x 1000 still does, while
// 1200 x 900 (1 080 000 pixels) is queued. The product is taken in 64 bits so that very large
// sizes do not overflow.
bool PictureGroupChooser::showPicture(PictureBox* box, const QString& file) {
    // A newer picture for the box replaces one still waiting.
    m_photos.erase(std::remove_if(m_photos.begin(), m_photos.end(),
                                  [box](const auto& entry) { return entry.first == box; }),
                   m_photos.end());
    // An empty file name, or a file whose size cannot be read, leaves the box showing what it had
    // and returns false.
    if (file.isEmpty())
        return false;
    const QSize size = QImageReader(file).size();
    if (!size.isValid())
        return false;
    if (qint64(size.width()) * size.height() <= LargePicture)
        return box->loadPicture(file);
    m_photos.append({box, file});
    // A timer is started only when the queue was empty and loading has begun. Otherwise a
    // loadNextPhoto chain is already running, or startLoadingPhotos will start one.
    if (m_photosStarted && m_photos.size() == 1)
        QTimer::singleShot(0, this, &PictureGroupChooser::loadNextPhoto);
    return true;
}

// Runs once, from the first paint or from the timer set in showEvent, whichever comes first.
void PictureGroupChooser::startLoadingPhotos() {
    if (m_photosStarted)
        return;
    m_photosStarted = true;
    if (!m_photos.isEmpty())
        QTimer::singleShot(0, this, &PictureGroupChooser::loadNextPhoto);
}

// Decodes one queued photo and schedules the next with a zero timer, so other events are handled
// between two decodes.
void PictureGroupChooser::loadNextPhoto() {
    if (m_photos.isEmpty())
        return;
    const auto [box, file] = m_photos.takeFirst();
    box->loadPicture(file);
    if (!m_photos.isEmpty())
        QTimer::singleShot(0, this, &PictureGroupChooser::loadNextPhoto);
}

void PictureGroupChooser::paintEvent(QPaintEvent* event) {
    // The base class paints first, so the window is drawn before the first photo decode is
    // scheduled.
    KlappixDialog::paintEvent(event);
    startLoadingPhotos(); // the window is on screen: now the photos
}

void PictureGroupChooser::showEvent(QShowEvent* event) {
    KlappixDialog::showEvent(event);
    // Should no paint come (a hidden screen), the photos load all the same.
    QTimer::singleShot(100, this, &PictureGroupChooser::startLoadingPhotos);
}

// Every change of group passes through here. It resets the paging to picture 1, reads the group's
// picture names and moves the checked mark. It then redraws the large card, title, count, jokers,
// samples and bonus card.
void PictureGroupChooser::selectGroup(int k) {
    // The credit lines are hidden for every group; showJokers shows one again where it applies.
    control(QStringLiteral("Label1_0"))->hide();
    control(QStringLiteral("Label1_1"))->hide();
    m_selectedGroup = qint16(k);
    m_shownPicture = 1;
    // The picture names must be read before showLargePicture, which names picture n from entry n -
    // 1.
    m_pictureNames = readPictureNames(m_state, m_selectedGroup);
    for (int g = 1; g <= MaxGroups; ++g) {
        if (QWidget* thumbnail = findChild<QWidget*>(thumbnailName(g)))
            setAccessibleChecked(thumbnail, g == k);
    }
    showLargePicture(1);
    // An own group listed without a name is only "private".
    const QString title =
        m_private && groupName(k).isEmpty()
            ? QStringLiteral(" - Private - ")
            : QLatin1Char(' ') + m_state.catalogue.groupTitle.value(k) + QStringLiteral("  ");
    // A named group shows as a blank, the title and two blanks; an own group without a name shows
    // " - Private - ".
    control<QLabel>(QStringLiteral("Text1_Titel"))->setText(title);
    // The picture count in brackets, such as "(12)"; a click on it goes to the last picture.
    control<QLabel>(QStringLiteral("Bilderzahl"))
        ->setText(QLatin1Char('(') + QString::number(pictureCount(k)) + QLatin1Char(')'));
    showJokers();
    showSamples();
    showBonusPicture();
}

void PictureGroupChooser::showLargePicture(qint16 n) {
    const QString& language = m_state.settings.language;
    // The labels are set only for a known language; the picture itself is loaded in any case.
    if (languageColumn(language) >= 0) {
        auto* number = control<QLabel>(QStringLiteral("AnzeigenFeld"));
        number->setText(pickText(pictureLabel, language) + QLatin1Char(' ') + QString::number(n));
        // What the picture shows, where the group names its pictures.
        const QString shows = m_pictureNames.value(n - 1).trimmed();
        // With no name for the picture, the accessible name is cleared. With one, it reads like
        // "Pic.:  3: a cat".
        number->setAccessibleName(shows.isEmpty() ? QString()
                                                  : number->text() + QStringLiteral(": ") + shows);
        m_largeCard->setAccessibleName(shows);
        if (!m_private)
            control<QLabel>(QStringLiteral("BilderText"))
                ->setText(pickText(groupLabel, language) +
                          m_state.catalogue.groupText.value(m_selectedGroup));
    }
    showPicture(m_largeCard, faceFile(m_selectedGroup, n));
}

// Hides all joker places, then shows them from the first until the group's joker count or the
// places run out. A place is shown before its picture loads, so a failing picture leaves that
// place visible and ends the row.
void PictureGroupChooser::showJokers() {
    for (int i = 0; i < JokerPlaces; ++i)
        control(rowName("Jokerbild", i))->hide();
    const qint16 g = m_selectedGroup;
    const qint16 jokers = m_state.catalogue.groupJokerCount.value(g);
    const QString stem = m_state.catalogue.groupJokerPrefix.value(g);
    for (int j = 1; j <= jokers && j <= JokerPlaces; ++j) {
        auto* place = control<PictureBox>(rowName("Jokerbild", j - 1));
        place->show();
        if (stem.isEmpty() || !showPicture(place, chooserPictureFile(m_state, g, stem, qint16(j))))
            break; // the first missing picture ends the row
    }
    // The credit is true of the game's own drawn groups only, not of a family's photos.
    if (m_private || m_state.catalogue.catalogueSource != CatalogueSource::Catalogue)
        return;
    // One joker leaves room for the wide one-line credit from 5880. Two jokers end at 6615, so the
    // narrower wrapping credit from 6720 is used. Any other count shows no credit.
    if (jokers == 1)
        control(QStringLiteral("Label1_0"))->show();
    else if (jokers == 2)
        control(QStringLiteral("Label1_1"))->show();
}

// Starts at the value drawFrom returns and shows the consecutive faces start + 1 onward in the
// sample places.
void PictureGroupChooser::showSamples() {
    const int start = drawFrom(m_random, 10);
    for (int i = 0; i < Samples; ++i) {
        const QString file = faceFile(m_selectedGroup, qint16(start + i + 1));
        // A missing face ends the row; the later places keep what they showed.
        if (!showPicture(control<PictureBox>(rowName("Bild2", i)), file))
            break;
    }
}

void PictureGroupChooser::showBonusPicture() {
    showPicture(control<PictureBox>(QStringLiteral("BonusBild")), faceFile(m_selectedGroup, 0));
}

// stepWithJump moves the shown picture by delta, given the group's picture count.
void PictureGroupChooser::page(int delta) {
    m_shownPicture = stepWithJump(m_shownPicture, delta, pictureCount(m_selectedGroup));
    showLargePicture(m_shownPicture);
}

// Jumps to the picture numbered by the group's picture count.
void PictureGroupChooser::toLastPicture() {
    m_shownPicture = pictureCount(m_selectedGroup);
    showLargePicture(m_shownPicture);
}

void PictureGroupChooser::showHoverText(int k) {
    const QString& language = m_state.settings.language;
    if (languageColumn(language) < 0)
        return;
    // Both forms put the group's picture count into the hover text, which goes into Text2_Inhalt.
    const QString count = QString::number(pictureCount(k));
    const QString text = m_private ? pickText(privateCountBefore, language) + count +
                                         pickText(privateCountAfter, language)
                                   : m_state.catalogue.groupText.value(k) +
                                         pickText(countLabel, language) + count + QLatin1Char(')');
    control<QLabel>(QStringLiteral("Text2_Inhalt"))->setText(text);
}

bool PictureGroupChooser::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return KlappixDialog::eventFilter(watched, event);
    const QString name = widget->objectName();
    const auto type = event->type();
    if (name == QLatin1String("Bilderzahl")) {
        if (type == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            toLastPicture();
        // Returning false lets the label handle the release as well.
        return false;
    }
    // Only thumbnails match here: their names are Bild_ followed by the group number, so
    // "Bild_12".mid(5) gives 12. The Bild2_ samples, BilderText and Bilderzahl do not start with
    // Bild_.
    if (name.startsWith(QLatin1String("Bild_"))) {
        if (type == QEvent::MouseMove || type == QEvent::Enter) {
            showHoverText(name.mid(5).toInt());
            // Not on to the window, whose free area empties the text again.
            return type == QEvent::MouseMove;
        }
        // The cursors are built anew from the folders on each press and release.
        if (type == QEvent::MouseButtonPress)
            widget->setCursor(grabHandCursor(m_state.folders));
        else if (type == QEvent::MouseButtonRelease)
            widget->setCursor(openHandCursor(m_state.folders));
    }
    return KlappixDialog::eventFilter(watched, event);
}

// Reached for moves over the window's free area, since moves over a thumbnail stop in eventFilter.
// It clears the hover text.
void PictureGroupChooser::mouseMoveEvent(QMouseEvent* event) {
    control<QLabel>(QStringLiteral("Text2_Inhalt"))->clear();
    KlappixDialog::mouseMoveEvent(event);
}

// Writes the selected group as currentGroup; nothing is read again.
void PictureGroupChooser::takeGroup() {
    m_state.catalogue.currentGroup = m_selectedGroup;
    finish(QDialog::Accepted);
}

void PictureGroupChooser::leave() {
    // A catalogue that fails here ends the program, which closes this window once more.
    if (m_leaving) {
        done(QDialog::Rejected);
        return;
    }
    // Set before loading, so a second call, from a failure that ends the program, only closes the
    // window.
    m_leaving = true;
    showBusyPointer();
    // The private twin reloads all start data. The standard one reads settings, limits, catalogue,
    // group texts and name list again.
    if (m_private) {
        if (!loadStartData(m_state, m_failure)) {
            // On a failed read the window closes with done directly, not through finish.
            done(QDialog::Rejected);
            return;
        }
    } else {
        readStartSettings(m_state);
        readLimits(m_state);
        if (!readCatalogue(m_state, m_failure)) {
            done(QDialog::Rejected);
            return;
        }
        readGroupTexts(m_state);
        readNameList(m_state);
    }
    finish(QDialog::Rejected);
}

void PictureGroupChooser::openHelp() {
    showBusyPointer();
    // The help topic follows the twin: own pictures for the private chooser, picture groups for
    // the standard one.
    InfoWindow help(m_state, sound(), m_private ? InfoTopic::OwnPictures : InfoTopic::PictureGroups,
                    this);
    help.openModal();
    showNormalPointer();
}

// Fixes isPrivate to false; everything else is the shared chooser.
StandardGroupChooser::StandardGroupChooser(GameState& state, SoundPlayer& sound,
                                           RandomSource& random, CatalogueFailure& failure,
                                           QWidget* parent)
    : PictureGroupChooser(state, sound, random, failure, false, parent) {}

// Fixes isPrivate to true, which selects the private layout, its own-group buttons and
// readPrivatePictures.
OwnGroupChooser::OwnGroupChooser(GameState& state, SoundPlayer& sound, RandomSource& random,
                                 CatalogueFailure& failure, QWidget* parent)
    : PictureGroupChooser(state, sound, random, failure, true, parent) {}
