/*
 * Describes the main window's menu bar, toolbar and tree popup menus as static tables and builds
 * Qt actions from them. Each table function builds its vector once, on first call, and returns it
 * by reference. The create functions walk these tables and connect every action to the given
 * CommandRunner with the item's Command. createToolBar finds each button's menu item by object
 * name, so createMainMenu must run first on the same window. Each button then follows its menu
 * item's enabled and checked state.
 */
#include "MainFormDesign.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace tarnwick {

// The menus appear on the menu bar in this order, and their items in the listed order; an item's
// flags are combined with | and tested one by one with has().
const std::vector<MenuDesign> &mainMenuDesign()
{
    using namespace MenuItemFlag;
    // A function-local static is initialised once, on the first call, and lives until the program
    // ends, so the returned reference stays valid for every caller.
    static const std::vector<MenuDesign> menus{
        {"File1", "&File",
         {
             {"New1", "&New", "Ctrl+N", "Create a new project", Command::New},
             {"Open1", "&Open...", "Ctrl+O", "Open an existing project", Command::Open},
             {"Save1", "&Save", "Ctrl+S", "Save current project", Command::Save},
             {"SaveAs1", "Save &As...", nullptr, "Save current project under a new name", Command::SaveAs},
             {"ImportXml1", "&Import XML...", nullptr, "Read a record in the standard's XML encoding",
              Command::ImportXml, SeparatorBefore},
             {"ExportXml1", "&Export XML...", nullptr, "Write the project as a record in the standard's XML encoding",
              Command::ExportXml},
             {"Print1", "&Print...", "Ctrl+P", "Print current Metadata file", Command::Print,
              SeparatorBefore},
             {"PrintStandard", "Print &FGDC Standard", nullptr, "Print the contents of the FGDC Metadata Standard",
              Command::PrintStandard},
             {"Exit1", "E&xit", nullptr, "Exit Pellumin32", Command::Exit, SeparatorBefore},
         }},
        {"Edit1", "&Edit",
         {
             {"Copy1", "&Copy", "Ctrl+C", "Copy current selection to clipboard", Command::Copy, Disabled},
             {"SelectAll1", "Select A&ll", "Ctrl+A", "Select entire document", Command::SelectAll, Disabled},
             {"Find1", "&Find", "Ctrl+F", "Find text in current document", Command::Find,
              Disabled | SeparatorBefore},
             {"FindNext1", "Find &Next", "F3", "Find next occurrence of text in current document", Command::FindNext,
              Disabled},
         }},
        {"Project1", "&Project",
         {
             {"BuildAll1", "Build &metadata file", nullptr, "Build master metadata file", Command::BuildMetadataFile,
              Disabled},
             {"BuildSection1", "Build &Section", nullptr, "Build current section only", Command::BuildSelectedSection,
              Disabled},
             {"FillFromDataSet1", "&Fill from Data Set...", nullptr,
              "Fill the extent, spatial reference, organization and attributes from a data set",
              Command::FillFromDataSet, Disabled | SeparatorBefore},
         }},
        {"FGDCStandard1", "FGDC &Standard",
         {
             {"LinkToTree1", "&Link To Tree", nullptr, "Link the FGDC Standard to the current tree selection",
              Command::LinkToTree, Checkable | Checked},
             {"FullWindow1", "Full &Window", nullptr, "Display the FGDC Standard as a separate window",
              Command::FullWindow, Checkable},
             {"Version1", "&Version", nullptr, "Display version information about the FGDC Standard",
              Command::Version, SeparatorBefore},
         }},
        {"Window1", "&Window",
         {
             {"Pro1", "&Properties", nullptr, "Display the properties of the current tree selection",
              Command::Properties, Disabled},
             {"CurrentFile1", "Current &File", nullptr, "Display current Metadata file ", Command::CurrentFile,
              Checkable},
             {"Problems1", "P&roblems", nullptr, "Display the problems that the check finds in the project",
              Command::Problems, Checkable},
             {"Arrange1", "&Arrange", nullptr, "Arrange main window to original configuration", Command::Arrange,
              SeparatorBefore},
         }},
        {"Help1", "&Help",
         {
             {"UserGuide1", "&User Guide", nullptr, "", Command::UserGuide},
             {"About1", "&About...", nullptr, "About the Pellumin32 application", Command::About},
         }},
    };
    return menus;
}

// The last field marks the buttons that open a new group.
const std::vector<ToolButtonDesign> &toolBarDesign()
{
    // The fifth field must be the object name of an action made by createMainMenu. For example,
    // "Arrange1" ties SpBTile to the Window menu's Arrange item.
    static const std::vector<ToolButtonDesign> buttons{
        {"SpbNew", ToolPicture::New, "New", "Create a new project", "New1", Command::New},
        {"SpBOpen", ToolPicture::Open, "Open", "Open an existing project", "Open1", Command::Open},
        {"SpBSave", ToolPicture::Save, "Save", "Save current project", "Save1", Command::Save, true},
        {"SpdBSaveAs", ToolPicture::SaveAs, "Save As", "Save current project under new name", "SaveAs1",
         Command::SaveAs},
        {"SpBCopy", ToolPicture::Copy, "Copy", "Copy selcted text to clipboard", "Copy1", Command::Copy, true},
        {"SpbFind", ToolPicture::Find, "Find...", "Find text in current document", "Find1", Command::Find},
        {"SpBFindNext", ToolPicture::FindNext, "Find Next", "Find next occurrence of text in current document",
         "FindNext1", Command::FindNext},
        {"SpbRun", ToolPicture::Build, "Build metadata file", "Build master metadata file", "BuildAll1",
         Command::BuildMetadataFile, true},
        {"SpbProp", ToolPicture::Properties, "Properties", "Display the properties of the current tree selection",
         "Pro1", Command::PropertiesOfSelection, true},
        {"SpBViewFile", ToolPicture::ViewFile, "Current File", "Display current Metadata file ", "CurrentFile1",
         Command::CurrentFile},
        {"SpBTile", ToolPicture::Arrange, "Arrange", "Arrange main window to original configuration", "Arrange1",
         Command::Arrange, true},
    };
    return buttons;
}

// Shared items are reused across popups. The TopSection popup instead builds its own copy of build
// with the hint "Build current section", while the Organization and Distribution popups use build
// with an empty hint.
const std::vector<PopupDesign> &treePopupDesign()
{
    static const PopupItemDesign properties{"MnuPop2Prop", "Properties...",
                                            "Open the property sheet for the current item", Command::Properties};
    static const PopupItemDesign expand{"MnuItemExpand", "Expand", "", Command::Expand};
    static const PopupItemDesign build{"MnuItemBuildSection", "Build", "", Command::BuildCurrentSection};
    // Each NodePopup kind appears once, so each gets its own menu in the map that createTreePopups
    // returns.
    static const std::vector<PopupDesign> popups{
        {NodePopup::Dialog, "MnuPopDlg", {properties}},
        {NodePopup::Section, "MnuPopSection", {expand}},
        {NodePopup::TopSection, "MnuPopTopSection", {{build.name, build.caption, "Build current section",
                                                      build.command},
                                                     expand}},
        {NodePopup::Add, "PopMnuAdd", {expand, {"Add1", "&Add", "", Command::Add}}},
        {NodePopup::Remove, "MnuPopRemove", {expand, {"MenuItem20", "&Remove", "", Command::Remove}}},
        {NodePopup::Organization, "MnuPopSDO", {build, {"Properties1", "Properties...", "", Command::Properties}}},
        {NodePopup::Distribution, "MnuPopDI", {build, expand, {"Add2", "Add", "", Command::Add}}},
    };
    return popups;
}

// Adds one menu per design and one action per item, in table order.
void createMainMenu(QMainWindow &window, const CommandRunner &run)
{
    for (const auto &menuDesign : mainMenuDesign()) {
        auto *menu = window.menuBar()->addMenu(QString::fromLatin1(menuDesign.caption));
        menu->setObjectName(QLatin1String(menuDesign.name));
        for (const auto &item : menuDesign.items) {
            if (item.has(MenuItemFlag::SeparatorBefore))
                menu->addSeparator();
            // Parenting the action to the window makes the window own it and lets createToolBar
            // find it with findChild.
            auto *action = new QAction(QString::fromLatin1(item.caption), &window);
            action->setObjectName(QLatin1String(item.name));
            if (item.shortcut)
                action->setShortcut(QKeySequence(QLatin1String(item.shortcut)));
            action->setStatusTip(QString::fromLatin1(item.hint));
            // The flags set only the starting state. For example, LinkToTree1 (Checkable |
            // Checked) starts checked, and Find1 (Disabled | SeparatorBefore) starts disabled
            // below a separator.
            action->setEnabled(!item.has(MenuItemFlag::Disabled));
            action->setCheckable(item.has(MenuItemFlag::Checkable));
            action->setChecked(item.has(MenuItemFlag::Checked));
            // The lambda keeps its own copy of run and of the item's command, so it does not
            // depend on the caller's reference staying alive.
            QObject::connect(action, &QAction::triggered, &window, [run, command = item.command] { run(command); });
            menu->addAction(action);
        }
    }
}

// Needs the window's menu actions to exist already, since every button is tied to one of them.
void createToolBar(QMainWindow &window, const CommandRunner &run)
{
    auto *toolBar = window.addToolBar(QStringLiteral("SpeedBar"));
    toolBar->setObjectName(QStringLiteral("SpeedBar"));
    // The bar is fixed in place. Hiding its toggle action keeps it out of the window's context
    // menu, so the user cannot hide it.
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(18, 18));
    toolBar->toggleViewAction()->setVisible(false);
    for (const auto &design : toolBarDesign()) {
        if (design.startsGroup)
            toolBar->addSeparator();
        // findChild searches all the window's descendants by object name and returns the first
        // action it finds with that name.
        auto *follows = window.findChild<QAction *>(QLatin1String(design.menuItem));
        auto *button = new QAction(toolIcon(design.picture), QString::fromLatin1(design.shortHint), &window);
        button->setObjectName(QLatin1String(design.name));
        button->setToolTip(QString::fromLatin1(design.shortHint));
        button->setStatusTip(QString::fromLatin1(design.longHint));
        // The button first copies its menu item's state, and the two connections below keep it in
        // step. Disabling BuildAll1, for example, also disables SpbRun.
        button->setEnabled(follows->isEnabled());
        button->setCheckable(follows->isCheckable());
        QObject::connect(follows, &QAction::enabledChanged, button, &QAction::setEnabled);
        QObject::connect(follows, &QAction::toggled, button, &QAction::setChecked);
        // Clicking a checkable button first flips the button, then triggers the menu item. That
        // flips the item, runs the command once, and its toggled signal sets the button to the
        // same value. For example, SpBViewFile this way runs CurrentFile1's command.
        if (follows->isCheckable()) {
            // The button moves its menu item, which runs the command.
            QObject::connect(button, &QAction::triggered, follows, &QAction::trigger);
        } else {
            // A non-checkable button runs its own design command rather than its menu item's.
            // SpbProp therefore runs PropertiesOfSelection, while its menu item Pro1 runs
            // Properties.
            QObject::connect(button, &QAction::triggered, &window, [run, command = design.command] { run(command); });
        }
        toolBar->addAction(button);
        // The tool button widget gets the same object name as its action, so it too can be found
        // by the design name.
        toolBar->widgetForAction(button)->setObjectName(QLatin1String(design.name));
    }
}

// Builds one popup menu per kind, parented to the window; nothing is shown here.
std::map<NodePopup, QMenu *> createTreePopups(QMainWindow &window, const CommandRunner &run)
{
    std::map<NodePopup, QMenu *> popups;
    for (const auto &design : treePopupDesign()) {
        auto *menu = new QMenu(&window);
        menu->setObjectName(QLatin1String(design.name));
        for (const auto &item : design.items) {
            auto *action = menu->addAction(QString::fromLatin1(item.caption));
            action->setObjectName(QLatin1String(item.name));
            action->setStatusTip(QString::fromLatin1(item.hint));
            // The command is stored in the action's data as an int, alongside the connection that
            // runs it.
            action->setData(static_cast<int>(item.command));
            QObject::connect(action, &QAction::triggered, &window, [run, command = item.command] { run(command); });
        }
        // A later design with the same kind would replace the earlier menu in the map, but the
        // table lists each kind once.
        popups[design.kind] = menu;
    }
    return popups;
}

} // namespace tarnwick
