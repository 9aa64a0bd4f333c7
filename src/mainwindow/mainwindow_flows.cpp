// The main window's flows: START, a new game, the buttons of the bar, the end of the program.
#include "mainwindow.h"

#include "cardplace.h"
#include "commands.h"
#include "dialogs/infowindow.h"
#include "dialogs/leavequestions.h"
#include "dialogs/scorelist.h"
#include "engine/cardcount.h"
#include "files/picturefiles.h"
#include "files/settings.h"
#include "mainwindow_texts.h"
#include "platform/document.h"
#include "platform/sound.h"
#include "platform/website.h"
#include "platform/windowhelpers.h"
#include "widgets/cursors.h"
#include "widgets/filelookup.h"
#include "widgets/messagebox.h"
#include "widgets/picturebutton.h"
#include "widgets/picturereadahead.h"
#include "windowopeners.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <utility>

// ------------------------------------------------------------------ the flows' window

bool MainWindow::openWindow(const WindowOpener& window) {
    m_openedWindows.append(QString::fromUtf8(window.name));
    const std::vector<HelpedButton> helped = helpedButtons(m_actions);
    window.open({m_state, m_sound, m_engine.random(), *this, this, helped});
    return !m_ending;
}

bool MainWindow::confirmLeavingGame() {
    GiveUpQuestion question(m_state, m_sound, this);
    const bool yes = question.ask();
    const bool leave = !m_ending && yes;
    if (leave)
        forgetSavedGame(); // given up on purpose: nothing to offer at the next start
    return leave;
}

WindowLook MainWindow::look() const {
    return {m_message->text(),    m_status->text(),     m_directoryText->text(),
            m_cards[0]->border(), m_cards[0]->threeD(), m_directoryText->toolTip()};
}

void MainWindow::restoreLook(const WindowLook& look) {
    m_message->setText(look.message);
    m_status->setText(look.status);
    m_directoryText->setText(look.directory);
    m_directoryText->setToolTip(look.directoryTip);
    setCardLook(look.threeD ? 1 : 0, look.borders ? 1 : 0);
    // The zoom is the window's, not the flow's: it stays as the window is laid out.
    m_state.zoom.percent = qint16(m_zoomShown);
}

void MainWindow::hideStartFrame() {
    closeStartFrame();
    if (m_barFitOwed)
        fitTexts();
}

void MainWindow::closeStartFrame() {
    buildUnderStartFrame(); // should the frame go before it was first drawn
    for (QWidget* widget : std::exchange(m_underStartFrame, {}))
        widget->show();
    m_startFrame->hide();
    delete std::exchange(m_readAhead, nullptr); // what the frame did not take
}

bool MainWindow::canDeal() const {
    return m_engine.canDeal();
}

bool MainWindow::offerOwnGroup() {
    m_openedWindows.append(QStringLiteral("D1_EigeneFotos"));
    return ::offerOwnGroup({m_state, m_sound, m_engine.random(), *this, this}) && !m_ending;
}

void MainWindow::giveUpGame() {
    m_engine.giveUp();
}

// ------------------------------------------------------------------ START and a new game

void MainWindow::startClicked() {
    showBusyPointer();
    closeStartFrame(); // START sets the bar's texts, fitted
    m_flows.start();
}

void MainWindow::startNewGame() {
    m_flows.run(command(CommandId::NewGame).flow);
}

bool MainWindow::newGame(bool noticeOnRefusal) {
    // Checked before anything changes, so a refused deal keeps the window as it was.
    if (!m_engine.canDeal()) {
        if (noticeOnRefusal)
            showTooFewPictures();
        return false;
    }
    setMessage(QString());
    if (barShown())
        flipBar();
    showBusyPointer();
    m_engine.giveUp();
    if (!m_engine.deal()) {
        ::showNormalPointer();
        if (noticeOnRefusal)
            showTooFewPictures();
        return false;
    }
    m_engine.gatherPlayers();
    if (m_ending)
        return false;
    ::showNormalPointer();
    pointerReady(1);
    m_engine.begin();
    const QString text = pickText(MainText::newGame, m_state.settings.language);
    if (!text.isNull())
        setMessage(text);
    stepCompleted();
    focusBoard();
    return true;
}

void MainWindow::showTooFewPictures() {
    QString text = pickText(MainText::tooFewPictures, m_state.settings.language);
    if (text.isNull())
        text = pickText(MainText::tooFewPictures, QStringLiteral("E"));
    ::showNormalPointer();
    showNotice(this, windowTitle(), text);
}

// ------------------------------------------------------------------ the bar

void MainWindow::flipBar() {
    const bool hide = barShown();
    for (QWidget* control : m_barControls)
        control->setVisible(!hide);
    m_image1->setVisible(hide);
    m_nameDisplay->setVisible(hide);
    m_barToggle->setNormalFile(hide ? QStringLiteral("Button10closed.jpg")
                                    : QString::fromUtf8(command(CommandId::ToggleBar).normal));
}

void MainWindow::toggleBar() {
    flipBar();
    if (m_engine.game().running())
        stepCompleted();
}

void MainWindow::showButtonBarIfHidden() {
    if (!barShown())
        flipBar();
}

void MainWindow::rulesClicked() {
    static const LangText rules = {"DOCs/Spielregeln_de.rtf", "DOCs/Spielregeln_en.rtf",
                                   "DOCs/Spielregeln_es.rtf", "DOCs/Spielregeln_fr.rtf",
                                   "DOCs/Spielregeln_nl.rtf"};
    const QString file = pickText(rules, m_state.settings.language);
    if (file.isNull())
        return;
    openDocument(lookupFile(m_state.folders.programDir + file));
}

void MainWindow::webClicked() {
    openDocument(webPage(m_state.folders));
}

void MainWindow::continuingClick() {
    m_engine.continueStep();
}

// ------------------------------------------------------------------ engine callbacks

bool MainWindow::showScoreList() {
    ScoreList list(m_state, m_engine.game(), m_sound, this);
    const bool newGame = list.askNewGame();
    // Back on the board, not on whatever button the focus fell to while the list was open.
    if (!m_ending)
        focusBoard();
    return newGame;
}

void MainWindow::playSound(const QString& name) {
    m_sound.play(name);
}

QStringList MainWindow::collectActivePlayers() {
    const QStringList players = ::collectActivePlayers(m_state, *this);
    // With nobody marked the names window stayed open until someone was: they play.
    return players.isEmpty() ? markedPlayers(m_state) : players;
}

void MainWindow::noPlayerMarked() {
    InfoWindow notice(m_state, m_sound, InfoTopic::NoPlayerMarked, this);
    notice.openModal();
    if (m_ending)
        return;
    // No game without a player: the names window stays open until one is marked. Its reading of
    // the settings must not take the group of the cards already dealt.
    const qint16 group = m_state.catalogue.currentGroup;
    openWindow(command(CommandId::Names).flow.window);
    m_state.catalogue.currentGroup = group;
}

void MainWindow::onePlayerMarked() {
    // A lone player is a game: the names window told so when the player was chosen there.
}

// ------------------------------------------------------------------ the end

void MainWindow::exitAtOnceClicked() {
    // The start frame's EXIT writes nothing.
    m_ending = true;
    ::unloadAllWindows();
    m_processEnder();
}

void MainWindow::exitClicked() {
    const QString text = pickText(MainText::leaving, m_state.settings.language);
    if (!text.isNull())
        setMessage(text);
    if (m_engine.game().running()) {
        QuitQuestion question(m_state, m_sound, this);
        const bool yes = question.ask();
        if (m_ending || !yes)
            return;
    }
    endProgram(m_state, *this);
}

void MainWindow::endWithoutQuestion() {
    if (m_ending)
        return;
    endProgram(m_state, *this);
}

void MainWindow::picturesMissing() {
    showNormalPointer();
    QMessageBox box(QMessageBox::NoIcon, QString(), picturesMissingText(), QMessageBox::Ok, this);
    prepareMessageBox(box);
    box.exec();
    endOnMissingPictures(m_state, *this);
}

void MainWindow::unloadAllWindows() {
    m_ending = true;
    ::unloadAllWindows();
}

void MainWindow::waitForSound(int maxMs) {
    m_sound.waitUntilDone(maxMs);
}

void MainWindow::endProcess() {
    m_ending = true;
    m_processEnder();
}

void MainWindow::closeEvent(QCloseEvent* event) {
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
    event->setAccepted(m_ending);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !startFrameShown())
        continuingClick();
    QWidget::mouseReleaseEvent(event);
}
