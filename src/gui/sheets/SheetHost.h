#pragma once

class QMdiArea;

namespace tarnwick {

class SectionNode;
class TMetaDGroup;

// What a property sheet needs of the main window. The main window owns the
// element tree and the section tree; a sheet edits one section of it and
// tells the window what changed. Node overlays need nothing here: the sheet
// changes the nodes and the section tree's observer repaints them.
class SheetHost {
public:
    virtual ~SheetHost() = default;

    // The multiple-document area in which sheets open as child windows.
    virtual QMdiArea &sheetArea() = 0;
    // The node under the last press in the section tree: the node of the
    // section whose sheet is being opened.
    virtual SectionNode *currentNode() const = 0;
    // While a sheet is open the tree ignores clicks and keeps its selection,
    // New, Open and Properties do nothing, and the Properties button and
    // menu item are disabled.
    virtual void setSheetOpen(bool open) = 0;
    // The element tree changed, so the metadata file viewer must rebuild.
    virtual void markFileViewStale() = 0;
    // The seven top-level sections.
    virtual const TMetaDGroup &sections() const = 0;
    // The Build metadata file button and menu item.
    virtual void setBuildMetadataEnabled(bool enabled) = 0;
};

} // namespace tarnwick
