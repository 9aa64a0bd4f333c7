/*
 * Builds the game's data tree from the group definitions and writes each file through a Records
 * chain. Each picture group is written first, and its returned face count goes into the catalogue.
 * Then come the per-language text files, the limits file and the card backs, followed by the
 * sample set under DLO and one private group under PRI. Last, the graphics, sounds, rules, icons
 * and web site are written by their own functions. A zero face count or a text outside
 * Windows-1252 ends the run with false.
 */
#include "content.h"

#include "cards.h"
#include "files/records.h"
#include "files/settings.h"
#include "groups.h"

namespace {

// Face limit passed to every writeGroup call below, for the standard groups, the sample set and
// the private group alike.
constexpr int kMaxFaces = 64;
// Language codes indexed 0 to 4; inLanguage and the per-language file names both rely on this
// order.
const char* const kLanguages[5] = {"de", "en", "es", "fr", "nl"};

const LangPair& inLanguage(const GroupDef& g, int lang) {
    // The order must match kLanguages; a lang outside 0..4 reads past this array.
    const LangPair* all[5] = {&g.de, &g.en, &g.es, &g.fr, &g.nl};
    return *all[lang];
}

// Stops at the first character Cp1252 cannot encode and puts the whole text into the message;
// error is left untouched when every character passes.
bool encodable(const QString& text, QString& error) {
    for (QChar c : text) {
        if (!Cp1252::canEncode(c)) {
            error = QStringLiteral("text not in Windows-1252: %1").arg(text);
            return false;
        }
    }
    return true;
}

// The game's record writer, with chained calls.
class Records {
public:
    Records& text(const QString& value) {
        m_writer.text(value);
        return *this;
    }
    Records& number(int value) {
        m_writer.number(value);
        return *this;
    }
    const QByteArray& bytes() const { return m_writer.bytes(); }

private:
    RecordWriter m_writer;
};

} // namespace

bool writeContent(gen::Tree& tree, QString& error) {
    const QList<GroupDef>& groups = standardGroups();
    // Picture groups and the catalogue.
    Records catalogue;
    catalogue.text(QStringLiteral("Super Klappix - Bildergruppen / picture groups"));
    for (const GroupDef& g : groups) {
        const int faces =
            writeGroup(tree, QStringLiteral("KXP/") + QLatin1String(g.folder), g, kMaxFaces, error);
        // A group that yields no faces ends the run before the catalogue is saved; files saved
        // earlier are not undone here.
        if (faces == 0)
            return false;
        catalogue.text(QString::fromUtf8(g.label))
            .text(QLatin1String(g.folder))
            .number(kJokers)
            .number(faces)
            .number(g.backStyle);
    }
    tree.saveBytes(QStringLiteral("KXX/KX_KDaten.dat"), catalogue.bytes());

    // Writes one texts file per language, for example Sprache_de.dat for index 0, each holding
    // folder, title and text for every group in catalogue order.
    for (int lang = 0; lang < 5; ++lang) {
        Records texts;
        texts.text(QStringLiteral("Super Klappix - Texte der Bildergruppen (%1)")
                       .arg(QLatin1String(kLanguages[lang])));
        for (const GroupDef& g : groups) {
            const LangPair& t = inLanguage(g, lang);
            const QString title = QString::fromUtf8(t.title), text = QString::fromUtf8(t.text);
            // Title and text are checked before they are added, so no language file is saved if
            // any of its strings cannot be encoded.
            if (!encodable(title, error) || !encodable(text, error))
                return false;
            texts.text(QLatin1String(g.folder)).text(title).text(text);
        }
        tree.saveBytes(QStringLiteral("KXX/Sprache_%1.dat").arg(QLatin1String(kLanguages[lang])),
                       texts.bytes());
    }

    Records limits;
    // The group count is taken from the same list the catalogue loop walked, so the limits file
    // and the catalogue agree.
    limits.text(fileHeader())
        .text(QStringLiteral("[Bildergruppen]"))
        .number(int(groups.size()))
        .text(QStringLiteral("[Rückseiten]"))
        .number(kBacks);
    tree.saveBytes(QStringLiteral("KXX/KX_Max.ini"), limits.bytes());

    writeBacks(tree);

    // Sample picture set, opened from DLO.
    const GroupDef& set = sampleSet();
    const int setFaces =
        writeGroup(tree, QStringLiteral("DLO/") + QLatin1String(set.folder), set, kMaxFaces, error);
    if (setFaces == 0)
        return false;
    // Same five fields per group as a catalogue entry, but for the sample set alone.
    Records kxd;
    kxd.text(QString::fromUtf8(set.label))
        .text(QLatin1String(set.folder))
        .number(kJokers)
        .number(setFaces)
        .number(set.backStyle);
    tree.saveBytes(QStringLiteral("DLO/%1.kxd").arg(QLatin1String(set.folder)), kxd.bytes());

    // One example private group.
    const GroupDef& own = privateGroup();
    const int ownFaces =
        writeGroup(tree, QStringLiteral("PRI/") + QLatin1String(own.folder), own, kMaxFaces, error);
    if (ownFaces == 0)
        return false;
    // Unlike a catalogue entry, this record carries a fixed count of 1 and no back style.
    Records priv;
    priv.text(QStringLiteral("Super Klappix - eigene Bildergruppen"))
        .text(QStringLiteral("[Anzahl]"))
        .number(1)
        .text(QString::fromUtf8(own.label))
        .text(QLatin1String(own.folder))
        .number(kJokers)
        .number(ownFaces);
    // Once the family has edited it, the tree leaves it alone like any other changed file.
    tree.saveBytes(QStringLiteral("Private.dat"), priv.bytes());

    writeGraphics(tree);
    writeSounds(tree);
    writeRules(tree);
    writeAppIcons(tree);
    writeWebSite(tree);
    return true;
}
