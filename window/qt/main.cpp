// Passa Banda: creates and shows the one window; everything else happens in its buttons.
#include "window/qt/application.h"
#include "window/qt/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    PrepareApplication();
    QApplication::setApplicationVersion(QStringLiteral(PASSABANDA_VERSION_TEXT));
    // The desktop entry's name: the desktop matches the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PASSABANDA_APP_ID));
    Form1 form;
    form.show();
    return QApplication::exec();
}
