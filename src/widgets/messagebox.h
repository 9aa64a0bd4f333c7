#pragma once

#include <QMessageBox>

// Every message box of the game: its text is plain (texts from the language files and folder
// names are never read as markup) and it writes in the font of the window it belongs to, so it
// grows with the zoom like that window.
void prepareMessageBox(QMessageBox& box);

// A notice with an OK button, shown until it is closed.
void showNotice(QWidget* parent, const QString& title, const QString& text);
