#pragma once

#include "widgets/klappixdialog.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class Announcer;
class OwnGroupWork;
class PhotoImport;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
struct PhotoSource;

// Makes a picture group of a family's own photos in one step: a folder or some photos are
// chosen, read off the window's thread (a bar, the count, Cancel), and shown as the cards they
// become, with the group's name and what was left out and why. OK writes the group into the
// user folder and puts the private catalogue in force with the new group as currentGroup; when
// the group is smaller than the card count in force, countChoice becomes the largest row it
// fills. The family has the last word on near-copies: a click (Space, Enter) on one's row in the
// list takes it in, a click on the preview of a photo taken in so leaves it out again.
class OwnPhotosDialog : public KlappixDialog {
    Q_OBJECT

public:
    static constexpr int PreviewPlaces = 24;

    OwnPhotosDialog(GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);
    ~OwnPhotosDialog() override;

    // What the two choose buttons do after the desktop's file dialog.
    void importFolder(const QString& folder);
    // A line before the instruction (why the window opened).
    void setIntroduction(const QString& line);
    void importFiles(const QStringList& files);

    bool working() const;
    // The photos that become faces, in order (the list index of each).
    QList<int> faces() const { return m_faces; }
    // The photo chosen for the bonus card (a list index), -1: the game's own.
    int bonus() const { return m_bonus; }
    // The preview place k (0 .. PreviewPlaces - 1) clicked: its photo becomes the bonus card, or
    // the game's own again.
    void toggleBonus(int place);
    // The photos taken in although they were judged near-copies (list indices).
    QList<int> takenIn() const { return m_takenCards.keys(); }
    // The folder below PRI/ the group was saved in (after OK).
    QString savedFolder() const { return m_savedFolder; }

    void leave() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseFolder();
    void chooseFiles();
    void start(const QList<PhotoSource>& sources, const QString& name);
    void retire();
    void showProgress(int done, int total);
    void importFinished();
    void showPage(int page);
    void showBonus();
    void showSummary();
    void previewClicked(int place);
    // A near-copy's row: the photo is read again (its card was not kept) and becomes a face.
    void takeIn(QListWidgetItem* row);
    void tookIn(int photo);
    // A photo taken in goes back to the list as the near-copy it was judged.
    void leaveOut(int photo);
    void addLeftOutRow(int photo);
    QString cardOf(int photo) const;
    void setIdle(const QString& message);
    void takeGroup();
    void openHelp();
    QString text(int item) const;

    GameState& m_state;
    std::unique_ptr<PhotoImport> m_import;
    std::unique_ptr<OwnGroupWork> m_work;
    QProgressBar* m_bar = nullptr;
    QListWidget* m_leftOut = nullptr;
    QList<int> m_faces;
    std::map<int, std::unique_ptr<PhotoImport>> m_takingIn; // near-copies read again, by photo
    QMap<int, QString> m_takenCards;                        // their cards, once read
    int m_bonus = -1;
    int m_page = 0;
    Announcer* m_announcer = nullptr;
    QString m_savedFolder;
};
