/*
 * Loads FGDC.rtf from the data folder into a QTextDocument through readRtf and marks the result
 * unmodified. setUpStandardView styles a QTextEdit for showing it: read-only and selectable, in
 * tooltip colours. It also keeps the active selection colours when unfocused, so a found section
 * stays visible.
 */
#include "StandardDocument.h"

#include "DataFolder.h"
#include "RtfReader.h"

#include <QFile>
#include <QPalette>
#include <QTextDocument>
#include <QTextEdit>

namespace tarnwick {

bool loadStandardDocument(QTextDocument &document)
{
    QFile file(dataFilePath(QStringLiteral("FGDC.rtf")));
    // On failure the function returns before touching the document.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray rtf = file.readAll();
    readRtf(document, std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())));
    // Loading does not count as an edit of the document.
    document.setModified(false);
    return true;
}

void setUpStandardView(QTextEdit &view)
{
    view.setReadOnly(true);
    // Only selection is allowed; there is no editing and no link activation.
    view.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = view.palette();
    // The view borrows the tooltip colours of its own palette.
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    // Keep the found section visible as selected when the pane is not focused.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    view.setPalette(palette);
    view.document()->setDocumentMargin(12);
}

} // namespace tarnwick
