#include "cardplace.h"

CardPlace::CardPlace(int index, QWidget* parent) : PictureBox(parent), m_index(index) {
    setObjectName(QStringLiteral("Karte_%1").arg(index));
    setStretch(true);
    setBorder(true);
    connect(this, &PictureBox::clicked, this, [this] { emit placeClicked(m_index); });
}
