#pragma once

#include <QString>

class QPrinter;
class QTextEdit;
class QWidget;

namespace tarnwick {

// The title under which the standard is printed.
QString standardPrintTitle();

// Shows the print dialog, offering the "Selection" range when there is one.
// Returns whether the user confirmed.
bool askToPrint(QWidget *parent, QPrinter &printer, bool hasSelection);

// Prints metadata text (CR LF or LF line ends) as plain text, every text
// line as it stands.
void printMetadataText(const QString &text, QPrinter &printer);

// Prints the standard under its title: the selection when the printer's
// range is "Selection" (nothing at all when the selection is empty), the
// whole text otherwise. Returns whether anything was printed.
bool printStandard(const QTextEdit &standard, QPrinter &printer);

// Print FGDC Standard: asks as askToPrint does, then prints as printStandard does.
void printStandardWithDialog(QWidget *parent, const QTextEdit &standard);

} // namespace tarnwick
