// The one way a command speaks to the user: a modal box with the text and an OK button.
#pragma once

class QString;
class QWidget;

void ShowMessage(QWidget* parent, const QString& text);
