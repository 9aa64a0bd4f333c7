#include "buttonflows.h"

#include "commands.h"
#include "engine/cardcount.h"
#include "files/namelist.h"
#include "files/picturefiles.h"
#include "files/settings.h"
#include "files/startup.h"
#include "widgets/cursors.h"

#include <utility>

namespace {

// How often START tries a failing deal again after putting the defaults back.
constexpr int StartRetries = 2;

using S = FlowStep;

} // namespace

ButtonFlows::ButtonFlows(GameState& state, FlowWindow& window) : m_state(state), m_window(window) {}

bool ButtonFlows::run(const QString& button) {
    const Command* row = command(button);
    if (!row || !row->runsFlow())
        return false;
    run(row->flow);
    return true;
}

void ButtonFlows::run(const ButtonFlow& flow) {
    m_restoreOnNo = flow.restoreOnNo;
    if (m_restoreOnNo)
        m_snapshot = {m_state, m_window.look()};
    if (!runSteps(flow.before))
        return;
    if (flow.asksFirst && !asksFirst()) {
        if (m_restoreOnNo && !m_window.ending()) {
            m_state = m_snapshot.state;
            m_window.setBarTexts();
            m_window.restoreLook(m_snapshot.look);
        }
        return;
    }
    if (!runSteps(flow.beforeWindow))
        return;
    if (flow.window.open && !openWindow(flow.window))
        return;
    runSteps(flow.after);
}

bool ButtonFlows::openWindow(const WindowOpener& window) {
    const QString dealtFrom = groupPictureFolder(m_state, m_state.catalogue.currentGroup);
    if (!m_window.openWindow(window))
        return false;
    // A window may put another group in force: a chooser, or a reading of the settings, which
    // sets group 1 again (the names window). The folder line and the backs follow it before
    // anything is dealt, whatever the window.
    if (groupPictureFolder(m_state, m_state.catalogue.currentGroup) != dealtFrom)
        followGroupInForce();
    return true;
}

void ButtonFlows::followGroupInForce() {
    // A picture set deals with its own style; a group of the catalogue with the group's.
    applyBackStyle(m_state.catalogue.catalogueSource == CatalogueSource::PictureSet
                       ? m_state.catalogue.catalogueType
                       : takeGroupBackStyle(m_state));
    m_window.showDirectory();
}

bool ButtonFlows::asksFirst() {
    if (!m_window.gameRunning())
        return true;
    if (!m_window.confirmLeavingGame()) {
        showNormalPointer();
        return false;
    }
    m_window.giveUpGame();
    return true;
}

bool ButtonFlows::runSteps(const std::vector<FlowStep>& steps) {
    for (FlowStep step : steps) {
        if (!runStep(step) || m_window.ending())
            return false;
    }
    return true;
}

bool ButtonFlows::runStep(FlowStep step) {
    switch (step) {
    case S::Busy:
        showBusyPointer();
        return true;
    case S::Normal:
        showNormalPointer();
        return true;
    case S::ClearMessage:
        m_window.setMessage(QString());
        return true;
    case S::BarTexts:
        m_window.setBarTexts();
        return true;
    case S::StartFrameTexts:
        m_window.setStartFrameTexts();
        return true;
    case S::HideStartFrame:
        m_window.hideStartFrame();
        return true;
    case S::PlainCards:
        m_window.setCardLook(0, 1);
        return true;
    case S::BackStyleOff:
        ::applyBackStyle(m_state, 0);
        return true;
    case S::CatalogueTypeOff:
        m_state.catalogue.catalogueType = 0;
        return true;
    case S::ReloadStartData:
        loadStartData(m_state, m_window.catalogueFailure());
        return true;
    case S::ReloadWithPrivate:
        readStartSettings(m_state);
        readLimits(m_state);
        readGroupTexts(m_state);
        readNameList(m_state);
        readPrivatePictures(m_state);
        return true;
    case S::RequirePrivateGroups:
        if (m_state.catalogue.privateGroupCount > 0)
            return true;
        // Nothing to choose from yet: with a group made from photos the chooser opens on it.
        if (m_window.offerOwnGroup() && m_state.catalogue.privateGroupCount > 0)
            return true;
        // None made: a running game goes on untouched.
        if (m_window.gameRunning() && !m_window.ending()) {
            m_state = m_snapshot.state;
            m_window.setBarTexts();
            m_window.restoreLook(m_snapshot.look);
        }
        return false;
    case S::RequireDeal:
        // A deal the group cannot fill is refused before the running game is given up.
        if (m_window.canDeal())
            return true;
        m_window.showTooFewPictures();
        return false;
    case S::GroupBackStyle:
        applyBackStyle(takeGroupBackStyle(m_state));
        return true;
    case S::SetBackStyle:
        applyBackStyle(m_state.catalogue.catalogueType);
        return true;
    case S::ReloadWithoutSet:
        if (m_state.pictureSet.setFileName == QLatin1String("leer") ||
            m_state.pictureSet.setFileName.isEmpty())
            loadStartData(m_state, m_window.catalogueFailure());
        return true;
    case S::ShowDirectory:
        m_window.showDirectory();
        return true;
    case S::ScoreList:
        m_newGameChosen = m_window.showScoreList();
        return true;
    case S::NewGame:
        m_window.newGame(true);
        return true;
    case S::NewGameIfRequested:
        if (std::exchange(m_newGameChosen, false))
            run(command(CommandId::NewGame).flow);
        return true;
    }
    return true;
}

void ButtonFlows::applyBackStyle(qint16 style) {
    switch (::applyBackStyle(m_state, style)) {
    case CardBorder::On:
        m_window.setCardLook(0, 1);
        break;
    case CardBorder::Off:
        m_window.setCardLook(0, 0);
        break;
    case CardBorder::Unchanged:
        break;
    }
}

void ButtonFlows::start() {
    m_state.catalogue.currentGroup = 1;
    m_window.setBarTexts();
    m_window.normalSize();
    m_window.giveUpGame();
    m_window.setCardLook(0, 1);
    applyCountRow(m_state.countRow, m_state.countRow.countChoice);
    showBusyPointer();
    if (m_state.settings.startWithQuestions == 1) {
        // The windows of the names, group and count buttons in turn; the first game starts
        // with the new-game button.
        for (CommandId id : {CommandId::Names, CommandId::PictureGroup, CommandId::CardCount}) {
            if (!openWindow(command(id).flow.window))
                return;
            // The chosen group deals with its own backs, as after the group button.
            if (id == CommandId::PictureGroup)
                runStep(S::GroupBackStyle);
        }
    } else {
        // A deal the group cannot fill: the defaults are read again and the deal is tried again.
        bool dealt = m_window.newGame(false);
        for (int retry = 0; !dealt && retry < StartRetries && !m_window.ending(); ++retry) {
            restoreDefaults(m_state, m_window.catalogueFailure());
            if (m_window.ending())
                return;
            applyCountRow(m_state.countRow, m_state.countRow.countChoice);
            dealt = m_window.newGame(retry == StartRetries - 1);
        }
        if (m_window.ending())
            return;
    }
    m_window.showDirectory();
    showNormalPointer();
    if (m_state.settings.startWithQuestions == 1)
        m_window.collectActivePlayers();
}
