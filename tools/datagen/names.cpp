/*
 * Builds the screen-reader name of each picture in five languages and writes them as one record
 * file per language. initPictureNames must run first: it loads the CLDR tts annotations into
 * per-language hashes keyed by the emoji without its U+FE0F selector. pictureName then takes an
 * emoji's name from those hashes, or builds it from the face index for drawn shapes and signs. Any
 * name the Cp1252 record format cannot encode comes back empty.
 */
#include "names.h"

#include "files/records.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace {

const char* const kCodes[5] = {"de", "en", "es", "fr", "nl"};
const char* const kCldr = "/usr/share/unicode/cldr/common/";

// Emoji -> short name, per language. Filled once by initPictureNames().
QHash<QString, QString> g_emojiNames[5];

// Drops U+FE0F so an emoji with or without the variation selector maps to the same key.
QString withoutVariation(QString text) {
    text.remove(QChar(0xFE0F));
    return text;
}

bool readAnnotations(const QString& file, QHash<QString, QString>& names, QString& error) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1\n").arg(file);
        return false;
    }
    QXmlStreamReader xml(&in);
    while (!xml.atEnd()) {
        // Only annotation elements with type tts are used; the other annotation lines are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"annotation")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QLatin1String("type")) != u"tts")
            continue;
        // French puts a narrow no-break space before its colons; the code page has none.
        QString name = xml.readElementText().trimmed();
        name.replace(QChar(0x202F), QLatin1Char(' '));
        // The cp attribute is the emoji itself. A later insert with the same key replaces the
        // earlier name.
        names.insert(withoutVariation(attributes.value(QLatin1String("cp")).toString()), name);
    }
    // A read that hits malformed XML returns false.
    return !xml.hasError();
}

// The drawn shapes: form (face / 8) and colour (face % 8), as cards.cpp draws them.
struct ShapeWords {
    const char* forms[8];
    const char* colours[8];
    const char* pattern; // %1 form, %2 colour
};
// clang-format off
const ShapeWords kShapes[5] = {
    {{"Kreis", "Quadrat", "Dreieck", "Stern", "Herz", "Raute", "Sechseck", "Mond"},
     {"Rot", "Orange", "Gelb", "Grün", "Hellblau", "Blau", "Lila", "Rosa"}, "%1 in %2"},
    {{"circle", "square", "triangle", "star", "heart", "diamond", "hexagon", "moon"},
     {"red", "orange", "yellow", "green", "light blue", "blue", "purple", "pink"}, "%2 %1"},
    {{"círculo", "cuadrado", "triángulo", "estrella", "corazón", "rombo", "hexágono", "luna"},
     {"rojo", "naranja", "amarillo", "verde", "celeste", "azul", "morado", "rosa"}, "%1 de color %2"},
    {{"cercle", "carré", "triangle", "étoile", "cœur", "losange", "hexagone", "lune"},
     {"rouge", "orange", "jaune", "verte", "bleu clair", "bleue", "violette", "rose"}, "%1 de couleur %2"},
    {{"cirkel", "vierkant", "driehoek", "ster", "hart", "ruit", "zeshoek", "maan"},
     {"rood", "oranje", "geel", "groen", "lichtblauw", "blauw", "paars", "roze"}, "%1 in het %2"},
};
const char* const kLetter[5] = {"Buchstabe %1", "letter %1", "letra %1", "lettre %1", "letter %1"};
const char* const kNumber[5] = {"Zahl %1", "number %1", "número %1", "nombre %1", "getal %1"};
// clang-format on

bool encodable(const QString& text) {
    for (QChar c : text) {
        if (!Cp1252::canEncode(c))
            return false;
    }
    return true;
}

} // namespace

bool initPictureNames(QString& error) {
    for (int lang = 0; lang < 5; ++lang) {
        // Derived annotations are read after the base ones into the same hash, so their names win
        // on a shared key.
        for (const char* part : {"annotations/", "annotationsDerived/"}) {
            const QString file = QLatin1String(kCldr) + QLatin1String(part) +
                                 QLatin1String(kCodes[lang]) + QStringLiteral(".xml");
            if (!readAnnotations(file, g_emojiNames[lang], error))
                return false;
        }
    }
    return true;
}

QString pictureName(const GroupDef& group, const QStringList& faces, int i, int language) {
    QString name;
    if (group.kind == FaceKind::Shapes) {
        const ShapeWords& words = kShapes[language];
        // Example: i = 13 gives form (13 / 8) % 8 = 1 and colour 13 % 8 = 5, so English "%2 %1"
        // yields "blue square".
        name = QString::fromUtf8(words.pattern)
                   .arg(QString::fromUtf8(words.forms[(i / 8) % 8]),
                        QString::fromUtf8(words.colours[i % 8]));
    } else if (group.kind == FaceKind::Signs) {
        // Letters A .. Z, then the numbers from 1, as cards.cpp draws them.
        name = i < 26 ? QString::fromUtf8(kLetter[language]).arg(QChar('A' + i))
                      : QString::fromUtf8(kNumber[language]).arg(i - 25);
    } else {
        // An index past the faces or an unknown emoji yields an empty name.
        name = g_emojiNames[language].value(withoutVariation(faces.value(i)));
    }
    return encodable(name) ? name : QString();
}

void writePictureNames(gen::Tree& tree, const QString& folder, const GroupDef& group,
                       const QStringList& faces) {
    for (int lang = 0; lang < 5; ++lang) {
        RecordWriter names;
        // The header line comes first, so face i is record i + 1.
        names.text(
            QStringLiteral("Super Klappix - Bildnamen (%1)").arg(QLatin1String(kCodes[lang])));
        for (int i = 0; i < faces.size(); ++i)
            names.text(pictureName(group, faces, i, lang));
        tree.saveBytes(folder + QStringLiteral("/Namen_%1.dat").arg(QLatin1String(kCodes[lang])),
                       names.bytes());
    }
}
