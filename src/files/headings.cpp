/*
 * Looks up the words on a window's heading picture by its topic in a fixed table, matching the
 * topic exactly and with case. It then picks the language's column from those words.
 */
#include "files/headings.h"

namespace {

struct Heading {
    const char* topic;
    LangText words;
};

// clang-format off
const Heading headings[] = {
    {"Kartenzahl", {"Anzahl der Karten", "Number of cards", "Número de naipes", "Nombre de cartes", "Aantal kaarten"}},
    {"Spieler", {"Die Spieler", "The players", "Los jugadores", "Les joueurs", "De spelers"}},
    {"Punkte", {"Punkteliste", "Score list", "Puntuación", "Les points", "Puntenlijst"}},
    {"Thema", {"Bildergruppen", "Picture groups", "Grupos de imágenes", "Groupes d'images", "Plaatjesgroepen"}},
    {"Rückseite", {"Kartenrückseite", "Back of the cards", "Reverso de los naipes", "Dos des cartes", "Achterkant"}},
    {"Einstellungen", {"Einstellungen", "Settings", "Opciones", "Paramètres", "Instellingen"}},
    {"Infos", {"Informationen", "Information", "Información", "Informations", "Informatie"}},
    {"Programmende", {"Spiel beenden?", "Quit the game?", "¿Salir del juego?", "Quitter le jeu ?", "Spel afsluiten?"}},
    {"Spielende", {"Spiel abbrechen?", "Stop this game?", "¿Dejar la partida?", "Arrêter la partie ?", "Spel stoppen?"}},
    {"WEB", {"Webseiten", "Web sites", "Sitios web", "Sites Web", "Websites"}},
};
// clang-format on

} // namespace

const LangText* headingWords(const QString& topic) {
    for (const Heading& heading : headings) {
        // Linear scan in which the first match wins. Each table topic is converted from UTF-8 on
        // every call.
        if (topic == QString::fromUtf8(heading.topic))
            return &heading.words;
    }
    return nullptr;
}

QString headingText(const QString& stem, const QString& language) {
    // Only the "Y_" prefix is stripped. A stem that still carries a language suffix, such as
    // "Y_Kartenzahl_de", finds no topic and gives an empty string.
    const LangText* words = headingWords(stem.startsWith(QLatin1String("Y_")) ? stem.mid(2) : stem);
    return words ? pickText(*words, language) : QString();
}
