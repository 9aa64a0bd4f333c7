#pragma once

#include "widgets/klappixdialog.h"

#include <QStringList>

class CatalogueFailure;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class SoundPlayer;

// Opens a picture set: the places a family keeps files (drive list), the folders there, the
// "*.kxd" files of the folder, and the path line. OK (shown once a file was clicked) reads the
// set, whose style picks the back folder; a set that cannot be read brings back the standard
// catalogue without a word, and so does the exit.
class OpenSetDialog : public KlappixDialog {
    Q_OBJECT

public:
    OpenSetDialog(GameState& state, SoundPlayer& sound, CatalogueFailure& failure,
                  QWidget* parent = nullptr);

    // The folder shown, with '/' at its end.
    QString folder() const { return m_folder; }
    // Shows another folder; false (and nothing changes) when it cannot be listed.
    bool changeFolder(const QString& folder);
    // The drive list: home, the game's folder, the mounted volumes, "/" last.
    static QStringList places(const GameState& state);

    void leave() override;

private:
    void fillPlaces();
    void fileClicked(QListWidgetItem* item);
    void takeSet();
    void openHelp();
    bool eventFilter(QObject* watched, QEvent* event) override;

    GameState& m_state;
    CatalogueFailure& m_failure;
    QString m_folder;
    QComboBox* m_drives = nullptr;
    QListWidget* m_folders = nullptr;
    QListWidget* m_files = nullptr;
};
