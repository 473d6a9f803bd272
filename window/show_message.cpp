// A modal box with the text, one OK button, no icon and the program's title as caption;
// it returns when the user has closed it.
#include "window/show_message.h"

#include <QMessageBox>

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Passa Banda"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}
