/*
 * Builds a yes/no question window from a table of controls, wires its two picture buttons to
 * answer(), and translates captions and tooltips by control name. answer() only stores -1 or 0 in
 * leaveConfirmed and closes the dialog with accept or reject. The two named subclasses differ only
 * in the Look they pass: heights, heading stem, and whether the buttons keep a grabbing hand.
 * KeepGrabHand is the helper that pins that cursor on a button.
 */
#include "verlassen_window.h"

#include "platform/sound.h"
#include "ui/common/cursors.h"
#include "ui/common/picturebutton.h"
#include "ui/common/windowtexts.h"

#include <QEvent>

namespace {

constexpr int WidthLu = 7200;
constexpr QRgb Accent = qRgb(0, 154, 214);

// Rows keyed by control name: the slot says whether the caption or the tooltip is replaced, then
// one text per language column.
const WindowText texts[] = {
    {"Ja", TextSlot::Caption, {"ja", "yes", "Sí", "oui", "ja"}},
    {"nein", TextSlot::Caption, {"nein", "no", "No", "non", "nee"}},
    {"ja1", TextSlot::Tooltip, {" Ja ", " Yes ", " Sí ", " Oui ", " Ja "}},
    {"nein1", TextSlot::Tooltip, {" Nein ", " No ", " No", " No ", " Nee "}},
};

// Puts the grabbing hand back whenever the picture button sets its open hand.
class KeepGrabHand : public QObject {
public:
    // Parented to the button, so it is deleted together with it and needs no other owner.
    KeepGrabHand(QWidget* button, const QCursor& hand) : QObject(button), m_hand(hand) {
        button->setCursor(m_hand);
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The guard stops recursion: the setCursor call below raises another CursorChange, which
        // must pass through untouched.
        if (event->type() == QEvent::CursorChange && !m_setting) {
            m_setting = true;
            static_cast<QWidget*>(watched)->setCursor(m_hand);
            m_setting = false;
        }
        // Never consumes the event, so the button still receives every event it would get without
        // the filter.
        return false;
    }

private:
    QCursor m_hand;
    bool m_setting = false;
};

} // namespace

VerlassenFrage::VerlassenFrage(GameState& state, SoundPlayer& sound, const Look& look,
                               QWidget* parent)
    : KlappixDialog(state, WidthLu, look.heightLu, parent), m_sound(sound) {
    const ControlSpec controls[] = {
        {"Kopf", ControlKind::Picture, 1440, 0, 4215, 1095, nullptr, nullptr, nullptr, 0,
         ControlFlag::Stretch},
        {"Line1_1", ControlKind::Line, 0, 1320, WidthLu, 30, nullptr, nullptr, nullptr, 0, 0,
         Accent},
        {"Bild", ControlKind::Picture, 240, 1440, 3375, look.pictureHeightLu, nullptr, nullptr,
         nullptr, 0, ControlFlag::Stretch},
        {"ja1", ControlKind::PictureButton, 4200, 3000, 750, 750, nullptr, "jaG.jpg", "jaN.jpg", 0,
         ControlFlag::Stretch},
        {"nein1", ControlKind::PictureButton, 5640, 3000, 750, 750, nullptr, "neinG.jpg",
         "neinN.jpg", 0, ControlFlag::Stretch},
        {"Ja", ControlKind::Label, 3960, 3840, 1215, 375, "Ja", nullptr, nullptr, 9.75,
         ControlFlag::Bold | ControlFlag::Centred},
        {"nein", ControlKind::Label, 5400, 3840, 1215, 375, "Nein", nullptr, nullptr, 9.75,
         ControlFlag::Bold | ControlFlag::Centred},
    };
    // Maps each control name from the table to its widget; the lookups below depend on these names
    // matching the table exactly.
    const QHash<QString, QWidget*> built = buildControls(this, state, controls);

    auto* yes = static_cast<PictureButton*>(built.value(QStringLiteral("ja1")));
    auto* no = static_cast<PictureButton*>(built.value(QStringLiteral("nein1")));
    // Yes stores -1 and accepts, no stores 0 and rejects.
    connect(yes, &PictureButton::clicked, this, [this] { answer(-1); });
    connect(no, &PictureButton::clicked, this, [this] { answer(0); });
    if (look.grabHandOnly) {
        new KeepGrabHand(yes, grabHandCursor(state));
        new KeepGrabHand(no, grabHandCursor(state));
    }

    showNormalPointer();
    m_sound.play(QStringLiteral("Ding"));
    static_cast<PictureBox*>(built.value(QStringLiteral("Bild")))
        ->loadPicture(state.graphicsDir + QStringLiteral("Mädchen.jpg"));
    loadHeading(static_cast<PictureBox*>(built.value(QStringLiteral("Kopf"))), state,
                QString::fromLatin1(look.headingStem));
    applyWindowTexts(built, texts, state.language);
}

// Any value other than -1 closes by reject, so the opener only needs to test for -1.
void VerlassenFrage::answer(qint16 leave) {
    m_state.leaveConfirmed = leave;
    if (leave == -1)
        accept();
    else
        reject();
}

// A close from outside counts as no: leaveConfirmed becomes 0 and the dialog is rejected.
void VerlassenFrage::leave() {
    answer(0);
}

C3_Verlassen_Programm::C3_Verlassen_Programm(GameState& state, SoundPlayer& sound, QWidget* parent)
    : VerlassenFrage(state, sound, {5055, 3015, "Y_Programmende", false}, parent) {
    setObjectName(QStringLiteral("C3_Verlassen_Programm"));
}

C4_Verlassen_Spiel::C4_Verlassen_Spiel(GameState& state, SoundPlayer& sound, QWidget* parent)
    : VerlassenFrage(state, sound, {4740, 2895, "Y_Spielende", true}, parent) {
    setObjectName(QStringLiteral("C4_Verlassen_Spiel"));
}
