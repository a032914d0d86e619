#pragma once

// A user who fills a whole section through the sheets and the section tree:
// adds records from the nodes' popup menus, builds the section's file and
// opens it again, and looks at what the sheets show then.

#include "SheetFilling.h"

namespace tarnwick::testing {

// What the controls of the sheet opened by a node show.
struct SheetShows {
    NodePath node;
    std::vector<std::pair<const char *, QString>> controls;
};

// A file of the "data" folder beside the test's source file.
inline std::string expectedFile(const char *testSource, const std::string &name)
{
    return fileText((std::filesystem::path(testSource).parent_path() / "data" / name).string());
}

class UserAtSheets : public SheetFilling {
protected:
    // "Add" from the node's popup menu.
    void addRecord(const NodePath &list)
    {
        click(nodeAt(list), Qt::RightButton);
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(popup) << list.back();
        // The distribution list's own popup names it without a shortcut.
        for (auto *action : popup->actions()) {
            if (action->text().remove(u'&') == QStringLiteral("Add")) {
                action->trigger();
                break;
            }
        }
        popup->close();
    }

    // Opens the sheet, types the text into the one memo or edit of its
    // general page, and presses OK.
    void fillText(const NodePath &path, const QString &text)
    {
        auto &sheet = openSheet(path);
        auto &general = page(sheet, "General");
        if (auto *memo = general.findChild<QPlainTextEdit *>())
            typeMemo(general, memo->objectName().toLatin1().constData(), text);
        else
            type(general, general.findChild<QLineEdit *>()->objectName().toLatin1().constData(), text);
        ok(sheet);
    }

    // "Build" from the popup menu of a top-level section's node; answers the
    // text of the section file written beside the (new) project.
    std::string buildSectionFile(const std::string &section, const std::string &extension)
    {
        click(nodeAt({section}), Qt::RightButton);
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup)
            throw std::runtime_error("no popup menu on " + section);
        trigger(popup, QStringLiteral("Build"));
        popup->close();
        return fileText(folder.path("New Project" + extension));
    }

    // Opens the section file that buildSectionFile wrote, without saving the new project.
    void openBuiltSection(const std::string &extension)
    {
        prompts.answers = {QMessageBox::No};
        prompts.fileNames = {QString::fromStdString(folder.path("New Project" + extension))};
        QTest::mouseClick(toolButton("SpBOpen"), Qt::LeftButton);
    }

    // Opens the node's sheet, compares what its controls show, and cancels.
    void expectSheetShows(const NodePath &node, const std::vector<std::pair<const char *, QString>> &controls)
    {
        auto &sheet = openSheet(node);
        for (const auto &[name, text] : controls)
            EXPECT_EQ(shown(sheet, name), text) << node.back() << " " << name;
        press(sheet, "BtnCancel");
        deleteClosedSheets();
    }

    void expectSheetsShow(const std::vector<SheetShows> &sheets)
    {
        for (const auto &[node, controls] : sheets)
            expectSheetShows(node, controls);
    }
};

} // namespace tarnwick::testing
