#include "MainFormFixture.h"

#include <QElapsedTimer>

namespace tarnwick {
namespace {

using namespace testing;

// About a hundred thousand lines: one lineage of process steps, each step a
// record node with two sub-nodes in the tree.
std::string largeProjectText(int steps)
{
    std::string text = "Identification_Information:\r\n\tStatus:\r\n\t\tProgress: Complete\r\n"
                       "Data_Quality_Information:\r\n\tLineage:\r\n";
    for (int i = 1; i <= steps; ++i) {
        text += "\t\tProcess_Step:\r\n\t\t\tProcess_Description: Digitised sheet " + std::to_string(i) +
                "\r\n\t\t\tProcess_Date: 19970115\r\n";
    }
    return text + "Spatial_Reference_Information:\r\n\tHorizontal_Coordinate_System_Definition:\r\n"
                  "\t\tPlanar:\r\n\t\t\tPlanar_Coordinate_Information:\r\n"
                  "\t\t\t\tPlanar_Coordinate_Encoding_Method: coordinate pair\r\n";
}

// The window must never stop answering for longer than a user tolerates.
constexpr qint64 responsiveMilliseconds = 1000;
// Headroom for a machine shared with other builds; a path that grows with
// the square of the nodes takes minutes here, not seconds.
constexpr qint64 sharedMachineAllowance = 3;

using LargeProject = MainFormFixture;

TEST_F(LargeProject, OpensFillsAndRedrawsTheTreeWithoutFreezing)
{
    constexpr int steps = 33'000;
    prompts.fileNames.push_back(QString::fromStdString(folder.write("large.vnp", largeProjectText(steps))));

    QElapsedTimer timer;
    timer.start();
    menuItem("Open1")->trigger();
    auto &list = node("Process Step");
    view().expand(indexOf(list));
    view().scrollTo(indexOf(*list.child(steps - 1)));
    view().viewport()->repaint();
    const auto openMilliseconds = timer.elapsed();

    EXPECT_EQ(model().rowCount(indexOf(list)), steps);
    EXPECT_EQ(shownText(*list.child(steps - 1)), QString("Process Step %1").arg(steps));
    EXPECT_LT(openMilliseconds, responsiveMilliseconds * sharedMachineAllowance);

    // Choosing an alternative refreshes the overlays of every node before it.
    timer.restart();
    clickMark(node("Local"));
    view().viewport()->repaint();
    EXPECT_LT(timer.elapsed(), responsiveMilliseconds * sharedMachineAllowance);
    EXPECT_EQ(node("Local").StateIndex, NodeState::Chosen);
    std::cout << "[ measured ] open and show " << steps * 3 + 10 << " lines: " << openMilliseconds
              << " ms; choose an alternative: " << timer.elapsed() << " ms\n";
}

} // namespace
} // namespace tarnwick
