// What the whole program shares before its window opens: Qt's own texts in Italian and the
// window's font for every box and menu.
#pragma once

#include <QFont>

// "MS Sans Serif" where it exists, else Liberation Sans, which has the same metrics and the
// omega, at the given size and weight.
QFont WindowFont(double points, bool bold);

// Loads Qt's Italian translation (context menus, the message box's button), whatever the
// locale, and sets the window's 8.25-pt font as the application's. Call once, after the
// QApplication exists.
void PrepareApplication();
