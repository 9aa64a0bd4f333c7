/*
 * Tests the two leave questions, QuitQuestion (called C3 in the data) and GiveUpQuestion (C4),
 * through one factory so each data row chooses a window by name. answers drives the modal loop
 * with whenModalOpens and checks what ask returns, the dialog result and the single Ding. pointers
 * presses answer buttons and releases them outside to compare cursors. texts compares pictures,
 * labels, tooltips and size per language. missingPicturesStillAsk runs with a graphics folder that
 * does not exist.
 */
#include "dialogs/leavequestions.h"
#include "widgets/picturebox.h"
#include "widgets/units.h"

#include "dialogsupport.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Only the exact name C3 gives a QuitQuestion; any other name, C4 or not, gives a GiveUpQuestion.
std::unique_ptr<LeaveQuestion> makeQuestion(const QString& window, GameState& state,
                                            SoundPlayer& sound) {
    if (window == QLatin1String("C3"))
        return std::make_unique<QuitQuestion>(state, sound);
    return std::make_unique<GiveUpQuestion>(state, sound);
}

} // namespace

class TestVerlassen : public QObject {
    Q_OBJECT

private slots:
    void init();

    void answers_data();
    void answers();
    void pointers_data();
    void pointers();
    void texts_data();
    void texts();
    void missingPicturesStillAsk();

private:
    DialogFolder m_folder;
    GameState m_state;
};

// Reset before every row so that a language set by texts does not carry over into other rows.
void TestVerlassen::init() {
    m_state = GameState();
    m_folder.prepare(m_state);
}

// addRow puts the window code into each row name; both windows get the same five ways of
// answering, and only a click on ja1 answers yes.
void TestVerlassen::answers_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("yes");
    for (const char* window : {"C3", "C4"}) {
        const QString w = QString::fromLatin1(window);
        QTest::addRow("%s yes", window) << w << "ja1" << true;
        QTest::addRow("%s no", window) << w << "nein1" << false;
        QTest::addRow("%s window manager close is no", window) << w << "close" << false;
        QTest::addRow("%s Escape is no", window) << w << "Escape" << false;
        // Enter out of habit keeps the game: the keyboard starts on "nein".
        QTest::addRow("%s Enter is no", window) << w << "Enter" << false;
    }
}

void TestVerlassen::answers() {
    QFETCH(QString, window);
    QFETCH(QString, how);
    QFETCH(bool, yes);
    RecordingSound sound(m_state);
    auto question = makeQuestion(window, m_state, sound);
    // answered shows that the callback really ran while the question was modal.
    bool answered = false;
    whenModalOpens([&](QWidget* modal) {
        QCOMPARE(modal, question.get());
        answerModal(modal, how);
        answered = true;
    });
    // ask returns true only for yes, and result must agree with Accepted for yes or Rejected
    // otherwise.
    QCOMPARE(question->ask(), yes);
    QVERIFY(answered);
    QVERIFY(!question->isVisible());
    QCOMPARE(question->result(), yes ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // Exactly one Ding per question, whatever the answer.
    QCOMPARE(sound.played, QStringList{QStringLiteral("Ding")});
}

// C3 follows the picture buttons' hands; C4 shows the grabbing hand all the time.
void TestVerlassen::pointers_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("grabOnHover");
    QTest::newRow("C3") << "C3" << false;
    QTest::newRow("C4") << "C4" << true;
}

void TestVerlassen::pointers() {
    QFETCH(QString, window);
    QFETCH(bool, grabOnHover);
    RecordingSound sound(m_state);
    auto question = makeQuestion(window, m_state, sound);
    // Shown without a modal loop, so the test can press the buttons directly.
    question->show();
    // The expected hover cursor is the open hand for C3 and the grab hand for C4; while pressed,
    // both windows show the grab hand.
    const QCursor hover = grabOnHover ? m_folder.grabHand() : m_folder.openHand();
    for (const char* name : {"ja1", "nein1"}) {
        auto* button = question->findChild<QWidget*>(name);
        QVERIFY(button);
        QVERIFY2(sameCursor(button->cursor(), hover), name);
        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY2(sameCursor(button->cursor(), m_folder.grabHand()), name);
        // Released outside: no answer, the window stays and shows its hover hand again.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY2(sameCursor(button->cursor(), hover), name);
    }
    // Neither release outside the button answers, so the question is still visible.
    QVERIFY(question->isVisible());
}

// labels holds the texts of the Ja and nein labels, and tooltips those of the ja1 and nein1
// buttons.
void TestVerlassen::texts_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("labels");   // Ja, nein
    QTest::addColumn<QStringList>("tooltips"); // ja1, nein1
    QTest::newRow("C3 D") << "C3"
                          << "D"
                          << "Y_Programmende_de.jpg" << QStringList{"ja", "nein"}
                          << QStringList{" Ja ", " Nein "};
    QTest::newRow("C3 E") << "C3"
                          << "E"
                          << "Y_Programmende_en.jpg" << QStringList{"yes", "no"}
                          << QStringList{" Yes ", " No "};
    QTest::newRow("C4 S") << "C4"
                          << "S"
                          << "Y_Spielende_es.jpg" << QStringList{"Sí", "No"}
                          << QStringList{" Sí ", " No"};
    QTest::newRow("C4 F") << "C4"
                          << "F"
                          << "Y_Spielende_fr.jpg" << QStringList{"oui", "non"}
                          << QStringList{" Oui ", " No "};
    QTest::newRow("C3 NL") << "C3"
                           << "NL"
                           << "Y_Programmende_nl.jpg" << QStringList{"ja", "nee"}
                           << QStringList{" Ja ", " Nee "};
    // The lower-case code en is unknown: no heading picture, German labels and empty tooltips.
    QTest::newRow("C4 unknown") << "C4"
                                << "en"
                                << "" << QStringList{"Ja", "Nein"} << QStringList{"", ""};
}

void TestVerlassen::texts() {
    QFETCH(QString, window);
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, tooltips);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    auto question = makeQuestion(window, m_state, sound);
    auto* kopf = question->findChild<PictureBox*>("Kopf");
    QCOMPARE(kopf->hasPicture(), !heading.isEmpty());
    if (!heading.isEmpty())
        QVERIFY(kopf->pictureFile().endsWith(heading));
    // The Bild picture is the same file in every language.
    QVERIFY(question->findChild<PictureBox*>("Bild")->pictureFile().endsWith("Mädchen.jpg"));
    QCOMPARE(question->findChild<QLabel*>("Ja")->text(), labels[0]);
    QCOMPARE(question->findChild<QLabel*>("nein")->text(), labels[1]);
    QCOMPARE(question->findChild<QWidget*>("ja1")->toolTip(), tooltips[0]);
    QCOMPARE(question->findChild<QWidget*>("nein1")->toolTip(), tooltips[1]);
    // Both windows share the width argument, while C3 gets a different height argument (5055) than
    // C4 (4740).
    QCOMPARE(question->size(),
             QSize(lu(7200, 100), lu(window == QLatin1String("C3") ? 5055 : 4740, 100)));
}

// Without any picture the two answers are still there to be clicked.
void TestVerlassen::missingPicturesStillAsk() {
    GameState bare;
    // The graphics folder does not exist, so no picture file can be loaded from it.
    bare.folders.graphicsDir = QStringLiteral("/nonexistent/Gra/");
    RecordingSound sound(bare);
    GiveUpQuestion question(bare, sound);
    whenModalOpens([](QWidget* modal) {
        // The click on ja1 must still accept, so the answer works without its picture.
        QTest::mouseClick(modal->findChild<QWidget*>("ja1"), Qt::LeftButton);
    });
    QVERIFY(question.ask());
}

// QTEST_MAIN creates the application and runs each private slot, calling init before each one.
QTEST_MAIN(TestVerlassen)
#include "test_leavequestions.moc"
