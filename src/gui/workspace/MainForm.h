#pragma once

#include "MainFormDesign.h"
#include "RecentFiles.h"
#include "RecoveryFile.h"
#include "describe/DataSetDescription.h"
#include "sheets/PropertySheetOpener.h"
#include "sheets/SheetHost.h"
#include "workspace/Project.h"

#include <QMainWindow>

#include <functional>
#include <QPersistentModelIndex>
#include <QElapsedTimer>
#include <QPointer>

#include <chrono>
#include <map>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace tarnwick {

class FindDialog;
class ProblemsPanel;
class SectionTreeModel;
struct Problem;
class SectionTreeView;
class TFrmFileView;
class TFrmRichView;
struct FindRequest;

// The program's main window: the section tree of the project beside the
// standard's text, the child-window area for property sheets and the
// metadata file viewer, and the file, build and tree commands. The tree's
// rules live in the core; the window forwards the user's clicks to them.
//
// Property sheets take part through three calls: a sheet shown in
// childArea() is announced with sheetOpened(), which holds the tree and the
// commands that would change it until the sheet's window is destroyed; each
// Apply reports its section's node to sectionApplied(); and a sheet that
// refuses its close event (to ask about its own changes) keeps the main
// window open too.
class TMainForm : public QMainWindow, public SheetHost {
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    // A window over a section tree of the given rows (tests use small ones).
    explicit TMainForm(const SectionTreeRows &rows, QWidget *parent = nullptr);
    ~TMainForm() override;

    Project &project() { return m_project; }
    QMdiArea *childArea() const { return m_childArea; }
    SectionTreeView *treeView() const { return TreeView1; }
    TFrmFileView *fileView() const;
    // The dockable list of what the record checker finds, hidden until the
    // user opens it from the Window menu.
    ProblemsPanel *problemsPanel() const { return m_problemsPanel; }
    // The "FGDC Standard" page of the left pane.
    QTextEdit *standardPane() const { return RichEdit1; }
    // The standard in a window of its own, hidden until Full Window shows it.
    TFrmRichView *standardWindow();

    // The node of the last press or selection in the tree, the target of
    // the popup commands.
    SectionNode *CurrentNode() const override;
    bool SheetOpen() const { return !m_sheet.isNull(); }
    bool FileViewStale() const { return m_fileViewStale; }
    // Changed since the last New, Open or successful save.
    bool isModified() const { return m_modified; }
    // The width of the left pane at start and after Arrange.
    int designedLeftPaneWidth() const;

    void sectionApplied(SectionNode &node) override;
    QMdiArea &sheetArea() override { return *m_childArea; }
    void sheetOpened(QMdiSubWindow &sheet) override;
    void markFileViewStale() override;

    void run(Command command);

    // Opens a file named on the command line, dropped on the window or
    // chosen from the recent files, after the unsaved-changes question.
    void openFile(const QString &path);
    // Offers the copy that a run which ended without cleaning up left
    // behind; true when the user took it.
    bool offerRecovery();
    // What the program does on start: it offers the work a crash left
    // behind, then opens `file` (if any) in this window or, when this window
    // took the restored work, in a window of its own.
    void startWith(const QString &file);
    // Starts another window of the program on a file; true when it started.
    using WindowStarter = std::function<bool(const QString &file)>;
    void setWindowStarter(WindowStarter starter) { m_startWindow = std::move(starter); }
    RecoveryFile &recoveryFile() { return m_recovery; }
    // How often unsaved work is copied for recovery.
    void setRecoveryInterval(std::chrono::milliseconds interval);
    QMenu *recentFilesMenu() const { return m_recentMenu; }

    void FileNew();
    void SpBOpenClick();
    // A project without a file of its own asks for a name as Save As does.
    bool SpBSaveClick();
    bool SpdBSaveAsClick();
    void importXml();
    void exportXml();
    // Reads a file into the project with `read`; a file that was not read
    // may leave the project as it was.
    void openProjectFile(const std::string &path, CommandResult (Project::*read)(const std::string &, TreeTexts));
    // Reads a data set, shows what it would fill and fills the parts the
    // user keeps checked.
    void fillFromDataSet();
    // The program that reads data sets passes its reader; without one Fill
    // from Data Set is not offered.
    void setDataSetReader(DataSetReader reader);
    void SpbRunClick();
    void MnuItemBuildSectionClick();
    void BuildSection1Click();
    void CurrentFile1Click();
    void Problems1Click();
    void MnuPop2PropClick();
    void SpbPropClick();
    void ExpandClick();
    void Add1Click();
    void MenuItem20Click();
    void SpBTileClick();
    void FileExit();

    void PageControl1Change(int index);
    void FullWindow1Click();
    void Version1Click();
    void SpbFindClick();
    void SpBFindNextClick();
    void SpBCopyClick();
    void SelectAll1Click();
    void Print1Click();
    void PrintStandardClick();
    void UserGuide1Click();
    void HelpAbout();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createStatusLine();
    void createPanes();
    void createStandardPane();
    void createProblemsPanel();
    void createRecentFilesMenu();
    void fillRecentFilesMenu();
    void restoreWindowSettings();
    void storeWindowSettings();
    void writeRecoveryCopy();
    void discardRecoveryCopy();
    // The check follows every change of the elements.
    void refreshProblems();
    // Selects the problem's node, showing its branch, and opens its sheet.
    void goToProblem(const Problem &problem);
    QAction *menuItem(const char *name) const;

    void TreeView1MouseDown(SectionNode *node, Qt::MouseButton button, const QPoint &globalPosition);
    void TreeView1MouseUp(SectionNode *node);
    void TreeView1DblClick(SectionNode *node);
    void TreeView1Change(const QModelIndex &current);
    // A press or double click in the tree while a sheet is open.
    void lockedTreePressed(SectionNode *node, bool doubleClick);
    void showOpenSheet();
    void sheetClosed();
    void showPopup(SectionNode *node, const QPoint &globalPosition);
    void setCurrentNode(SectionNode *node);
    void showStandardPlace(const std::string &standardNumber);
    void revealStandardPlace();

    // Asks whether to save unsaved work; false when the user cancels.
    bool confirmDiscard();
    void projectReplaced();
    void projectChanged();
    void updateCommands();
    void updateProjectTab();
    // The file chosen in a save dialog that starts in the project's folder,
    // with `proposedName` filled in when one is given.
    std::string chosenSaveFile(const QString &caption, const QString &filter, const QString &suffix,
                               const QString &proposedName = QString());
    // The file chosen in a dialog, as the file system names it (none when
    // cancelled); its folder becomes the folder of new projects.
    std::string chosenFile(const QString &path);
    void report(const CommandResult &result);
    // Reports a failed save; a successful one leaves no unsaved work.
    bool saved(const CommandResult &result);
    void buildSection(SectionNode *node);
    // A build that left values out says which, in the check's words, and
    // offers the Problems panel that lists them all; `only` names the one
    // section a section file holds.
    void reportSectionsLeftOut(std::string_view only = {});

    void openFileView();
    void closeFileView();
    void fileViewClosed(QObject *viewerWindow);
    void childActivated(QMdiSubWindow *window);
    void refreshFileView();

    bool standardPageShown() const;
    // The viewer's text when the viewer is the active child window and its
    // text has the focus, else none.
    QPlainTextEdit *focusedViewerText() const;
    // Copy, Select All and Find act on the standard page or the viewer
    // while one of them is in front; Find Next follows once a search ran.
    void setDocumentCommandsEnabled(bool enabled);
    void FindDialog1Find(const FindRequest &request);
    void FindDialog2Find(const FindRequest &request);
    // What the viewer shows, or else what Build metadata file would write.
    QString printedMetadataText();

    // The folder that a new project is created in: the folder of the file
    // last chosen in a dialog, in this run or the last one, or else the
    // process's current folder.
    std::string m_folder;
    Project m_project;
    qreal m_fontScale;

    SectionTreeModel *m_treeModel = nullptr;
    SectionTreeView *TreeView1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QTextEdit *RichEdit1 = nullptr;
    QSplitter *Splitter = nullptr;
    QMdiArea *m_childArea = nullptr;
    QLabel *m_sectionPanel = nullptr;
    QLabel *m_hintPanel = nullptr;
    std::map<NodePopup, QMenu *> m_popups;

    QAction *BuildAll1 = nullptr;
    QAction *BuildSection1 = nullptr;
    QAction *Pro1 = nullptr;
    QAction *CurrentFile1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *SelectAll1 = nullptr;
    QAction *Find1 = nullptr;
    QAction *FindNext1 = nullptr;
    QAction *LinkToTree1 = nullptr;
    QAction *FullWindow1 = nullptr;
    QAction *Problems1 = nullptr;
    ProblemsPanel *m_problemsPanel = nullptr;

    // Searches in the standard page, and in the metadata file viewer.
    FindDialog *FindDialog1 = nullptr;
    FindDialog *FindDialog2 = nullptr;
    TFrmRichView *m_standardWindow = nullptr;
    // The tree chose a place in the standard while its page was not shown.
    bool m_standardPlaceHidden = false;

    QPersistentModelIndex m_currentIndex;
    QPointer<QMdiSubWindow> m_sheet;
    // The node whose sheet is open, which takes the focus back when it closes.
    QPersistentModelIndex m_sheetIndex;
    // Opens the sheet of a dialog section when Properties calls its Edit.
    PropertySheetOpener m_sheetOpener{*this};
    QPointer<QMdiSubWindow> m_fileViewWindow;
    bool m_fileViewStale = false;
    bool m_modified = false;
    DataSetReader m_readDataSet = nullptr;

    RecentFiles m_recentFiles;
    QMenu *m_recentMenu = nullptr;
    RecoveryFile m_recovery;
    WindowStarter m_startWindow;
    QTimer *m_recoveryTimer = nullptr;
    // Since the last copy for recovery; an Apply copies at most this often.
    QElapsedTimer m_sinceRecoveryCopy;
};

} // namespace tarnwick
