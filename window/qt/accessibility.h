// Screen-reader support: the names, descriptions and caption labels of the accessible texts
// table, and result labels whose name and text carry their caption.
#pragma once

#include <span>

class QLabel;
class QWidget;

// Before the first result label exists, whose accessible interface is made then; a second
// call does nothing.
void InstallResultLabelAccessibility();

// Gives the controls named in the accessible texts table their accessible name and
// description, and makes the caption label beside each one its label. `controls` holds the
// window's controls in the order of the control table.
void DescribeControls(std::span<QWidget* const> controls);

// After a result label's caption has been set: tells screen readers its new text and name,
// when they differ from what they were last told.
void ResultChanged(QLabel* label);
