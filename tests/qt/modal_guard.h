// Answers the next modal box of a window test: `look` sees it, then the box is closed whatever
// `look` did, and a box that nothing answered is closed after five seconds, so that exec()
// always returns and a failing check never hangs the test.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

template <typename Box = QDialog>
void AnswerNextBox(QObject* context, std::function<void(Box*)> look) {
    QTimer::singleShot(0, context, [look] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (box)
            look(box);
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->reject();
    });
    QTimer::singleShot(5000, context, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->reject();
    });
}
