/*
 * Drives the main window's section tree through MainFormFixture and checks what each node shows.
 * The tests use clicks, right clicks, clicks on the marks of alternatives, keys and menu commands.
 * They then check each node's text, image, fill overlay and state mark, and its popup and the
 * enabled commands. Most tests use the fixture's test rows; some show the window over
 * sectionTreeRows to reach the real tree. RecordingSheetOpener takes the place of the global sheet
 * opener while it lives, so requests for sheets can be seen without opening any. itemOf reaches an
 * item of a node's section so a test can change a value and then call sectionApplied as a sheet's
 * Apply would.
 */
#include "MainFormFixture.h"

#include "model/MetaItem.h"
#include "model/SheetOpener.h"
#include "sheets/SheetTestSupport.h"
#include "workspace/SectionTreeBuilder.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace tarnwick {
namespace {

using namespace testing;

// Records which sections' sheets were asked for.
struct RecordingSheetOpener : SheetOpener {
    // The constructor registers this object as the opener. The destructor sets the opener to null,
    // so no opener is left pointing at a dead object.
    RecordingSheetOpener() { setSheetOpener(this); }
    ~RecordingSheetOpener() override { setSheetOpener(nullptr); }
    // Only the section's address is kept; no sheet opens.
    void openSheet(TMetaDlgSection &section) override { opened.push_back(&section); }
    std::vector<TMetaDlgSection *> opened;
};

TMetaItem &itemOf(SectionNode &shown, int index = 0)
{
    // Precondition: the node's Data is a TMetaSection whose child at index is a TMetaItem. Both
    // casts are static.
    return static_cast<TMetaItem &>(*static_cast<TMetaSection *>(shown.Data)->Children.Items(index));
}

using SectionTreeWindow = MainFormFixture;

TEST_F(SectionTreeWindow, ShowsTheTextsImagesAndMarksOfTheCoreTree)
{
    struct Expected {
        const char *text;
        int image;
        int state;
    };
    // The chosen alternative Geographic shows the normal Key with a Chosen mark. The unchosen
    // Planar and Local show grey images with Unchosen marks. Every other node has no state mark.
    const std::vector<Expected> nodes{
        {"Identification", NodeImage::KeyDots, NodeState::None},
        {"Data Quality", NodeImage::KeyQuestionDots, NodeState::None},
        {"Process Step 1", NodeImage::RecordDots, NodeState::None},
        {"Cloud Cover", NodeImage::Question, NodeState::None},
        {"Spatial Data Organization", NodeImage::KeyQuestion, NodeState::None},
        {"Geographic", NodeImage::Key, NodeState::Chosen},
        {"Planar", NodeImage::GreyKeyDots, NodeState::Unchosen},
        {"Local", NodeImage::GreyKey, NodeState::Unchosen},
    };
    for (const auto &expected : nodes) {
        auto &shown = node(expected.text);
        EXPECT_EQ(shownText(shown), QString::fromLatin1(expected.text));
        expectShown(shown, expected.image, NodeOverlay::None, expected.state);
    }
    // The test rows give six top-level rows, and Process Step 1 has two children.
    EXPECT_EQ(model().rowCount(), 6);
    EXPECT_EQ(model().rowCount(indexOf(node("Process Step 1"))), 2);
}

TEST_F(SectionTreeWindow, NewShowsTheTextsOfTheUntouchedCopy)
{
    // Before New, the child shows the opened rows' text. New rebuilds from the untouched copy and
    // shows that copy's text, again with six top-level rows.
    EXPECT_EQ(shownText(*node("Process Step 1").child(1)), "Process Date");
    menuItem("New1")->trigger();
    EXPECT_EQ(shownText(*node("Process Step 1").child(1)), "Date of Process");
    EXPECT_EQ(model().rowCount(), 6);
}

TEST_F(SectionTreeWindow, TheRealTreeShowsItsTopLevelSections)
{
    showWindow(sectionTreeRows());
    const std::vector<std::pair<QString, int>> topLevel{
        {"Identification", NodeImage::KeyDots},
        {"Data Quality", NodeImage::KeyQuestionDots},
        {"Spatial Data Organization", NodeImage::KeyQuestion},
        {"Spatial Reference", NodeImage::KeyQuestionDots},
        {"Entity and Attribute Information", NodeImage::KeyQuestionDots},
        {"Distribution Information", NodeImage::KeyQuestionDots},
        {"Metadata Reference", NodeImage::KeyDots},
    };
    // The real tree has seven top-level sections. Each is compared by row with its expected text
    // and image. Three popups are told apart by their object names.
    ASSERT_EQ(model().rowCount(), 7);
    for (int row = 0; row < 7; ++row) {
        auto &shown = *window->project().Tree().topLevel(row);
        EXPECT_EQ(shownText(shown), topLevel[static_cast<std::size_t>(row)].first);
        expectShown(shown, topLevel[static_cast<std::size_t>(row)].second, NodeOverlay::None);
    }
    EXPECT_EQ(popupOf(node("Spatial Data Organization"))->objectName(), "MnuPopSDO");
    EXPECT_EQ(popupOf(node("Distribution Information"))->objectName(), "MnuPopDI");
    EXPECT_EQ(popupOf(node("Metadata Reference"))->objectName(), "MnuPopTopSection");
}

TEST_F(SectionTreeWindow, TheRealTreesRecordsAndAlternativesWorkInTheWindow)
{
    showWindow(sectionTreeRows());
    EXPECT_EQ(popupOf(node("Source Information 1"))->objectName(), "MnuPopSection");
    // Adding through the list's popup gives Source Information 2. Its popup offers Remove, and it
    // has as many children as the first record.
    click(node("Source Information"), Qt::RightButton);
    trigger(qobject_cast<QMenu *>(QApplication::activePopupWidget()), "&Add");
    QApplication::activePopupWidget()->close();
    auto &second = *node("Source Information").child(1);
    EXPECT_EQ(shownText(second), "Source Information 2");
    EXPECT_EQ(popupOf(second)->objectName(), "MnuPopRemove");
    EXPECT_EQ(model().rowCount(indexOf(second)), model().rowCount(indexOf(node("Source Information 1"))));

    auto &geographic = node("Geographic");
    auto &planar = node("Planar");
    // An unchosen alternative has no popup. Once chosen, Planar shows the normal image and can
    // expand, while Geographic turns grey and inactive.
    EXPECT_EQ(popupOf(planar), nullptr);
    clickMark(planar);
    expectShown(planar, NodeImage::KeyDots, NodeOverlay::None, NodeState::Chosen);
    expectShown(geographic, NodeImage::GreyKey, NodeOverlay::None, NodeState::Unchosen);
    EXPECT_FALSE(geographic.Data->Active);
    view().expand(indexOf(planar));
    EXPECT_TRUE(view().isExpanded(indexOf(planar)));
}

TEST_F(SectionTreeWindow, RightClickOpensThePopupOfTheNodesKind)
{
    // New and then Add give a Process Step 2, so the Remove popup can be checked.
    menuItem("New1")->trigger();
    click(node("Process Step"), Qt::RightButton);
    trigger(qobject_cast<QMenu *>(QApplication::activePopupWidget()), "&Add");
    QApplication::activePopupWidget()->close();

    struct Case {
        const char *node;
        const char *popup;
        QStringList items;
    };
    // Captions list a disabled item with a "(disabled)" prefix. Build is disabled here because
    // these sections are not yet filled.
    const std::vector<Case> cases{
        {"Identification", "MnuPopTopSection", {"(disabled) Build", "Expand"}},
        {"Status", "MnuPopDlg", {"Properties..."}},
        {"Lineage", "MnuPopSection", {"Expand"}},
        {"Process Step", "PopMnuAdd", {"Expand", "&Add"}},
        {"Process Step 1", "MnuPopSection", {"Expand"}},
        {"Process Step 2", "MnuPopRemove", {"Expand", "&Remove"}},
        {"Geographic", "MnuPopDlg", {"Properties..."}},
        {"Spatial Data Organization", "MnuPopSDO", {"(disabled) Build", "Properties..."}},
        {"Distribution Information", "MnuPopDI", {"(disabled) Build", "Expand", "Add"}},
    };
    for (const auto &expected : cases) {
        auto *popup = popupOf(node(expected.node));
        ASSERT_TRUE(popup) << expected.node;
        EXPECT_EQ(popup->objectName(), expected.popup) << expected.node;
        EXPECT_EQ(captions(popup), expected.items) << expected.node;
        // Opening a node's popup also makes that node current and selected.
        EXPECT_EQ(window->CurrentNode(), &node(expected.node));
        EXPECT_EQ(view().selectedNode(), &node(expected.node));
    }
    // An alternative that is not chosen offers nothing.
    EXPECT_EQ(popupOf(node("Planar")), nullptr);
}

TEST_F(SectionTreeWindow, BuildInThePopupFollowsTheSectionsFillState)
{
    auto &reference = node("Metadata Reference");
    // Build stays disabled until Date Information has a value and is applied. BuildSection1 in the
    // menu is enabled while Metadata Reference is current and disabled while Date Information is
    // current.
    EXPECT_EQ(captions(popupOf(reference)), (QStringList{"(disabled) Build", "Expand"}));
    itemOf(node("Date Information")).Value = "19970115";
    window->sectionApplied(node("Date Information"));
    EXPECT_EQ(captions(popupOf(reference)), (QStringList{"Build", "Expand"}));
    click(reference);
    EXPECT_TRUE(menuItem("BuildSection1")->isEnabled());
    click(node("Date Information"));
    EXPECT_FALSE(menuItem("BuildSection1")->isEnabled());
}

TEST_F(SectionTreeWindow, ClickingTheMarkOfAnAlternativeChoosesIt)
{
    auto &geographic = node("Geographic");
    auto &planar = node("Planar");
    auto &local = node("Local");
    // Planar's first child is filled before the choice, so choosing Planar shows the Complete
    // overlay.
    itemOf(*planar.child(0)).Value = "coordinate pair";
    window->sectionApplied(*planar.child(0));

    click(planar);
    // A plain click beside the mark neither chooses the alternative nor lets it expand.
    EXPECT_EQ(planar.StateIndex, NodeState::Unchosen) << "a click beside the mark chooses nothing";
    view().expand(indexOf(planar));
    EXPECT_FALSE(view().isExpanded(indexOf(planar))) << "an alternative not chosen cannot be expanded";

    clickMark(planar);
    expectShown(planar, NodeImage::KeyDots, NodeOverlay::Complete, NodeState::Chosen);
    expectShown(geographic, NodeImage::GreyKey, NodeOverlay::None, NodeState::Unchosen);
    EXPECT_TRUE(planar.Data->Active);
    EXPECT_FALSE(geographic.Data->Active);
    EXPECT_TRUE(window->isModified());
    // The fill states changed, so the overlays were refreshed up the tree.
    expectShown(node("Horizontal Coordinate System Definition"), NodeImage::KeyQuestionDots, NodeOverlay::Complete);

    view().expand(indexOf(planar));
    EXPECT_TRUE(view().isExpanded(indexOf(planar)));
    // Choosing Local gives up Planar: its branch collapses, and it turns grey and inactive.
    clickMark(local);
    EXPECT_FALSE(view().isExpanded(indexOf(planar))) << "the branch given up is collapsed";
    expectShown(planar, NodeImage::GreyKeyDots, NodeOverlay::None, NodeState::Unchosen);
    expectShown(local, NodeImage::Key, NodeOverlay::None, NodeState::Chosen);
    EXPECT_FALSE(planar.Data->Active);

    // Clicking the mark of an alternative that is already chosen leaves it chosen.
    clickMark(local);
    expectShown(local, NodeImage::Key, NodeOverlay::None, NodeState::Chosen);
}

TEST_F(SectionTreeWindow, AddAndRemoveRecords)
{
    auto &steps = node("Process Step");
    auto &list = static_cast<TMetaSection &>(*steps.Data);
    click(steps, Qt::RightButton);
    trigger(qobject_cast<QMenu *>(QApplication::activePopupWidget()), "&Add");
    QApplication::activePopupWidget()->close();

    // After Add, the list holds two records, its branch is expanded and the window is modified.
    ASSERT_EQ(model().rowCount(indexOf(steps)), 2);
    auto &second = *steps.child(1);
    EXPECT_EQ(shownText(second), "Process Step 2");
    EXPECT_EQ(shownText(*second.child(0)), "Process Description");
    EXPECT_EQ(list.Children.Count(), 2);
    EXPECT_TRUE(view().isExpanded(indexOf(steps)));
    EXPECT_TRUE(window->isModified());

    // Add1Click adds a third record. Removing the second leaves Process Step 3 shown second,
    // because the numbers are not reassigned, and leaves no current node.
    window->Add1Click();
    ASSERT_EQ(steps.count(), 3);
    click(*steps.child(1), Qt::RightButton);
    trigger(qobject_cast<QMenu *>(QApplication::activePopupWidget()), "&Remove");
    QApplication::activePopupWidget()->close();
    ASSERT_EQ(model().rowCount(indexOf(steps)), 2);
    EXPECT_EQ(shownText(*steps.child(1)), "Process Step 3");
    EXPECT_EQ(list.Children.Count(), 2);
    EXPECT_EQ(window->CurrentNode(), nullptr);

    click(node("Distribution Information"), Qt::RightButton);
    // The popup of Distribution Information names its item Add without an accelerator.
    trigger(qobject_cast<QMenu *>(QApplication::activePopupWidget()), "Add");
    QApplication::activePopupWidget()->close();
    EXPECT_EQ(shownText(*node("Distribution Information").child(1)), "Distribution Information 2");
}

TEST_F(SectionTreeWindow, ExpandOpensTheBranchButNoUnchosenAlternative)
{
    click(node("Spatial Reference"), Qt::RightButton);
    trigger(qobject_cast<QMenu *>(QApplication::activePopupWidget()), "Expand");
    QApplication::activePopupWidget()->close();
    // Expand opens the branch below Spatial Reference but leaves the unchosen Planar shut.
    EXPECT_TRUE(view().isExpanded(indexOf(node("Horizontal Coordinate System Definition"))));
    EXPECT_FALSE(view().isExpanded(indexOf(node("Planar"))));
}

TEST_F(SectionTreeWindow, PropertiesAsksTheElementForItsSheet)
{
    RecordingSheetOpener opener;
    // The double click on the unchosen Planar asks for nothing. The order expected is Status,
    // Geographic, Cloud Cover from SpbProp, and Status from the popup.
    doubleClick(node("Status"));
    doubleClick(node("Planar"));
    doubleClick(node("Geographic"));
    click(node("Cloud Cover"));
    EXPECT_TRUE(toolButton("SpbProp")->isEnabled());
    QTest::mouseClick(toolButton("SpbProp"), Qt::LeftButton);
    click(node("Status"), Qt::RightButton);
    trigger(qobject_cast<QMenu *>(QApplication::activePopupWidget()), "Properties...");
    QApplication::activePopupWidget()->close();

    const std::vector<TMetaDlgSection *> expected{
        static_cast<TMetaDlgSection *>(node("Status").Data), static_cast<TMetaDlgSection *>(node("Geographic").Data),
        static_cast<TMetaDlgSection *>(node("Cloud Cover").Data), static_cast<TMetaDlgSection *>(node("Status").Data)};
    EXPECT_EQ(opener.opened, expected);

    // Lineage has no sheet, so both the Properties button and the Properties menu item are
    // disabled.
    click(node("Lineage"));
    EXPECT_FALSE(toolButton("SpbProp")->isEnabled());
    EXPECT_FALSE(menuItem("Pro1")->isEnabled());

    // From the keyboard: Enter asks for the sheet, the menu key for the popup.
    view().setCurrentIndex(indexOf(node("Cloud Cover")));
    QTest::keyClick(&view(), Qt::Key_Return);
    EXPECT_EQ(opener.opened.back(), node("Cloud Cover").Data);
    // A context menu event of Keyboard kind sent to the viewport stands for the menu key.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), view().viewport()->mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(view().viewport(), &menuKey);
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->objectName(), "MnuPopDlg");
    popup->close();
}

TEST_F(SectionTreeWindow, AnOpenSheetHoldsTheTreeAndTheCommandsThatWouldChangeIt)
{
    RecordingSheetOpener opener;
    click(node("Status"));
    auto *sheet = window->sheetArea().addSubWindow(new QLabel(QStringLiteral("sheet")));
    sheet->show();
    // sheetOpened registers the sub window as an open sheet. While it is open, Status stays
    // selected through clicks, right clicks, mark clicks and Down, and no popup opens.
    window->sheetOpened(*sheet);

    EXPECT_TRUE(window->SheetOpen());
    EXPECT_FALSE(menuItem("Pro1")->isEnabled());
    EXPECT_FALSE(toolButton("SpbProp")->isEnabled());
    click(node("Identification"));
    click(node("Identification"), Qt::RightButton);
    clickMark(node("Planar"));
    EXPECT_EQ(view().selectedNode(), &node("Status"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(node("Planar").StateIndex, NodeState::Unchosen);
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(view().selectedNode(), &node("Status"));

    // Properties, New and Open do nothing while a sheet is open: no sheet is asked for and no
    // question is shown.
    window->MnuPop2PropClick();
    menuItem("New1")->trigger();
    menuItem("Open1")->trigger();
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(prompts.shown.isEmpty());

    // Deleting the sub window releases the tree and enables Properties again.
    delete sheet;
    EXPECT_FALSE(window->SheetOpen());
    EXPECT_TRUE(menuItem("Pro1")->isEnabled());
    click(node("Identification"));
    EXPECT_EQ(view().selectedNode(), &node("Identification"));
}

TEST_F(SectionTreeWindow, RealSheetsOpenInTheWindowAndAreAskedFirstOnClosing)
{
    showWindow(sectionTreeRows());
    // InstalledOpener opens the real sheets in the window's MDI sheet area.
    InstalledOpener installed{*window};
    doubleClick(node("Status"));
    auto *sheet = installed.opener.openedSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->mdiArea(), &window->sheetArea());
    EXPECT_TRUE(window->SheetOpen());
    EXPECT_FALSE(menuItem("Pro1")->isEnabled());

    sheet->Apply();
    EXPECT_TRUE(window->isModified());
    // Closing asks the open sheet first. Cancel keeps the window and the sheet.
    prompts.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.shown.last(), "question: Save changes to " + sheet->windowTitle() + " section ?");
    EXPECT_TRUE(window->SheetOpen());

    // Two No answers go to the sheet's question and then to the project's question, and the window
    // closes.
    prompts.answers = {QMessageBox::No, QMessageBox::No};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.shown.last(), "question: Save changes to New Project?");
    deleteClosedSheets();
    EXPECT_FALSE(window->SheetOpen());
}

TEST_F(SectionTreeWindow, SelectionShowsTheCurrentSectionAndMovesTheTarget)
{
    auto *panel = window->findChild<QLabel *>(QStringLiteral("SectionPanel"));
    // The panel names the top-level section that holds the selected node. Down moves both the
    // selection and the current node.
    click(node("Status"));
    EXPECT_EQ(panel->text(), "Current Section -> Identification");
    click(node("Identification"));
    EXPECT_EQ(panel->text(), "Current Section -> Identification");
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(view().selectedNode(), &node("Status"));
    EXPECT_EQ(window->CurrentNode(), &node("Status"));
    click(node("Cloud Cover"));
    EXPECT_EQ(panel->text(), "Current Section -> Data Quality");
}

TEST_F(SectionTreeWindow, ApplyingASheetRefreshesTheOverlaysAndTheBuildCommand)
{
    // Build All waits for both Status and Date Information. Filling Status alone sets the Complete
    // overlay on Status and on Identification, but Build All stays disabled.
    EXPECT_FALSE(menuItem("BuildAll1")->isEnabled());
    itemOf(node("Status")).Value = "Complete";
    window->sectionApplied(node("Status"));
    expectShown(node("Status"), NodeImage::Key, NodeOverlay::Complete);
    expectShown(node("Identification"), NodeImage::KeyDots, NodeOverlay::Complete);
    EXPECT_FALSE(menuItem("BuildAll1")->isEnabled());
    EXPECT_TRUE(window->isModified());

    itemOf(node("Date Information")).Value = "19970115";
    window->sectionApplied(node("Date Information"));
    EXPECT_TRUE(menuItem("BuildAll1")->isEnabled());
    EXPECT_TRUE(toolButton("SpbRun")->isEnabled());
}

} // namespace
} // namespace tarnwick
