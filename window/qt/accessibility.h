// Screen-reader support: Form1 as a frame, the names, descriptions and caption labels of the
// accessible texts table, entry boxes and result labels that screen readers read whole, and
// the results spoken once after a press.
#pragma once

#include <span>

class QLabel;
class QString;
class QWidget;

// Before Form1 and its first control exist, whose accessible interfaces are made then; a
// second call does nothing.
void InstallAccessibility();

// Gives the controls named in the accessible texts table their accessible name and
// description, and makes the caption label beside each one its label. `controls` holds the
// window's controls in the order of the control table.
void DescribeControls(std::span<QWidget* const> controls);

// After a result label's caption has been set: tells screen readers its new text and name,
// when they differ from what they were last told.
void ResultChanged(QLabel* label);

// Has screen readers say `text` once, as a notification of `window`: nothing is shown, no
// control is added and the focus stays where it is. An empty text says nothing.
void Announce(QWidget* window, const QString& text);
