// A modal box with the text, one OK button, no icon and the program's title as caption;
// it returns when the user has closed it.
#include "window/qt/show_message.h"

#include "window/control_table.h"

#include <QMessageBox>

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf16(window::Title), text, QMessageBox::Ok,
                    parent);
    box.exec();
}
