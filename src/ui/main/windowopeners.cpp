#include "windowopeners.h"

#include "dialogs/b3_webseiten.h"
#include "dialogs/c2_hilfe.h"
#include "dialogs/kartenzahl_window.h"
#include "dialogs/namen_window.h"
#include "dialogs/optionen_window.h"

// One case per window: create it, run it, hand its result on.
bool openWindow(WindowId id, const WindowContext& context) {
    switch (id) {
    case WindowId::B3_Webseiten: {
        B3_Webseiten window(context.state, context.sound, context.parent);
        window.openModal();
        return true;
    }
    case WindowId::C2_Hilfe: {
        C2_Hilfe window(context.state, context.sound, context.parent);
        window.openModal();
        return true;
    }
    case WindowId::A3_Kartenzahl: {
        // OK applies the row itself (countChoice and the counts); the flow deals with them.
        A3_Kartenzahl window(context.state, context.sound, context.parent);
        window.openModal();
        return true;
    }
    case WindowId::A2_Namen: {
        // Saves the list and collects the players itself; the flow deals with them.
        A2_Namen window(context.state, context.sound, context.parent);
        window.openModal();
        return true;
    }
    case WindowId::B1_Optionen: {
        // Writes the settings itself; the flow applies the language afterwards.
        B1_Optionen window(context.state, context.sound, context.parent);
        window.openModal();
        return true;
    }
    default:
        return false;
    }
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
