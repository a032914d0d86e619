#include "sheets/SheetTestSupport.h"
#include "workspace/MainFormFixture.h"

#include <QComboBox>
#include <QMdiArea>

namespace tarnwick::testing {
namespace {

// The program's own main window over the designed section tree.
struct MainWindowSheets : MainFormFixture {
    MainWindowSheets() { showWindow(sectionTreeRows()); }

    TFrmPropertiesPages *openSheet()
    {
        for (auto *child : window->childArea()->subWindowList()) {
            if (auto *sheet = qobject_cast<TFrmPropertiesPages *>(child); sheet && !sheet->isHidden())
                return sheet;
        }
        return nullptr;
    }
};

TEST_F(MainWindowSheets, ADoubleClickOpensTheSheetAndOkShowsTheCheckMark)
{
    auto &status = node("Status");
    doubleClick(status);
    auto *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Identification - Data Set Status"));
    EXPECT_TRUE(window->SheetOpen());
    EXPECT_FALSE(menuItem("Pro1")->isEnabled());

    chooseEntry(control<QComboBox>(*sheet, "CmbProgress"), QStringLiteral("Planned"));
    chooseEntry(control<QComboBox>(*sheet, "CmbUpdate"), QStringLiteral("Monthly"));
    testing::click(*sheet, "BtnOk");
    deleteClosedSheets();

    EXPECT_FALSE(window->SheetOpen());
    expectShown(status, NodeImage::Key, NodeOverlay::Complete);
    EXPECT_EQ(node("Identification").OverlayIndex, NodeOverlay::Partial);
    EXPECT_TRUE(window->isModified());
    EXPECT_FALSE(menuItem("BuildAll1")->isEnabled());
}

TEST_F(MainWindowSheets, OnlyOneSheetIsOpenAtATime)
{
    doubleClick(node("Description"));
    auto *first = openSheet();
    ASSERT_NE(first, nullptr);
    // The tree keeps its selection while a sheet is open: Properties is the
    // way to the second sheet only once the first is closed.
    doubleClick(node("Status"));
    EXPECT_EQ(openSheet(), first);
    testing::click(*first, "BtnCancel");
    deleteClosedSheets();
    doubleClick(node("Status"));
    ASSERT_NE(openSheet(), nullptr);
    EXPECT_EQ(openSheet()->windowTitle(), QStringLiteral("Identification - Data Set Status"));
    EXPECT_EQ(window->childArea()->subWindowList().size(), 1);
}

} // namespace
} // namespace tarnwick::testing
