/*
 * Finds user-guide.md through dataFilePath and asks userPrompts to open it in the desktop's
 * viewer. When that fails, it renders the Markdown in a QTextBrowser shown as its own window.
 * Failures are reported through userPrompts, so whatever prompts are installed receive them.
 */
#include "UserGuide.h"

#include "common/UserPrompts.h"
#include "standard/DataFolder.h"

#include <QFile>
#include <QTextBrowser>

namespace tarnwick {

namespace {
const QString guideFileName = QStringLiteral("user-guide.md");
}

void openUserGuide(QWidget *parent)
{
    const auto path = dataFilePath(guideFileName);
    // An empty path means the data folder holds no guide.
    if (path.isEmpty()) {
        userPrompts().error(parent, QStringLiteral("The user guide was not found."));
        return;
    }
    // True means an outside viewer took the file, and no window is needed.
    if (userPrompts().openDocument(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        userPrompts().error(parent, QStringLiteral("The user guide could not be read."));
        return;
    }
    auto *window = new QTextBrowser(parent);
    window->setObjectName(QStringLiteral("UserGuideWindow"));
    window->setWindowFlag(Qt::Window);
    // The window deletes itself when closed; as a child of parent it is also deleted with it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Tarnwick95 User Guide"));
    window->setOpenExternalLinks(true);
    window->setMarkdown(QString::fromUtf8(file.readAll()));
    window->document()->setDocumentMargin(16);
    window->resize(640, 560);
    window->show();
}

} // namespace tarnwick
