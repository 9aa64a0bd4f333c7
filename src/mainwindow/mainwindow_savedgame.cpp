// The main window's saved game: kept after every step, offered at the next start.
#include "cardplace.h"
#include "dialogs/resumequestion.h"
#include "files/savedgame.h"
#include "mainwindow.h"
#include "widgets/cursors.h"

#include <QLabel>

SavedGame MainWindow::currentGame() const {
    SavedGame game =
        captureGame(m_state, m_engine.game(), m_message->text(), m_nameDisplay->text());
    game.barShown = barShown();
    return game;
}

void MainWindow::stepCompleted() {
    // The small screen's fallback deals on places it never shows: no game to play on with.
    bool shown = false;
    for (int p = 0; p < m_state.countRow.deckSize && p < Card::Places && !shown; ++p)
        shown = m_engine.isOnBoard(p) && !m_cards[p]->isHidden();
    if (m_engine.game().running() && shown)
        m_savedGames.write(savedGameFile(m_state), savedGameRecords(currentGame()));
    else
        forgetSavedGame();
}

void MainWindow::forgetSavedGame() {
    m_savedGames.remove(savedGameFile(m_state));
}

void MainWindow::offerSavedGame() {
    if (m_ending)
        return;
    const SavedGameFound found = findSavedGame(m_state);
    // A save that this screen cannot show stays as it is, unoffered; the next deal replaces it.
    if (found.kind != SavedGameFound::Kind::Usable ||
        !screenHolds(found.resumed.countRow.mainWidth, found.resumed.countRow.mainHeight))
        return;
    ResumeQuestion question(m_state, m_sound, found.game, this);
    const int answer = question.openModal();
    if (m_ending)
        return;
    if (answer == QDialog::Accepted)
        resumeGame(found);
    else
        forgetSavedGame();
}

void MainWindow::resumeGame(const SavedGameFound& found) {
    showBusyPointer();
    closeStartFrame(); // the bar's texts are set below, fitted
    const qint16 zoomWanted = m_state.zoom.wanted;
    m_state = found.resumed;
    // The zoom is the player's and the window's, not the saved game's.
    m_state.zoom.wanted = zoomWanted;
    m_state.zoom.percent = qint16(m_zoomShown);
    setBarTexts();
    m_flows.applyBackStyle(found.game.backStyle); // back folder and card border
    m_engine.giveUp();
    layBacks();
    if (m_state.countRow.cardCount != found.resumed.countRow.cardCount) {
        // The screen could not hold the board after all: the bar, as after a refused deal.
        showButtonBarIfHidden();
        return;
    }
    m_engine.resumeGame(found.game.game, found.game.message);
    if (barShown() != found.game.barShown)
        flipBar();
    setMessage(found.game.message);
    setNameDisplay(found.game.nameDisplay);
    showStatus();
    showDirectory();
    ::showNormalPointer();
    // Kept again at once: what the window now shows is what the file holds.
    stepCompleted();
    focusBoard(); // the start frame had the focus: the game goes on from the keyboard too
}
