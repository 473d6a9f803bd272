// What the whole program shares before its window opens: Qt's own texts in Italian and the
// window's font for every box and menu.
#pragma once

#include "window/control_table.h"

#include <QFont>

// A control's font at its size and weight: "MS Sans Serif" where it exists, else Liberation
// Sans, which has the same metrics; the omega labels in Liberation Sans, which has the omega.
QFont WindowFont(const window::FontStyle& style);

// Loads Qt's Italian translation (context menus, the message box's button), whatever the
// locale, and sets the window's 8.25-pt font as the application's. Call once, after the
// QApplication exists.
void PrepareApplication();
