#pragma once

class QMdiArea;
class QMdiSubWindow;

namespace tarnwick {

class SectionNode;

// What a property sheet needs of the main window, which owns the element
// tree and the section tree; a sheet edits one section of it.
class SheetHost {
public:
    virtual ~SheetHost() = default;

    // The multiple-document area in which sheets open as child windows.
    virtual QMdiArea &sheetArea() = 0;
    // The node under the last press in the section tree: the node of the
    // section whose sheet is being opened.
    virtual SectionNode *CurrentNode() const = 0;
    // A sheet was shown in the area. Until its window is destroyed the
    // main window is SheetOpen: the tree keeps its selection, a click in it
    // brings the sheet to the front and says why, a double click on another
    // node offers to close the sheet first, New and Open do nothing, and the
    // Properties button and menu item are disabled. When the sheet closes,
    // the focus returns to the node it was opened from.
    virtual void sheetOpened(QMdiSubWindow &sheet) = 0;
    // The element tree changed, so the metadata file viewer must rebuild.
    virtual void markFileViewStale() = 0;
    // A sheet stored the section of `node`: the section's fill state is
    // recomputed and shown from the node back to its top-level node
    // (refreshAfterEdit), and Build metadata file is enabled exactly when
    // every mandatory top-level section is complete.
    virtual void sectionApplied(SectionNode &node) = 0;
};

} // namespace tarnwick
