/*
 * Turns key sequences into words for the player in the chosen language. keyName gives a sequence's
 * portable text, keyHint puts the language's word for "key" before it, and zoomKeysHint returns
 * the fixed help text for the zoom keys.
 */
#include "keys.h"

#include "engine/language.h"

QString keyName(const QKeySequence& key) {
    // PortableText gives the same spelling on every platform, such as "Ctrl+F2", not a platform's
    // own symbols.
    return key.toString(QKeySequence::PortableText);
}

QString keyHint(const QKeySequence& key, const QString& language) {
    static const LangText word = {"Taste", "Key", "Tecla", "Touche", "Toets"};
    const QString prefix = pickText(word, language);
    // A null prefix means the language has no entry, so the result is null rather than a bare key
    // name.
    if (key.isEmpty() || prefix.isNull())
        return QString();
    return prefix + QLatin1Char(' ') + keyName(key);
}

QString zoomKeysHint(const QString& language) {
    static const LangText hint = {
        "Strg+Plus: größer, Strg+Minus: kleiner, Strg+0: normale Größe, F11: so groß, wie der "
        "Bildschirm erlaubt",
        "Ctrl+Plus: larger, Ctrl+Minus: smaller, Ctrl+0: normal size, F11: as large as the "
        "screen allows",
        "Ctrl+Más: más grande, Ctrl+Menos: más pequeño, Ctrl+0: tamaño normal, F11: tan grande "
        "como permite la pantalla",
        "Ctrl+Plus : plus grand, Ctrl+Moins : plus petit, Ctrl+0 : taille normale, F11 : aussi "
        "grand que l'écran le permet",
        "Ctrl+Plus: groter, Ctrl+Min: kleiner, Ctrl+0: normale grootte, F11: zo groot als het "
        "scherm toelaat"};
    return pickText(hint, language);
}
