#pragma once

#include "widgets/klappixdialog.h"

#include <QStringList>

class CatalogueFailure;
class PictureBox;
class RandomSource;
class SoundPlayer;

// The picture-group chooser and its private twin share everything but the catalogue they read,
// a few texts and two places: one class, told which of the two it is.
//
// Up to 45 thumbnails (face 1 of each group); a click selects a group and previews it: the large
// card paged by 1, 5 and 10, nine samples from a random start, the bonus picture and up to eight
// jokers. OK makes the selected group currentGroup; the exit reloads the standard catalogue.
class PictureGroupChooser : public KlappixDialog {
    Q_OBJECT

public:
    static constexpr int MaxGroups = 45;
    static constexpr int Samples = 9;
    static constexpr int JokerPlaces = 8;

    // False when reading the catalogue ended the program while the window was built: then it
    // must not be shown.
    bool loaded() const { return m_loaded; }
    qint16 selectedGroup() const { return m_selectedGroup; }
    qint16 shownPicture() const { return m_shownPicture; }

    // A click on thumbnail k (1 .. groupCount).
    void selectGroup(int k);

    void leave() override;

protected:
    PictureGroupChooser(GameState& state, SoundPlayer& sound, RandomSource& random,
                        CatalogueFailure& failure, bool isPrivate, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setCountTexts(qint16 groupsAsRead);
    void loadThumbnails();
    void showLargePicture(qint16 n);
    void showJokers();
    void showSamples();
    void showBonusPicture();
    void page(int delta);
    void toLastPicture();
    void showHoverText(int k);
    void takeGroup();
    void openHelp();
    // The private twin's buttons: a new group from photos, the shown group removed (after a
    // question), and the private catalogue shown afresh with group `select` selected.
    void makeGroup();
    void removeGroup();
    void showPrivateGroups(int select);
    qint16 pictureCount(int group) const;
    // The group's title or own name without the blanks around it; empty when it has none.
    QString groupName(int group) const;
    // Shows a picture file in a box; false when the file cannot be read. A large photo is only
    // queued: it is decoded (at the box's size) after the window is on screen, one per turn of
    // the event loop, so 45 camera photos never hold up the window.
    bool showPicture(PictureBox* box, const QString& file);
    void startLoadingPhotos();
    void loadNextPhoto();
    QString faceFile(int group, qint16 n) const;

    GameState& m_state;
    RandomSource& m_random;
    CatalogueFailure& m_failure;
    const bool m_private;
    bool m_loaded = true;
    bool m_leaving = false;
    qint16 m_selectedGroup = 1;
    qint16 m_shownPicture = 1;
    PictureBox* m_largeCard = nullptr;
    QList<QPair<PictureBox*, QString>> m_photos; // queued large pictures, in showing order
    bool m_photosStarted = false;
    QStringList m_pictureNames; // what the selected group's pictures show, picture 1 first
};

// The standard catalogue's chooser. Opening reloads the standard catalogue and the settings
// (currentGroup 1); groupCount stays cut to 45 after it has closed.
class StandardGroupChooser : public PictureGroupChooser {
    Q_OBJECT

public:
    StandardGroupChooser(GameState& state, SoundPlayer& sound, RandomSource& random,
                         CatalogueFailure& failure, QWidget* parent = nullptr);
};

// The chooser over "Private.dat": the groups go by the names the family gave them, without
// descriptions; help Info11.
class OwnGroupChooser : public PictureGroupChooser {
    Q_OBJECT

public:
    OwnGroupChooser(GameState& state, SoundPlayer& sound, RandomSource& random,
                    CatalogueFailure& failure, QWidget* parent = nullptr);
};
