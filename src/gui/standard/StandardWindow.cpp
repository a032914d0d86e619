/*
 * Shows the standard in its own tool window that stays on top of its parent. The constructor
 * styles a QTextEdit and loads the document into it. It then builds actions shared between a fixed
 * tool bar and an Edit menu, and connects the find dialog so that each request searches the view.
 * A close request only hides the window and emits closedByUser, so the window and its state
 * survive for the next show.
 */
#include "StandardWindow.h"

#include "FindDialog.h"
#include "Printing.h"
#include "StandardDocument.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTextEdit>
#include <QToolBar>

namespace tarnwick {

TFrmRichView::TFrmRichView(QWidget *parent)
    : QMainWindow(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_view(new QTextEdit(this))
    , m_findDialog(new FindDialog(this))
{
    setObjectName(QStringLiteral("FrmRichView"));
    setWindowTitle(QStringLiteral("Metadata Reference"));
    m_view->setObjectName(QStringLiteral("RichEdit1"));
    setUpStandardView(*m_view);
    // The load result is ignored; when the file is missing the view stays empty.
    loadStandardDocument(*m_view->document());
    setCentralWidget(m_view);
    resize(560, 420);

    auto *toolBar = addToolBar(QStringLiteral("Standard"));
    toolBar->setMovable(false);
    auto *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // Puts one action on both the tool bar and the Edit menu, so each shortcut is registered once.
    const auto add = [&](const QString &name, const QString &caption, const QString &hint, const QKeySequence &keys,
                         void (TFrmRichView::*command)()) {
        auto *action = addCommand(name, caption, hint, keys, command);
        toolBar->addAction(action);
        edit->addAction(action);
        return action;
    };
    add(QStringLiteral("SpbPrint"), QStringLiteral("&Print..."), QStringLiteral("Print..."), QKeySequence::Print,
        &TFrmRichView::print);
    edit->addSeparator();
    add(QStringLiteral("SpBCopy"), QStringLiteral("&Copy"), QStringLiteral("Copy"), QKeySequence::Copy,
        &TFrmRichView::copy);
    // Select All appears only in the menu, not on the tool bar.
    edit->addAction(addCommand(QStringLiteral("SelectAll1"), QStringLiteral("Select A&ll"), QString(),
                               QKeySequence::SelectAll, &TFrmRichView::selectAll));
    edit->addSeparator();
    add(QStringLiteral("SpbFind"), QStringLiteral("&Find..."), QStringLiteral("Find..."), QKeySequence::Find,
        &TFrmRichView::find);
    m_findNext = add(QStringLiteral("SpBFindNext"), QStringLiteral("Find &Next"), QStringLiteral("Find Next"),
                     QKeySequence(Qt::Key_F3), &TFrmRichView::findAgain);
    // Find Next stays disabled until the dialog has issued a first search.
    m_findNext->setEnabled(false);

    connect(m_findDialog, &FindDialog::findRequested, this, [this](const FindRequest &request) {
        m_findNext->setEnabled(true);
        findNextOrReport(this, *m_view, request);
    });
}

QAction *TFrmRichView::addCommand(const QString &name, const QString &caption, const QString &hint,
                                  const QKeySequence &keys, void (TFrmRichView::*command)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    // With no hint the tool tip falls back to the caption.
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void TFrmRichView::print()
{
    printStandardWithDialog(this, *m_view);
}

void TFrmRichView::copy()
{
    // Copying is skipped without a selection, so an empty copy does not replace the clipboard.
    if (m_view->textCursor().hasSelection())
        m_view->copy();
}

void TFrmRichView::selectAll()
{
    m_view->selectAll();
}

void TFrmRichView::find()
{
    m_findDialog->openWith(m_view->textCursor().selectedText());
}

void TFrmRichView::findAgain()
{
    // Repeats the search with whatever the dialog currently holds, even when it is hidden.
    if (m_findDialog->hasFindText())
        findNextOrReport(this, *m_view, m_findDialog->request());
}

void TFrmRichView::closeEvent(QCloseEvent *event)
{
    // The main window hears of it while the window is still shown, as Full
    // Window expects when it hides the window and brings the tab back.
    event->ignore();
    emit closedByUser();
    hide();
}

void TFrmRichView::showEvent(QShowEvent *event)
{
    // Clearing minimized and maximized makes a shown window always come back in its normal state.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    QMainWindow::showEvent(event);
}

} // namespace tarnwick
