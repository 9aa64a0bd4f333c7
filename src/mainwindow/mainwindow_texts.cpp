/*
 * Holds the main window's fixed texts, each a row of five strings in German, English, Spanish,
 * French and Dutch order, and builds the status line from them. The bar and start-frame tables
 * pair a control's objectName with the slot (caption, tooltip or accessible name) its text goes
 * into, and the same control may appear once per slot. The other entries are single messages that
 * callers pick by language code through pickText.
 */
#include "mainwindow_texts.h"

namespace MainText {

// Shared by two tooltips in barRows, so the message field and the card hint carry the same tooltip
// in each language.
const LangText messages = {"Meldungen", "Messages", "Mensajes", "Messages", "Meldingen"};

// Rows are matched by objectName and slot: KartenHinweis and Nachricht each get both a tooltip and
// a caption, so each appears twice.
const WindowText barRows[] = {
    {"Nachricht", TextSlot::Tooltip, messages},
    {"KartenHinweis", TextSlot::Tooltip, messages},
    {"NamenAnzeigeFeld",
     TextSlot::Tooltip,
     {"Spielername", "Player's name", "Nombre del jugador", "Nom du joueur", "Naam van de speler"}},
    {"KartenHinweis",
     TextSlot::Caption,
     {"- SPIEL BEGINNEN -", "- START GAME -", "- Comenzar el partido -", "- Démarrer le jeu -",
      "- Start het spel -"}},
    {"Nachricht",
     TextSlot::Caption,
     {"Willkommen beim Spiel: SUPER KLAPPIX", "Welcome to the game: SUPER KLAPPIX",
      "Bienvenido al juego: SUPER KLAPPIX", "Bienvenue dans le jeu: SUPER KLAPPIX !",
      "Welkom bij het spel: SUPER KLAPPIX"}},
};
// A span over the array lets the header declare the table extern without its length; the size
// comes from barRows, so adding a row needs no change elsewhere.
const std::span<const WindowText> barTexts = barRows;

// The strings in each row decide what the control shows; the leading and trailing blanks in some
// tooltips are part of the text.
const WindowText startFrameRows[] = {
    {"Starte_nicht", TextSlot::Tooltip, {"Verlassen", "Exit", "Salir", "Quitter", "Verlaten"}},
    {"OKTaste",
     TextSlot::Tooltip,
     {" Programm starten ", " Start program ", " Iniciar el programa ", " Début ", " Begin "}},
    {"Picture1",
     TextSlot::AccessibleName,
     {"Spiel starten oder beenden", "Start or leave the game", "Empezar o salir del juego",
      "Commencer ou quitter le jeu", "Spel starten of verlaten"}},
    {"Optionen_normal",
     TextSlot::Tooltip,
     {" Sprache / Language ", " Language / Sprache / Idioma", " Idioma / Language / Sprache",
      " Langue / Sprache / Idioma / Language", " Taal / Sprache / Language / Idioma"}},
    {"Command1",
     TextSlot::Caption,
     {"Die Spielregeln", "The rules", "Las reglas", "Les règles", "De regels"}},
    {"Label5",
     TextSlot::Caption,
     {"Mit geeigneter Bildergruppe ab vier Jahre spielbar. Super Klappix ist ein Spaß für die "
      "ganze Familie.",
      "This game can successfully be used already by children aged 4. Super Klappix is great "
      "fun and brain training.",
      "Se puede jugar con un grupo adecuado de imágenes desde la edad de cuatro años. Super "
      "Klappix es divertido para toda la familia.",
      "Jouable avec un groupe d'images approprié dès l'âge de quatre ans. Super Klappix est "
      "amusant pour toute la famille.",
      "Speelbaar met een geschikte groep plaatjes vanaf de leeftijd van vier. Super "
      "Klappix is leuk voor het hele gezin."}},
    {"MiboBild",
     TextSlot::Tooltip,
     {"Tamsi sagt: \" Ich mag das Spiel 'Super Klappix'. \"", " Tamsi says: \"I love this game!\" ",
      "Tamsi dice: \" Me gusta el juego Super Klappix. \"",
      "Tamsi dit: \" J'aime le jeu Super Klappix. \"",
      "Tamsi zegt \" Ik hou van het spel 'Super Klappix'. \""}},
    {"Label7",
     TextSlot::Caption,
     {"Super Klappix ist freie Software (GNU GPL, Version 3 oder später).",
      "Super Klappix is free software (GNU GPL, version 3 or later).",
      "Super Klappix es software libre (GNU GPL, versión 3 o posterior).",
      "Super Klappix est un logiciel libre (GNU GPL, version 3 ou ultérieure).",
      "Super Klappix is vrije software (GNU GPL, versie 3 of later)."}},
    {"LizenzText",
     TextSlot::Caption,
     {"Super Klappix ist ein Memory-Spiel für Kinder ab vier Jahren, ihre Eltern und Großeltern. "
      "Es entstand in den Abendstunden für die eigene Familie und ihre Freunde.\n\nEs ist freie "
      "Software unter der GNU GPL, Version 3 oder später: Ihr dürft es benutzen, weitergeben und "
      "verändern (unter derselben Lizenz). Unser Wunsch: Gebt es bitte kostenlos weiter.",
      "Super Klappix is a memory game for children from four, their parents and grandparents. It "
      "was made in spare evenings for our own family and friends.\n\nIt is free software under the "
      "GNU GPL, version 3 or later: you may use it, pass it on and change it (under the same "
      "licence). Our wish: please pass it on free of charge.",
      "Super Klappix es un juego de memoria para niños a partir de cuatro años, sus padres y "
      "abuelos. Nació en tardes libres, para nuestra familia y nuestros amigos.\n\nEs software "
      "libre bajo la GNU GPL, versión 3 o posterior: puedes usarlo, pasarlo a otros y modificarlo "
      "(con la misma licencia). Nuestro deseo: pásalo gratis, por favor.",
      "Super Klappix est un jeu de mémoire pour les enfants dès quatre ans, leurs parents et leurs "
      "grands-parents. Il est né pendant nos soirées libres, pour notre famille et nos "
      "amis.\n\nC'est un logiciel libre sous licence GNU GPL, version 3 ou ultérieure : vous "
      "pouvez l'utiliser, le transmettre et le modifier (sous la même licence). Notre souhait : "
      "merci de le transmettre gratuitement.",
      "Super Klappix is een geheugenspel voor kinderen vanaf vier jaar, hun ouders en grootouders. "
      "Het is in vrije avonduren gemaakt voor onze eigen familie en vrienden.\n\nHet is vrije "
      "software onder de GNU GPL, versie 3 of later: jullie mogen het gebruiken, doorgeven en "
      "veranderen "
      "(onder dezelfde licentie). Onze wens: geef het alsjeblieft gratis door."}},
    {"Label6_0",
     TextSlot::Caption,
     {"Gemacht mit Freude von der Klappix-Werkstatt für Familien überall.",
      "Made with joy by the Klappix workshop for families everywhere.",
      "Hecho con alegría por el taller Klappix para las familias de todas partes.",
      "Fait avec joie par l'atelier Klappix pour les familles du monde entier.",
      "Met plezier gemaakt door de Klappix-werkplaats voor gezinnen overal."}},
};
// Same kind of span as barTexts, sized from startFrameRows.
const std::span<const WindowText> startFrameTexts = startFrameRows;

// Single messages follow: unlike the tables, they name no control and are picked by language where
// they are shown.
const LangText newGame = {"Neues Spiel.", "New Game", "Partido nuevo", "Nouveau jeu.",
                          "Nieuw spel."};
const LangText leaving = {"Beenden", "End", "Fin", "Fin", "Einde"};
const LangText screenTooSmall = {"Bildschirm ist zu klein.", "Screen size too small.",
                                 "La pantalla es muy pequeña.", "L'écran est trop petit.",
                                 "Scherm is te klein."};
// Holds a line break, so the advice to choose fewer cards or another subject shows on its own
// line.
const LangText tooFewPictures = {"Diese Bildergruppe hat zu wenige Bilder für die gewählte Anzahl "
                                 "der Karten.\nBitte weniger Karten oder ein anderes Thema wählen.",
                                 "This picture group has too few pictures for the chosen number of "
                                 "cards.\nPlease choose fewer cards or another subject.",
                                 "Este grupo de imágenes tiene muy pocas imágenes para la cantidad "
                                 "de naipes elegida.\nElige menos naipes u otro grupo de imágenes.",
                                 "Ce groupe d'images n'a pas assez d'images pour le nombre de "
                                 "cartes choisi.\nChoisissez moins de cartes ou un autre sujet.",
                                 "Deze groep heeft te weinig plaatjes voor het gekozen aantal "
                                 "kaarten.\nKies minder kaarten of een ander thema."};
// Used as the own-photos dialog's introduction, where offerOwnGroup appends the closing period.
const LangText noPrivateTitle = {"Keine eigenen Bilder vorhanden", "No own pictures available",
                                 "No hay fotos propias disponibles",
                                 "Pas de photos privées disponibles",
                                 "Geen eigen foto's beschikbaar"};

} // namespace MainText

// A null result, not an empty one, marks an unknown language; statusLine tests isNull to tell the
// two apart.
QString statusPrefix(const QString& language) {
    // Five entries in the same language order as the tables above: German and Dutch share K,
    // English and French share C.
    static const LangText prefix = {" K: ", " C: ", " N: ", " C: ", " K: "};
    return pickText(prefix, language);
}

QString statusLine(const QString& language, int cards, int jokers, int bonus) {
    const QString prefix = statusPrefix(language);
    // An unknown language yields a null line rather than numbers without their labels.
    if (prefix.isNull())
        return QString();
    // Puts a blank before zero and positive numbers so they take the same width as a negative one
    // with its sign: 5 becomes " 5", while -5 stays "-5".
    auto number = [](int x) {
        return x >= 0 ? QLatin1Char(' ') + QString::number(x) : QString::number(x);
    };
    // For example, English with 12 cards, -1 jokers and 0 bonus: " C: " + " 12" + "  J: " + "-1" +
    // "  B: " + " 0" gives " C:  12  J: -1  B:  0".
    return prefix + number(cards) + QStringLiteral("  J: ") + number(jokers) +
           QStringLiteral("  B: ") + number(bonus);
}
