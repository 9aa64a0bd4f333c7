#include "infowindow.h"

#include "dialogs/cardcountdialog.h"
#include "infowindow_descriptions.h"
#include "widgets/style.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

const ControlSpec plainControls[] = {headingPicture(4215, 975), exitPicture(9480)};

// A window whose texts are not written yet: header and exit picture only.
const DialogDescription plainInfo = {.name = "Info",
                                     .width = 10275,
                                     .height = 6465,
                                     .heading = "Y_Infos",
                                     .exitTip = &ExitTips::Abandonar,
                                     .sound = "Hallo",
                                     .soundMoment = SoundMoment::AfterTexts,
                                     .controls = plainControls};

// A sample as a screen reader reads it: shown only, never reached.
const LangText sampleName = {"Beispiel: %1", "Example: %1", "Ejemplo: %1", "Exemple : %1",
                             "Voorbeeld: %1"};

// What a sample stands for: a count button its three numbers in words, anything else its
// caption or tooltip.
QString sampleMeaning(const QWidget* sample, const QString& language) {
    const QString name = sample->objectName();
    if (name.startsWith(QLatin1String("Schalter2_")))
        return CardCountDialog::spokenChoice(name.mid(10).toInt(), language);
    if (const auto* button = qobject_cast<const QAbstractButton*>(sample))
        return button->text().trimmed();
    return sample->toolTip().trimmed();
}

} // namespace

const DialogDescription& InfoWindow::describe(InfoTopic topic) {
    switch (topic) {
    case InfoTopic::PictureGroups:
        return info01;
    case InfoTopic::CardBacks:
        return info05;
    case InfoTopic::OwnPictures:
        return info11;
    case InfoTopic::PlayerNames:
        return info02;
    case InfoTopic::About:
        return info03;
    case InfoTopic::ScoreList:
        return info04;
    case InfoTopic::NoPlayerMarked:
        return info07;
    case InfoTopic::OnePlayerMarked:
        return info08;
    case InfoTopic::CardCount:
        return info09;
    case InfoTopic::OwnPhotos:
        return info13;
    default:
        return plainInfo;
    }
}

InfoWindow::InfoWindow(const GameState& state, SoundPlayer& sound, InfoTopic topic, QWidget* parent)
    : KlappixDialog(state, sound, describe(topic), parent), m_topic(topic) {
    setObjectName(QStringLiteral("Info%1").arg(int(topic), 2, 10, QLatin1Char('0')));
    QWidget* link = topic == InfoTopic::OwnPictures ? connectOwnPicturesLink(this, state) : nullptr;
    // Samples of another window's buttons and entry boxes only show what they look like.
    for (QWidget* sample : findChildren<QWidget*>()) {
        if (sample == link)
            continue;
        if (auto* box = qobject_cast<QLineEdit*>(sample)) {
            box->setReadOnly(true); // its tooltip still shows
            box->setFocusPolicy(Qt::NoFocus);
        } else if (qobject_cast<QAbstractButton*>(sample)) {
            sample->setFocusPolicy(Qt::NoFocus);
            sample->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else {
            continue;
        }
        const QString meaning = sampleMeaning(sample, state.settings.language);
        if (!meaning.isEmpty() && !pickText(sampleName, state.settings.language).isNull())
            sample->setAccessibleName(pickText(sampleName, state.settings.language).arg(meaning));
    }
}
