#include "windowopeners.h"

#include "dialogs/bilderwahl_window.h"
#include "dialogs/oeffnen_window.h"
#include "dialogs/rueckenkarte_window.h"
#include "files/catalogue.h"
#include "main_texts.h"
#include "ui/common/cursors.h"

#include <QMessageBox>

namespace {

// Without the main window as opener nobody can end the program on missing pictures: the
// window then simply goes on with what it could read.
class NoCatalogueFailure final : public CatalogueFailure {
public:
    void picturesMissing() override {}
};

// The choosers reload the catalogue; the opener handles a catalogue that cannot be read.
template <class Chooser> void openChooser(const WindowContext& context) {
    NoCatalogueFailure none;
    auto* failure = dynamic_cast<CatalogueFailure*>(context.parent);
    Chooser chooser(context.state, context.sound, context.random, failure ? *failure : none,
                    context.parent);
    if (chooser.loaded())
        chooser.openModal();
}

void openPictureSet(const WindowContext& context) {
    NoCatalogueFailure none;
    auto* failure = dynamic_cast<CatalogueFailure*>(context.parent);
    C1_OEffnen window(context.state, context.sound, failure ? *failure : none, context.parent);
    window.openModal();
}

} // namespace

// One case per window: create it, run it, hand its result on.
bool openWindow(WindowId id, const WindowContext& context) {
    switch (id) {
    case WindowId::BilderWahl1:
        openChooser<BilderWahl1>(context);
        return true;
    case WindowId::BilderWahl2:
        openChooser<BilderWahl2>(context);
        return true;
    case WindowId::B2_RueckenKarte: {
        B2_RueckenKarte window(context.state, context.sound, context.parent);
        window.openModal();
        return true;
    }
    case WindowId::C1_OEffnen:
        openPictureSet(context);
        return true;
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

void showNoPrivateGroupNotice(const WindowContext& context) {
    // An unknown language reads the English notice: a click that shows nothing looks broken.
    const QString language =
        languageColumn(context.state.language) < 0 ? QStringLiteral("E") : context.state.language;
    const QString text = pickText(MainText::noPrivateText, language).trimmed() +
                         QStringLiteral("\n\n") +
                         pickText(MainText::noPrivateHint, language)
                             .arg(context.state.programDir + QStringLiteral("PRI/"),
                                  context.state.programDir + QStringLiteral("Private.dat"));
    QMessageBox box(QMessageBox::Information, pickText(MainText::noPrivateTitle, language), text,
                    QMessageBox::Ok, context.parent);
    box.setObjectName(QStringLiteral("KeinePrivatenBilder"));
    box.setTextFormat(Qt::PlainText); // the folder is a name, never markup
    showNormalPointer();
    box.exec();
}
