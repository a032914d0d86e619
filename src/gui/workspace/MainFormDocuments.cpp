// The main window's document commands: the standard's text beside the tree
// and in a window of its own, find, copy and select in it and in the
// metadata file viewer, printing, and the help menu.

#include "AboutBox.h"
#include "FileView.h"
#include "MainForm.h"
#include "SectionTreeView.h"
#include "UserGuide.h"
#include "VersionDialog.h"
#include "common/TextConversion.h"
#include "common/UserPrompts.h"
#include "model/MetaTextWriter.h"
#include "standard/FindDialog.h"
#include "standard/Printing.h"
#include "standard/StandardDocument.h"
#include "standard/StandardSearch.h"
#include "standard/StandardWindow.h"
#include "standard/TextFinder.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

namespace tarnwick {

void TMainForm::createStandardPane()
{
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    setUpStandardView(*RichEdit1);
    loadStandardDocument(*RichEdit1->document());

    FindDialog1 = new FindDialog(this);
    FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
    connect(FindDialog1, &FindDialog::findRequested, this, &TMainForm::FindDialog1Find);
    FindDialog2 = new FindDialog(this);
    FindDialog2->setObjectName(QStringLiteral("FindDialog2"));
    connect(FindDialog2, &FindDialog::findRequested, this, &TMainForm::FindDialog2Find);
}

void TMainForm::showStandardPlace(const std::string &standardNumber)
{
    const auto found = findStandardPlace(*RichEdit1->document(), fromMetaText(standardNumber));
    if (found.isNull())
        return;
    RichEdit1->setTextCursor(found);
    // A pane behind the project page keeps the size it had when last shown;
    // it scrolls once it is in front and laid out for its present size.
    m_standardPlaceHidden = !standardPageShown();
    if (!m_standardPlaceHidden)
        revealStandardPlace();
}

// The section's entry goes to the top of the pane, with its elements and
// description below it in view.
void TMainForm::revealStandardPlace()
{
    auto *scrollBar = RichEdit1->verticalScrollBar();
    scrollBar->setValue(scrollBar->value() + RichEdit1->cursorRect().top() -
                        qRound(RichEdit1->document()->documentMargin()));
    m_standardPlaceHidden = false;
}

bool TMainForm::standardPageShown() const
{
    return PageControl1->currentWidget() == RichEdit1;
}

void TMainForm::PageControl1Change(int index)
{
    const bool standardShown = PageControl1->widget(index) == RichEdit1;
    if (standardShown) {
        if (m_standardPlaceHidden)
            revealStandardPlace();
        RichEdit1->setFocus();
    } else {
        TreeView1->setFocus();
    }
    setDocumentCommandsEnabled(standardShown);
}

void TMainForm::setDocumentCommandsEnabled(bool enabled)
{
    for (auto *command : {Copy1, SelectAll1, Find1})
        command->setEnabled(enabled);
    if (!enabled)
        FindNext1->setEnabled(false);
}

TFrmRichView *TMainForm::standardWindow()
{
    // Made when first asked for: it reads the standard's document a second
    // time, which a window that may never be shown need not pay for.
    if (!m_standardWindow) {
        m_standardWindow = new TFrmRichView(this);
        connect(m_standardWindow, &TFrmRichView::closedByUser, this, &TMainForm::FullWindow1Click);
    }
    return m_standardWindow;
}

void TMainForm::FullWindow1Click()
{
    if (standardPageShown())
        PageControl1->setCurrentWidget(TreeView1);
    const int standardTab = PageControl1->indexOf(RichEdit1);
    PageControl1->setTabVisible(standardTab, !PageControl1->isTabVisible(standardTab));
    auto *window = standardWindow();
    if (window->isVisible()) {
        FullWindow1->setChecked(false);
        window->hide();
        LinkToTree1->setEnabled(true);
    } else {
        LinkToTree1->setEnabled(false);
        FullWindow1->setChecked(true);
        window->showNormal();
    }
}

void TMainForm::Version1Click()
{
    VersionDialog version(this);
    userPrompts().execDialog(version);
}

QPlainTextEdit *TMainForm::focusedViewerText() const
{
    auto *viewer = fileView();
    if (!viewer || m_childArea->currentSubWindow() != m_fileViewWindow || !viewer->textView()->hasFocus())
        return nullptr;
    return viewer->textView();
}

void TMainForm::SpbFindClick()
{
    if (RichEdit1->hasFocus())
        FindDialog1->openWith(RichEdit1->textCursor().selectedText());
    else if (auto *viewerText = focusedViewerText())
        FindDialog2->openWith(viewerText->textCursor().selectedText());
}

void TMainForm::FindDialog1Find(const FindRequest &request)
{
    FindNext1->setEnabled(true);
    findNextOrReport(this, *RichEdit1, request);
}

void TMainForm::FindDialog2Find(const FindRequest &request)
{
    FindNext1->setEnabled(true);
    if (auto *viewer = fileView())
        findNextOrReport(this, *viewer->textView(), request);
}

void TMainForm::SpBFindNextClick()
{
    auto *viewerText = focusedViewerText();
    if (viewerText && FindDialog2->hasFindText())
        findNextOrReport(this, *viewerText, FindDialog2->request());
    else if (FindDialog1->hasFindText())
        findNextOrReport(this, *RichEdit1, FindDialog1->request());
}

// Copying an empty selection leaves the clipboard as it was.
void TMainForm::SpBCopyClick()
{
    if (RichEdit1->hasFocus())
        RichEdit1->copy();
    else if (auto *viewerText = focusedViewerText())
        viewerText->copy();
}

void TMainForm::SelectAll1Click()
{
    if (RichEdit1->hasFocus())
        RichEdit1->selectAll();
    else if (auto *viewerText = focusedViewerText())
        viewerText->selectAll();
}

QString TMainForm::printedMetadataText()
{
    if (auto *viewer = fileView())
        return viewer->textView()->toPlainText();
    StringTextWriter text;
    m_project.writeMetadata(text);
    return fromMetaText(text.text());
}

// The whole file is printed, so the dialog offers no "Selection".
void TMainForm::Print1Click()
{
    QPrinter printer;
    if (askToPrint(this, printer, false))
        printMetadataText(printedMetadataText(), printer);
}

void TMainForm::PrintStandardClick()
{
    printStandardWithDialog(this, *RichEdit1);
}

void TMainForm::UserGuide1Click()
{
    // The guide opens in a window of its own beside this one, not under a
    // maximized editor.
    showNormal();
    openUserGuide(this);
}

void TMainForm::HelpAbout()
{
    TFrmAboutBox about(this);
    userPrompts().execDialog(about);
}

} // namespace tarnwick
