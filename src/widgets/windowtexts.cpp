/*
 * Puts a language's texts on a window. applyWindowTexts() writes each table row into its named
 * child as a tooltip, an accessible name or description, or a caption. loadHeading() loads the
 * language's heading picture and names the window after its words.
 */
#include "windowtexts.h"

#include "files/headings.h"
#include "picturebox.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

void applyWindowTexts(QWidget* window, std::span<const WindowText> rows, const QString& language) {
    if (languageColumn(language) < 0)
        return;
    for (const WindowText& row : rows) {
        // findChild() searches all descendants by objectName and takes the first match.
        auto* control = window->findChild<QWidget*>(QString::fromUtf8(row.control));
        if (!control)
            continue;
        const QString text = pickText(row.text, language);
        // Tooltip and accessible slots work on any widget; a caption lands only on a label, a
        // button or a group box, and other widgets are left as they are.
        if (row.slot == TextSlot::Tooltip)
            control->setToolTip(text);
        else if (row.slot == TextSlot::AccessibleName)
            control->setAccessibleName(text);
        else if (row.slot == TextSlot::AccessibleDescription)
            control->setAccessibleDescription(text);
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(text);
    }
}

void loadHeading(PictureBox* heading, const DialogContext& context, const QString& stem) {
    const QString suffix = languageSuffix(context.settings.language);
    if (!heading || suffix.isEmpty())
        return;
    // A heading picture that fails to load leaves the window's accessible name unchanged.
    if (!heading->loadPicture(context.folders.graphicsDir + stem + QLatin1Char('_') + suffix +
                              QStringLiteral(".jpg")))
        return;
    // What the heading says is the window's name for screen readers.
    const QString words = headingText(stem, context.settings.language);
    // A null text from headingText() keeps the window's current name.
    if (!words.isNull())
        heading->window()->setAccessibleName(words);
}
