/*
 * The two yes/no questions, quitting the program and leaving the game, built from one control
 * template. questionControls makes the seven controls, and two constexpr instances differ only in
 * the girl picture's height. LeaveQuestion wires the yes picture to finish(Accepted) and the no
 * picture to leave(), which finishes with Rejected. ask() opens the dialog modally and reports
 * whether yes was chosen. For the game question, KeepGrabHand holds both answer pictures on the
 * grab-hand cursor.
 */
#include "leavequestions.h"

#include "platform/sound.h"
#include "widgets/cursors.h"
#include "widgets/picturebutton.h"
#include "widgets/style.h"

#include <QEvent>
#include <QLabel>

#include <array>

namespace {

// Used for both the window width and Line1_1's length, so the line spans the window.
constexpr int WidthLu = 7200;

// Shared by both questions: captions for the labels Ja and nein, and tooltips for the picture
// buttons ja1 and nein1. The names must match those in questionControls.
const WindowText texts[] = {
    {"Ja", TextSlot::Caption, {"ja", "yes", "Sí", "oui", "ja"}},
    {"nein", TextSlot::Caption, {"nein", "no", "No", "non", "nee"}},
    {"ja1", TextSlot::Tooltip, {" Ja ", " Yes ", " Sí ", " Oui ", " Ja "}},
    {"nein1", TextSlot::Tooltip, {" Nein ", " No ", " No", " No ", " Nee "}},
};

// Both questions: the girl's picture `Bild` (of its own height) beside the two answers.
constexpr std::array<ControlSpec, 7> questionControls(int pictureHeight) {
    // The array size is fixed at 7, so adding a control means changing the template argument too.
    // The labels Ja and nein sit 840 below the pictures ja1 and nein1 and 240 to their left.
    return {{
        headingPicture(4215, 1095, 1440),
        {.name = "Line1_1",
         .kind = ControlKind::Line,
         .left = 0,
         .top = 1320,
         .width = WidthLu,
         .height = 30,
         .foreground = Colors::Accent},
        {.name = "Bild",
         .kind = ControlKind::Picture,
         .left = 240,
         .top = 1440,
         .width = 3375,
         .height = pictureHeight,
         .picture = "Mädchen.jpg",
         .flags = ControlFlag::Stretch},
        pictureButton("ja1", 4200, 3000, "jaN.jpg", "jaG.jpg"),
        pictureButton("nein1", 5640, 3000, "neinN.jpg", "neinG.jpg"),
        {.name = "Ja",
         .kind = ControlKind::Label,
         .left = 3960,
         .top = 3840,
         .width = 1215,
         .height = 375,
         .text = "Ja",
         .fontSize = 9.75,
         .flags = ControlFlag::Bold | ControlFlag::Centred},
        {.name = "nein",
         .kind = ControlKind::Label,
         .left = 5400,
         .top = 3840,
         .width = 1215,
         .height = 375,
         .text = "Nein",
         .fontSize = 9.75,
         .flags = ControlFlag::Bold | ControlFlag::Centred},
    }};
}

// With the picture's top at 1440, 3015 puts its bottom at 4455, 600 above programQuestion's height
// of 5055. For the game question, 2895 puts it at 4335, 405 above 4740.
constexpr auto programControls = questionControls(3015);
constexpr auto gameControls = questionControls(2895);

// The two descriptions share the texts, the Ding sound, BeforeTexts and nein1 as firstFocus. They
// differ in name, height, heading and picture height.
const DialogDescription programQuestion = {.name = "C3_Verlassen_Programm",
                                           .width = WidthLu,
                                           .height = 5055,
                                           .heading = "Y_Programmende",
                                           .sound = "Ding",
                                           .soundMoment = SoundMoment::BeforeTexts,
                                           .controls = programControls,
                                           .texts = texts,
                                           .firstFocus = "nein1"};

const DialogDescription gameQuestion = {.name = "C4_Verlassen_Spiel",
                                        .width = WidthLu,
                                        .height = 4740,
                                        .heading = "Y_Spielende",
                                        .sound = "Ding",
                                        .soundMoment = SoundMoment::BeforeTexts,
                                        .controls = gameControls,
                                        .texts = texts,
                                        .firstFocus = "nein1"};

// Puts the grabbing hand back whenever the picture button sets its open hand.
class KeepGrabHand : public QObject {
public:
    // The button is the filter's parent, so the filter is deleted along with the button. The
    // cursor is set once here and then restored by eventFilter.
    KeepGrabHand(QWidget* button, const QCursor& hand) : QObject(button), m_hand(hand) {
        button->setCursor(m_hand);
        button->installEventFilter(this);
    }

protected:
    // setCursor itself sends a CursorChange event, so m_setting stops the filter from reacting to
    // its own change and recursing. Returning false lets the button still receive every event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::CursorChange && !m_setting) {
            m_setting = true;
            static_cast<QWidget*>(watched)->setCursor(m_hand);
            m_setting = false;
        }
        return false;
    }

private:
    QCursor m_hand;
    bool m_setting = false;
};

} // namespace

LeaveQuestion::LeaveQuestion(const GameState& state, SoundPlayer& sound,
                             const DialogDescription& description, bool grabHandOnly,
                             QWidget* parent)
    : KlappixDialog(state, sound, description, parent) {
    // The lookups use the names in questionControls; renaming ja1 or nein1 there breaks them.
    auto* yes = control<PictureButton>(QStringLiteral("ja1"));
    auto* no = control<PictureButton>(QStringLiteral("nein1"));
    connect(yes, &PictureButton::clicked, this, [this] { finish(QDialog::Accepted); });
    // The no picture goes through leave() rather than calling finish directly, so it ends the same
    // way as any other call of the override.
    connect(no, &PictureButton::clicked, this, [this] { leave(); });
    // The captions under the two pictures are their names for screen readers.
    control<QLabel>(QStringLiteral("Ja"))->setBuddy(yes);
    control<QLabel>(QStringLiteral("nein"))->setBuddy(no);
    // True only for GiveUpQuestion; QuitQuestion passes false.
    if (grabHandOnly) {
        // Each button gets its own filter object, owned by that button.
        new KeepGrabHand(yes, grabHandCursor(state.folders));
        new KeepGrabHand(no, grabHandCursor(state.folders));
    }
}

// True only for QDialog::Accepted; the no picture and any other result give false.
bool LeaveQuestion::ask() {
    return openModal() == QDialog::Accepted;
}

void LeaveQuestion::leave() {
    finish(QDialog::Rejected);
}

QuitQuestion::QuitQuestion(const GameState& state, SoundPlayer& sound, QWidget* parent)
    : LeaveQuestion(state, sound, programQuestion, false, parent) {}

GiveUpQuestion::GiveUpQuestion(const GameState& state, SoundPlayer& sound, QWidget* parent)
    : LeaveQuestion(state, sound, gameQuestion, true, parent) {}
