// The main window's flows: START, a new game, the buttons of the bar, the end of the program.
#include "a1_main.h"
#include "cardplace.h"
#include "dialogs/info_window.h"
#include "dialogs/punkeliste_window.h"
#include "dialogs/verlassen_window.h"
#include "engine/cardcount.h"
#include "files/picturefiles.h"
#include "files/settings.h"
#include "main_texts.h"
#include "platform/document.h"
#include "platform/sound.h"
#include "platform/website.h"
#include "platform/windowhelpers.h"
#include "ui/common/cursors.h"
#include "ui/common/filelookup.h"
#include "ui/common/picturebutton.h"
#include "windowopeners.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>

namespace {
// How often START tries a failing step again after putting the defaults back.
constexpr int StartRetries = 2;

// A group outside the table gives 0, which groupsClicked then passes on as the back style.
qint16 groupEntry(const QVector<qint16>& table, qint16 group) {
    return group >= 0 && group < table.size() ? table[group] : qint16(0);
}
} // namespace

// ------------------------------------------------------------------ dialogs

bool A1_Main::runDialog(KlappixDialog& dialog) {
    // False when the program began ending while the modal dialog was open; callers must then
    // return without touching the window.
    dialog.openModal();
    return !m_ending;
}

void A1_Main::openLaterWindow(WindowId id) {
    // The window's name is recorded before it opens; it gets the state, the sound, the engine's
    // random source and this window as its parent.
    m_openedWindows.append(windowName(id));
    openWindow(id, {m_state, m_sound, m_engine.random(), this});
}

// Asks only when gameRunning is -1, the value newGameFlow sets after a deal; otherwise it lets the
// caller go on at once. With a game running, only a leaveConfirmed of -1 clears gameRunning and
// goes on.
bool A1_Main::asksFirst() {
    if (m_state.gameRunning != -1)
        return true;
    C4_Verlassen_Spiel question(m_state, m_sound, this);
    if (!runDialog(question))
        return false;
    if (m_state.leaveConfirmed != -1) {
        ::showNormalPointer();
        return false;
    }
    m_state.gameRunning = 0;
    return true;
}

// Copies the whole state, the three message texts and card 0's border and 3-D flags, which stand
// for the board's look; the board must already be built.
A1_Main::Snapshot A1_Main::takeSnapshot() const {
    Snapshot s{m_state,
               m_nachricht->text(),
               m_kartenHinweis->text(),
               m_directoryText->text(),
               m_cards[0]->border(),
               m_cards[0]->threeD()};
    return s;
}

// Texte_setzen runs after the state is back, so bar texts follow the restored language; the saved
// texts are then put back over it.
void A1_Main::restoreSnapshot(const Snapshot& snapshot) {
    m_state = snapshot.state;
    Texte_setzen();
    m_nachricht->setText(snapshot.message);
    m_kartenHinweis->setText(snapshot.status);
    m_directoryText->setText(snapshot.directory);
    Set_KartenApperance(snapshot.threeD ? 1 : 0, snapshot.borders ? 1 : 0);
}

// ------------------------------------------------------------------ START and a new game

void A1_Main::startClicked() {
    showBusyPointer();
    m_startFrame->hide();
    startFlow();
}

void A1_Main::startFlow() {
    // START always begins with group 1.
    m_state.currentGroup = 1;
    Texte_setzen();
    Normalgröße();
    m_engine.waitingForClick = 0;
    // Flat cards with borders; the arguments are threeD then borders, as restoreSnapshot passes
    // them.
    Set_KartenApperance(0, 1);
    Setze_Kartenzahl(m_state, m_state.countChoice);
    showBusyPointer();
    // With questions on, the names, picture choice and card count windows open in turn; no deal
    // happens here, and the active players are collected at the end.
    if (m_state.startWithQuestions == 1) {
        openLaterWindow(WindowId::A2_Namen);
        openLaterWindow(WindowId::BilderWahl1);
        openLaterWindow(WindowId::A3_Kartenzahl);
        if (m_ending)
            return;
    } else {
        // A deal the group cannot fill: the defaults are read again and the deal is tried again.
        bool dealt = newGameFlow(false);
        // With StartRetries 2: the first deal is silent; if it fails, retry 0 restores defaults
        // and deals silently, and retry 1 deals once more with the notice. That is at most three
        // deals and one notice.
        for (int retry = 0; !dealt && retry < StartRetries && !m_ending; ++retry) {
            restoreDefaults(m_state, *this);
            if (m_ending)
                return;
            Setze_Kartenzahl(m_state, m_state.countChoice);
            dealt = newGameFlow(retry == StartRetries - 1);
        }
        if (m_ending)
            return;
    }
    // Reached on both paths, so the directory line is set whether or not the deal succeeded.
    showDirectory();
    ::showNormalPointer();
    if (m_state.startWithQuestions == 1)
        collectActivePlayers();
}

void A1_Main::newGameClicked() {
    m_startFrame->hide();
    // A deal the group cannot fill is refused before the running game is given up.
    if (!m_engine.canDeal()) {
        showTooFewPictures();
        return;
    }
    if (!asksFirst())
        return;
    newGameFlow(true);
}

// Same path as the bar's new-game button, including the deal check and the question.
void A1_Main::startNewGame() {
    newGameClicked();
}

// True only when cards were laid out and the players put together; noticeOnRefusal decides whether
// a refused deal shows the notice.
bool A1_Main::newGameFlow(bool noticeOnRefusal) {
    // Checked before anything changes, so a refused deal keeps the window as it was.
    if (!m_engine.canDeal()) {
        if (noticeOnRefusal)
            showTooFewPictures();
        return false;
    }
    m_state.newGameRequested = 0;
    setMessage(QString());
    // A shown bar is folded away before dealing.
    if (barShown())
        UmSchalten();
    showBusyPointer();
    m_engine.waitingForClick = 0;
    // Karten_auslegen can still fail after canDeal succeeds; the pointer is reset before any
    // notice.
    if (!m_engine.Karten_auslegen()) {
        ::showNormalPointer();
        if (noticeOnRefusal)
            showTooFewPictures();
        return false;
    }
    m_engine.Mitspieler_zusammenstellen();
    if (m_ending)
        return false;
    ::showNormalPointer();
    // Set only after a full deal; asksFirst and exitClicked test for this value.
    m_state.gameRunning = -1;
    Maus_Spielbereit(1);
    m_engine.resetTurn();
    const QString text = pickText(MainText::newGame, m_state.language);
    // An unknown language gives a null text, so the message stays empty.
    if (!text.isNull())
        setMessage(text);
    return true;
}

// An unknown language falls back to the "E" column so the notice is never blank from a missing
// language.
void A1_Main::showTooFewPictures() {
    QString text = pickText(MainText::tooFewPictures, m_state.language);
    if (text.isNull())
        text = pickText(MainText::tooFewPictures, QStringLiteral("E"));
    ::showNormalPointer();
    QMessageBox::information(this, windowTitle(), text);
}

// ------------------------------------------------------------------ the bar

void A1_Main::UmSchalten() {
    // Flips the bar: the listed controls take the opposite visibility, while Image1 and the name
    // display take the bar's old one. E.g. with the bar shown, hide is true: the bar hides, Image1
    // and NamenAnzeigeFeld appear, and Umschalter loads Button10closed.jpg.
    const bool hide = barShown();
    for (QWidget* control : m_barControls)
        control->setVisible(!hide);
    m_image1->setVisible(hide);
    m_namenAnzeige->setVisible(hide);
    m_umschalter->setNormalFile(hide ? QStringLiteral("Button10closed.jpg")
                                     : QStringLiteral("Button10n.jpg"));
}

void A1_Main::showButtonBarIfHidden() {
    if (!barShown())
        UmSchalten();
}

// On and Off give flat cards with or without borders; Unchanged keeps the current look.
void A1_Main::applyGroupBackStyle(qint16 style) {
    switch (applyBackStyle(m_state, style)) {
    case CardBorder::On:
        Set_KartenApperance(0, 1);
        break;
    case CardBorder::Off:
        Set_KartenApperance(0, 0);
        break;
    case CardBorder::Unchanged:
        break;
    }
}

void A1_Main::cardCountClicked() {
    askThenWindowThenNewGame(WindowId::A3_Kartenzahl);
}

void A1_Main::namesClicked() {
    askThenWindowThenNewGame(WindowId::A2_Namen);
}

// Card count and player names: ask first, open the window, deal anew with what it chose.
void A1_Main::askThenWindowThenNewGame(WindowId window) {
    showBusyPointer();
    setMessage(QString());
    if (!asksFirst())
        return;
    openLaterWindow(window);
    if (m_ending)
        return;
    newGameFlow(true);
    ::showNormalPointer();
}

void A1_Main::groupsClicked() {
    // Taken first because the look, back style and start data change before asksFirst; a refusal
    // puts them back. When m_ending is set the window is being torn down, so nothing is restored.
    const Snapshot before = takeSnapshot();
    Set_KartenApperance(0, 1);
    applyBackStyle(m_state, 0);
    loadStartData(m_state, *this);
    if (m_ending)
        return;
    Texte_setzen();
    showBusyPointer();
    setMessage(QString());
    if (!asksFirst()) {
        if (!m_ending)
            restoreSnapshot(before);
        return;
    }
    openLaterWindow(WindowId::BilderWahl1);
    if (m_ending)
        return;
    // The back style is looked up for the group the window left as current.
    applyGroupBackStyle(groupEntry(m_state.groupBackStyle, m_state.currentGroup));
    newGameFlow(true);
    ::showNormalPointer();
    showDirectory();
}

void A1_Main::openSetClicked() {
    const Snapshot before = takeSnapshot();
    Set_KartenApperance(0, 1);
    // Cleared before the window, so a window that leaves it alone gives back style 0 below.
    m_state.catalogueType = 0;
    showBusyPointer();
    setMessage(QString());
    if (!asksFirst()) {
        if (!m_ending)
            restoreSnapshot(before);
        return;
    }
    Texte_setzen();
    openLaterWindow(WindowId::C1_OEffnen);
    if (m_ending)
        return;
    applyGroupBackStyle(m_state.catalogueType);
    // With no set file, "leer" or empty, the start data are read again before dealing.
    if (m_state.setFileName == QLatin1String("leer") || m_state.setFileName.isEmpty()) {
        loadStartData(m_state, *this);
        if (m_ending)
            return;
    }
    newGameFlow(true);
    ::showNormalPointer();
    showDirectory();
}

// Settings, limits, group texts, names and private pictures are all read afresh, so
// privateGroupCount is current.
void A1_Main::privateClicked() {
    const Snapshot before = takeSnapshot();
    Set_KartenApperance(0, 1);
    applyBackStyle(m_state, 0);
    m_state.catalogueType = 0;
    Texte_setzen();
    readStartSettings(m_state);
    readLimits(m_state);
    readGroupTexts(m_state);
    readNameList(m_state);
    readPrivatePictures(m_state);
    if (m_state.privateGroupCount <= 0) {
        // Nothing to choose from: the click ends, and a running game goes on untouched.
        if (m_state.gameRunning == -1)
            restoreSnapshot(before);
        // Shown in both cases; when no game runs, the freshly read state is kept.
        showNoPrivateGroupNotice({m_state, m_sound, m_engine.random(), this});
        return;
    }
    showBusyPointer();
    setMessage(QString());
    if (!asksFirst()) {
        if (!m_ending)
            restoreSnapshot(before);
        return;
    }
    openLaterWindow(WindowId::BilderWahl2);
    if (m_ending)
        return;
    newGameFlow(true);
    ::showNormalPointer();
    showDirectory();
}

void A1_Main::backsClicked() {
    setMessage(QString());
    showBusyPointer();
    if (!asksFirst())
        return;
    openLaterWindow(WindowId::B2_RueckenKarte);
    if (m_ending)
        return;
    ::showNormalPointer();
    // The pointer is reset before dealing here, unlike the other bar flows.
    newGameFlow(true);
}

void A1_Main::scoreListClicked() {
    showBusyPointer();
    showScoreList();
    if (m_ending)
        return;
    ::showNormalPointer();
    // newGameFlow clears newGameRequested, so a request made in the list starts at most one new
    // game, still through the deal check and the question.
    if (m_state.newGameRequested == 1)
        startNewGame();
}

void A1_Main::buttonHelpClicked() {
    setMessage(QString());
    showBusyPointer();
    openLaterWindow(WindowId::C2_Hilfe);
    ::showNormalPointer();
}

void A1_Main::webLinksClicked() {
    setMessage(QString());
    showBusyPointer();
    openLaterWindow(WindowId::B3_Webseiten);
    ::showNormalPointer();
}

void A1_Main::optionsClicked() {
    openLaterWindow(WindowId::B1_Optionen);
    if (m_ending)
        return;
    // Bar texts are applied again from the state's language once the window has closed.
    Texte_setzen();
}

void A1_Main::startOptionsClicked() {
    showBusyPointer();
    openLaterWindow(WindowId::B1_Optionen);
    if (m_ending)
        return;
    ::showNormalPointer();
    // Start frame texts, not bar texts, since this button sits on the start frame.
    setStartFrameTexts();
}

void A1_Main::rulesClicked() {
    // One file per language column; an unknown language gives a null name and nothing opens.
    static const LangText rules = {"DOCs/Spielregeln_de.rtf", "DOCs/Spielregeln_en.rtf",
                                   "DOCs/Spielregeln_es.rtf", "DOCs/Spielregeln_fr.rtf",
                                   "DOCs/Spielregeln_nl.rtf"};
    const QString file = pickText(rules, m_state.language);
    if (file.isNull())
        return;
    // The file is looked up under programDir before opening.
    openDocument(lookupFile(m_state.programDir + file));
}

void A1_Main::webClicked() {
    openDocument(webPage(m_state));
}

void A1_Main::continuingClick() {
    // A click that carries play forward goes straight to the engine.
    m_engine.schalte_um();
}

// ------------------------------------------------------------------ engine callbacks

void A1_Main::showScoreList() {
    // The dialog lives only for this call; runDialog blocks until it closes.
    B4_Punkeliste list(m_state, m_sound, this);
    runDialog(list);
}

void A1_Main::playSound(const QString& name) {
    m_sound.play(name);
}

void A1_Main::collectActivePlayers() {
    ::collectActivePlayers(m_state, *this);
}

void A1_Main::noPlayerMarked() {
    InfoWindow notice(m_state, m_sound, InfoTopic::NoPlayerMarked, this);
    runDialog(notice);
}

void A1_Main::onePlayerMarked() {
    InfoWindow notice(m_state, m_sound, InfoTopic::OnePlayerMarked, this);
    runDialog(notice);
}

// ------------------------------------------------------------------ the end

void A1_Main::exitAtOnceClicked() {
    // The start frame's EXIT writes nothing.
    m_ending = true;
    ::unloadAllWindows();
    m_processEnder();
}

// Asks only while a game runs, and a leaveConfirmed of 0 cancels; any other answer, or no game
// running, goes on to endProgram.
void A1_Main::exitClicked() {
    const QString text = pickText(MainText::leaving, m_state.language);
    if (!text.isNull())
        setMessage(text);
    if (m_state.gameRunning == -1) {
        C3_Verlassen_Programm question(m_state, m_sound, this);
        if (!runDialog(question))
            return;
        if (m_state.leaveConfirmed == 0)
            return;
    }
    endProgram(m_state, *this);
}

void A1_Main::endWithoutQuestion() {
    // Guards against running endProgram a second time once the program is already ending.
    if (m_ending)
        return;
    endProgram(m_state, *this);
}

void A1_Main::picturesMissing() {
    // The pointer is reset so the critical box is usable before the program ends.
    showNormalPointer();
    QMessageBox::critical(this, windowTitle(), picturesMissingText());
    endOnMissingPictures(m_state, *this);
}

void A1_Main::unloadAllWindows() {
    // Set before unloading so this window's own closeEvent accepts without asking.
    m_ending = true;
    ::unloadAllWindows();
}

void A1_Main::endProcess() {
    // Marked as ending first so any close that follows is accepted.
    m_ending = true;
    m_processEnder();
}

void A1_Main::closeEvent(QCloseEvent* event) {
    // Already ending, e.g. from unloadAllWindows: the close goes through with no question.
    if (m_ending) {
        event->accept();
        return;
    }
    // The window manager's close request is the exit picture: it may ask first. The window
    // closes with this very event when the exit goes through (a nested close() would not).
    if (startFrameShown())
        exitAtOnceClicked();
    else
        exitClicked();
    // A cancelled question leaves m_ending false, so the window stays open.
    event->setAccepted(m_ending);
}

void A1_Main::mouseReleaseEvent(QMouseEvent* event) {
    // Only releases on the window itself reach here, because the start frame, the name display and
    // Image1 stop propagation; while the start frame shows, no click continues play.
    if (event->button() == Qt::LeftButton && !startFrameShown())
        continuingClick();
    QWidget::mouseReleaseEvent(event);
}
