#include "windowopeners.h"

#include "dialogs/backchooser.h"
#include "dialogs/buttonhelp.h"
#include "dialogs/cardcountdialog.h"
#include "dialogs/groupchooser.h"
#include "dialogs/namesdialog.h"
#include "dialogs/opensetdialog.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/ownphotosdialog.h"
#include "dialogs/weblinksdialog.h"
#include "mainwindow_texts.h"
#include "widgets/cursors.h"

namespace {

// The windows leave their results in the game state themselves (the card-count row, the saved
// name list, the settings, the chosen group, back or set); the flows go on from there.
template <class Window, class... Extra>
bool openModal(const WindowContext& context, Extra&... extra) {
    Window window(context.state, context.sound, extra..., context.parent);
    window.openModal();
    return true;
}

// A chooser whose catalogue could not be read is not shown (the failure has been handled).
template <class Chooser> bool openChooser(const WindowContext& context) {
    Chooser chooser(context.state, context.sound, context.random, context.failure, context.parent);
    if (chooser.loaded())
        chooser.openModal();
    return true;
}

} // namespace

bool openWindow(WindowId id, const WindowContext& context) {
    switch (id) {
    case WindowId::None:
        return false;
    case WindowId::NamesDialog:
        return openModal<NamesDialog>(context);
    case WindowId::CardCountDialog:
        return openModal<CardCountDialog>(context);
    case WindowId::OptionsDialog:
        return openModal<OptionsDialog>(context);
    case WindowId::BackChooser:
        return openModal<BackChooser>(context);
    case WindowId::WebLinksDialog:
        return openModal<WebLinksDialog>(context);
    case WindowId::StandardGroupChooser:
        return openChooser<StandardGroupChooser>(context);
    case WindowId::OwnGroupChooser:
        return openChooser<OwnGroupChooser>(context);
    case WindowId::OpenSetDialog:
        return openModal<OpenSetDialog>(context, context.failure);
    case WindowId::ButtonHelp:
        return openModal<ButtonHelp>(context);
    }
    return false;
}

QString windowName(WindowId id) {
    switch (id) {
    case WindowId::None:
        return QString();
    case WindowId::NamesDialog:
        return QStringLiteral("A2_Namen");
    case WindowId::CardCountDialog:
        return QStringLiteral("A3_Kartenzahl");
    case WindowId::OptionsDialog:
        return QStringLiteral("B1_Optionen");
    case WindowId::BackChooser:
        return QStringLiteral("B2_RueckenKarte");
    case WindowId::WebLinksDialog:
        return QStringLiteral("B3_Webseiten");
    case WindowId::StandardGroupChooser:
        return QStringLiteral("BilderWahl1");
    case WindowId::OwnGroupChooser:
        return QStringLiteral("BilderWahl2");
    case WindowId::OpenSetDialog:
        return QStringLiteral("C1_OEffnen");
    case WindowId::ButtonHelp:
        return QStringLiteral("C2_Hilfe");
    }
    return QString();
}

bool offerOwnGroup(const WindowContext& context) {
    OwnPhotosDialog window(context.state, context.sound, context.parent);
    const QString title = pickText(MainText::noPrivateTitle, context.state.language);
    if (!title.isNull())
        window.setIntroduction(title + QLatin1Char('.'));
    return window.openModal() == QDialog::Accepted;
}
