/*
 * Drives the main window through a file as a user would and records what each property sheet
 * changes by merely being opened and closed. run installs a CheckPrompts for the whole run, opens
 * the file, and walks the nodes of the fully expanded tree. checkSheet installs a further
 * CheckPrompts, so messages land with the sheet that showed them. It writes the project and
 * metadata to text before and after, selects the node and sends Return, then clicks OK or Cancel.
 * All state lives in the main window, reached through m_window.
 */
#include "SheetCheck.h"

#include "MainForm.h"
#include "SectionTreeModel.h"
#include "SectionTreeView.h"
#include "common/TextConversion.h"
#include "common/UserPrompts.h"
#include "model/MetaSection.h"
#include "model/MetaTextWriter.h"
#include "sheets/FrmPropertiesPages.h"
#include "sheets/SheetCatalog.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>

namespace tarnwick {

namespace {

// Answers for the user while the check runs: the question whether to keep
// the last file's work with No, and whatever a sheet asks with No or Cancel,
// noting what was shown.
class CheckPrompts : public UserPrompts {
public:
    // Installs itself over the current prompts and restores them on destruction, so nested
    // instances unwind like a stack when they go out of scope in reverse order.
    CheckPrompts()
        : m_previous(userPrompts())
    {
        setUserPrompts(this);
    }
    ~CheckPrompts() override { setUserPrompts(&m_previous); }

    // A copy would restore the previous prompts a second time.
    CheckPrompts(const CheckPrompts &) = delete;
    CheckPrompts &operator=(const CheckPrompts &) = delete;

    QStringList shown;

    void error(QWidget *, const QString &text) override { shown << QStringLiteral("error: ") + text; }
    void information(QWidget *, const QString &text) override { shown << QStringLiteral("information: ") + text; }
    QMessageBox::StandardButton question(QWidget *, const QString &text, QMessageBox::StandardButtons) override
    {
        shown << QStringLiteral("question: ") + text;
        // Every question gets No, including whether to keep the last file's work.
        return QMessageBox::No;
    }
    int execDialog(QDialog &dialog) override
    {
        shown << QStringLiteral("dialog: ") + dialog.windowTitle();
        // Every dialog ends as if cancelled.
        return QDialog::Rejected;
    }
    QString openFileName(QWidget *, const QString &caption, const QString &) override
    {
        shown << QStringLiteral("open: ") + caption;
        // An empty name behaves as if the user cancelled the file chooser.
        return {};
    }
    QString saveFileName(QWidget *, const QString &caption, const QString &, const QString &,
                         const QString &) override
    {
        shown << QStringLiteral("save: ") + caption;
        return {};
    }
    bool openDocument(const QString &path) override
    {
        shown << QStringLiteral("document: ") + path;
        // False makes callers fall back, as openUserGuide then builds its own window.
        return false;
    }

private:
    UserPrompts &m_previous;
};

QString nodePath(const SectionNode &node)
{
    QStringList texts;
    // The walk stops before the root, so its text is left out: a node B under top-level A gives
    // "A/B".
    for (const auto *step = &node; step && step->parent(); step = step->parent())
        texts.prepend(fromMetaText(step->Text));
    return texts.join(u'/');
}

// The sheet class a node's element names, when the program has that sheet.
const TMetaDlgSection *sheetSection(const SectionNode &node)
{
    const auto *section = dynamic_cast<const TMetaDlgSection *>(node.Data);
    // An alternative opens only when chosen; nodes with no radio mark always may.
    const bool opens = node.StateIndex == NodeState::None || node.StateIndex == NodeState::Chosen;
    return section && opens && sheetFactory(section->FormClass) ? section : nullptr;
}

TFrmPropertiesPages *openedSheet(QMdiArea &area)
{
    // The first visible sheet wins; hidden windows are passed over.
    for (auto *window : area.subWindowList()) {
        if (auto *sheet = qobject_cast<TFrmPropertiesPages *>(window); sheet && !sheet->isHidden())
            return sheet;
    }
    return nullptr;
}

void appendLines(QString &text, const QString &heading, const std::vector<DifferentLine> &lines)
{
    if (lines.empty())
        return;
    // The heading is indented two spaces and each line four, as side character, number, then text.
    text += QStringLiteral("  %1:\n").arg(heading);
    for (const auto &line : lines)
        text += QStringLiteral("    %1%2 %3\n").arg(QChar::fromLatin1(line.side)).arg(line.number).arg(fromMetaText(line.text));
}

} // namespace

SheetCheck::SheetCheck(TMainForm &window)
    : m_window(window)
{
}

std::string SheetCheck::projectText()
{
    // Written to memory, so before and after can be compared without touching disk.
    StringTextWriter writer;
    m_window.project().writeProject(writer);
    return writer.text();
}

std::string SheetCheck::metadataText()
{
    StringTextWriter writer;
    m_window.project().writeMetadata(writer);
    return writer.text();
}

std::vector<SectionNode *> SheetCheck::shownNodes()
{
    auto &view = *m_window.treeView();
    // Everything is expanded first, or indexBelow would skip collapsed sub-nodes.
    view.expandAllBranches();
    std::vector<SectionNode *> nodes;
    // indexBelow gives rows in display order and an invalid index after the last.
    for (auto index = view.model()->index(0, 0); index.isValid(); index = view.indexBelow(index))
        nodes.push_back(view.sectionModel()->node(index));
    return nodes;
}

SheetCheckResult SheetCheck::run(const QString &file, SheetClosing closing)
{
    SheetCheckResult result;
    CheckPrompts opening;
    // A tree generation that does not move shows that no new tree was loaded.
    const auto generation = m_window.project().treeGeneration();
    m_window.openFile(file);
    const auto errors = opening.shown.filter(QRegularExpression(QStringLiteral("^error: ")));
    // The open counts as failed when the tree was not replaced or any error was shown; the errors,
    // joined by newlines, become openError.
    if (m_window.project().treeGeneration() == generation || !errors.isEmpty()) {
        result.openError = errors.join(u'\n');
        return result;
    }
    auto nodes = shownNodes();
    // An index loop, because the list may be rebuilt mid-walk; the walk then continues from the
    // same position in the new list.
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        if (!sheetSection(*nodes[at]))
            continue;
        auto fault = checkSheet(*nodes[at], closing);
        // Counted whether or not the sheet turned out faulty.
        ++result.sheetsChecked;
        if (!fault.found())
            continue;
        result.faults.push_back(std::move(fault));
        // What the sheet changed may have added or removed nodes.
        nodes = shownNodes();
    }
    return result;
}

SheetFault SheetCheck::checkSheet(SectionNode &node, SheetClosing closing)
{
    // Built before the sheet opens, so it names the node as it was.
    SheetFault fault{nodePath(node), fromMetaText(sheetSection(node)->FormClass)};
    const auto projectBefore = projectText();
    const auto metadataBefore = metadataText();
    // Nested inside the run's prompts, so anything shown now is charged to this sheet alone.
    CheckPrompts prompts;

    // As the user opens it: the node selected, then Enter. The sheet is
    // shown but not painted, which would take most of the time and changes nothing.
    auto &view = *m_window.treeView();
    view.setCurrentIndex(view.sectionModel()->indexOf(&node));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers synchronously through keyPressEvent, which emits nodeActivated for the
    // selected node.
    QApplication::sendEvent(&view, &enter);
    if (auto *sheet = openedSheet(*m_window.childArea())) {
        const auto button = closing == SheetClosing::Ok ? QStringLiteral("BtnOk") : QStringLiteral("BtnCancel");
        sheet->findChild<QPushButton *>(button)->click();
        // Flushes deferred deletes, so a sheet closed with deleteLater is gone before the second
        // look.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (auto *stillOpen = openedSheet(*m_window.childArea())) {
            fault.problems << QStringLiteral("the sheet stayed open");
            // Removed, so the next node starts with no sheet open.
            delete stillOpen;
        }
    } else {
        fault.problems << QStringLiteral("no sheet opened");
    }
    // What the window has still to do, once the sheet is gone.
    QCoreApplication::processEvents();
    for (const auto &prompt : prompts.shown)
        fault.problems << QStringLiteral("showed ") + prompt;
    // Empty differences mean an unchanged file; found() then rests on the other lists.
    fault.projectLines = lineDifferences(projectBefore, projectText());
    fault.metadataLines = lineDifferences(metadataBefore, metadataText());
    return fault;
}

QString describeFault(const SheetFault &fault, SheetClosing closing)
{
    const auto button = closing == SheetClosing::Ok ? QStringLiteral("OK") : QStringLiteral("Cancel");
    // E.g. node "A/B" closed with Cancel starts with "A/B (<form class>), Cancel without a
    // change:".
    auto text = QStringLiteral("%1 (%2), %3 without a change:\n").arg(fault.node, fault.formClass, button);
    for (const auto &problem : fault.problems)
        text += QStringLiteral("  %1\n").arg(problem);
    appendLines(text, QStringLiteral("project file"), fault.projectLines);
    appendLines(text, QStringLiteral("metadata file"), fault.metadataLines);
    return text;
}

} // namespace tarnwick
