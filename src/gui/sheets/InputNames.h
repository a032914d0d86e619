#pragma once

#include <vector>

class QAbstractButton;
class QString;
class QTabWidget;
class QWidget;

namespace tarnwick {

// Names every input of the pages without a name for screen readers: after
// its caption, else after the box that holds it alone, else, when it is its
// page's only input, after the page, or after the sheet (`sheetCaption`)
// when no other page shows.
void nameInputs(QTabWidget &pages, const QString &sheetCaption);

// The inputs a user fills within `scope`, shown or not: not the edit inside
// a combo box or a spin box, nor a cell's editor.
std::vector<QWidget *> inputsIn(QWidget &scope);

// Names an input after the radio button that stands for it as its caption
// (the choice that enables it); a field of several widgets names the one it
// hands its focus to.
void nameAfter(QWidget &input, const QAbstractButton &button);

} // namespace tarnwick
