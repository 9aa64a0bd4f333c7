#include "windowopeners.h"

#include "a1_main_texts.h"
#include "dialogs/a2_namen.h"
#include "dialogs/a3_kartenzahl.h"
#include "dialogs/b1_optionen.h"
#include "dialogs/b2_rueckenkarte.h"
#include "dialogs/b3_webseiten.h"
#include "dialogs/bilderwahl.h"
#include "dialogs/c1_oeffnen.h"
#include "dialogs/c2_hilfe.h"
#include "dialogs/d1_eigenefotos.h"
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
    case WindowId::A2_Namen:
        return openModal<A2_Namen>(context);
    case WindowId::A3_Kartenzahl:
        return openModal<A3_Kartenzahl>(context);
    case WindowId::B1_Optionen:
        return openModal<B1_Optionen>(context);
    case WindowId::B2_RueckenKarte:
        return openModal<B2_RueckenKarte>(context);
    case WindowId::B3_Webseiten:
        return openModal<B3_Webseiten>(context);
    case WindowId::BilderWahl1:
        return openChooser<BilderWahl1>(context);
    case WindowId::BilderWahl2:
        return openChooser<BilderWahl2>(context);
    case WindowId::C1_OEffnen:
        return openModal<C1_OEffnen>(context, context.failure);
    case WindowId::C2_Hilfe:
        return openModal<C2_Hilfe>(context);
    }
    return false;
}

QString windowName(WindowId id) {
    switch (id) {
    case WindowId::None:
        return QString();
    case WindowId::A2_Namen:
        return QStringLiteral("A2_Namen");
    case WindowId::A3_Kartenzahl:
        return QStringLiteral("A3_Kartenzahl");
    case WindowId::B1_Optionen:
        return QStringLiteral("B1_Optionen");
    case WindowId::B2_RueckenKarte:
        return QStringLiteral("B2_RueckenKarte");
    case WindowId::B3_Webseiten:
        return QStringLiteral("B3_Webseiten");
    case WindowId::BilderWahl1:
        return QStringLiteral("BilderWahl1");
    case WindowId::BilderWahl2:
        return QStringLiteral("BilderWahl2");
    case WindowId::C1_OEffnen:
        return QStringLiteral("C1_OEffnen");
    case WindowId::C2_Hilfe:
        return QStringLiteral("C2_Hilfe");
    }
    return QString();
}

bool offerOwnGroup(const WindowContext& context) {
    D1_EigeneFotos window(context.state, context.sound, context.parent);
    const QString title = pickText(MainText::noPrivateTitle, context.state.language);
    if (!title.isNull())
        window.setIntroduction(title + QLatin1Char('.'));
    return window.openModal() == QDialog::Accepted;
}
