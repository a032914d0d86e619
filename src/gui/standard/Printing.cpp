/*
 * Provides the print helpers shared by the standard's views. askToPrint runs the print dialog on a
 * caller's QPrinter, and printMetadataText lays plain text out in the fixed-pitch system font.
 * printStandard prints either the whole document of a QTextEdit or a copy of its selection,
 * depending on the range the user picked. printStandardWithDialog chains the two with a fresh
 * QPrinter, so no settings carry over between prints.
 */
#include "Printing.h"

#include "common/UserPrompts.h"

#include <QFontDatabase>
#include <QPlainTextDocumentLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace tarnwick {

QString standardPrintTitle()
{
    return QStringLiteral("Content Standards for Digital Geospatial Metadata");
}

bool askToPrint(QWidget *parent, QPrinter &printer, bool hasSelection)
{
    QPrintDialog dialog(&printer, parent);
    // The "Selection" range can only be picked when the view has a selection.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    return userPrompts().execDialog(dialog) == QDialog::Accepted;
}

void printMetadataText(const QString &text, QPrinter &printer)
{
    QTextDocument document;
    // The plain-text layout keeps every line as written, with no rich-text paragraph handling.
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    document.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The TABs of the metadata text show its structure; keep them narrow.
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(24);
    document.setDefaultTextOption(option);
    // Removing CR turns CR LF into LF, so both kinds of line end give exactly one line break.
    document.setPlainText(QString(text).remove(QLatin1Char('\r')));
    document.print(&printer);
}

bool printStandard(const QTextEdit &standard, QPrinter &printer)
{
    printer.setDocName(standardPrintTitle());
    // Any range other than Selection, including page ranges, prints the whole document and leaves
    // the page choice to the printer.
    if (printer.printRange() != QPrinter::Selection) {
        standard.document()->print(&printer);
        return true;
    }
    const auto selection = standard.textCursor();
    if (!selection.hasSelection())
        return false;
    QTextDocument part;
    // QTextDocument::print always prints a whole document, so the selected fragment is copied into
    // a separate document first. Its formatting is kept.
    QTextCursor(&part).insertFragment(selection.selection());
    part.print(&printer);
    return true;
}

void printStandardWithDialog(QWidget *parent, const QTextEdit &standard)
{
    QPrinter printer;
    if (askToPrint(parent, printer, standard.textCursor().hasSelection()))
        printStandard(standard, printer);
}

} // namespace tarnwick
