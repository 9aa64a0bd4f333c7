// The board side of the main window: laying backs, showing faces, pointers and the status line.
#include "boardlayout.h"
#include "cardplace.h"
#include "engine/cardcount.h"
#include "files/picturefiles.h"
#include "mainwindow.h"
#include "mainwindow_texts.h"
#include "platform/windowhelpers.h"
#include "widgets/cursors.h"
#include "widgets/messagebox.h"

#include <QLabel>
#include <QMessageBox>

// Picks the back picture file from the back number in the settings, so a change made in the
// chooser takes effect at the next call.
QString MainWindow::backFile() const {
    return backPictureFile(m_state, m_state.settings.backNumber);
}

void MainWindow::showBack(int place, const QString& file) {
    // One back is drawn on up to 105 places: decode it once per file, as a place shows it.
    if (file != m_backFile || m_backPicture.isNull()) {
        // On a failed load neither m_backFile nor m_backPicture changes, so the next call with
        // this file tries to decode it again.
        if (!m_cards[place]->loadPicture(file))
            return; // the place keeps what it showed
        m_backFile = file;
        m_backPicture = m_cards[place]->picture();
        // All places have one size: the back is scaled to it once, not by every place each time
        // it paints (at 200 % that was most of a deal's time).
        const qreal ratio = m_cards[place]->devicePixelRatioF();
        // The target is in device pixels: a 70×100 place at a ratio of 2 gives 140×200, and
        // tagging the image with that ratio makes it paint at 70×100 logical pixels.
        const QSize shown = m_cards[place]->size() * ratio;
        // A place with no size yet gives an empty target, and the back is then kept at its own
        // size.
        if (!shown.isEmpty() && m_backPicture.size() != shown) {
            m_backPicture =
                m_backPicture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_backPicture.setDevicePixelRatio(ratio);
        }
    }
    m_cards[place]->setPicture(m_backPicture, file);
    // NoFace marks the place as showing its back, which spokenCard reads as a face-down card.
    m_cards[place]->setShownCode(CardPlace::NoFace);
}

// Every place is hidden first, so places beyond a smaller card count do not stay on the board.
void MainWindow::layBacks() {
    showBusyPointer();
    for (CardPlace* card : m_cards)
        card->hide();
    setMainSize(m_state.countRow.mainWidth, m_state.countRow.mainHeight);
    // When the screen cannot hold the window, the window goes back to normal size, no place is
    // shown and the layout is cut short.
    if (!screenHolds(m_state.countRow.mainWidth, m_state.countRow.mainHeight)) {
        normalSize();
        const QString text = pickText(MainText::screenTooSmall, m_state.settings.language);
        // A null text means the language has no entry for this notice, so none is shown.
        if (!text.isNull()) {
            // The pointer is reset before the modal notice so it does not stay busy while the
            // player reads.
            showNormalPointer();
            showNotice(this, windowTitle(), text);
        }
        applyCountRow(m_state.countRow, 0);
        showNormalPointer();
        return;
    }
    centreWindow(this);
    const QString file = backFile();
    const QCursor endeMaus = m_store.cursor(QStringLiteral("EndeMaus"));
    m_backFile.clear(); // a new deal reads the back afresh (the chooser may have changed it)
    // The card count is capped at Card::Places, so an oversized count never indexes past m_cards.
    for (int i = 0; i < m_state.countRow.cardCount && i < Card::Places; ++i) {
        m_cards[i]->show();
        m_cards[i]->setCursor(endeMaus);
        showBack(i, file);
    }
    // Place 0 becomes the single place in the Tab chain for the new deal.
    setBoardEntry(0);
    showNormalPointer();
}

void MainWindow::hideCard(int place) {
    if (place < 0 || place >= Card::Places)
        return;
    // The keyboard's place leaves the board: the keyboard moves on to the next card first, so
    // the focus stays on the board.
    if (place == m_boardEntry) {
        const bool focused = m_cards[place]->hasFocus();
        const bool frame = m_cards[place]->keyFrame();
        // The search looks right first, then left, and skips the place being hidden because it is
        // still visible at this point.
        int next = boardMove(place, Qt::Key_Right,
                             [this, place](int p) { return p != place && holdsCard(p); });
        if (next < 0)
            next = boardMove(place, Qt::Key_Left,
                             [this, place](int p) { return p != place && holdsCard(p); });
        if (next >= 0) {
            setBoardEntry(next);
            // Focus moves only if the hidden place had it, and the reason passed depends on
            // whether that place showed its key frame.
            if (focused)
                m_cards[next]->setFocus(frame ? Qt::TabFocusReason : Qt::OtherFocusReason);
        }
    }
    m_cards[place]->hide();
}

void MainWindow::showBackAt(int place) {
    if (place >= 0 && place < Card::Places)
        showBack(place, backFile());
}

void MainWindow::showFace(CardCode code, int place) {
    if (place < 0 || place >= Card::Places)
        return;
    m_engine.playCardSound();
    const qint16 group = m_state.catalogue.currentGroup;
    // QVector::value gives an empty stem when the group is outside the table.
    auto stemOf = [&](const QVector<QString>& table) { return table.value(group); };
    QString path;
    // A joker uses the joker prefix with the game's joker picture, a bonus card uses the card
    // prefix with number 0, and any other code is its own picture number.
    if (code == Card::Joker) {
        path = groupPictureFile(m_state, group, stemOf(m_state.catalogue.groupJokerPrefix),
                                m_engine.game().jokerPicture);
    } else if (code == Card::Bonus) {
        path = groupPictureFile(m_state, group, stemOf(m_state.catalogue.groupCardPrefix), 0);
    } else if (code == Card::Empty) {
        hideCard(place);
    } else {
        path = groupPictureFile(m_state, group, stemOf(m_state.catalogue.groupCardPrefix), code);
    }
    m_cards[place]->loadPicture(path);
    m_cards[place]->setShownCode(code);
    // announceChanges reads this flag to speak the step that the turned card belongs to.
    m_cardTurned = true;
}

void MainWindow::setCardLook(int appearance, int borderStyle) {
    for (CardPlace* card : m_cards) {
        // Only the value 1 switches on the 3D look or the border; any other value switches it off.
        card->setThreeD(appearance == 1);
        card->setBorder(borderStyle == 1);
    }
}

void MainWindow::revealAll() {
    showBusyPointer();
    // This loop runs to the deck size rather than the card count, and shows each place with the
    // face dealt there.
    for (int i = 0; i < m_state.countRow.deckSize && i < Card::Places; ++i) {
        m_cards[i]->show();
        showFace(m_engine.game().board.faceDealt(i), i);
    }
    showNormalPointer();
    pointerGameOverEverywhere();
    // The end of the game is said with its winner.
    m_resultOwed = true;
    noteForAnnouncement();
}

void MainWindow::showStatus() {
    const Board& board = m_engine.game().board;
    const QString text = statusLine(m_state.settings.language, qint16(board.cardsLeft()),
                                    qint16(board.jokersLeft()), qint16(board.bonusLeft()));
    // A null text leaves the old status line showing.
    if (!text.isNull())
        m_status->setText(text);
}

// ------------------------------------------------------------------ pointers

void MainWindow::setCardCursors(const QCursor& cursor) {
    for (int i = 0; i < m_state.countRow.cardCount && i < Card::Places; ++i)
        m_cards[i]->setCursor(cursor);
}

// A null lines pointer leaves the cursors of the message and status lines unchanged, as the joker
// and bonus pointers need.
void MainWindow::setWindowCursors(const QCursor& window, const QCursor* lines) {
    setCursor(window);
    if (lines) {
        m_message->setCursor(*lines);
        m_status->setCursor(*lines);
    }
}

void MainWindow::pointerReady(int k) {
    // The number k picks the cursor by name, for example 2 gives "Hand2".
    setCardCursors(m_store.cursor(QStringLiteral("Hand%1").arg(k)));
    const QCursor hand5 = m_store.cursor(QStringLiteral("Hand5"));
    setWindowCursors(hand5, &hand5);
}

void MainWindow::pointerContinue() {
    setCardCursors(m_store.cursor(QStringLiteral("Hand6")));
    const QCursor normal = m_store.cursor(QStringLiteral("Hand_normal"));
    setWindowCursors(normal, &normal);
}

void MainWindow::pointerJoker() {
    setCardCursors(m_store.cursor(QStringLiteral("Joker_Ikon")));
    setWindowCursors(m_store.cursor(QStringLiteral("Hand_normal")), nullptr);
}

void MainWindow::pointerBonus() {
    setCardCursors(m_store.cursor(QStringLiteral("Bonus_Ikon")));
    setWindowCursors(m_store.cursor(QStringLiteral("Hand_normal")), nullptr);
}

QCursor MainWindow::endHand() {
    // The entries follow the language columns that pickText chooses from.
    static const LangText hands = {"Hand_ENDE", "Hand_END", "Hand_FIN", "Hand_FIN", "Hand_EINDE"};
    return m_store.cursor(pickText(hands, m_state.settings.language));
}

void MainWindow::pointerGameOver() {
    // An unknown language gives no column, and the pointer stays as it was.
    if (languageColumn(m_state.settings.language) < 0)
        return;
    setCursor(endHand());
}

void MainWindow::pointerGameOverEverywhere() {
    if (languageColumn(m_state.settings.language) < 0)
        return;
    const QCursor hand = endHand();
    setCardCursors(hand);
    setWindowCursors(hand, &hand);
}

void MainWindow::showNormalPointer() {
    ::showNormalPointer();
}

// ------------------------------------------------------------------ captions

void MainWindow::setMessage(const QString& text) {
    m_message->setText(text);
    // The texts are fitted again and the announcement is queued, so several changes in one step
    // are spoken only once.
    fitTexts();
    noteForAnnouncement();
}

void MainWindow::setNameDisplay(const QString& text) {
    m_nameDisplay->setText(text);
    fitTexts();
    noteForAnnouncement();
}
