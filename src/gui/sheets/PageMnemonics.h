#pragma once

#include <vector>

class QAbstractButton;
class QTabWidget;

namespace tarnwick {

// Gives every page title, button and input caption of a sheet without a
// mnemonic a letter that nothing else reachable from the same page takes:
// the page titles and `sheetButtons` are reachable from every page, the
// parts of a stacked widget only while shown. Letters that the design gave
// stay, and so do the captions of buttons that repeat each other on a page.
void completeMnemonics(QTabWidget &pages, const std::vector<QAbstractButton *> &sheetButtons);

} // namespace tarnwick
