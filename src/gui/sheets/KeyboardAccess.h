#pragma once

#include <vector>

class QAbstractButton;
class QString;
class QTabWidget;
class QWidget;

namespace tarnwick {

// Completes what a sheet's design leaves out for users of the keyboard and
// of screen readers, once all its pages are built:
// - every page title, button and input caption without a mnemonic gets a
//   letter that nothing else reachable from the same page takes: the page
//   titles and `sheetButtons` are reachable from every page, the parts of
//   a stacked widget only while shown;
// - every input without a name is named after its caption, else after the
//   box that holds it alone, else, when it is its page's only input, after
//   the page, or after the sheet (`sheetCaption`) when no other page shows.
void completeKeyboardAccess(QTabWidget &pages, const std::vector<QAbstractButton *> &sheetButtons,
                            const QString &sheetCaption);

// Names an input after the radio button that stands for it as its caption
// (the choice that enables it); a field of several widgets names the one it
// hands its focus to.
void nameAfter(QWidget &input, const QAbstractButton &button);

} // namespace tarnwick
