/*
 * Puts language texts on a window's controls and loads a language-specific heading picture. Each
 * row's control is looked up by objectName and gets the picked text as its tooltip or, for labels
 * only, as its caption; other widget kinds get no caption.
 */
#include "windowtexts.h"

#include "ui/common/picturebox.h"

#include <QLabel>
#include <QWidget>

void applyWindowTexts(const QHash<QString, QWidget*>& controls, const WindowText* rows, int count,
                      const QString& language) {
    if (languageColumn(language) < 0)
        return;
    for (int i = 0; i < count; ++i) {
        QWidget* control = controls.value(QString::fromUtf8(rows[i].control));
        if (!control)
            continue;
        const QString text = pickText(rows[i].text, language);
        if (rows[i].slot == TextSlot::Tooltip) {
            control->setToolTip(text);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
        }
    }
}

void loadHeading(PictureBox* heading, const GameState& state, const QString& stem) {
    const QString suffix = languageSuffix(state.language);
    // An empty suffix leaves the heading with whatever picture it already holds.
    if (heading && !suffix.isEmpty())
        heading->loadPicture(state.graphicsDir + stem + QLatin1Char('_') + suffix +
                             QStringLiteral(".jpg"));
}
