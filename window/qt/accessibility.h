// Screen-reader support: the names and descriptions of the accessible texts table, and
// result labels that announce their caption as their value.
#pragma once

class QLabel;
class QWidget;

// Before the first result label exists, whose accessible interface is made then; a second
// call does nothing.
void InstallResultLabelAccessibility();

// Gives the children of form named in the table their accessible name and description.
void DescribeControls(QWidget* form);

// After a result label's caption has changed: tells screen readers its new text.
void ResultChanged(QLabel* label);
