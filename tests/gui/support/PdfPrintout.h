#pragma once

#include "support/ScriptedPrompts.h"
#include "support/TemporaryFolder.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

namespace tarnwick::testing {

// Answers the print dialog as a user who prints to a PDF file with the given
// range, and reads back the text that was printed.
class PdfPrintout {
public:
    explicit PdfPrintout(ScriptedPrompts &prompts, QPrinter::PrintRange range = QPrinter::AllPages)
    {
        prompts.dialogAnswer = [this, range](QDialog &dialog) {
            auto &printDialog = dynamic_cast<QPrintDialog &>(dialog);
            selectionOffered = printDialog.testOption(QAbstractPrintDialog::PrintSelection);
            auto *printer = printDialog.printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            printer->setPrintRange(range);
            return int(QDialog::Accepted);
        };
    }

    bool printed() const { return QFile::exists(path); }

    QString text() const
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        pdftotext.waitForFinished();
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

    TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.path("printout.pdf"));
    // Whether the dialog offered to print only the selection.
    bool selectionOffered = false;
};

} // namespace tarnwick::testing
