#pragma once

#include "ToolIcons.h"
#include "workspace/SectionTreeRules.h"

#include <functional>
#include <map>
#include <vector>

class QMainWindow;
class QMenu;

namespace tarnwick {

// What the main window's menu items, tool buttons and popup items do.
enum class Command {
    New,
    Open,
    Save,
    SaveAs,
    ImportXml,
    ExportXml,
    Print,
    PrintStandard,
    Exit,
    Copy,
    SelectAll,
    Find,
    FindNext,
    BuildMetadataFile,
    BuildSelectedSection,
    BuildCurrentSection,
    FillFromDataSet,
    LinkToTree,
    FullWindow,
    Version,
    Properties,
    PropertiesOfSelection,
    CurrentFile,
    Problems,
    Arrange,
    UserGuide,
    About,
    Expand,
    Add,
    Remove,
};

namespace MenuItemFlag {
enum : unsigned { Disabled = 1, Checkable = 2, Checked = 4, SeparatorBefore = 8 };
}

struct MenuItemDesign {
    const char *name;
    const char *caption;
    const char *shortcut;
    // Shown in the status line while the item is highlighted.
    const char *hint;
    Command command;
    unsigned flags = 0;

    bool has(unsigned flag) const { return (flags & flag) != 0; }
};

struct MenuDesign {
    const char *name;
    const char *caption;
    std::vector<MenuItemDesign> items;
};

// A tool button shares the enabled and checked state of its menu item; its
// short hint is the tooltip, the long one goes to the status line.
struct ToolButtonDesign {
    const char *name;
    ToolPicture picture;
    const char *shortHint;
    const char *longHint;
    const char *menuItem;
    Command command;
    bool startsGroup = false;
};

struct PopupItemDesign {
    const char *name;
    const char *caption;
    const char *hint;
    Command command;
};

// The popup of the section tree for one kind of node.
struct PopupDesign {
    NodePopup kind;
    const char *name;
    std::vector<PopupItemDesign> items;
};

const std::vector<MenuDesign> &mainMenuDesign();
const std::vector<ToolButtonDesign> &toolBarDesign();
const std::vector<PopupDesign> &treePopupDesign();

// Builds the designs into the window; every item and button runs its
// command through `run`. Items and buttons are named as designed, so that
// the window and its tests find them by name.
using CommandRunner = std::function<void(Command)>;
void createMainMenu(QMainWindow &window, const CommandRunner &run);
// Needs the main menu: each button follows its menu item.
void createToolBar(QMainWindow &window, const CommandRunner &run);
// The items of the popups carry their command as data.
std::map<NodePopup, QMenu *> createTreePopups(QMainWindow &window, const CommandRunner &run);

} // namespace tarnwick
