#pragma once

#include "widgets/picturebox.h"

// One card place of the board: a stretched picture with its tag (the card's code as text, or
// "genommen" once taken). Every click reports the place index.
class CardPlace : public PictureBox {
    Q_OBJECT

public:
    CardPlace(int index, QWidget* parent);

    int index() const { return m_index; }
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

signals:
    void placeClicked(int index);

private:
    int m_index;
    QString m_tag;
};
