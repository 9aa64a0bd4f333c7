#include "keys.h"

#include "engine/language.h"

#include <QKeySequence>

QString keyName(Qt::Key key) {
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

Qt::Key keyOfButton(const QString& button) {
    for (const ButtonKey& entry : buttonKeys) {
        if (button == QString::fromUtf8(entry.button))
            return entry.key;
    }
    return Qt::Key(0);
}

QString keyHint(const QString& button, const QString& language) {
    static const LangText word = {"Taste", "Key", "Tecla", "Touche", "Toets"};
    const Qt::Key key = keyOfButton(button);
    const QString prefix = pickText(word, language);
    if (key == 0 || prefix.isNull())
        return QString();
    return prefix + QLatin1Char(' ') + keyName(key);
}
