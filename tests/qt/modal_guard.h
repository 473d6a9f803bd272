// Answers the next modal box of a window test: `look` sees it, then the box is closed whatever
// `look` did, and a box that nothing answered is closed after five seconds, so that exec()
// always returns and a failing check never hangs the test. Once a box has been answered its
// guard goes, so that it cannot close a later test's box.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

template <typename Box = QDialog>
void AnswerNextBox(QObject* context, std::function<void(Box*)> look) {
    const auto closeModal = [] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal)
            modal->reject();
        return modal != nullptr;
    };
    QPointer<QTimer> guard = new QTimer(context);
    guard->setSingleShot(true);
    QObject::connect(guard, &QTimer::timeout, guard, [guard, closeModal] {
        closeModal();
        guard->deleteLater();
    });
    guard->start(5000);
    QTimer::singleShot(0, context, [look, guard, closeModal] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (box)
            look(box);
        if (closeModal() && guard)
            guard->deleteLater();
    });
}
