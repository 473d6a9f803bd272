// Form1, the program's one window: the controls of the control table at fixed places, and
// the four buttons wired to the design commands, Azzera and Esci.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class Form1 : public QWidget {
    Q_OBJECT

public:
    // How a design command's message reaches the user: ShowMessage over this window unless
    // another sink is given (tests record the texts instead).
    using MessageSink = std::function<void(const QString&)>;

    explicit Form1(MessageSink showMessage = {});

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    MessageSink showMessage_;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label17;
};
