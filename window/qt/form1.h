// Form1, the program's one window: the controls of the control table at fixed places, and
// the four buttons, whose presses the window's commands answer.
#pragma once

#include "window/control_table.h"

#include <QWidget>

#include <array>
#include <functional>

namespace window {
struct Writes;
}

class Form1 : public QWidget {
    Q_OBJECT

public:
    // How a design command's message reaches the user: ShowMessage over this window unless
    // another sink is given (tests record the texts instead).
    using MessageSink = std::function<void(const QString&)>;

    explicit Form1(MessageSink showMessage = {});

private:
    // Hands the entry texts to the command of `button` and applies its answer.
    void Press(window::ControlId button);
    void Apply(const window::Writes& writes);
    QWidget* Control(window::ControlId id) const;

    MessageSink showMessage_;
    std::array<QWidget*, window::ControlTable.size()> controls_{};
};
