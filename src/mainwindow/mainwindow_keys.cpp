// The main window from the keyboard and for screen readers: the keyboard order, the keys of the
// bar, the board's arrows, what a card place says and the announcements of the message line and
// the current player.
#include "boardlayout.h"
#include "boardspeech.h"
#include "cardplace.h"
#include "commands.h"
#include "engine/spokenturn.h"
#include "files/picturenames.h"
#include "mainwindow.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/keys.h"
#include "widgets/picturebutton.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

// The keyboard order: the start frame, then the bar from left to right (the order of the
// commands), then the board.
const char* const startFrameOrder[] = {"OKTaste", "Starte_nicht", "Optionen_normal", "WebTaste",
                                       "Command1"};

} // namespace

void MainWindow::connectKeys() {
    QList<QWidget*> order;
    for (const char* name : startFrameOrder)
        order.append(control(m_startFrame, QString::fromUtf8(name)));
    for (const Command& row : commands()) {
        if (row.onBar())
            order.append(control(this, QString::fromUtf8(row.name)));
    }
    for (QWidget* widget : std::as_const(order)) {
        // Picture buttons take the focus by Tab only: a click never moves it.
        if (qobject_cast<PictureButton*>(widget))
            widget->setFocusPolicy(Qt::TabFocus);
        widget->installEventFilter(this);
    }
    for (CardPlace* card : m_cards)
        order.append(card);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The start frame opens on START.
    control(m_startFrame, QStringLiteral("OKTaste"))->setFocus(Qt::OtherFocusReason);

    for (const ZoomKey& entry : zoomKeys) {
        auto* shortcut = new QShortcut(entry.keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, &entry] {
            m_keyboardUsed = true;
            switch (entry.action) {
            case ZoomAction::Larger:
                zoomIn();
                break;
            case ZoomAction::Smaller:
                zoomOut();
                break;
            case ZoomAction::Normal:
                zoomToNormal();
                break;
            case ZoomAction::Fit:
                zoomToFit();
                break;
            }
        });
    }
    m_announcer = new Announcer(this);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    m_keyboardUsed = true;
    QWidget::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The start frame is drawn: what lies under it follows at once.
    if (watched == m_startFrame && event->type() == QEvent::Paint &&
        std::exchange(m_underOwed, false))
        QMetaObject::invokeMethod(this, &MainWindow::buildUnderStartFrame, Qt::QueuedConnection);
    if (event->type() == QEvent::KeyPress)
        m_keyboardUsed = true; // Enter on a button of the bar
    // A command's key. The start frame has only its own buttons (a window that is open has the
    // keys anyway).
    if (event->type() == QEvent::Shortcut && qobject_cast<QAction*>(watched)) {
        if (startFrameShown() || m_ending)
            return true;
        m_keyboardUsed = true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::setKeyHints() {
    // A screen reader says a button's key after its name.
    for (QAction* action : m_actions) {
        const QString hint = keyHint(action->shortcut(), m_state.settings.language);
        if (!hint.isNull())
            control(this, action->objectName())->setAccessibleDescription(hint);
    }
}

// ------------------------------------------------------------------ the board

bool MainWindow::holdsCard(int place) const {
    return place >= 0 && place < m_state.countRow.cardCount && place < Card::Places &&
           !m_cards[place]->isHidden();
}

void MainWindow::setBoardEntry(int place) {
    if (place < 0 || place >= Card::Places)
        return;
    // Only one place is in the Tab chain: Tab reaches the board once, the arrows go on.
    if (m_boardEntry != place)
        m_cards[m_boardEntry]->setFocusPolicy(Qt::NoFocus);
    m_boardEntry = place;
    m_cards[place]->setFocusPolicy(Qt::TabFocus);
}

void MainWindow::moveOnBoard(int from, int key) {
    m_keyboardUsed = true;
    const int to = boardMove(from, key, [this](int place) { return holdsCard(place); });
    if (to < 0 || to == from)
        return;
    setBoardEntry(to);
    m_cards[to]->setFocus(Qt::TabFocusReason);
}

void MainWindow::activatePlace(int place) {
    m_keyboardUsed = true;
    // Space or Enter on the board is the click that is due: the continuing click while a judged
    // step waits, else the card click.
    if (m_engine.game().phase == TurnPhase::Waiting)
        continuingClick();
    else
        m_engine.cardClicked(place);
}

void MainWindow::focusBoard() {
    int first = holdsCard(m_boardEntry)
                    ? m_boardEntry
                    : boardMove(m_boardEntry, Qt::Key_Home, [this](int p) { return holdsCard(p); });
    if (first < 0)
        return;
    setBoardEntry(first);
    m_cards[first]->setFocus(m_keyboardUsed ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

QString MainWindow::spokenCard(const CardPlace& card) const {
    const QString& language = m_state.settings.language;
    const int place = card.index();
    if (card.isHidden() || place >= m_state.countRow.cardCount)
        return BoardSpeech::empty(language);
    const int number = readingNumber(place, m_state.countRow.cardCount);
    if (card.shownCode() == CardPlace::NoFace)
        return BoardSpeech::faceDown(language, number, m_state.countRow.cardCount);
    return BoardSpeech::faceUp(language, number, spokenFace(card.shownCode()));
}

QString MainWindow::spokenFace(CardCode code) const {
    const QString file = pictureNamesFile(m_state, m_state.catalogue.currentGroup);
    if (file != m_namesFile) {
        m_namesFile = file;
        m_pictureNames = readPictureNames(m_state, m_state.catalogue.currentGroup);
    }
    return BoardSpeech::face(m_state.settings.language, code, m_pictureNames);
}

// ------------------------------------------------------------------ announcements

void MainWindow::noteForAnnouncement() {
    // The message and the player change together in one step: said once, after the step.
    if (m_announcePending || !m_announcer)
        return;
    m_announcePending = true;
    QMetaObject::invokeMethod(this, &MainWindow::announceChanges, Qt::QueuedConnection);
}

void MainWindow::announceChanges() {
    m_announcePending = false;
    const QString message = m_message->text().trimmed();
    const QString name = m_nameDisplay->text().trimmed();
    const bool messageNew = message != m_saidMessage && !message.isEmpty();
    const bool nameNew = name != m_saidName && !name.isEmpty();
    m_saidMessage = message;
    m_saidName = name;
    QStringList parts;
    const Game& game = m_engine.game();
    const bool turned = std::exchange(m_cardTurned, false) && game.running();
    if (turned && (game.phase == TurnPhase::Waiting || game.phase == TurnPhase::SecondCard)) {
        // A turned card changes only its own name, which screen readers do not all say: the
        // step names the picture.
        parts.append(spokenStep(message));
    } else {
        if (messageNew)
            parts.append(SpokenTurn::sentence(message));
        if ((messageNew || nameNew) && game.running())
            parts.append(SpokenTurn::turn(m_state.settings.language, game));
    }
    if (std::exchange(m_resultOwed, false))
        parts.append(SpokenTurn::result(m_state.settings.language, game));
    parts.removeAll(QString());
    if (!parts.isEmpty())
        m_announcer->announce(parts.join(QLatin1Char(' ')));
}

QString MainWindow::spokenStep(const QString& message) const {
    const Game& game = m_engine.game();
    if (game.phase != TurnPhase::Waiting) // the first card, the second still to come
        return SpokenTurn::firstCard(m_state.settings.language, spokenFace(game.firstFace()));
    const TurnOutcome outcome = game.waiting;
    // A joker or bonus card is named by the message itself.
    const CardCode code = game.secondPlace >= 0 ? game.secondFace() : game.firstFace();
    const bool special = code == Card::Joker || code == Card::Bonus;
    return SpokenTurn::judged(m_state, game, special ? QString() : spokenFace(code), message,
                              outcome);
}

QString MainWindow::lastAnnouncement() const {
    return m_announcer ? m_announcer->lastText() : QString();
}
