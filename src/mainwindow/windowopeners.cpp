/*
 * Opens the own-photos dialog with an introduction in the player's language.
 */
#include "windowopeners.h"

#include "dialogs/ownphotosdialog.h"
#include "mainwindow_texts.h"

bool offerOwnGroup(const WindowContext& context) {
    OwnPhotosDialog window(context.state, context.sound, context.parent);
    const QString title = pickText(MainText::noPrivateTitle, context.state.settings.language);
    // An unknown language leaves the introduction unset.
    if (!title.isNull())
        window.setIntroduction(title + QLatin1Char('.'));
    return window.openModal() == QDialog::Accepted;
}
