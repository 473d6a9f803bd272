// Controls of Form1 by their names in the control table, for the window tests.
#pragma once

#include <QWidget>

template <typename T = QWidget>
T* FindControl(const QWidget* form, const char* name) {
    auto* widget = form->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}
