#include "messagebox.h"

void prepareMessageBox(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    // A window takes no font from the window it belongs to unless asked to.
    box.setAttribute(Qt::WA_WindowPropagation);
}

void showNotice(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    prepareMessageBox(box);
    box.exec();
}
