/*
 * Asks at start whether an unfinished saved game should be continued. The window is described by
 * the resumeQuestion table. The constructor fills in the players with their points and the cards
 * left, then shrinks the window when the player list needs less height than the room it was given.
 * "ja1" or Enter finishes with Accepted, and "nein1" goes through leave(). The button texts also
 * become accessible names for screen readers.
 */
#include "resumequestion.h"

#include "widgets/picturebutton.h"
#include "widgets/style.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// Also the length of both accent lines, so they span the whole window.
constexpr int WidthLu = 7200;

const LangText question = {
    "Ein Spiel wurde nicht zu Ende gespielt. Wollt ihr es weiterspielen?",
    "A game was not played to the end. Do you want to go on with it?",
    "Hay una partida sin terminar. ¿Quieres seguir jugándola?",
    "Une partie n'a pas été terminée. Voulez-vous la continuer ?",
    "Er is nog een spel dat niet is uitgespeeld. Willen jullie het verder spelen?"};
// The window's name for screen readers, which then read the question and the rest as shown (its
// heading is the score list's).
const LangText title = {"Unterbrochenes Spiel", "Unfinished game", "Partida sin terminar",
                        "Partie inachevée", "Onderbroken spel"};
// %1 is replaced with the card count. One card has its own sentence so it reads in the singular.
const LangText cardsLeft = {"Noch %1 Karten auf dem Tisch.", "%1 cards left on the table.",
                            "Quedan %1 naipes en la mesa.", "Il reste %1 cartes sur la table.",
                            "Nog %1 kaarten op tafel."};
const LangText oneCardLeft = {"Noch 1 Karte auf dem Tisch.", "1 card left on the table.",
                              "Queda 1 naipe en la mesa.", "Il reste 1 carte sur la table.",
                              "Nog 1 kaart op tafel."};
const LangText goOn = {" Weiterspielen ", " Go on playing ", " Seguir jugando ",
                       " Continuer la partie ", " Verder spelen "};
const LangText discard = {" Spiel verwerfen ", " Discard the game ", " Descartar la partida ",
                          " Abandonner la partie ", " Spel weggooien "};

// The German texts in the control specs are the defaults. These entries replace them for the
// chosen language.
const WindowText texts[] = {
    {"Frage", TextSlot::Caption, question},
    {"Ja", TextSlot::Caption, {"ja", "yes", "sí", "oui", "ja"}},
    {"nein", TextSlot::Caption, {"nein", "no", "no", "non", "nee"}},
    {"ja1", TextSlot::Tooltip, goOn},
    {"nein1", TextSlot::Tooltip, discard},
};

// The question, the players with their points, the cards left, the two answers.
const ControlSpec controls[] = {
    headingPicture(4215, 1095, 1440),
    accentLine("Line1_1", 0, 1320, WidthLu),
    {.name = "Frage",
     .kind = ControlKind::Label,
     .left = 360,
     .top = 1500,
     .width = 6480,
     .height = 735,
     .text = question.de,
     .fontSize = 11.25,
     .flags = ControlFlag::Bold | ControlFlag::WordWrap | ControlFlag::TopLeft,
     .foreground = Colors::Accent},
    paragraph("Spielstand", 360, 2340, 6480, 2400, 9.75, ""),
    {.name = "Kartenrest",
     .kind = ControlKind::Label,
     .left = 360,
     .top = 4800,
     .width = 6480,
     .height = 375,
     .fontSize = 9.75,
     .flags = ControlFlag::Bold | ControlFlag::TopLeft},
    accentLine("Line1_2", 0, 5280, WidthLu),
    pictureButton("ja1", 2325, 5460, "jaN.jpg", "jaG.jpg", goOn.de),
    pictureButton("nein1", 4125, 5460, "neinN.jpg", "neinG.jpg", discard.de),
    {.name = "Ja",
     .kind = ControlKind::Label,
     .left = 2093,
     .top = 6300,
     .width = 1215,
     .height = 375,
     .text = "ja",
     .fontSize = 9.75,
     .flags = ControlFlag::Bold | ControlFlag::Centred},
    {.name = "nein",
     .kind = ControlKind::Label,
     .left = 3893,
     .top = 6300,
     .width = 1215,
     .height = 375,
     .text = "nein",
     .fontSize = 9.75,
     .flags = ControlFlag::Bold | ControlFlag::Centred},
};

// "Ding" plays before the texts are applied.
const DialogDescription resumeQuestion = {.name = "C5_Fortsetzen",
                                          .width = WidthLu,
                                          .height = 6900,
                                          .heading = "Y_Punkte",
                                          .title = &title,
                                          .sound = "Ding",
                                          .soundMoment = SoundMoment::BeforeTexts,
                                          .controls = controls,
                                          .texts = texts};

} // namespace

ResumeQuestion::ResumeQuestion(const GameState& state, SoundPlayer& sound, const SavedGame& game,
                               QWidget* parent)
    : KlappixDialog(state, sound, resumeQuestion, parent) {
    auto* players = control<QLabel>(QStringLiteral("Spielstand"));
    players->setText(playersText(game));
    // Filled from the saved game, not from the live state; only the language comes from state.
    control<QLabel>(QStringLiteral("Kartenrest"))
        ->setText(cardsLeftText(game.cardsLeft(), state.settings.language));
    // The table leaves room for 18 players; a family of three gets a window without a gap.
    const int spare = players->height() - qMax(players->fontMetrics().lineSpacing(),
                                               players->heightForWidth(players->width()));
    if (spare > 0) {
        players->resize(players->width(), players->height() - spare);
        // Every direct child whose top is below the label's top moves up by the spare amount,
        // which covers the cards-left line, the lower accent line, the buttons and their captions.
        // The window then loses the same height.
        for (QWidget* below : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (below->y() > players->y())
                below->move(below->x(), below->y() - spare);
        }
        setFixedSize(width(), height() - spare);
    }

    auto* yes = control<PictureButton>(QStringLiteral("ja1"));
    auto* no = control<PictureButton>(QStringLiteral("nein1"));
    // A lambda is used because finish needs the result code as an argument.
    connect(yes, &PictureButton::clicked, this, [this] { finish(QDialog::Accepted); });
    connect(no, &PictureButton::clicked, this, &ResumeQuestion::leave);
    // The picture buttons have no text of their own: a screen reader reads these.
    yes->setAccessibleName(pickTextOrGerman(goOn, state.settings.language).trimmed());
    no->setAccessibleName(pickTextOrGerman(discard, state.settings.language).trimmed());
    // With focus here, the first key press goes to the yes button.
    yes->setFocus(); // Enter answers yes
}

QString ResumeQuestion::playersText(const SavedGame& game) {
    QStringList entries;
    // An empty player list gives an empty string.
    for (const Player& player : game.game.players)
        entries << player.name + QStringLiteral(" (") + QString::number(player.score) +
                       QLatin1Char(')');
    return entries.join(QStringLiteral(",  "));
}

QString ResumeQuestion::cardsLeftText(qint16 cards, const QString& language) {
    // Only exactly one card uses the singular. Zero and every other count take the plural, so 12
    // gives "Noch 12 Karten auf dem Tisch."
    if (cards == 1)
        return pickTextOrGerman(oneCardLeft, language);
    return pickTextOrGerman(cardsLeft, language).arg(cards);
}

void ResumeQuestion::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is ignored, so a held Enter answers only once. Both the main and keypad Enter
    // keys count. Every other key, Escape included, goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        finish(QDialog::Accepted);
        return;
    }
    KlappixDialog::keyPressEvent(event);
}
