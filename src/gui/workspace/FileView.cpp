/*
 * Shows, read-only, the text that building the project's metadata gives now. reload has the
 * project build into a fixed scratch file in the viewer's own temporary folder, reads that file
 * back and puts its text into a plain text editor. The editor is set up once in the constructor
 * for tab-levelled text without wrapping, and it keeps its highlight while unfocused. The owner
 * calls reload when the project may have changed, and setFramed when the window is maximised or
 * restored.
 */
#include "FileView.h"

#include "ToolIcons.h"
#include "common/TextConversion.h"
#include "model/MetaFileError.h"
#include "model/TextFile.h"
#include "workspace/Project.h"

#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tarnwick {

TFrmFileView::TFrmFileView(Project &project, QWidget *parent)
    : QWidget(parent)
    , m_project(project)
    , RichEdit1(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("FrmFileView"));
    setWindowTitle(QStringLiteral("Metadata File Viewer"));
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    setWindowIcon(toolIcon(ToolPicture::ViewFile));
    RichEdit1->setReadOnly(true);
    // The levels of the text are TABs; a fixed font keeps them in columns.
    RichEdit1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The distance is in pixels and depends on the font, so it is computed after setFont: four
    // space widths of the fixed font.
    RichEdit1->setTabStopDistance(4 * RichEdit1->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    // Keeps a found or selected text marked while another window has the focus.
    auto palette = RichEdit1->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    RichEdit1->setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);
}

QString TFrmFileView::scratchFilePath() const
{
    // The name never changes, so each reload overwrites the last build; the folder goes away with
    // the viewer's QTemporaryDir.
    return m_scratchFolder.filePath(QStringLiteral("temp.met"));
}

bool TFrmFileView::reload(QString *failure)
{
    const auto path = QFile::encodeName(scratchFilePath()).toStdString();
    auto result = m_project.BuildMetadataFile(path);
    std::string text;
    // Only a build that succeeded is read back; a read error becomes a failed result, so both
    // kinds of failure take the same path below.
    if (result) {
        try {
            text = readTextFile(path);
        } catch (const MetaFileError &error) {
            result = CommandResult::failure("Error reading file", error.what());
        }
    }
    if (!result) {
        // failure may be null; the caller then learns only that reload returned false.
        if (failure)
            *failure = fromMetaText(result.message);
        return false;
    }
    auto shown = fromMetaText(text);
    // CR LF line ends lose their CR, so the editor is given LF line ends only.
    shown.remove(QLatin1Char('\r'));
    RichEdit1->setPlainText(shown);
    return true;
}

void TFrmFileView::setFramed(bool framed)
{
    RichEdit1->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame);
}

} // namespace tarnwick
