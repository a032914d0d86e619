/*
 * Implements the main window: a splitter with a tab widget on the left, holding the project's
 * section tree and the standard's text, and an MDI area on the right for property sheets and the
 * metadata file viewer. Menus, toolbar and tree popups are given a callback into run, which sends
 * each Command to its handler. Loading goes through the tree model's replaceTree and then
 * projectReplaced. Edits go through changeNodes and then projectChanged, which marks the work
 * modified, rechecks visible problems and marks the viewer stale. While a property sheet is open,
 * the tree is locked and sheet-dependent commands are refused; unsaved work is copied for recovery
 * on a timer.
 */
#include "MainForm.h"

#include "FileView.h"
#include "SectionTreeModel.h"
#include "SectionTreeView.h"
#include "WaitCursor.h"
#include "check/ProblemsPanel.h"
#include "check/RecordChecker.h"
#include "check/SectionsLeftOut.h"
#include "common/TextConversion.h"
#include "common/UserPrompts.h"
#include "model/MetaSection.h"
#include "model/SheetOpener.h"
#include "sheets/FrmPropertiesPages.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

// Minimum width in pixels of either side of the splitter, and the floor for the right side
// whenever sizes are set.
constexpr int splitLimit = 27;
// The window was laid out for an 8-point system font five pixels wide on
// average; its sizes grow with the font in use, so that the standard's long
// element names keep fitting.
constexpr QSize designedSize(640, 479);
// Scaled by m_fontScale: with a 7-pixel average character width the scale is 1.4, and the left
// pane becomes qRound(294 × 1.4) = 412 pixels.
constexpr int designedLeftWidth = 294;
constexpr qreal designedCharWidth = 5.0;

// Where the window keeps the state of its dockable panels between runs.
const QString settingsOrganization = QStringLiteral("Tarnwick");
const QString settingsApplication = QStringLiteral("Tarnwick95");
const QString windowStateKey = QStringLiteral("MainWindow/state");
const QString windowGeometryKey = QStringLiteral("MainWindow/geometry");
const QString lastFolderKey = QStringLiteral("MainWindow/lastFolder");
const QString leftPaneWidthKey = QStringLiteral("MainWindow/leftPaneWidth");

// Unsaved work is copied for recovery this often, and on Apply no more often.
constexpr std::chrono::minutes recoveryInterval{2};

// The open dialog's filter: first every file the program reads, then the
// descriptions as designed; "All" files match any name, since names without
// an extension exist on this platform.
const QString openFilter = QStringLiteral(
    "Tarnwick95 and Metadata Files (*.vnp *.met *.id *.dq *.sdo *.sr *.ea *.di *.mr *.xml);;"
    "Tarnwick95 Files  (*.vnp);;Metadata Files      (*.met);;ID Files                 (*.id);;"
    "DQ Files               (*.dq);;SDO Files             (*.sdo);;SR Files                (*.sr);;"
    "EA Files                (*.ea);;DI Files                 (*.di);;MR Files               (*.mr);;"
    "CSDGM XML (*.xml);;Al Files                  (*)");
const QString xmlFilter = QStringLiteral("CSDGM XML (*.xml)");

// Paths reach the project as std::string in the platform's file-name encoding; QFile::decodeName
// turns them back for display.
std::string fileSystemName(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// The folder of the file last chosen in a dialog, if it is still there.
QString startFolder()
{
    const auto last = QSettings(settingsOrganization, settingsApplication).value(lastFolderKey).toString();
    // Falls back to the process's current folder when nothing was stored or the stored folder no
    // longer exists.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::currentPath();
}

// The local files among what is dragged onto the window.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    for (const auto &url : data->urls()) {
        // Non-local URLs are ignored; a drag that carries only those is refused in dragEnterEvent.
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

// Uses the default section tree rows; the other constructor lets a caller pass its own.
TMainForm::TMainForm(QWidget *parent)
    : TMainForm(sectionTreeRows(), parent)
{
}

TMainForm::TMainForm(const SectionTreeRows &rows, QWidget *parent)
    : QMainWindow(parent)
    , m_folder(fileSystemName(startFolder()))
    , m_project(m_folder, rows)
    , m_fontScale(qMax(1.0, fontMetrics().averageCharWidth() / designedCharWidth))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tarnwick95"));
    const auto runCommand = [this](Command command) { run(command); };
    // The menus come first because the lookups below find their actions by object name, and before
    // creation they would find nothing.
    createMainMenu(*this, runCommand);
    createRecentFilesMenu();
    BuildAll1 = menuItem("BuildAll1");
    BuildSection1 = menuItem("BuildSection1");
    Pro1 = menuItem("Pro1");
    CurrentFile1 = menuItem("CurrentFile1");
    Copy1 = menuItem("Copy1");
    SelectAll1 = menuItem("SelectAll1");
    Find1 = menuItem("Find1");
    FindNext1 = menuItem("FindNext1");
    LinkToTree1 = menuItem("LinkToTree1");
    FullWindow1 = menuItem("FullWindow1");
    Problems1 = menuItem("Problems1");
    createToolBar(*this, runCommand);
    createStatusLine();
    createPanes();
    createProblemsPanel();
    m_popups = createTreePopups(*this, runCommand);
    // Each dimension is scaled and rounded: at scale 1.2 the window asks for 768 × 575.
    resize(designedSize * m_fontScale);
    // Sets the designed split first; a width stored by an earlier drag of the handle then
    // overrides it.
    SpBTileClick();
    if (const int width = QSettings().value(leftPaneWidthKey).toInt(); width > 0)
        Splitter->setSizes({width, qMax(splitLimit, Splitter->width() - width - Splitter->handleWidth())});
    if (auto *shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
    projectReplaced();
    // projectReplaced marked the viewer stale with no viewer open; openFileView sets the flag
    // again before its first refresh.
    m_fileViewStale = false;
    // This window's opener becomes the global one; the destructor clears it only if it is still
    // this window's.
    setSheetOpener(&m_sheetOpener);
    restoreWindowSettings();
    setAcceptDrops(true);
    // Starts another, detached instance of this program on a file; startWith uses it when
    // recovered work already fills this window.
    m_startWindow = [](const QString &file) {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), {file});
    };
    m_recoveryTimer = new QTimer(this);
    // Fires every interval but writes only when there are unsaved changes.
    connect(m_recoveryTimer, &QTimer::timeout, this, [this] {
        if (m_modified)
            writeRecoveryCopy();
    });
    setRecoveryInterval(recoveryInterval);
}

TMainForm::~TMainForm()
{
    if (sheetOpener() == &m_sheetOpener)
        setSheetOpener(nullptr);
    // Child windows outlive this part of the window; their ends need no answer.
    for (auto *child : m_childArea->subWindowList())
        child->disconnect(this);
    // The tree's nodes go with the project; the view must not hear of them.
    m_project.Tree().setObserver(nullptr);
}

QAction *TMainForm::menuItem(const char *name) const
{
    // Null when no action has this object name.
    return findChild<QAction *>(QLatin1String(name));
}

void TMainForm::createRecentFilesMenu()
{
    auto *fileMenu = findChild<QMenu *>(QStringLiteral("File1"));
    m_recentMenu = new QMenu(QStringLiteral("Recent &Files"), fileMenu);
    m_recentMenu->setObjectName(QStringLiteral("RecentFiles1"));
    // After Save As, before the print commands' separator.
    const auto items = fileMenu->actions();
    const auto saveAs = items.indexOf(menuItem("SaveAs1"));
    // If Save As is the last item, value gives null and the submenu is appended; if it is missing,
    // indexOf gives -1 and the submenu goes before the first item.
    fileMenu->insertMenu(items.value(saveAs + 1), m_recentMenu);
    // Refilled each time the menu is about to show, so it lists files added since.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TMainForm::fillRecentFilesMenu);
    fillRecentFilesMenu();
}

void TMainForm::fillRecentFilesMenu()
{
    m_recentMenu->clear();
    const auto files = m_recentFiles.files();
    for (int i = 0; i < files.size(); ++i) {
        const auto &path = files[i];
        // An ampersand in a name is shown, not taken for the item's shortcut key.
        const auto shownPath = QDir::toNativeSeparators(path).replace(u'&', QStringLiteral("&&"));
        // Numbered from 1 with the digit as mnemonic: the third entry reads "&3 " followed by its
        // path, so key 3 picks it.
        auto *action = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shownPath));
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    // With no recent files the submenu is shown disabled, not empty.
    m_recentMenu->setEnabled(!files.isEmpty());
}

void TMainForm::restoreWindowSettings()
{
    const QSettings settings(settingsOrganization, settingsApplication);
    // On a first run both values are empty, and the size and position set in the constructor stay.
    restoreGeometry(settings.value(windowGeometryKey).toByteArray());
    restoreState(settings.value(windowStateKey).toByteArray());
}

void TMainForm::storeWindowSettings()
{
    QSettings settings(settingsOrganization, settingsApplication);
    settings.setValue(windowGeometryKey, saveGeometry());
    settings.setValue(windowStateKey, saveState());
}

void TMainForm::createStatusLine()
{
    statusBar()->setObjectName(QStringLiteral("StatusLine"));
    m_sectionPanel = new QLabel(this);
    m_sectionPanel->setObjectName(QStringLiteral("SectionPanel"));
    m_sectionPanel->setMinimumWidth(288);
    m_hintPanel = new QLabel(this);
    m_hintPanel->setObjectName(QStringLiteral("HintPanel"));
    m_hintPanel->setMinimumWidth(100);
    statusBar()->addWidget(m_sectionPanel);
    // Stretch 1 gives the hint panel the rest of the status line.
    statusBar()->addWidget(m_hintPanel, 1);
}

void TMainForm::createPanes()
{
    TreeView1 = new SectionTreeView;
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    m_treeModel = new SectionTreeModel(m_project.Tree(), this);
    TreeView1->setSectionModel(m_treeModel);
    // Presses, check-mark clicks, activations, popup requests, keyboard moves and presses on a
    // locked tree each reach their own handler.
    connect(TreeView1, &SectionTreeView::nodePressed, this, &TMainForm::TreeView1MouseDown);
    connect(TreeView1, &SectionTreeView::stateMarkClicked, this, &TMainForm::TreeView1MouseUp);
    connect(TreeView1, &SectionTreeView::nodeActivated, this, &TMainForm::TreeView1DblClick);
    connect(TreeView1, &SectionTreeView::popupRequested, this, &TMainForm::showPopup);
    connect(TreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this, &TMainForm::TreeView1Change);
    connect(TreeView1, &SectionTreeView::lockedNodePressed, this, &TMainForm::lockedTreePressed);

    createStandardPane();

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    // Tab 0 is the one whose text updateProjectTab replaces with the project's name.
    PageControl1->addTab(TreeView1, QStringLiteral("Project"));
    // RichEdit1 is made by createStandardPane, so that call has to come first.
    PageControl1->addTab(RichEdit1, QStringLiteral("FGDC Standard"));
    connect(PageControl1, &QTabWidget::currentChanged, this, &TMainForm::PageControl1Change);

    auto *leftPane = new QWidget;
    leftPane->setObjectName(QStringLiteral("PnlLeft"));
    auto *leftLayout = new QVBoxLayout(leftPane);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(PageControl1);
    leftPane->setMinimumWidth(splitLimit);

    m_childArea = new QMdiArea;
    m_childArea->setObjectName(QStringLiteral("ChildArea"));
    m_childArea->setMinimumWidth(splitLimit);
    connect(m_childArea, &QMdiArea::subWindowActivated, this, &TMainForm::childActivated);

    Splitter = new QSplitter(Qt::Horizontal);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    // Neither side can collapse to zero; with their minimum widths each keeps at least splitLimit
    // pixels.
    Splitter->setChildrenCollapsible(false);
    Splitter->setHandleWidth(3);
    Splitter->addWidget(leftPane);
    Splitter->addWidget(m_childArea);
    // Only the child area grows with the window; the left pane keeps its width.
    Splitter->setStretchFactor(1, 1);
    connect(Splitter, &QSplitter::splitterMoved, this,
            [this] { QSettings().setValue(leftPaneWidthKey, Splitter->sizes().constFirst()); });
    setCentralWidget(Splitter);
}

void TMainForm::createProblemsPanel()
{
    m_problemsPanel = new ProblemsPanel(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_problemsPanel);
    m_problemsPanel->hide();
    // The menu item follows the panel, also when its own close button hides it.
    connect(m_problemsPanel->toggleViewAction(), &QAction::toggled, Problems1, &QAction::setChecked);
    connect(m_problemsPanel, &ProblemsPanel::problemActivated, this, &TMainForm::goToProblem);
    // Showing the panel runs a check at once, since refreshProblems skips a hidden panel.
    connect(m_problemsPanel, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refreshProblems();
    });
}

void TMainForm::run(Command command)
{
    // Each Command has one handler; some actions have two commands, such as BuildSelectedSection
    // for the tree's selection and BuildCurrentSection for the node last pressed.
    switch (command) {
    case Command::New: FileNew(); break;
    case Command::Open: SpBOpenClick(); break;
    case Command::Save: SpBSaveClick(); break;
    case Command::SaveAs: SpdBSaveAsClick(); break;
    case Command::ImportXml: importXml(); break;
    case Command::ExportXml: exportXml(); break;
    case Command::Exit: FileExit(); break;
    case Command::BuildMetadataFile: SpbRunClick(); break;
    case Command::BuildSelectedSection: BuildSection1Click(); break;
    case Command::BuildCurrentSection: MnuItemBuildSectionClick(); break;
    case Command::FillFromDataSet: fillFromDataSet(); break;
    case Command::Properties: MnuPop2PropClick(); break;
    case Command::PropertiesOfSelection: SpbPropClick(); break;
    case Command::CurrentFile: CurrentFile1Click(); break;
    case Command::Problems: Problems1Click(); break;
    case Command::Arrange: SpBTileClick(); break;
    case Command::Expand: ExpandClick(); break;
    case Command::Add: Add1Click(); break;
    case Command::Remove: MenuItem20Click(); break;
    case Command::Print: Print1Click(); break;
    case Command::PrintStandard: PrintStandardClick(); break;
    case Command::Copy: SpBCopyClick(); break;
    case Command::SelectAll: SelectAll1Click(); break;
    case Command::Find: SpbFindClick(); break;
    case Command::FindNext: SpBFindNextClick(); break;
    case Command::FullWindow: FullWindow1Click(); break;
    case Command::Version: Version1Click(); break;
    case Command::UserGuide: UserGuide1Click(); break;
    case Command::About: HelpAbout(); break;
    // A check item whose mark toggles itself; the standard page follows
    // the tree's selection whichever way it is set.
    case Command::LinkToTree: break;
    }
}

SectionNode *TMainForm::CurrentNode() const
{
    // m_currentIndex is a persistent index, so it follows its node while other rows are inserted
    // or removed.
    return m_treeModel->node(m_currentIndex);
}

void TMainForm::setCurrentNode(SectionNode *node)
{
    m_currentIndex = m_treeModel->indexOf(node);
}

TFrmFileView *TMainForm::fileView() const
{
    // Null when no viewer is open or when its subwindow holds another widget.
    return m_fileViewWindow ? qobject_cast<TFrmFileView *>(m_fileViewWindow->widget()) : nullptr;
}

// ---- property sheets

void TMainForm::sheetOpened(QMdiSubWindow &sheet)
{
    // Only one sheet at a time: the tree stays locked until sheetClosed, and m_sheetIndex records
    // which node the sheet edits.
    m_sheet = &sheet;
    m_sheetIndex = m_currentIndex;
    TreeView1->setLocked(true);
    // A widget tells of its end before the guard of m_sheet hears of it.
    connect(&sheet, &QObject::destroyed, this, &TMainForm::sheetClosed);
    updateCommands();
}

void TMainForm::sheetClosed()
{
    m_sheet = nullptr;
    TreeView1->setLocked(false);
    // The keyboard goes on where the sheet was opened.
    if (m_sheetIndex.isValid())
        TreeView1->setCurrentIndex(m_sheetIndex);
    TreeView1->setFocus();
    updateCommands();
}

void TMainForm::showOpenSheet()
{
    if (!m_sheet)
        return;
    m_childArea->setActiveSubWindow(m_sheet);
    // Shown for 5000 ms on the status line.
    statusBar()->showMessage(tr("The open property sheet must be closed first."), 5000);
}

void TMainForm::lockedTreePressed(SectionNode *node, bool doubleClick)
{
    const auto index = m_treeModel->indexOf(node);
    // A double-click on another node with data, in state None or Chosen, may switch sheets; any
    // other press just brings the open sheet forward.
    const bool otherSheet = doubleClick && node && index != m_sheetIndex && node->Data
        && (node->StateIndex == NodeState::None || node->StateIndex == NodeState::Chosen);
    if (!otherSheet) {
        showOpenSheet();
        return;
    }
    // The open sheet is asked to close (and may refuse) before the other opens.
    const auto sheetIndex = m_currentIndex;
    // Edit acts on the current node, so m_currentIndex points to the target for the call and goes
    // back if the switch did not happen.
    m_currentIndex = index;
    node->Data->Edit();
    // When the old sheet closed and the new one opened, sheetOpened has set m_sheetIndex to the
    // target; that is how a switch is detected.
    if (m_sheetIndex == index) {
        TreeView1->setCurrentIndex(index);
        return;
    }
    m_currentIndex = sheetIndex;
    showOpenSheet();
}

void TMainForm::sectionApplied(SectionNode &node)
{
    WaitCursor wait;
    // Node changes happen inside changeNodes so the tree model can report them to the view.
    m_treeModel->changeNodes([&] { refreshAfterEdit(node); });
    projectChanged();
    // Apply writes a copy only when none was written yet or the last one is a full timer interval
    // old: with 2 minutes, two Applies one minute apart write once.
    if (!m_sinceRecoveryCopy.isValid() || m_sinceRecoveryCopy.elapsed() >= m_recoveryTimer->interval())
        writeRecoveryCopy();
}

// ---- file commands

bool TMainForm::confirmDiscard()
{
    if (!m_modified)
        return true;
    const auto answer = userPrompts().question(
        this, QStringLiteral("Save changes to ") + QFile::decodeName(m_project.displayName().c_str()) + u'?',
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    // A save that fails or whose dialog is cancelled returns false, which keeps the window open
    // and the work in place.
    if (answer == QMessageBox::Yes)
        return SpBSaveClick();
    // The user gave the work up: no later run may offer it back.
    discardRecoveryCopy();
    return true;
}

void TMainForm::FileNew()
{
    // Refused while a sheet is open, and when the user cancels the question about unsaved work.
    if (SheetOpen() || !confirmDiscard())
        return;
    m_treeModel->replaceTree([this] { m_project.New(m_folder, TreeTexts::Copy); });
    projectReplaced();
}

void TMainForm::SpBOpenClick()
{
    if (SheetOpen() || !confirmDiscard())
        return;
    // A cancelled dialog gives an empty path, and nothing is opened.
    const auto path = chosenFile(userPrompts().openFileName(this, QString(), openFilter));
    if (!path.empty())
        openProjectFile(path, &Project::Open);
}

void TMainForm::openFile(const QString &path)
{
    if (SheetOpen() || !confirmDiscard())
        return;
    // A name given on the command line is relative to the folder the program started in.
    openProjectFile(fileSystemName(QFileInfo(path).absoluteFilePath()), &Project::Open);
}

void TMainForm::importXml()
{
    if (SheetOpen() || !confirmDiscard())
        return;
    const auto path = chosenFile(userPrompts().openFileName(this, QStringLiteral("Import XML"), xmlFilter));
    if (!path.empty())
        openProjectFile(path, &Project::ImportXml);
}

void TMainForm::openProjectFile(const std::string &path,
                                CommandResult (Project::*read)(const std::string &, TreeTexts))
{
    // A failed read may leave the old tree in place; a changed generation is how a replaced tree
    // is told from an untouched one.
    const auto generation = m_project.treeGeneration();
    CommandResult result;
    {
        WaitCursor wait;
        // The wait cursor lasts only for the read, so the message boxes below show the normal
        // cursor.
        m_treeModel->replaceTree([&] { result = (m_project.*read)(path, TreeTexts::Copy); });
    }
    if (m_project.treeGeneration() != generation) {
        projectReplaced();
        // Only a successful open joins the recent files; a replaced tree with a failed result is
        // still shown, and the failure is reported.
        if (result)
            m_recentFiles.add(QFile::decodeName(path.c_str()));
        report(result);
        return;
    }
    // The tree is unchanged here, so the modified state stays as it was and only the commands are
    // refreshed.
    updateCommands();
    // A record that was not read names its file and line.
    userPrompts().error(this, fromMetaText(result.message) + u'\n' + QFile::decodeName(result.reason.c_str()));
}

bool TMainForm::SpBSaveClick()
{
    // Save never picks a name, nor writes text over an XML record the project was read from.
    if (m_project.needsProjectFileName())
        return SpdBSaveAsClick();
    // saved clears the modified mark and the recovery copy only when saving succeeded.
    return saved(m_project.Save());
}

bool TMainForm::SpdBSaveAsClick()
{
    // The dialog proposes the project's own name ("New Project.vnp" for a new one).
    const auto path = chosenSaveFile(QStringLiteral("Save Project File..."), QStringLiteral("Tarnwick95 Files (*.vnp)"),
                                     QStringLiteral("vnp"), QFile::decodeName(m_project.displayName().c_str()) + QStringLiteral(".vnp"));
    if (path.empty())
        return false;
    const auto result = m_project.SaveAs(path);
    updateProjectTab();
    if (result)
        m_recentFiles.add(QFile::decodeName(path.c_str()));
    return saved(result);
}

void TMainForm::exportXml()
{
    // Export is allowed with a sheet open and leaves the modified state alone.
    const auto path = chosenFile(userPrompts().saveFileName(this, QStringLiteral("Export XML"), xmlFilter,
                                                            QStringLiteral("xml")));
    if (!path.empty())
        report(m_project.ExportXml(path));
}

void TMainForm::SpbRunClick()
{
    const auto path = chosenSaveFile(QStringLiteral("Create Metadata File"), QStringLiteral("Metadata Files (*.met)"),
                                     QStringLiteral("met"));
    if (path.empty())
        return;
    const auto result = m_project.BuildMetadataFile(path);
    report(result);
    if (!result)
        return;
    statusBar()->showMessage(tr("Metadata file written: %1").arg(QFile::decodeName(path.c_str())), 10000);
    // After a successful build, sections the build left out are listed, and the user may open the
    // Problems panel.
    reportSectionsLeftOut();
}

void TMainForm::reportSectionsLeftOut(std::string_view only)
{
    QStringList leftOut;
    for (const auto &section : sectionsLeftOut(m_project)) {
        // An empty only keeps every section left out; buildSection passes the built node's text to
        // keep that one alone.
        if (only.empty() || section.Name == only)
            leftOut << fromMetaText(describeLeftOut(section));
    }
    if (leftOut.isEmpty())
        return;
    const auto question = leftOut.join(QStringLiteral("\n\n")) + QStringLiteral("\n\nShow the Problems panel?");
    if (userPrompts().question(this, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        m_problemsPanel->show();
        m_problemsPanel->raise();
    }
}

std::string TMainForm::chosenSaveFile(const QString &caption, const QString &filter, const QString &suffix,
                                      const QString &proposedName)
{
    const QString projectFolder = QFileInfo(QFile::decodeName(m_project.ProjectName().c_str())).absolutePath();
    // The dialog starts in the folder of the project file; a proposed name is joined onto that
    // folder.
    const QString start = proposedName.isEmpty() ? projectFolder : QDir(projectFolder).filePath(proposedName);
    return chosenFile(userPrompts().saveFileName(this, caption, filter, suffix, start));
}

void TMainForm::buildSection(SectionNode *node)
{
    if (!node)
        return;
    const auto result = m_project.BuildSection(*node);
    report(result);
    if (result)
        reportSectionsLeftOut(node->Text);
}

void TMainForm::MnuItemBuildSectionClick()
{
    buildSection(CurrentNode());
}

void TMainForm::BuildSection1Click()
{
    buildSection(TreeView1->selectedNode());
}

void TMainForm::report(const CommandResult &result)
{
    // The reason names files as the file system does.
    if (!result && result.reason.empty())
        userPrompts().error(this, fromMetaText(result.message));
    else if (!result)
        userPrompts().error(this, fromMetaText(result.message) + u'\n' + QFile::decodeName(result.reason.c_str()));
    else if (!result.warning.empty())
        userPrompts().information(this, QFile::decodeName(result.warning.c_str()));
}

bool TMainForm::saved(const CommandResult &result)
{
    report(result);
    if (result) {
        m_modified = false;
        setWindowModified(false);
        discardRecoveryCopy();
    }
    return result.ok;
}

void TMainForm::setRecoveryInterval(std::chrono::milliseconds interval)
{
    // start with an interval restarts the timer, so the next copy comes a full interval later.
    m_recoveryTimer->start(interval);
}

void TMainForm::writeRecoveryCopy()
{
    const auto result = m_recovery.write(m_project);
    // The clock restarts even when writing failed, so a failing copy is tried again no sooner than
    // the timer or the Apply rule allows.
    m_sinceRecoveryCopy.start();
    // A copy that cannot be written must not interrupt the work with a box every few minutes.
    if (!result)
        statusBar()->showMessage(fromMetaText(result.message) + QStringLiteral(": ") +
                                 QFile::decodeName(result.reason.c_str()));
}

void TMainForm::discardRecoveryCopy()
{
    m_recovery.remove();
    // An invalid timer makes the next Apply write a copy at once.
    m_sinceRecoveryCopy.invalidate();
}

bool TMainForm::offerRecovery()
{
    const auto copy = m_recovery.findLeftBehind();
    // No copy left by an earlier run means there is nothing to offer; declining deletes the copy
    // so it is not asked about again.
    if (!copy)
        return false;
    const auto question =
        QStringLiteral("Tarnwick95 ended without saving the changes to %1. A copy from %2 was kept. Restore it?")
            .arg(QFile::decodeName(copy->projectName.c_str()),
                 QLocale().toString(copy->written, QLocale::ShortFormat));
    if (userPrompts().question(this, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        m_recovery.discard(*copy);
        return false;
    }
    CommandResult result;
    {
        WaitCursor wait;
        m_treeModel->replaceTree([&] {
            result = m_project.OpenCopy(fileSystemName(copy->copyPath), copy->projectName, copy->hasProjectFile,
                                        TreeTexts::Copy);
        });
    }
    projectReplaced();
    report(result);
    if (!result)
        return false;
    // Restored work counts as unsaved.
    projectChanged();
    // The restored work is this window's now: its own copy replaces the one
    // left behind, so that it is never offered twice.
    writeRecoveryCopy();
    if (m_recovery.own())
        m_recovery.discard(*copy);
    return true;
}

void TMainForm::startWith(const QString &file)
{
    // Recovery is offered before any file named at start; if work was restored, the named file
    // opens in another process so that neither replaces the other.
    const bool restored = offerRecovery();
    if (file.isEmpty())
        return;
    if (!restored)
        openFile(file);
    else if (!m_startWindow(file))
        userPrompts().error(this, QStringLiteral("Cannot open %1 in another window: the program could not be started.")
                                      .arg(QDir::toNativeSeparators(file)));
}

std::string TMainForm::chosenFile(const QString &path)
{
    if (path.isEmpty())
        return {};
    const auto folder = QFileInfo(path).absolutePath();
    // Every chosen file updates the remembered folder, both in the settings and in m_folder, which
    // FileNew passes to the new project.
    QSettings(settingsOrganization, settingsApplication).setValue(lastFolderKey, folder);
    m_folder = fileSystemName(folder);
    return fileSystemName(path);
}

void TMainForm::projectReplaced()
{
    // A new tree has no current node and no unsaved changes, so every load must be followed by
    // this call.
    m_currentIndex = QPersistentModelIndex();
    m_modified = false;
    refreshProblems();
    setWindowModified(false);
    markFileViewStale();
    updateProjectTab();
    updateCommands();
}

// Every change of the elements may change what a build writes.
void TMainForm::projectChanged()
{
    m_modified = true;
    refreshProblems();
    setWindowModified(true);
    markFileViewStale();
    updateCommands();
}

void TMainForm::updateProjectTab()
{
    const QString name = QFile::decodeName(m_project.displayName().c_str());
    PageControl1->setTabText(0, name);
    // The [*] placeholder shows the mark set by setWindowModified.
    setWindowTitle(name + QStringLiteral("[*] - Tarnwick95"));
}

void TMainForm::updateCommands()
{
    auto *selected = TreeView1->selectedNode();
    // Properties is off while a sheet is open; Build Section and the section panel follow only the
    // selection.
    Pro1->setEnabled(!SheetOpen() && selected && propertiesEnabled(*selected));
    BuildSection1->setEnabled(selected && buildSectionEnabled(*selected));
    BuildAll1->setEnabled(m_project.buildMetadataEnabled());
    m_sectionPanel->setText(selected ? fromMetaText(currentSectionText(*selected)) : QString());
}

// ---- the section tree

void TMainForm::TreeView1MouseDown(SectionNode *node, Qt::MouseButton button, const QPoint &globalPosition)
{
    // Set before the null check, so a press on empty space also changes the current node.
    setCurrentNode(node);
    if (!node)
        return;
    TreeView1->selectNode(node);
    if (button == Qt::RightButton)
        showPopup(node, globalPosition);
}

void TMainForm::showPopup(SectionNode *node, const QPoint &globalPosition)
{
    // Nodes whose popup kind has no menu get none.
    const auto found = m_popups.find(popupFor(*node));
    if (found == m_popups.end())
        return;
    setCurrentNode(node);
    auto *menu = found->second;
    for (auto *action : menu->actions()) {
        // Actions carry their Command in data(); only Build Section is enabled per node.
        if (action->data().toInt() == static_cast<int>(Command::BuildCurrentSection))
            action->setEnabled(buildSectionEnabled(*node));
    }
    menu->popup(globalPosition);
}

void TMainForm::TreeView1MouseUp(SectionNode *node)
{
    WaitCursor wait;
    bool chosen = false;
    // Only when chooseAlternative reports a choice is the project marked changed.
    m_treeModel->changeNodes([&] { chosen = node && chooseAlternative(*node); });
    if (chosen)
        projectChanged();
}

void TMainForm::TreeView1DblClick(SectionNode *node)
{
    if (SheetOpen()) {
        showOpenSheet();
        return;
    }
    if (!node)
        return;
    setCurrentNode(node);
    // Only nodes in state None or Chosen open a sheet on double-click.
    if (node->StateIndex == NodeState::None || node->StateIndex == NodeState::Chosen)
        MnuPop2PropClick();
}

void TMainForm::TreeView1Change(const QModelIndex &current)
{
    auto *node = m_treeModel->node(current);
    // Moving the selection with the keyboard moves the target of the
    // commands with it, as a press does.
    if (node)
        m_currentIndex = current;
    // A section with a number in the standard scrolls the standard's page to that place.
    if (auto *section = node ? dynamic_cast<TMetaSection *>(node->Data) : nullptr) {
        if (!section->StandardNumber.empty())
            showStandardPlace(std::string(section->StandardNumber));
    }
    updateCommands();
}

void TMainForm::MnuPop2PropClick()
{
    auto *node = CurrentNode();
    if (SheetOpen()) {
        showOpenSheet();
        return;
    }
    if (node && node->Data)
        node->Data->Edit();
    // If no sheet opened, because the node has no data or its Edit opened nothing, the status line
    // says so.
    if (node && !SheetOpen())
        statusBar()->showMessage(tr("\"%1\" has no property sheet.").arg(fromMetaText(node->Text)), 5000);
}

void TMainForm::SpbPropClick()
{
    // Goes through the double-click handler, so the same sheet and state checks apply.
    TreeView1DblClick(TreeView1->selectedNode());
}

void TMainForm::ExpandClick()
{
    TreeView1->expandBranch(CurrentNode());
}

void TMainForm::Add1Click()
{
    auto *node = CurrentNode();
    if (!node)
        return;
    addRecord(*node);
    projectChanged();
    // Show the new record, the list's last node.
    if (node->hasChildren()) {
        TreeView1->expand(m_treeModel->indexOf(node));
        TreeView1->scrollTo(m_treeModel->indexOf(node->child(node->count() - 1)));
    }
}

void TMainForm::MenuItem20Click()
{
    auto *node = CurrentNode();
    if (!node)
        return;
    removeRecord(*node);
    // The removed node's index is dropped so no later command acts on it.
    m_currentIndex = QPersistentModelIndex();
    projectChanged();
}

// ---- windows

int TMainForm::designedLeftPaneWidth() const
{
    return qRound(designedLeftWidth * m_fontScale);
}

void TMainForm::SpBTileClick()
{
    const int left = designedLeftPaneWidth();
    // For a 700-pixel splitter at scale 1 the sizes are 294 and 700 − 294 − 3 = 403.
    Splitter->setSizes({left, qMax(splitLimit, Splitter->width() - left - Splitter->handleWidth())});
    if (auto *child = m_childArea->currentSubWindow()) {
        // The active child leaves the maximised state and moves to the top-left corner.
        child->showNormal();
        child->move(0, 0);
    }
}

void TMainForm::FileExit()
{
    close();
}

bool TMainForm::event(QEvent *event)
{
    // Hints go to the status line's second panel, beside the current section.
    if (event->type() == QEvent::StatusTip) {
        m_hintPanel->setText(static_cast<QStatusTipEvent *>(event)->tip());
        // Returning true keeps QMainWindow from also showing the tip as a temporary status
        // message.
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // An open sheet asks about its own changes first; cancelling keeps both open.
    for (auto *child : m_childArea->subWindowList()) {
        auto *sheet = qobject_cast<TFrmPropertiesPages *>(child);
        // Hidden sheets are skipped; a sheet that refuses to close cancels the whole close.
        if (sheet && !sheet->isHidden() && !sheet->ConfirmClose()) {
            event->ignore();
            return;
        }
    }
    if (!confirmDiscard()) {
        event->ignore();
        return;
    }
    // Settings are stored only when the close goes ahead.
    storeWindowSettings();
    // A close that goes ahead leaves no copy, so the next run offers nothing.
    discardRecoveryCopy();
    QMainWindow::closeEvent(event);
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag that is not accepted shows the no-drop cursor.
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *event)
{
    const auto files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    // Only the first dropped file is opened.
    event->acceptProposedAction();
    // The drag's source waits until the drop returns; the question comes after.
    QTimer::singleShot(0, this, [this, path = files.constFirst()] { openFile(path); });
}

// ---- problems

void TMainForm::Problems1Click()
{
    // The item's check mark has already flipped when this runs; the panel follows it.
    m_problemsPanel->setVisible(Problems1->isChecked());
}

// A large project takes a while to check: only a panel in view is kept up
// to date, and a hidden one catches up when it is shown.
void TMainForm::refreshProblems()
{
    if (m_problemsPanel->isVisible())
        m_problemsPanel->showProblems(checkRecord(m_project));
}

void TMainForm::goToProblem(const Problem &problem)
{
    // The problem names its node by path; a path that finds no node, or an open sheet, stops the
    // jump.
    auto *node = m_project.Tree().findPath(problem.NodePath);
    if (!node || SheetOpen())
        return;
    // Only the problem's branch opens; no alternative is chosen on the way.
    for (auto *ancestor = node->parent(); ancestor && ancestor->parent(); ancestor = ancestor->parent())
        TreeView1->expand(m_treeModel->indexOf(ancestor));
    PageControl1->setCurrentWidget(TreeView1);
    TreeView1->selectNode(node);
    TreeView1->scrollTo(m_treeModel->indexOf(node));
    setCurrentNode(node);
    // Opens the found node's sheet without the state check a double-click makes.
    MnuPop2PropClick();
}

// ---- metadata file viewer

void TMainForm::CurrentFile1Click()
{
    // The check mark has already flipped when this runs.
    if (CurrentFile1->isChecked())
        openFileView();
    else
        closeFileView();
}

void TMainForm::openFileView()
{
    // At most one viewer is open.
    if (m_fileViewWindow)
        return;
    auto *viewer = new TFrmFileView(m_project);
    m_fileViewWindow = m_childArea->addSubWindow(viewer);
    // Closing the subwindow deletes it, and its destroyed signal reaches fileViewClosed.
    m_fileViewWindow->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_fileViewWindow, &QObject::destroyed, this, &TMainForm::fileViewClosed);
    connect(m_fileViewWindow, &QMdiSubWindow::windowStateChanged, viewer,
            [viewer](Qt::WindowStates, Qt::WindowStates state) { viewer->setFramed(!(state & Qt::WindowMaximized)); });
    // A new viewer has shown nothing yet.
    m_fileViewStale = true;
    // Opens filling the whole area from its top-left corner.
    m_fileViewWindow->resize(m_childArea->size());
    m_fileViewWindow->move(0, 0);
    m_fileViewWindow->show();
    m_childArea->setActiveSubWindow(m_fileViewWindow);
    refreshFileView();
}

void TMainForm::closeFileView()
{
    if (auto *closing = m_fileViewWindow.data()) {
        // fileViewClosed forgets the window first, so the destroyed signal that comes later finds
        // nothing to do.
        fileViewClosed(closing);
        closing->close();
    }
}

// The viewer is gone for the commands at once, though its window is freed later.
void TMainForm::fileViewClosed(QObject *viewerWindow)
{
    // Ignores the destroyed signal of a viewer already forgotten, such as one closed through
    // closeFileView.
    if (viewerWindow != m_fileViewWindow)
        return;
    m_fileViewWindow = nullptr;
    CurrentFile1->setChecked(false);
    m_fileViewStale = true;
}

void TMainForm::childActivated(QMdiSubWindow *window)
{
    if (window && window == m_fileViewWindow) {
        refreshFileView();
        // The document commands stay on while the viewer or the standard page is in front.
        setDocumentCommandsEnabled(true);
    } else if (!standardPageShown()) {
        // The viewer, if it was in front, is no longer.
        setDocumentCommandsEnabled(false);
    }
}

void TMainForm::markFileViewStale()
{
    m_fileViewStale = true;
    // The viewer in front shows the change at once; one behind a sheet
    // catches up when it comes to the front.
    if (m_fileViewWindow && m_childArea->currentSubWindow() == m_fileViewWindow)
        refreshFileView();
}

void TMainForm::refreshFileView()
{
    auto *viewer = fileView();
    // Nothing is rebuilt when no viewer is open or its text is still current.
    if (!viewer || !m_fileViewStale)
        return;
    QString failure;
    if (viewer->reload(&failure))
        m_fileViewStale = false;
    else
        userPrompts().error(this, failure);
}

} // namespace tarnwick
