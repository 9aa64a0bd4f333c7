/*
 * Builds the web-links window. A fixed description supplies the heading, exit picture, Info
 * button, rule line and explanatory text, and the constructor adds one label per entry of links[],
 * named Webadressen_<index>. The index ties a row to its page through linkTarget(); the row's top
 * only places it and sets the keyboard order. Mouse clicks on the rows arrive through
 * eventFilter() and keyboard activation through addKeyControl(); both end in openLink(), which
 * hands the address to openDocument(). The Info button opens the about window on top.
 */
#include "weblinksdialog.h"

#include "dialogs/infowindow.h"
#include "platform/document.h"
#include "platform/website.h"
#include "widgets/cursors.h"
#include "widgets/picturebutton.h"
#include "widgets/style.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

// The rows, by index; the index decides the page, `top` the place (the order on screen is not
// the index order). Every address is a page of the game's own site: `page` plus the language's
// suffix where the page exists in each language ("help" -> "help-fr").
struct WebLink {
    // The label's top position; the rows are sorted by it to get the keyboard order.
    int top;
    QRgb colour;
    const char* page;
    // True appends the language's suffix through webPageInLanguage(); false uses one address for
    // every language.
    bool perLanguage;
    LangText caption;
    LangText tooltip;
};

// Shared by the three thank-you rows, which differ only in caption and all open the same page.
constexpr LangText thanksTip = {" Das Spiel ist kostenlos – so könnt ihr Danke sagen ",
                                " The game is free of charge – this is how you can say thank you ",
                                " El juego es gratis: así puedes dar las gracias ",
                                " Le jeu est gratuit – voici comment vous pouvez dire merci ",
                                " Het spel is gratis – zo kunnen jullie bedanken "};

// clang-format off
constexpr WebLink links[WebLinksDialog::LinkCount] = {
    {1680, Colors::Accent, "about", true,
     {"Über Super Klappix", "About Super Klappix", "Acerca de Super Klappix", "À propos de Super Klappix", "Over Super Klappix"},
     {" Version, Lizenz und Geschichte des Spiels ", " Version, licence and history of the game ", " Versión, licencia e historia del juego ", " Version, licence et histoire du jeu ", " Versie, licentie en geschiedenis van het spel "}},
    {1200, Colors::Accent, "workshop", false,
     {"Klappix-Werkstatt (Deutsch / English)", "Klappix workshop (Deutsch / English)", "Taller Klappix (alemán / inglés)", "Atelier Klappix (allemand / anglais)", "Klappix-werkplaats (Duits / Engels)"},
     {" Wer Super Klappix macht ", " Who makes Super Klappix ", " Quién hace Super Klappix ", " Qui fait Super Klappix ", " Wie Super Klappix maakt "}},
    {2160, Colors::Red, "", false,
     {"Super Klappix – Startseite", "Super Klappix – Home page", "Super Klappix – Página de inicio", "Super Klappix – Page d'accueil", "Super Klappix – Startpagina"},
     {" Die Webseite des Spiels in fünf Sprachen ", " The game's web site in five languages ", " La web del juego en cinco idiomas ", " Le site web du jeu en cinq langues ", " De website van het spel in vijf talen "}},
    {2640, Colors::Accent, "help", true,
     {"Hilfe", "Help", "Ayuda", "Aide", "Help"},
     {" Alle Fenster, eigene Bilder und Bildersätze ", " Every window, own pictures and picture sets ", " Todas las ventanas, imágenes propias y juegos de imágenes ", " Toutes les fenêtres, images personnelles et jeux d'images ", " Alle vensters, eigen plaatjes en plaatjessets "}},
    {3120, Colors::Accent, "gallery", false,
     {"Galerie der Kartenbilder", "Gallery of the card pictures", "Galería de imágenes de los naipes", "Galerie des images des cartes", "Galerij van de kaartplaatjes"},
     {" Bilder aus den Bildergruppen des Spiels ", " Pictures from the game's picture groups ", " Imágenes de los grupos de imágenes del juego ", " Images des groupes d'images du jeu ", " Plaatjes uit de groepen van het spel "}},
    {3600, Colors::Accent, "rules", true,
     {"Spielregeln", "Rules", "Reglas", "Règles", "Spelregels"},
     {" Die Spielregeln als Webseite ", " The rules as a web page ", " Las reglas como página web ", " Les règles en page web ", " De spelregels als webpagina "}},
    {4080, Colors::Accent, "licence", false,
     {"Freie Software: die Lizenz", "Free software: the licence", "Software libre: la licencia", "Logiciel libre : la licence", "Vrije software: de licentie"},
     {" GNU GPL, Version 3 oder später ", " GNU GPL, version 3 or later ", " GNU GPL, versión 3 o posterior ", " GNU GPL, version 3 ou ultérieure ", " GNU GPL, versie 3 of later "}},
    {4560, Colors::Black, "thanks", true,
     {"Danke sagen: 10 Euro", "Say thank you: 10 euros", "Dar las gracias: 10 euros", "Dire merci : 10 euros", "Bedanken: 10 euro"},
     thanksTip},
    {5040, Colors::Black, "thanks", true,
     {"Danke sagen: 15 Euro", "Say thank you: 15 euros", "Dar las gracias: 15 euros", "Dire merci : 15 euros", "Bedanken: 15 euro"},
     thanksTip},
    {5520, Colors::Black, "thanks", true,
     {"Danke sagen: 20 Euro", "Say thank you: 20 euros", "Dar las gracias: 20 euros", "Dire merci : 20 euros", "Bedanken: 20 euro"},
     thanksTip},
};
// clang-format on

QString rowName(int index) {
    // Index 3 gives Webadressen_3; eventFilter reads the number back from the part after the
    // underscore.
    return QStringLiteral("Webadressen_%1").arg(index);
}

// Designated initializers leave every unnamed member at its default. The line spans the full
// dialog width of 10290 and separates the rows from the text below.
const ControlSpec fixedControls[] = {
    headingPicture(3975, 1095),
    pictureButton("Info", 7800, 120, "Button12n.jpg", "Button12g.jpg", "Informationen"),
    exitPicture(9360),
    {.name = "Line1_1",
     .kind = ControlKind::Line,
     .left = 0,
     .top = 6480,
     .width = 10290,
     .height = 30,
     .foreground = Colors::Accent},
    {.name = "Text1",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 6600,
     .width = 9735,
     .height = 1575,
     .text = "text1",
     .fontSize = 12,
     .flags = ControlFlag::WordWrap | ControlFlag::TopLeft},
};

// Translates only the Info tooltip and the Text1 caption; the rows are translated in the
// constructor from links[].
const WindowText texts[] = {
    {"Info",
     TextSlot::Tooltip,
     {" Informationen ", " Information ", " Información ", " Information ", " Informatie "}},
    {"Text1",
     TextSlot::Caption,
     {"Diese Links führen zu einigen Webseiten der Klappix-Werkstatt über ihre Bilder und ihre "
      "freie Software; die Seiten kommen mit dem Spiel und öffnen sich auch ohne Internet.",
      "These links lead to some of the Klappix workshop's web pages about its pictures and its "
      "free software; the pages come with the game and open even without the internet.",
      "Estos enlaces llevan a algunas páginas web del taller Klappix sobre sus imágenes y su "
      "software libre; las páginas vienen con el juego y se abren incluso sin internet.",
      "Ces liens mènent à quelques pages web de l'atelier Klappix sur ses images et ses "
      "logiciels libres ; les pages sont livrées avec le jeu et s'ouvrent même sans internet.",
      "Deze links leiden naar enkele webpagina's van de Klappix-werkplaats over haar plaatjes en "
      "haar vrije software; de pagina's horen bij het spel en openen ook zonder internet."}},
};

// The rows are not in this description; the constructor adds them after the base dialog has built
// these controls.
const DialogDescription webLinks = {.name = "B3_Webseiten",
                                    .width = 10290,
                                    .height = 8295,
                                    .heading = "Y_WEB",
                                    .exitTip = &ExitTips::Abandonar,
                                    .sound = "Gitarre",
                                    .soundMoment = SoundMoment::BeforeTexts,
                                    .controls = fixedControls,
                                    .texts = texts};

} // namespace

WebLinksDialog::WebLinksDialog(const GameState& state, SoundPlayer& sound, QWidget* parent)
    : KlappixDialog(state, sound, webLinks, parent), m_state(state) {
    // names owns the Latin-1 bytes that each row's .name points into, so it must stay alive until
    // addControls has read the rows; both arrays live only in this constructor.
    QByteArray names[LinkCount];
    ControlSpec rows[LinkCount];
    for (int i = 0; i < LinkCount; ++i) {
        names[i] = rowName(i).toLatin1();
        // Each row is built with the German caption and tooltip; the loop after addControls swaps
        // them for the chosen language.
        rows[i] = {.name = names[i].constData(),
                   .kind = ControlKind::Label,
                   .left = 960,
                   .top = links[i].top,
                   .width = 8415,
                   .height = 375,
                   .text = links[i].caption.de,
                   .fontSize = 12,
                   .flags = ControlFlag::Bold | ControlFlag::Border,
                   .foreground = links[i].colour,
                   .background = Colors::White,
                   .tooltip = links[i].tooltip.de};
    }
    addControls(rows);
    QList<int> byPlace;
    for (int i = 0; i < LinkCount; ++i) {
        // The row is found by the name given above, so rowName() must produce the same string both
        // times.
        auto* row = control<QLabel>(rowName(i));
        // An unknown language keeps the designed German texts.
        const QString caption = pickText(links[i].caption, state.settings.language);
        // A null caption means an unknown language; then both German texts stay, tooltip included,
        // so caption and tooltip never mix languages.
        if (!caption.isNull()) {
            row->setText(caption);
            row->setToolTip(pickText(links[i].tooltip, state.settings.language));
        }
        // Every row shows the open hand; eventFilter swaps it for the grabbing hand while a button
        // is held.
        row->setCursor(openHandCursor(state.folders));
        // The dialog filters the row's events, which is how clicks on a plain QLabel reach
        // openLink().
        row->installEventFilter(this);
        byPlace.append(i);
    }
    // The keyboard goes down the rows as they stand, from the top one.
    std::sort(byPlace.begin(), byPlace.end(),
              [](int a, int b) { return links[a].top < links[b].top; });
    // With tops 1680, 1200, 2160, 2640 and so on, the keyboard controls are added in the index
    // order 1, 0, 2, 3, …, 9.
    for (int i : byPlace)
        addKeyControl(control(rowName(i)), QAccessible::Link, [this, i] { openLink(i); });
    // byPlace always holds LinkCount entries, so first() exists; it is the row placed highest on
    // screen.
    setFirstFocus(control(rowName(byPlace.first())));
    connect(control<PictureButton>(QStringLiteral("Info")), &PictureButton::clicked, this,
            &WebLinksDialog::openAbout);
}

// Static, so the address can be found without a window; the range check makes an index outside 0
// .. 9 yield an empty string.
QString WebLinksDialog::linkTarget(const GameState& state, int index) {
    if (index < 0 || index >= LinkCount)
        return QString();
    const WebLink& link = links[index];
    const QString page = QString::fromUtf8(link.page);
    return link.perLanguage ? webPageInLanguage(state.folders, state.settings.language, page)
                            : webPage(state.folders, page);
}

void WebLinksDialog::openLink(int index) {
    const QString target = linkTarget(m_state, index);
    // An empty target, from an index out of range, never reaches openDocument().
    if (!target.isEmpty())
        openDocument(target);
}

bool WebLinksDialog::eventFilter(QObject* watched, QEvent* event) {
    // Any watched object that is not a QLabel gets index -1; the number is used only after the
    // name check below has passed.
    auto* row = qobject_cast<QLabel*>(watched);
    const int index = row ? row->objectName().section(QLatin1Char('_'), 1).toInt() : -1;
    // Other labels, and every other event on the rows, go on to the base dialog's filter.
    if (row && row->objectName().startsWith(QLatin1String("Webadressen_"))) {
        // Both kinds of press are consumed so the label does nothing else with them; the link
        // opens only on release.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            // A double-click is one click: its second press only grabs again.
            m_secondPress = event->type() == QEvent::MouseButtonDblClick;
            // The grabbing hand shows for as long as the mouse button is held.
            row->setCursor(grabHandCursor(context().folders));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            row->setCursor(openHandCursor(context().folders));
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Releasing outside the row, after dragging the pointer off it, cancels the click.
            const bool inside = row->rect().contains(mouse->position().toPoint());
            // A double-click runs press, release (opens the page), double-click press (sets
            // m_secondPress), release (opens nothing), so it opens one page. Buttons other than
            // the left one only restore the cursor.
            if (mouse->button() == Qt::LeftButton && inside && !m_secondPress)
                openLink(index);
            // Cleared on every release so that the next single click opens again.
            m_secondPress = false;
            return true;
        }
    }
    return KlappixDialog::eventFilter(watched, event);
}

void WebLinksDialog::openAbout() {
    // The busy pointer shows while the about window is built; the normal pointer comes back after
    // openModal() returns.
    showBusyPointer();
    InfoWindow about(m_state, sound(), InfoTopic::About, this);
    about.openModal();
    showNormalPointer();
}
